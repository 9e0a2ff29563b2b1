// The help as a user without a desktop set up for it meets it: the pages read in the program's
// own window, and a message naming what to install wherever the desktop cannot open a file or
// an address.
#include <QAction>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

#include "gui_fixture.h"
#include "output/drawings/qt/drawing_window.h"
#include "ui/document_commands.h"
#include "ui/help_window.h"
#include "ui/input_pages.h"
#include "ui/options_dialog.h"
#include "ui/trial_pit_dialog.h"

namespace varnholt {
namespace {

// A PATH with nothing on it: no opener, no browser, no reader of any kind.
class WithoutDesktopPrograms {
public:
    // The temporary folder is made empty and exists for the object's lifetime, so setting PATH to
    // it alone leaves no helper program findable by name. Because empty_ is declared before
    // saved_, it is built first and its path is ready here.
    WithoutDesktopPrograms() : saved_(qgetenv("PATH")) { qputenv("PATH", empty_.path().toUtf8()); }
    // Puts back the PATH saved at construction, so later tests in the same process look programs
    // up as before.
    ~WithoutDesktopPrograms() { qputenv("PATH", saved_); }

private:
    // QTemporaryDir removes the folder when destroyed by default, which happens after the
    // destructor body has already restored PATH.
    QTemporaryDir empty_;
    QByteArray saved_;
};

// Fixture for the help tests. Its member `bare` empties PATH for the whole life of each test,
// before SetUp runs.
class HelpTest : public testing::GuiTest {
protected:
    // The base set-up runs first. Then the help folder, the trial pit dialog's folder and the
    // documents folder all point at the same build-time directory, so the pages and the file paths
    // named in messages resolve there.
    void SetUp() override {
        GuiTest::SetUp();
        program->setHelpFolder(QStringLiteral(VARNHOLT_PROGRAM_FILES_DIR));
        program->trialPitDialog().setProgramFolder(QStringLiteral(VARNHOLT_PROGRAM_FILES_DIR));
        program->documents().documents().setFolder(VARNHOLT_PROGRAM_FILES_DIR);
    }
    // Returns the first visible HelpWindow among the top-level widgets, or null when none is
    // shown. The tests poll this with eventually, because opening help need not be immediate.
    HelpWindow* helpWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* help = qobject_cast<HelpWindow*>(w); help && help->isVisible()) return help;
        return nullptr;
    }
    QString shownPage() {
        // An empty QString means no help window is up, which no expected page name matches.
        HelpWindow* help = helpWindow();
        if (!help) return {};
        const QUrl shown = help->browser()->source();
        // Drops the folder and keeps the file name and any fragment. For example, a source ending
        // in options.htm#ring gives "options.htm#ring", so the comparisons do not depend on where
        // the files lie.
        return shown.hasFragment() ? shown.fileName() + "#" + shown.fragment() : shown.fileName();
    }
    // The text of the message box `command` brings up, answered with OK.
    QString messageOf(const std::function<void()>& command) {
        QString shown;
        // The callback gets each modal widget the command brings up. Any widget that is not a
        // QMessageBox is just closed and leaves `shown` empty.
        whileModal(command, [&](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            // A comma expression, so the lambda can close the box and return void in one
            // statement.
            if (!message) return box->close(), void();
            shown = message->text();
            // Clicking OK dismisses the box, so whileModal and then messageOf can return.
            message->button(QMessageBox::Ok)->click();
        });
        return shown;
    }

    // Held as a member, so the empty PATH covers SetUp, the test body and teardown alike.
    WithoutDesktopPrograms bare;
};

