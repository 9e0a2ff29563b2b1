/*
 * Carries out New, Open, Save, Save As and Exit on the project the design holds. Unsaved changes
 * are found by writing the record out as project text and comparing it with savedText_, which the
 * constructor, rememberAsSaved and each successful write refresh. Before New, Open or Exit,
 * offerToSave may save and can stop the command. Saving first asks unsaveableField whether the
 * record can be written at all, then writes to CurrentFileName or goes through the save dialog;
 * only a written result clears ProjectModified. Opening checks the whole file before clearmain
 * wipes anything.
 */
#include "project_lifecycle.h"

#include <filesystem>

#include "engine/errors.h"
#include "engine/window_caption.h"

namespace varnholt {

namespace {
constexpr const char* kSaveQuestion = "Do you want to save the current project?";
constexpr const char* kExitQuestion = "Do you want to save the project before exiting?";
constexpr const char* kSaved = "Project Saved.";
constexpr const char* kInvalidName = "Project NOT Saved! Invalid filename.";
}  // namespace

// Only the last part of the path is judged, with a lower-case ".vhl" taken off: "/p/ .vhl" leaves
// " " and "x.vhl" leaves "" (both blank), and "*.vhl" leaves "*" (the pattern). All three are
// refused, while "a.VHL" keeps its extension and passes.
bool isInvalidProjectFileName(const std::string& path) {
    // The dialog hands back a full path and may have added the extension; what the user typed
    // is the last part of it.
    std::string name = std::filesystem::path(path).filename().string();
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".vhl") == 0)
        name.resize(name.size() - 4);
    return name.find_first_not_of(' ') == std::string::npos || name.find('*') != std::string::npos;
}

bool ProjectLifecycle::hasFile() const {
    return namesAFile(design_.record().CurrentFileName);
}

void ProjectLifecycle::rememberAsSaved() {
    savedText_ = writeProjectFile(design_.record());
}

// The whole file text is made again on every call, so ProjectModified is not consulted, and an
// edit that is later undone counts as no change.
bool ProjectLifecycle::hasUnsavedChanges() const {
    return writeProjectFile(design_.record()) != savedText_;
}

// Counted first, so New and Open each add exactly one; opening from the command line does not pass
// here and is not counted.
void ProjectLifecycle::clearmain() {
    ++replacements_;
    DesignRecord& r = design_.record();
    for (Field f : {Field::projtit, Field::projnum, Field::desname, Field::txtarea, Field::txtrain,
                    Field::txtsinf}) {
        design_.write(f, "");
    }
    r.place(Field::txtsdur, "");  // the list takes its text without starting anything
    for (Field f : {Field::txtlength, Field::txtdepth, Field::lblwid, Field::lbltime, Field::rvdia,
                    Field::rvdepth, Field::rvhalf})
        design_.write(f, "");
    design_.write(Field::txtVRC, "1.0");
    design_.write(Field::txtVR, "0.3");
    design_.write(Field::txtFOS, "1");
    design_.write(Field::txtringfail, "4");
    design_.write(Field::txtoverflow, "0");
    design_.write(Field::txthalfempty, "24");
    design_.write(Field::txtringmargin, "0");
    const FillTexts fill = defaultFillTexts();
    for (std::size_t i = 0; i < kTrenchFillFields.size(); ++i)
        design_.write(kTrenchFillFields[i], fill[i]);
    for (Check c : {Check::chkringsur, Check::chkringbase, Check::chkbase})
        design_.setCheck(c, false);
    r.hide(Notice::lblbaseincluded);
    r.hide(Notice::lblfttrench);
    r.checkTexts.reset();
    r.fehTables = {};
    design_.clearRingTable();
    r.caption = windowCaption({});
    design_.repaintWindow();  // wipes the outlines the emptied fields traced on their way
}

// With nothing unsaved there is no question. Yes saves without the status-bar message; only Open
// passes sayWhenSaved, which shows "Project Saved." in a message box instead.
bool ProjectLifecycle::offerToSave(const char* question, bool sayWhenSaved) {
    if (!hasUnsavedChanges()) return true;
    switch (prompts_.askYesNoCancel(question)) {
        case ProjectPrompts::Answer::yes:
            // A save dialog cancelled, a name refused or a write that failed: nothing may be
            // lost, so the command goes no further.
            if (save(false) != SaveResult::written) return false;
            if (sayWhenSaved) prompts_.inform(kSaved);
            return true;
        case ProjectPrompts::Answer::no:
            return true;
        case ProjectPrompts::Answer::cancel:
            return false;
    }
    // Reached only by an answer outside the three cases, which stops the command as Cancel would.
    return false;
}

