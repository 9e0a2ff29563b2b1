// The design check as a designer uses it: opened over the worked trench, every storm tabled
// with the governing one marked and "Use in Design" sizing the trench for it; the trial-pit
// tests entered from the soil infiltration dialog and judged in the check; FEH rainfall typed
// or imported, and the storm events' storage; every input kept with the project.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "gui_fixture.h"
#include "ui/design_check_dialog.h"
#include "ui/trial_pit_dialog.h"

namespace varnholt {
namespace {

class DesignCheckTest : public testing::GuiTest {
protected:
    // Opens the window beside the main window, as the menu does, runs `body` with it and closes
    // it, as the user would, unless the body did.
    void inCheck(const std::function<void(QWidget*)>& body) {
        find<QAction>("pdmdesigncheck")->trigger();
        QWidget* dialog = &program->designCheckDialog();
        ASSERT_TRUE(eventually([&] { return dialog->isVisible(); }));
        body(dialog);
        if (dialog->isVisible())
            QTest::mouseClick(dialog->findChild<QPushButton*>("btnclose"), Qt::LeftButton);
        // The main window's shortcuts answer only once it is active again, which a loaded
        // X server can take a while to say.
        program->mainWindow().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&program->mainWindow()));
    }
    // Picks an item as the user does, with the arrow keys of the closed list.
    static void choose(QComboBox* combo, const QString& item) {
        combo->setFocus();
        const int wanted = combo->findText(item);
        ASSERT_GE(wanted, 0) << item.toStdString();
        while (combo->currentIndex() != wanted)
            QTest::keyClick(combo, combo->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    }
    static QString shown(QWidget* dialog, const char* name) {
        return dialog->findChild<QLabel*>(name)->text();
    }
    // The file named as the user types it, in the folder the dialog opens at, and opened with
    // the dialog's button: Return would go to the list of names that pops up as they are typed.
    // With `told`, the import must tell something in a message box, whose text it gets.
    static void importFeh(QWidget* dialog, const char* file, QString* told = nullptr) {
        const QString oldFolder = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(VARNHOLT_FEH_DATA_DIR));
        std::vector<ModalStep> steps = {[&](QWidget* modal) {
            auto* files = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(files, nullptr) << "no file dialog";
            auto* name = files->findChild<QLineEdit*>("fileNameEdit");
            name->setFocus();
            QTest::keyClicks(name, QString::fromLatin1(file));
            files->findChild<QDialogButtonBox*>("buttonBox")
                ->button(QDialogButtonBox::Open)
                ->click();
        }};
        if (told)
            steps.push_back([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr) << "no message box";
                *told = box->text();
                box->button(QMessageBox::Ok)->click();
            });
        withModals([&] { dialog->findChild<QPushButton*>("btnimportfeh")->click(); }, steps);
        QDir::setCurrent(oldFolder);
    }
};

TEST_F(DesignCheckTest, UseInDesignWritesTheGoverningStormAndTheTrenchIsSizedForIt) {
    enterWorkedTrench();
    const std::string length = text("txtlength");
    inCheck([&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Design Check");
        auto* table = dialog->findChild<QTableWidget*>("stormtable");
        ASSERT_EQ(table->rowCount(), 11);
        // The longest trench marked in the trench's columns, the deepest ring in the
        // ring's.
        const auto& storms = *program->designCheckDialog().logic().storm().table();
        for (int r = 0; r < table->rowCount(); ++r) {
            EXPECT_EQ(table->item(r, 6)->font().bold(), r == int(storms.trenchGoverning));
            EXPECT_EQ(table->item(r, 9)->font().bold(), r == int(storms.ringGoverning));
        }
        // A refused ratio leaves no table to use.
        auto* ratio = dialog->findChild<QLineEdit*>("ratio");
        ratio->selectAll();
        QTest::keyClicks(ratio, "0.5");
        EXPECT_EQ(table->rowCount(), 0);
        EXPECT_FALSE(dialog->findChild<QLabel*>("problem")->text().isEmpty());
        ratio->selectAll();
        QTest::keyClicks(ratio, "0.3");
        ASSERT_EQ(table->rowCount(), 11);
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnuse"), Qt::LeftButton);
    });
    const CriticalStormLogic& logic = program->designCheckDialog().logic().storm();
    ASSERT_TRUE(logic.table());
    const auto& governing = logic.table()->rows[logic.table()->trenchGoverning];
    EXPECT_EQ(record().number(Field::txtsdur), governing.rain.minutes);
    EXPECT_NE(text("txtlength"), length) << "the trench is sized for the governing storm";
}