// F1 in every window, and on every tab that has a page of its own, opens that page; the
// options dialog's Help button opens the tab's too.
TEST_F(HelpTest, F1OpensThePageOfTheWindowOrTabInFront) {
    // Makes a callable that triggers the named action of the main window. It serves both as a
    // Case's opener and as a direct call further down.
    auto action = [&](const char* name) {
        return [this, name] { program->mainWindow().findChild<QAction*>(name)->trigger(); };
    };
    // Only visible top-level windows are matched, so a hidden window left over with the same
    // object name is skipped.
    auto byName = [](const QString& name) -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == name) return w;
        return nullptr;
    };
    struct Case {
        const char* window;
        std::function<void()> open;  // brings the window up, modal or not
        bool modal;
        // Cases with a tab are the options and designcheck windows only. pressF1 relies on this
        // when it picks the QTabWidget by name.
        int tab;  // of the window's QTabWidget, -1 for none
        const char* page;
    };
    const Case cases[] = {
        {"Tfrmmain", [] {}, false, -1, "main_window.htm"},
        {"Tfrmoptions", action("pdmoptions"), false, 0, "options.htm#trench"},
        {"Tfrmoptions", action("pdmoptions"), false, 1, "options.htm#ring"},
        {"Tfrmoptions", action("pdmoptions"), false, 2, "options.htm#filter"},
        {"Tfrmoptions", action("pdmoptions"), false, 3, "options.htm#halfempty"},
        {"TfrmVRC", action("VolumetricRunoffCoefficeint1"), true, -1, "runoff_coefficient.htm"},
        {"Tfrmz1z2", [&] { program->mainWindow().inputPages().rainfallButton()->click(); }, true,
         -1, "rainfall_dialog.htm"},
        {"Tfrmsinfcalc", action("pdmcalcsoilinf"), true, -1, "trial_pit_calculator.htm"},
        {"Tfrmsoiltable", action("pdmsoiltable"), true, -1, "soil_table.htm"},
        {"Tfrmmap", action("ViewM560Map1"), false, -1, "m560_map.htm"},
        {"designcheck", action("pdmdesigncheck"), false, 0, "check_storm.htm"},
        {"designcheck", action("pdmdesigncheck"), false, 1, "check_events.htm"},
        {"designcheck", action("pdmdesigncheck"), false, 2, "check_site.htm"},
        {"designcheck", action("pdmdesigncheck"), false, 3, "check_routing.htm"},
        {"reportPreview", action("PrintPreview1"), true, -1, "data_sheet.htm"},
        {"Tfrmdrawmenu", action("ViewSoakawayDrawings1"), true, -1, "drawings.htm"},
        {"Tfrmdrawring", [&] { program->documents().drawingWindow(0).show(); }, false, -1,
         "drawings.htm"},
        {"Tfrmabout", action("About1"), true, -1, "about.htm"},
        {"Tfrmreportbug", action("ReportaBug1"), true, -1, "about.htm#bug"},
        {"Tfrmhelp", action("Contents1"), false, -1, "help_window.htm"},
    };
    enterWorkedTrench();  // the data sheet previews only a design
    auto pressF1 = [&](QWidget* window, const Case& c) {
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->objectName(), c.window);
        if (c.tab >= 0)
            window
                ->findChild<QTabWidget*>(c.window == std::string("Tfrmoptions") ? "optionpages"
                                                                                : "checkpages")
                ->setCurrentIndex(c.tab);
        // The key goes to the focused child if there is one, as a real key press would, otherwise
        // to the window itself.
        QWidget* at = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(at, Qt::Key_F1);
        ASSERT_TRUE(eventually([&] { return helpWindow() != nullptr; }));
        EXPECT_EQ(shownPage(), c.page);
        // A non-empty browser text shows the page file was actually found and read, not just
        // named.
        EXPECT_FALSE(helpWindow()->browser()->toPlainText().isEmpty());
        // Closing the help window lets the next case's helpWindow() find a fresh one rather than
        // the one from this case.
        helpWindow()->close();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.page);
        // Each case starts from the main window in front, so the opener runs against a known
        // active window.
        ASSERT_TRUE(activate(&program->mainWindow()));
        // A modal window's opener does not return until it closes, so F1 is pressed from inside
        // whileModal. The `continue` skips the non-modal path.
        if (c.modal) {
            whileModal(c.open, [&](QWidget* modal) {
                pressF1(modal, c);
                modal->close();
                // The runoff dialog closes only by its OK.
                if (modal->isVisible()) modal->findChild<QPushButton*>("Button1")->click();
            });
            continue;
        }
        c.open();
        // The main window and the help window are reached directly; every other window is looked
        // up by object name.
        QWidget* window = c.window == std::string("Tfrmmain")   ? &program->mainWindow()
                          : c.window == std::string("Tfrmhelp") ? helpWindow()
                                                                : byName(c.window);
        ASSERT_TRUE(window && activate(window));
        pressF1(window, c);
        // Other windows are closed so they are not matched or focused in the next case. The main
        // window stays open throughout.
        if (window != &program->mainWindow() && window->isVisible()) window->close();
    }
    // The trial pit's own tests, a dialog over a dialog; and the options' Help button.
    whileModal(action("pdmcalcsoilinf"), [&](QWidget* modal) {
        // The tests dialog opens modally over the already modal trial pit dialog, so the
        // whileModal calls are nested.
        whileModal([&] { modal->findChild<QPushButton*>("btntests")->click(); },
                   [&](QWidget* tests) {
                       // The Case is built in place with an empty opener, because the tests dialog
                       // is already up when F1 is pressed.
                       pressF1(tests, {"trialpittests", {}, true, -1, "trial_pit_tests.htm"});
                       tests->close();
                   });
        modal->close();
    });
    // The options window opens non-modally, so its Help button can be clicked straight after. Tab
    // 1 is the ring tab, as in the F1 cases above.
    action("pdmoptions")();
    program->optionsDialog().findChild<QTabWidget*>()->setCurrentIndex(1);
    program->optionsDialog().findChild<QPushButton*>("btnhelp")->click();
    ASSERT_TRUE(eventually([&] { return helpWindow() != nullptr; }));
    EXPECT_EQ(shownPage(), "options.htm#ring");
}

