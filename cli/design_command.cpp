/*
 * Drives the program's design window from the command line. Its options become a list of actions,
 * and each action is turned into the calls that a user's clicks and key presses would make.
 * runSession replays the program's start: command-line hand-over, window creation, a first show
 * that loads the named project, then a first activation. Only when the project loaded does it
 * apply the actions in order; it then hands the design, the messages shown and whether the session
 * started to the caller's callback. Questions are answered by scripted prompts, and runDesign uses
 * the callback to print the text or JSON report.
 */
#include "design_command.h"

#include <ctime>
#include <functional>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "design_report.h"
#include "engine/design.h"
#include "engine/errors.h"
#include "engine/number_text.h"
#include "formats/text_encoding.h"
#include "option_parsing.h"
#include "project/command_line.h"
#include "project/project_lifecycle.h"
#include "project/qt/file_storage.h"
#include "tools/options_dialog_logic.h"
#include "tools/rainfall_dialog_logic.h"
#include "tools/runoff_dialog_logic.h"
#include "tools/soil_table_logic.h"
#include "tools/trial_pit_logic.h"

namespace varnholt {

namespace {

// No one to ask: the questions of the project commands are not asked by the actions the
// driver offers, and the save dialog is answered with the path of --save.
class ScriptedPrompts : public ProjectPrompts {
public:
    // Every message a project command or a guarded action shows is collected here in order, for
    // the report and the returned messages.
    void inform(const std::string& text) override { texts.push_back(text); }
    // Every yes/no/cancel question is answered with cancel, and no file is ever chosen to open.
    Answer askYesNoCancel(const std::string&) override { return Answer::cancel; }
    std::optional<std::string> chooseFileToOpen() override { return std::nullopt; }
    // savePath is set by each SaveAction just before Save As runs, so the dialog's answer is that
    // action's path.
    std::optional<std::string> chooseFileToSave(SaveTitle) override { return savePath; }