// The window stays open beside the main window, above it but never blocking it: the length is
// typed in the main window while the check is open, and the check follows at once, each storm
// of the table judging the trench on show.
TEST_F(DesignCheckTest, StaysOpenBesideTheDesignAndFollowsEveryChange) {
    enterWorkedTrench();
    inCheck([&](QWidget* dialog) {
        EXPECT_FALSE(dialog->isModal());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // Kept above the main window by the window system, as a window of it.
        ASSERT_TRUE(dialog->windowHandle());
        EXPECT_EQ(dialog->windowHandle()->transientParent(), program->mainWindow().windowHandle());
        auto* table = dialog->findChild<QTableWidget*>("stormtable");
        constexpr int kNeeded = 6, kOnShow = 8;
        EXPECT_EQ(table->horizontalHeaderItem(kOnShow)->text(), "Trench on show");
        EXPECT_TRUE(shown(dialog, "reason1").contains("10.01 m long"));

        ASSERT_TRUE(activate(&program->mainWindow()));
        clearAndType("txtlength", "1");
        EXPECT_EQ(text("txtlength"), "1");
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(shown(dialog, "verdict1"), "Fail") << shown(dialog, "reason1").toStdString();
        EXPECT_TRUE(shown(dialog, "reason1").contains("only 1 m long"));
        const auto& storms = *program->designCheckDialog().logic().storm().table();
        EXPECT_EQ(table->item(int(storms.trenchGoverning), kOnShow)->text(), "Fail");
        // Each row against its own need: the trench on show is 1 m long.
        for (int r = 0; r < table->rowCount(); ++r) {
            const double needed = table->item(r, kNeeded)->text().toDouble();
            EXPECT_EQ(table->item(r, kOnShow)->text(), needed <= 1 ? "Pass" : "Fail") << r;
        }
    });
}