// The contents tree, the index and a word typed into the search each lead to their page.
TEST_F(HelpTest, ContentsIndexAndSearchLeadToThePages) {
    // Contents opens the help on its index page before any navigation.
    program->mainWindow().findChild<QAction*>("Contents1")->trigger();
    ASSERT_TRUE(eventually([&] { return helpWindow() != nullptr; }));
    HelpWindow* help = helpWindow();
    EXPECT_EQ(shownPage(), "index.htm");

    auto* contents = help->findChild<QTreeWidget*>("helpcontents");
    const QList<QTreeWidgetItem*> check =
        contents->findItems("Design Check", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(check.size(), 1);
    ASSERT_GE(check.front()->childCount(), 4) << "a page per tab, under the window";
    // The fourth child is expected to be the routing page, matching the tab order the F1 cases
    // check for designcheck.
    QTreeWidgetItem* routing = check.front()->child(3);
    // The item is scrolled into view first, since a click at its rectangle's centre only lands if
    // the item is shown.
    contents->scrollToItem(routing);
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                      contents->visualItemRect(routing).center());
    EXPECT_EQ(shownPage(), "check_routing.htm");

    auto* index = help->findChild<QListWidget*>("helpindex");
    help->findChild<QTabWidget*>("helptabs")->setCurrentWidget(index);
    const QList<QListWidgetItem*> z2 = index->findItems("Z2 factor", Qt::MatchExactly);
    ASSERT_EQ(z2.size(), 1);
    index->scrollToItem(z2.front());
    QTest::mouseClick(index->viewport(), Qt::LeftButton, {},
                      index->visualItemRect(z2.front()).center());
    EXPECT_EQ(shownPage(), "fsr_rainfall.htm");

    auto* box = help->findChild<QLineEdit*>("helpsearch");
    auto* results = help->findChild<QListWidget*>("helpresults");
    // Tab 2 is the search tab. The word is typed in capitals while the page text holds
    // "Exceedance", so the search must ignore case.
    help->findChild<QTabWidget*>("helptabs")->setCurrentIndex(2);
    type(box, "EXCEEDANCE");
    QStringList listed;
    for (int i = 0; i < results->count(); ++i)
        listed << results->item(i)->data(Qt::UserRole).toString();
    EXPECT_TRUE(listed.contains("events.htm") && listed.contains("check_events.htm"))
        << listed.join(' ').toStdString();
    EXPECT_FALSE(listed.contains("trench_sizing.htm")) << "a page without the word is listed";
    // Every word typed must be on the page.
    type(box, " Maun");
    listed.clear();
    for (int i = 0; i < results->count(); ++i)
        listed << results->item(i)->data(Qt::UserRole).toString();
    EXPECT_EQ(listed, QStringList{"events.htm"});
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                      results->visualItemRect(results->item(0)).center());
    EXPECT_EQ(shownPage(), "events.htm");
    EXPECT_TRUE(help->browser()->toPlainText().contains("Exceedance"));
}