    std::vector<std::string> texts;
    std::optional<std::string> savePath;
};

// "A=B" split at the first "=".
bool splitAssignment(const std::string& arg, std::string& name, std::string& value) {
    // Without an "=" the caller refuses the argument. "A=" gives an empty value, "=B" gives an
    // empty name, and "A=B=C" keeps "B=C" as the value.
    const auto eq = arg.find('=');
    if (eq == std::string::npos) return false;
    name = arg.substr(0, eq);
    value = arg.substr(eq + 1);
    return true;
}

// KEYS split into the keys the user would press: one UTF-8 character each, "\b" a backspace.
std::vector<std::string> decodeKeys(const std::string& keys) {
    std::vector<std::string> out;
    // A backslash followed by "b" becomes one backspace key. Any other byte starts a key that runs
    // on over the continuation bytes after it, so "a\bé" gives "a", "\b" and the two bytes of "é".
    // A lone backslash is a key of its own.
    for (std::size_t i = 0; i < keys.size();) {
        if (keys[i] == '\\' && i + 1 < keys.size() && keys[i + 1] == 'b') {
            out.emplace_back("\b");
            i += 2;
            continue;
        }
        std::size_t n = 1;
        while (i + n < keys.size() && (static_cast<unsigned char>(keys[i + n]) & 0xC0) == 0x80) ++n;
        out.push_back(keys.substr(i, n));
        i += n;
    }
    return out;
}

// The local date in the locale's %x form, which design.create is given as the day the program
// starts.
std::string today() {
    char buf[64];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(buf, sizeof buf, "%x", &local);
    return buf;
}

// Runs one user action; a failure shows its message and the session carries on, as the
// program does after a message box.
template <typename Fn>
bool guarded(ScriptedPrompts& messages, Fn&& fn) {
    // Only ActionStopped is caught: its text is shown as a message and false is returned. Any
    // other exception goes on to the caller.
    try {
        fn();
        return true;
    } catch (const ActionStopped& e) {
        messages.inform(e.what());
    }
    return false;
}

// The design with the dialogs that live as long as it, as in the program.
struct Session {
    // The session holds references only; the objects live in runSession's frame for exactly as
    // long as the actions run.
    Design& design;
    OptionsDialogLogic& options;
    RunoffDialogLogic& runoff;
    RainfallDialogLogic& rainfall;
    ScriptedPrompts& messages;
    ProjectLifecycle& lifecycle;
    TrialPitLogic& trialPit;
    SoilTableLogic& soilTable;
    // Set when a Save As fails; runSession then reports the session as not started, though the
    // remaining actions still run.
    bool saveFailed = false;
};

void apply(Session& session, const Action& action) {
    Design& design = session.design;
    std::visit(
        [&](const auto& a) {
            using A = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<A, SetAction>) {
                // The whole text goes in as one change, not through the key filter that --type
                // uses.
                design.enter(a.field, a.text);
            } else if constexpr (std::is_same_v<A, TypeAction>) {
                // Each key is a user action of its own: a message stops that key's handling,
                // and the next key is typed all the same.
                for (const std::string& key : a.keys)
                    guarded(session.messages, [&] { design.type(a.field, key); });
            } else if constexpr (std::is_same_v<A, CheckAction>) {
                design.setCheck(a.check, a.on);
            } else if constexpr (std::is_same_v<A, PageAction>) {
                design.switchPage(a.page);
            } else if constexpr (std::is_same_v<A, ActivateAction>) {
                design.activate();
            } else if constexpr (std::is_same_v<A, RefreshAction>) {
                design.refreshView();
            } else if constexpr (std::is_same_v<A, OptionsOkAction>) {
                // The dialog is first shown and then its OK is pressed, as a user would do, and
                // the main window is activated afterwards.
                session.options.shown();
                session.options.ok();
                design.activate();
            } else if constexpr (std::is_same_v<A, SaveAction>) {
                session.messages.savePath = a.path;
                // A failed Save As does not stop the actions that follow; it only marks the
                // session as failed.
                if (!session.lifecycle.savefileas()) session.saveFailed = true;
            } else if constexpr (std::is_same_v<A, VrcOkAction>) {
                // A refused coefficient keeps the dialog open: nothing closes, nothing activates.
                if (!session.runoff.ok(session.messages)) return;
                session.runoff.closed();
                design.activate();
            } else if constexpr (std::is_same_v<A, TrialPitAction>) {
                // Refused pit values keep the dialog open; once it has closed, a failure of
                // the recalculation the rate starts still returns to the main window.
                bool closed = false;
                // The four texts of --trial-pit fill the dialog's boxes before Calculate. `closed`
                // is set only when the dialog closes, so refused values leave the main window
                // inactive.
                session.trialPit.boxes = a.boxes;
                guarded(session.messages, [&] {
                    session.trialPit.calculate(session.messages, [&] { closed = true; });
                });
                if (closed) design.activate();
            } else if constexpr (std::is_same_v<A, SoilTableAction>) {
                session.soilTable.select(a.row);
                // use runs unguarded, so a message from it stops this action before closed and
                // activate are reached.
                session.soilTable.use();  // a failure keeps the table open
                guarded(session.messages, [&] { session.soilTable.closed(); });
                design.activate();
            } else if constexpr (std::is_same_v<A, RainfallAction>) {
                RainfallDialogLogic& dialog = session.rainfall;
                // Each cell is clicked and then released, Z1 before Z2, before Use in Design reads
                // the choice.
                dialog.click(RainfallGrid::sgz1, a.z1);
                dialog.mouseReleased(RainfallGrid::sgz1);
                dialog.click(RainfallGrid::sgz2, a.z2);
                dialog.mouseReleased(RainfallGrid::sgz2);
                // The dialog closes even when the recalculation stops with a message.
                guarded(session.messages, [&] { dialog.useInDesign(design); });
                design.activate();
            }
        },
        action);
}

}  // namespace