TEST_F(DesignCheckTest, TheLowestOfThreeTrialPitTestsGoesIntoTheDesignAndIntoTheCheck) {
    enterWorkedTrench();
    withModals([&] { find<QAction>("pdmcalcsoilinf")->trigger(); },
               {[&](QWidget* single) {
                    // Clicked once this step has returned, so that the next step sees the
                    // tests come up over it.
                    auto* tests = single->findChild<QPushButton*>("btntests");
                    QTimer::singleShot(0, tests, [tests] { tests->click(); });
                },
                [&](QWidget* tests) {
                    EXPECT_EQ(tests->windowTitle(), "Trial Pit Tests");
                    auto typeIn = [&](const char* name, const char* keys) {
                        QTest::keyClicks(tests->findChild<QLineEdit*>(name), keys);
                    };
                    typeIn("pitlength", "2");
                    typeIn("pitwidth", "0.6");
                    typeIn("testdepth1", "1");
                    typeIn("testtime1", "30");
                    typeIn("testdepth3", "0.8");  // the second row left empty
                    EXPECT_FALSE(tests->findChild<QLabel*>("problem")->text().isEmpty())
                        << "a test with its depth only is named";
                    typeIn("testtime3", "40");
                    tests->findChild<QCheckBox*>("pitgravel")->click();
                    EXPECT_EQ(tests->findChild<QLabel*>("testrate1")->text(), "2.63E-5");
                    EXPECT_EQ(tests->findChild<QLabel*>("testrate3")->text(), "1.82E-5  (lowest)");
                    expectWhole(tests);
                    QTest::mouseClick(tests->findChild<QPushButton*>("btnuse"), Qt::LeftButton);
                }});
    EXPECT_FALSE(program->trialPitDialog().isVisible()) << "the single test closes with them";
    EXPECT_EQ(text("txtsinf"), "1.82E-5");

    inCheck([&](QWidget* dialog) {
        const DesignCheck& check = *program->designCheckDialog().logic().check();
        // Six checks and the two flood events; no ASSERT here, which would return
        // with the window still open.
        EXPECT_EQ(check.items.size(), 8u);
        if (check.items.size() > 5) {
            EXPECT_EQ(check.item(CheckKind::infiltrationRate).verdict, Verdict::pass);
        }
        EXPECT_EQ(dialog->findChild<QLabel*>("verdict4")->text(), "Not checked");
        QTest::keyClicks(dialog->findChild<QLineEdit*>("groundwater"), "2");
        EXPECT_EQ(dialog->findChild<QLabel*>("verdict4")->text(), "Fail");
        EXPECT_NE(dialog->findChild<QLabel*>("reason4")->text().indexOf("only 0.5 m"), -1);
        EXPECT_NE(dialog->findChild<QLabel*>("summary")->text().indexOf("fail"), -1);
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnclose"), Qt::LeftButton);
    });
}

// On a 1366 x 768 laptop (the suite's own run under Xvfb and the window manager) the whole
// window is on the screen, its checks within reach; an M5-60 rainfall no site has is refused
// naming the box; the record saved as "check1" is check1.pdf; and the size the user leaves
// the window at is the one it opens at again.
TEST_F(DesignCheckTest, FitsALaptopScreenRefusesWhatNoSiteHasAndRemembersItsSize) {
    enterWorkedTrench();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString oldFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());
    QSize left;
    inCheck([&](QWidget* dialog) {
        const QRect screen = dialog->screen()->availableGeometry();
        ASSERT_TRUE(eventually([&] { return screen.contains(dialog->frameGeometry()); }))
            << "frame " << dialog->frameGeometry().width() << "x"
            << dialog->frameGeometry().height() << " on " << screen.width() << "x"
            << screen.height();
        // Every check and the buttons can be reached: scrolled to, or in view.
        auto* close = dialog->findChild<QPushButton*>("btnclose");
        EXPECT_TRUE(screen.contains(close->mapToGlobal(close->rect().center())));
        auto* summary = dialog->findChild<QLabel*>("summary");
        EXPECT_TRUE(summary->text().contains("not checked (no groundwater depth"))
            << summary->text().toStdString();

        auto* m560 = dialog->findChild<QLineEdit*>("m560");
        m560->selectAll();
        QTest::keyClicks(m560, "99999");
        const QString refused = dialog->findChild<QLabel*>("problem")->text();
        EXPECT_TRUE(refused.contains("M5-60 rainfall must lie between 5 and 100 mm"))
            << refused.toStdString();
        EXPECT_EQ(dialog->findChild<QTableWidget*>("stormtable")->rowCount(), 0);
        m560->selectAll();
        QTest::keyClicks(m560, "20");
        EXPECT_TRUE(dialog->findChild<QLabel*>("problem")->text().isEmpty());

        withModals([&] { dialog->findChild<QPushButton*>("btnpdf")->click(); },
                   {[&](QWidget* files) { answerFileDialog(files, "check1"); }});
        EXPECT_TRUE(QFileInfo::exists(folder.filePath("check1.pdf")));
        EXPECT_FALSE(QFileInfo::exists(folder.filePath("check1")));

        dialog->resize(dialog->width() - 60, dialog->height() - 40);
        left = dialog->size();
        QTest::mouseClick(close, Qt::LeftButton);
    });
    QDir::setCurrent(oldFolder);
    inCheck([&](QWidget* dialog) {
        EXPECT_EQ(dialog->size(), left);
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnclose"), Qt::LeftButton);
    });
}