TEST_F(HelpTest, WithoutAReaderForTheHelpFileTheTrialPitHelpShowsTheSamePages) {
    // btnsinf opens the trial pit dialog modally. Inside it, Button2 asks for its help.
    whileModal([&] { find<QPushButton>("btnsinf")->click(); },
               [&](QWidget* modal) {
                   ASSERT_EQ(modal, &program->trialPitDialog());
                   modal->findChild<QPushButton*>("Button2")->click();
                   ASSERT_TRUE(eventually([&] { return helpWindow() != nullptr; }));
                   EXPECT_EQ(shownPage(), "trial_pit_calculator.htm");
                   // Over the dialog that asked, and usable while it is up.
                   EXPECT_EQ(helpWindow()->parentWidget(), modal);
                   helpWindow()->close();
                   modal->close();
               });
}

// Where the desktop cannot open something, the user is told what to install and where the
// file lies, rather than nothing happening.
TEST_F(HelpTest, WhatTheDesktopCannotOpenIsNamedWithWhatToInstall) {
    // The same folder the fixture set up, so the expected file paths in the messages can be built
    // from it.
    const QString folder = QStringLiteral(VARNHOLT_PROGRAM_FILES_DIR);
    struct Case {
        const char* what;
        std::function<void()> command;
        QStringList says;
    };
    // Each case lists the parts its message must contain: the kind of program needed, a package to
    // install where named, and the file path or address that could not be opened.
    const Case cases[] = {
        {"the maintenance schedule",
         [&] { program->mainWindow().findChild<QAction*>("MaintenanceSchedule1")->trigger(); },
         {"PDF", "evince", folder + "/CS_VH_schedule.pdf"}},
        {"a drawing in a CAD program",
         [&] {
             program->documents()
                 .drawingWindow(0)
                 .findChild<QAction*>("OpendrawinginAutoCAD1")
                 ->trigger();
         },
         {"librecad", folder + "/Ring_Soakaway.dxf"}},
        {"the home page",
         [&] { program->mainWindow().findChild<QAction*>("tbhome1_action")->trigger(); },
         {"web browser", "firefox-esr", "http://127.0.0.1:9/"}},
        {"the online help",
         [&] { program->mainWindow().findChild<QAction*>("tbhelp1_action")->trigger(); },
         {"web browser", "http://127.0.0.1:9/help/default.htm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // messageOf answers each box with OK, so the loop goes on to the next command without a
        // box left open.
        const QString said = messageOf(c.command);
        for (const QString& part : c.says)
            EXPECT_TRUE(said.contains(part))
                << said.toStdString() << " lacks " << part.toStdString();
        // Every message, whatever was asked for, must also name xdg-utils.
        EXPECT_TRUE(said.contains("xdg-utils")) << "the missing opener is named";
    }
}

}  // namespace
}  // namespace varnholt