// allow_extras keeps unknown arguments rather than failing, so that checkDesignRequest can report
// the first one itself. The positional file replaces fileArguments with that one name, and --json
// exists only when the caller asks for it.
void addDesignOptions(CLI::App& command, DesignRequest& request, bool json) {
    command.allow_extras();
    command
        .add_option_function<std::string>(
            "FILE.vhl", [&request](const std::string& file) { request.fileArguments = {file}; },
            "the project to open, as the program opens a file named on its command line")
        ->type_name("");
    if (json)
        addFlagOption(command, "--json", "print the report as one JSON object",
                      [&request] { request.json = true; });

    auto& actions = request.actions;
    const auto action = [&](const std::string& name, const std::string& value,
                            const std::string& help, std::function<void(const std::string&)> take) {
        // action registers an option that takes a value; step registers a flag that appends a
        // fixed action. Both go into the actions group that checkDesignRequest looks for.
        addValueOption(command, name, value, help, std::move(take))->group(kActionsGroup);
    };
    const auto step = [&](const std::string& name, const std::string& help, Action a) {
        addFlagOption(command, name, help, [&actions, a] {
            actions.push_back(a);
        })->group(kActionsGroup);
    };
    // Shared by --set and --type. It checks the FIELD=TEXT form, converts the text, and looks up
    // the field; --type also needs a typeable field. --set then appends one SetAction with the
    // text, and --type appends a TypeAction with the decoded keys, so "FIELD=12\b" gives the keys
    // "1", "2" and a backspace.
    const auto setOrType = [&actions](const std::string& option, const std::string& value) {
        std::string name, text;
        if (!splitAssignment(value, name, text))
            refuseArgument(option + " takes FIELD=TEXT, not '" + value + "'");
        // A field holds text, never stray bytes: an argument in another code page is read as
        // the project reader reads old files.
        text = lineToUtf8(text);
        const auto field = fieldNamed(name);
        if (!field) refuseArgument("unknown field '" + name + "'");
        if (option == "--set") {
            actions.emplace_back(SetAction{*field, text});
            return;
        }
        if (!isTypeable(*field))
            refuseArgument("'" + name + "' is not a field the user types into on the main window");
        actions.emplace_back(TypeAction{*field, decodeKeys(text)});
    };

    action("--set", "FIELD=TEXT", "write TEXT into FIELD: one change, handled at once",
           [=](const std::string& v) { setOrType("--set", v); });
    action("--type", "FIELD=KEYS",
           "type KEYS at the end of a main-window field through its key filter, one change per "
           "accepted key (\\b is backspace)",
           [=](const std::string& v) { setOrType("--type", v); });
    action(
        "--check", "NAME=0|1", "untick or tick chkbase, chkringsur or chkringbase",
        [&actions](const std::string& value) {
            std::string name, text;
            // Without an "=", or with an unknown name, check is empty; the value must be exactly
            // "0" or "1".
            const auto check = splitAssignment(value, name, text) ? checkNamed(name) : std::nullopt;
            if (!check || (text != "0" && text != "1"))
                refuseArgument("--check takes chkbase, chkringsur or chkringbase =0 or =1, not '" +
                               value + "'");
            actions.emplace_back(CheckAction{*check, text == "1"});
        });
    action("--page", "trench|ring", "switch the detail page", [&actions](const std::string& value) {
        if (value != "trench" && value != "ring")
            refuseArgument("--page takes trench or ring, not '" + value + "'");
        actions.emplace_back(
            PageAction{value == "trench" ? DetailPage::tstrench : DetailPage::tsring});
    });
    step("--activate", "the main window becomes active again", ActivateAction{});
    step("--refresh", "the Refresh View command", RefreshAction{});
    action("--save", "PATH", "Save As: the project is written to PATH (atomically)",
           [&actions](const std::string& path) { actions.emplace_back(SaveAction{path}); });
    step("--options-ok",
         "show the design options dialog and press its OK; the main window then becomes active "
         "again",
         OptionsOkAction{});
    step("--vrc-ok",
         "press OK in the runoff coefficient dialog; when it closes, the main window becomes "
         "active again (a refused coefficient is reported and nothing else happens)",
         VrcOkAction{});
    action("--trial-pit", "L,W,D,T",
           "press Calculate in the trial-pit dialog with the pit's length, width and effective "
           "depth (m) and its time (minutes); the rate is written into txtsinf and the main "
           "window becomes active again (refused values are reported and nothing is written)",
           [&actions](const std::string& value) {
               const std::vector<std::string> parts = splitAtCommas(value);
               // Exactly four comma-separated parts are needed. They are kept as texts and judged
               // only when Calculate runs, as the dialog judges its boxes.
               if (parts.size() != 4)
                   refuseArgument("--trial-pit takes LENGTH,WIDTH,DEPTH,TIME, not '" + value + "'");
               actions.emplace_back(TrialPitAction{{parts[0], parts[1], parts[2], parts[3]}});
           });
    action("--soil-table", "ROW|NAME",
           "Use in Design of a soil of the soil table (1 to 5, or Sand, Sandy Loam, Loam, Clay "
           "Loam, Clay); the table closes and the main window becomes active again",
           [&actions](const std::string& value) {
               const auto row = soilRowNamed(value);
               if (!row)
                   refuseArgument(
                       "--soil-table takes a row 1 to 5 or Sand, Sandy Loam, Loam, Clay Loam or "
                       "Clay, not '" +
                       value + "'");
               actions.emplace_back(SoilTableAction{*row});
           });
    action("--rainfall", "R,DURATION,M5,REGION",
           "in the rainfall dialog click the Z1 cell of ratio R and DURATION minutes and the Z2 "
           "cell of M5 mm and REGION (ew or sni), then press Use in Design; the main window then "
           "becomes active again. M5 must be a row that fits the M5 rainfall of the Z1 cell: the "
           "row it lies on, else a row either side of it, beyond the table the end row",
           [&actions](const std::string& value) {
               RainfallAction rainfall;
               std::string error;
               // A choice that cannot be read is refused with parseRainfallChoice's own message.
               if (!parseRainfallChoice(value, rainfall, error)) refuseArgument(error);
               actions.emplace_back(rainfall);
           });
}