// FEH99 typed box by box: a box left empty is named; with all six the flood events are worked
// from the Norwich figures, and the project keeps them as one text.
TEST_F(DesignCheckTest, TypedFeh99ParametersWorkTheFloodEvents) {
    enterWorkedTrench();
    inCheck([&](QWidget* dialog) {
        EXPECT_EQ(shown(dialog, "siteverdict"), "Not checked") << "FSR gives 10-year storms";
        choose(dialog->findChild<QComboBox*>("source"), "FEH99");
        const char* norwich[][2] = {{"feh99c", "-0.023"}, {"feh99d1", "0.273"},
                                    {"feh99d2", "0.351"}, {"feh99d3", "0.236"},
                                    {"feh99e", "0.309"},  {"feh99f", "2.488"}};
        for (const auto& [box, figure] : norwich) {
            EXPECT_FALSE(shown(dialog, "problem").isEmpty()) << "before " << box;
            QTest::keyClicks(dialog->findChild<QLineEdit*>(box), figure);
        }
        EXPECT_EQ(shown(dialog, "problem"), "");
        // Every day to the model's eight beyond the two-day storm.
        EXPECT_EQ(dialog->findChild<QTableWidget*>("stormtable")->rowCount(), 17);
        for (const char* event : {"site", "buildings"}) {
            const std::string e = event;
            EXPECT_FALSE(shown(dialog, (e + "needed").c_str()).isEmpty()) << e;
            EXPECT_FALSE(shown(dialog, (e + "critical").c_str()).isEmpty()) << e;
            EXPECT_NE(shown(dialog, (e + "verdict").c_str()), "Not checked") << e;
        }
        // The 100-year storm needs more than the 30-year one.
        const DesignCheck& check = *program->designCheckDialog().logic().check();
        EXPECT_GT(check.events[2].storage->needed, check.events[1].storage->needed);
        EXPECT_EQ(shown(dialog, "designprovided"), shown(dialog, "buildingsprovided"));

        auto* f = dialog->findChild<QLineEdit*>("feh99f");
        f->clear();
        QTest::keyClicks(f, "x");
        EXPECT_EQ(shown(dialog, "problem"), "FEH99 parameter f: 'x' is not a number.");
        QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClicks(f, "2.488");
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnclose"), Qt::LeftButton);
    });
    EXPECT_EQ(record().checkTexts.text("source"), "feh99");
    EXPECT_EQ(record().checkTexts.text("feh99"), "-0.023, 0.273, 0.351, 0.236, 0.309, 2.488");
}