void ProjectLifecycle::newProject(bool fromToolBar) {
    if (!offerToSave(kSaveQuestion, false)) return;
    clearmain();
    DesignRecord& r = design_.record();
    r.appliedRingSurround = false;
    r.appliedRingMargin = 0;
    r.flags.ProjectModified = false;
    r.CurrentFileName = " ";
    if (fromToolBar) r.hide(Notice::trenchwarning);
    // Taken last, after clearmain's writes and the reset flags, so the new project's defaults are
    // not reported as unsaved changes.
    rememberAsSaved();
}

// A stopped read blanks the name and caption and then passes the exception on, so no caller step
// after load runs. The path is given to the record only once loadProjectFile has returned.
std::optional<std::string> ProjectLifecycle::load(const ProjectFileLines& file,
                                                  const std::string& path) {
    DesignRecord& r = design_.record();
    std::optional<std::string> note;
    try {
        note = loadProjectFile(design_, file);
    } catch (const ActionStopped&) {
        r.CurrentFileName = " ";
        r.caption = windowCaption(r.CurrentFileName);
        throw;
    }
    r.CurrentFileName = path;
    r.caption = windowCaption(path);
    return note;
}

// The order matters: first the question, then the choice of file and the full check, and only then
// clearmain and load. The baseline is taken after activate, so whatever activate changes is not
// counted as unsaved, and the reader's note is shown once the project is in place.
void ProjectLifecycle::openfile() {
    if (!offerToSave(kSaveQuestion, true)) return;
    const auto path = prompts_.chooseFileToOpen();
    if (!path) return;
    // Read and checked whole before anything is cleared: a file that fails leaves the
    // project, its file name and its caption as they were.
    const auto file = checkProjectPath(storage_, *path, prompts_);
    if (!file) return;
    clearmain();
    const auto note = load(*file, *path);
    design_.takeRingFillOver();
    design_.record().flags.ProjectModified = false;
    design_.activate();
    rememberAsSaved();
    if (note) prompts_.inform(*note);
}

// No question and no clearing; the baseline is left to the caller's rememberAsSaved once start-up
// has settled.
bool ProjectLifecycle::openFromCommandLine(const std::string& path) {
    const auto file = checkProjectPath(storage_, path, prompts_);
    if (!file) return false;
    if (const auto note = load(*file, path)) prompts_.inform(*note);
    return true;
}

bool ProjectLifecycle::refusesToSave() {
    const auto why = unsaveableField(design_.record());
    if (!why) return false;
    prompts_.inform("Project NOT Saved! " + *why + ".");
    return true;
}

// The text is built once, so the baseline stored on success is exactly what was written; a storage
// error is shown and keeps the old baseline.
bool ProjectLifecycle::writeTo(const std::string& path) {
    const std::string text = writeProjectFile(design_.record());
    if (const auto error = storage_.write(path, text)) {
        prompts_.inform(*error);
        return false;
    }
    savedText_ = text;
    return true;
}

// The name and caption change only after a successful write, so a refused name or a failed write
// leaves the project under its old name.
ProjectLifecycle::SaveResult ProjectLifecycle::saveThroughDialog(ProjectPrompts::SaveTitle title) {
    const auto path = prompts_.chooseFileToSave(title);
    if (!path) return SaveResult::cancelled;
    if (isInvalidProjectFileName(*path)) {
        prompts_.inform(kInvalidName);
        return SaveResult::failed;
    }
    if (!writeTo(*path)) return SaveResult::failed;
    DesignRecord& r = design_.record();
    r.CurrentFileName = *path;
    r.caption = windowCaption(*path);
    return SaveResult::written;
}

ProjectLifecycle::SaveResult ProjectLifecycle::save(bool reportInStatusBar) {
    if (refusesToSave()) return SaveResult::failed;
    SaveResult result = SaveResult::written;
    if (hasFile())
        result =
            writeTo(design_.record().CurrentFileName) ? SaveResult::written : SaveResult::failed;
    else
        result = saveThroughDialog(ProjectPrompts::SaveTitle::save);
    if (result != SaveResult::written) return result;
    design_.record().flags.ProjectModified = false;
    if (reportInStatusBar) design_.record().status.tips = kSaved;
    return result;
}

bool ProjectLifecycle::savefile(bool reportInStatusBar) {
    return save(reportInStatusBar) == SaveResult::written;
}

// Saved under a new name, the project is as its file: nothing is left to ask about on exit.
bool ProjectLifecycle::savefileas() {
    // Always goes through the dialog, even when the project already has a file, and puts nothing
    // in the status bar.
    if (refusesToSave()) return false;
    if (saveThroughDialog(ProjectPrompts::SaveTitle::saveAs) != SaveResult::written) return false;
    design_.record().flags.ProjectModified = false;
    return true;
}

bool ProjectLifecycle::closeprog() {
    return offerToSave(kExitQuestion, false);
}

}  // namespace varnholt