bool checkDesignRequest(const CLI::App& command, std::string& error) {
    const std::vector<std::string> stray = command.remaining();
    if (!stray.empty()) {
        error = strayArgumentError(stray.front());
        return false;
    }
    // The actions are for the project the file holds, so the file is named before them.
    bool acted = false;
    // parse_order gives the options in the order they appeared on the command line. Once an action
    // has been seen, a positional after it is refused, with its first value shown.
    for (const CLI::Option* option : command.parse_order()) {
        if (option->get_group() == kActionsGroup) acted = true;
        if (option->get_positional() && acted) {
            error = strayArgumentError(option->results().front());
            return false;
        }
    }
    return true;
}

bool runSession(const DesignRequest& request, const SessionEnd& atEnd) {
    ScriptedPrompts messages;
    Design design;
    DesignRecord& record = design.record();
    FileStorage storage;
    ProjectLifecycle lifecycle(design, messages, storage);

    // The program's start: command-line hand-over, the main window created, its first show
    // (which opens the named project last), then its first activation.
    handOverCommandLine(record, request.fileArguments);
    // The window is created with today's date before the first show opens the named project.
    design.create(today());
    LoadOutcome outcome = LoadOutcome::failed;
    // `shown` is false when the first show or the load stopped with a message; the activation
    // below still runs either way.
    const bool shown = guarded(messages, [&] {
        design.firstShow();
        outcome = commandload(design, lifecycle, request.fileArguments);
    });
    guarded(messages, [&] { design.activate(); });
    lifecycle.rememberAsSaved();

    // The dialogs' logic is built only after the start, on the design as loaded, and lasts for all
    // the actions.
    OptionsDialogLogic options(design);
    RunoffDialogLogic runoff(design);
    TrialPitLogic trialPit(design);
    SoilTableLogic soilTable(design);
    RainfallDialogLogic rainfall;
    Session session{design, options, runoff, rainfall, messages, lifecycle, trialPit, soilTable};
    // A file that failed to load is never worked on, let alone saved over: the actions are
    // for the project it names.
    const bool loaded = shown && outcome != LoadOutcome::failed;
    if (loaded)
        for (const Action& action : request.actions)
            guarded(messages, [&] { apply(session, action); });

    // atEnd is called in every case, even when nothing loaded, so the caller always receives the
    // messages shown; `started` tells it whether the project loaded and no save failed.
    const bool started = loaded && !session.saveFailed;
    atEnd(design, messages.texts, started);
    return started;
}

int runDesign(const DesignRequest& request, std::string& out, std::string& messages) {
    const bool ok = runSession(request, [&](Design& design, std::vector<std::string>& shown, bool) {
        // The report is written whatever the flag says, so a failed start still prints what the
        // design holds; only the exit code, 1, tells the two apart.
        out = request.json ? jsonReport(design, shown) : textReport(design, shown);
        messages = joinedLines(shown);
    });
    return ok ? 0 : 1;
}

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string out;
    // The lines are joined with "\n" between them and no newline at the end; an empty list gives
    // an empty text.
    for (const std::string& line : lines) out += (out.empty() ? "" : "\n") + line;
    return out;
}

}  // namespace varnholt