// An export of the FEH Web Service imported: the newest depth table becomes the source. A file
// whose FEH13 table no rainfall can give is refused for FEH13, and nothing changes. Its FEH99
// figures, once altered, no longer claim to come from it.
TEST_F(DesignCheckTest, ImportingAnFehFileTakesItsNewestTableAndARefusalChangesNothing) {
    enterWorkedTrench();
    inCheck([&](QWidget* dialog) {
        auto* source = dialog->findChild<QComboBox*>("source");
        importFeh(dialog, "028115-maun-at-mansfield.xml");
        EXPECT_EQ(source->currentText(), "FEH22");
        EXPECT_TRUE(shown(dialog, "fehtable").contains("028115-maun-at-mansfield.xml"))
            << shown(dialog, "fehtable").toStdString();
        EXPECT_EQ(shown(dialog, "problem"), "");
        EXPECT_NE(shown(dialog, "buildingsverdict"), "Not checked");
        // A catchment average over the river's catchment, not the site's rain.
        EXPECT_EQ(shown(dialog, "sourcenotes"),
                  "Warning: the FEH22 depths are a catchment average over 30.56 km2; "
                  "a point value at the site is usually asked for.");

        choose(source, "FEH13");
        const CheckTexts texts = record().checkTexts;
        const FehDepthTables tables = record().fehTables;
        importFeh(dialog, "web-service-export-2025.xml");
        const QString refused = shown(dialog, "problem");
        EXPECT_TRUE(refused.contains("web-service-export-2025.xml") &&
                    refused.contains("CatchmentAverageDDF2013Values"))
            << refused.toStdString();
        EXPECT_TRUE(record().checkTexts == texts);
        EXPECT_TRUE(record().fehTables == tables);
        EXPECT_EQ(source->currentText(), "FEH13");

        // The FEH99 figures came with the first file; once altered they are typed ones.
        choose(source, "FEH99");
        EXPECT_EQ(shown(dialog, "feh99origin"),
                  "From 028115-maun-at-mansfield.xml, catchment average; catchment "
                  "at grid reference SK55976362, 30.56 km2");
        QTest::keyClicks(dialog->findChild<QLineEdit*>("feh99f"), "1");
        EXPECT_EQ(shown(dialog, "feh99origin"), "Typed");
        EXPECT_EQ(record().checkTexts.text("feh99origin"), "");
        EXPECT_EQ(record().checkTexts.text("feh99gridref"), "");
        EXPECT_TRUE(dialog->findChild<QLabel*>("sourcenotes")->isHidden());
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnclose"), Qt::LeftButton);
    });
}

// The export whose two tables no rainfall gives, imported with no table asked for: the window
// tells at once that FEH99 is taken in their place and why, and the source box goes on saying
// so, with the warning of a catchment average, after the project is saved and opened again.
TEST_F(DesignCheckTest, ImportingAFileWithRefusedTablesSaysSoAndNamesTheSourceTakenInstead) {
    enterWorkedTrench();
    const QString chosen = QStringLiteral(
        "Source chosen automatically: FEH99, because the file's FEH22 and FEH13 tables were "
        "refused: web-service-export-2025.xml, <CatchmentAverageDDF2022Values>: ");
    const QString warning = QStringLiteral(
        "Warning: the FEH99 parameters are a catchment average over 84.69 km2; a point value at "
        "the site is usually asked for.");
    inCheck([&](QWidget* dialog) {
        QString told;
        importFeh(dialog, "web-service-export-2025.xml", &told);
        EXPECT_TRUE(told.startsWith(chosen)) << told.toStdString();
        EXPECT_TRUE(told.contains("<CatchmentAverageDDF2013Values>"));
        EXPECT_EQ(dialog->findChild<QComboBox*>("source")->currentText(), "FEH99");
        const QString notes = shown(dialog, "sourcenotes");
        EXPECT_TRUE(notes.startsWith(chosen) && notes.endsWith(warning)) << notes.toStdString();
        EXPECT_TRUE(shown(dialog, "feh99origin").contains("SH 78600 58100"));
        // The long refusals and the summary of an exceedance wrap within the window.
        const auto* body = dialog->findChild<QScrollArea*>("checkbody");
        EXPECT_LE(body->widget()->minimumSizeHint().width(), body->viewport()->width());
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnclose"), Qt::LeftButton);
    });
    QTemporaryDir folder;
    const QString oldFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const FehDepthTables imported = record().fehTables;
    whileModal([&] { QTest::keyClick(&program->mainWindow(), Qt::Key_F12); },
               [&](QWidget* files) { answerFileDialog(files, "web"); });
    ASSERT_TRUE(QFileInfo::exists(folder.filePath("web.vhl")));
    whileModal([&] { QTest::keyClick(&program->mainWindow(), Qt::Key_O, Qt::ControlModifier); },
               [&](QWidget* files) { answerFileDialog(files, "web.vhl"); });
    QDir::setCurrent(oldFolder);
    EXPECT_EQ(record().fehTables, imported);
    inCheck([&](QWidget* dialog) {
        const QString notes = shown(dialog, "sourcenotes");
        EXPECT_TRUE(notes.startsWith(chosen) && notes.endsWith(warning)) << notes.toStdString();
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnclose"), Qt::LeftButton);
    });
}

// The check's inputs belong to the project: opening the window changes nothing, an event's
// allowance typed marks the project modified and is there at the next opening.
TEST_F(DesignCheckTest, AnEventsAllowanceIsKeptWithTheProject) {
    ASSERT_FALSE(record().flags.ProjectModified);
    inCheck([&](QWidget* dialog) {
        EXPECT_FALSE(record().flags.ProjectModified) << "by opening alone";
        auto* allowance = dialog->findChild<QLineEdit*>("siteallowance");
        EXPECT_EQ(allowance->text(), "40");
        allowance->selectAll();
        QTest::keyClicks(allowance, "25");
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnclose"), Qt::LeftButton);
    });
    EXPECT_TRUE(record().flags.ProjectModified);
    EXPECT_EQ(record().checkTexts.text("siteallowance"), "25");
    inCheck([&](QWidget* dialog) {
        EXPECT_EQ(dialog->findChild<QLineEdit*>("siteallowance")->text(), "25");
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnclose"), Qt::LeftButton);
    });
}

// The Routing page: each choice routes another storm and is kept with the project; the check
// takes the routed half-empty time when asked; a trench not designed shows why there is no plot.
TEST_F(DesignCheckTest, TheRoutingPageRoutesTheChosenStormAndTheCheckTakesItWhenAsked) {
    enterWorkedTrench();
    auto value = [](QWidget* dialog, const QString& label) {
        auto* results = dialog->findChild<QTableWidget*>("routingresults");
        for (int r = 0; r < results->rowCount(); ++r)
            if (results->item(r, 0)->text() == label) return results->item(r, 1)->text();
        return QString();
    };
    inCheck([&](QWidget* dialog) {
        dialog->findChild<QTabWidget*>("checkpages")
            ->setCurrentWidget(dialog->findChild<QWidget*>("routing"));
        auto* plotArea = dialog->findChild<QStackedWidget*>("routingplot");
        EXPECT_EQ(value(dialog, "Profile"), "uniform");
        EXPECT_TRUE(
            value(dialog, "Storm")
                .endsWith("(the duration that needs the most storage of the trench on show)"));
        EXPECT_EQ(plotArea->currentWidget()->objectName(), "levelplot");
        // Every line of the results in the table's view: it showed some eight of them in a
        // scroll box of its own.
        auto* results = dialog->findChild<QTableWidget*>("routingresults");
        ASSERT_GT(results->rowCount(), 10);
        EXPECT_TRUE(eventually([&] { return results->verticalScrollBar()->maximum() == 0; }));
        for (int r = 0; r < results->rowCount(); ++r)
            EXPECT_TRUE(
                results->viewport()->rect().contains(results->visualItemRect(results->item(r, 1))))
                << results->item(r, 0)->text().toStdString();

        struct Case {
            const char* combo;
            const char* item;
            const char* row;
            const char* shows;
        };
        for (const Case& c : {Case{"routeduration", "30 min", "Storm", "30 min"},
                              Case{"routearea", "wetted area at half depth (BRE 365)",
                                   "Wetted area", "at half depth (BRE 365)"},
                              Case{"routeduration", "The duration that needs the most storage",
                                   "Storm", "the most storage of the trench on show"}}) {
            SCOPED_TRACE(c.item);
            const QString overflow = value(dialog, "Overflow");
            choose(dialog->findChild<QComboBox*>(c.combo), c.item);
            EXPECT_TRUE(value(dialog, c.row).contains(c.shows))
                << value(dialog, c.row).toStdString();
            EXPECT_NE(value(dialog, "Overflow"), overflow);
        }
        EXPECT_EQ(record().checkTexts.text("routearea"), "half-depth");

        // FSR gives no 30-year storm to route: the reason stands where the plot was.
        choose(dialog->findChild<QComboBox*>("routeevent"), "No flooding on site");
        EXPECT_EQ(plotArea->currentWidget()->objectName(), "routingproblem");
        EXPECT_EQ(shown(dialog, "routingproblem"),
                  "The FSR source gives 10-year storms only; choose an FEH source.");
        EXPECT_EQ(dialog->findChild<QTableWidget*>("routingresults")->rowCount(), 0);
        choose(dialog->findChild<QComboBox*>("routeevent"), "Design (BRE 365 sizing)");

        EXPECT_FALSE(shown(dialog, "reason2").contains("routed"));
        dialog->findChild<QCheckBox*>("routedcheck")->click();
        EXPECT_TRUE(shown(dialog, "reason2")
                        .contains("routed from full with the wetted area at half depth (BRE 365)"))
            << shown(dialog, "reason2").toStdString();
        EXPECT_EQ(record().checkTexts.text("routedcheck"), "1");
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnclose"), Qt::LeftButton);
    });

    program->session().act([&] { program->session().design().write(Field::txtlength, ""); });
    ASSERT_EQ(text("txtlength"), "");
    inCheck([&](QWidget* dialog) {
        EXPECT_TRUE(dialog->findChild<QCheckBox*>("routedcheck")->isChecked());
        EXPECT_EQ(dialog->findChild<QStackedWidget*>("routingplot")->currentWidget()->objectName(),
                  "routingproblem");
        EXPECT_EQ(shown(dialog, "routingproblem"),
                  "The trench on show has no length, so there is nothing to route a "
                  "storm through.");
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnclose"), Qt::LeftButton);
    });
}

// The record saved as a PDF never takes the place of the project that is open: the user is
// told, and the save dialog stays up for another name.
class DesignCheckOfAProjectTest : public DesignCheckTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(VARNHOLT_SAMPLE_PROJECT), project()));
        oldFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        DesignCheckTest::SetUp();
    }
    void TearDown() override {
        DesignCheckTest::TearDown();
        QDir::setCurrent(oldFolder);
    }
    std::vector<std::string> arguments() const override { return {project().toStdString()}; }
    QString project() const { return folder.filePath(QStringLiteral("garage.vhl")); }
    QTemporaryDir folder;
    QString oldFolder;
};

TEST_F(DesignCheckOfAProjectTest, TheRecordIsNeverSavedOverTheProjectThatIsOpen) {
    QFile file(project());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    QString told;
    inCheck([&](QWidget* dialog) {
        withModals([&] { dialog->findChild<QPushButton*>("btnpdf")->click(); },
                   {[](QWidget* modal) {
                        auto* files = qobject_cast<QFileDialog*>(modal);
                        ASSERT_NE(files, nullptr) << "no file dialog";
                        auto* name = files->findChild<QLineEdit*>("fileNameEdit");
                        name->setFocus();
                        QTest::keyClicks(name, "garage.vhl");
                        // Pressed once this step has returned, so that the next step handles
                        // the message it brings up.
                        QTimer::singleShot(0,
                                           files->findChild<QDialogButtonBox*>("buttonBox")
                                               ->button(QDialogButtonBox::Save),
                                           &QAbstractButton::click);
                    },
                    [&](QWidget* modal) {
                        auto* box = qobject_cast<QMessageBox*>(modal);
                        ASSERT_NE(box, nullptr) << "no message";
                        told = box->text();
                        box->button(QMessageBox::Ok)->click();
                    },
                    [](QWidget* modal) {
                        auto* files = qobject_cast<QFileDialog*>(modal);
                        ASSERT_NE(files, nullptr) << "the file dialog did not stay up";
                        files->reject();
                    }});
    });
    EXPECT_EQ(told,
              "\"garage.vhl\" is the project file that is open. A PDF saved there would replace "
              "the project: choose another name.");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"garage.vhl"});
}

}  // namespace
}  // namespace varnholt
