// The data sheet from the main window: the preview, the PDF saved from the File menu and
// from the preview, and printing.
#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <map>

#include "gui_fixture.h"
#include "pdf_words.h"

namespace varnholt {
namespace {

class SheetCommandsTest : public testing::GuiTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir::setCurrent(dir.path());
        testing::GuiTest::SetUp();
    }
    void enterInputs() {
        type("txtarea", "100");
        type("txtrain", "0.02");
        type("txtsinf", "0.00001");
    }
    QAction* action(const char* name) const {
        return program->mainWindow().findChild<QAction*>(QString::fromLatin1(name));
    }
    // The preview that is up: its title and how many pages it shows, then it is closed.
    struct Seen {
        QString title;
        int pages = -1;
    };
    static testing::GuiTest::ModalStep lookAtPreview(Seen& seen) {
        return [&seen](QWidget* modal) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
            ASSERT_NE(preview, nullptr) << "no preview";
            seen.title = preview->windowTitle();
            auto* pages = preview->findChild<QPrintPreviewWidget*>();
            ASSERT_NE(pages, nullptr);
            seen.pages = pages->pageCount();
            preview->reject();
        };
    }
    QTemporaryDir dir;
};

TEST_F(SheetCommandsTest, PreviewShowsTheSheetFromEveryPlaceAndKeepsThePageInFront) {
    enterInputs();
    find<QTabWidget>("pcdetail")->setCurrentIndex(1);
    for (const char* place : {"PrintPreview1", "PrintPreview2", "tbprintpreview1_action"}) {
        Seen seen;
        whileModal([&] { action(place)->trigger(); }, lookAtPreview(seen));
        EXPECT_EQ(seen.title, "Varnholt - Calculations") << place;
        EXPECT_EQ(seen.pages, 1) << place;
        EXPECT_EQ(find<QTabWidget>("pcdetail")->currentWidget()->objectName(), "tsring");
        EXPECT_EQ(record().ring.cells[1][1], "        2.91");
    }
}

// The preview opens big enough to read the sheet, its page as wide as the window; a size the
// user gives it stands for the next preview of the run.
TEST_F(SheetCommandsTest, ThePreviewOpensReadableAndReopensAtTheSizeTheUserLeft) {
    enterInputs();
    const QSize userSize(820, 560);
    whileModal([&] { action("PrintPreview1")->trigger(); },
               [&](QWidget* modal) {
                   const QRect room = modal->screen()->availableGeometry();
                   EXPECT_GE(modal->width(), room.width() * 2 / 3);
                   EXPECT_GE(modal->height(), room.height() * 3 / 4);
                   EXPECT_TRUE(room.contains(modal->frameGeometry()));
                   auto* pages = modal->findChild<QPrintPreviewWidget*>();
                   ASSERT_NE(pages, nullptr);
                   EXPECT_EQ(pages->zoomMode(), QPrintPreviewWidget::FitToWidth);
                   modal->resize(userSize);
                   ASSERT_TRUE(eventually([&] { return modal->size() == userSize; }));
                   modal->close();
               });
    whileModal([&] { action("tbprintpreview1_action")->trigger(); },
               [&](QWidget* modal) {
                   EXPECT_EQ(modal->size(), userSize);
                   auto* pages = modal->findChild<QPrintPreviewWidget*>();
                   ASSERT_NE(pages, nullptr);
                   EXPECT_EQ(pages->zoomMode(), QPrintPreviewWidget::FitToWidth);
                   modal->close();
               });
}

TEST_F(SheetCommandsTest, NothingComesUpWhileAMainInputIsEmpty) {
    type("txtarea", "100");  // no rainfall, no infiltration rate
    int opened = 0;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++opened;
            modal->close();
        }
    });
    closer.start();
    for (const char* place : {"PrintPreview1", "Print1", "SaveAsPdf1"}) action(place)->trigger();
    QTest::qWait(50);
    EXPECT_EQ(opened, 0);
}

TEST_F(SheetCommandsTest, SaveAsPdfFromTheFileMenuWritesASheetThatOpens) {
    enterInputs();
    type("projtit", "Garage");
    whileModal([&] { action("SaveAsPdf1")->trigger(); },
               [](QWidget* modal) { answerFileDialog(modal, "garage"); });
    const QString path = dir.filePath("garage.pdf");
    ASSERT_TRUE(QFile::exists(path));
    const std::string info = testing::commandOutput("pdfinfo '" + path.toStdString() + "'");
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    const auto words = testing::pdfWords(path.toStdString());
    EXPECT_EQ(testing::lineAt(words, 42.3, 38), "Garage");
    EXPECT_EQ(testing::lineAt(words, 280.5, 0, 100), "");  // never saved: no file name
}

TEST_F(SheetCommandsTest, ThePreviewSavesThePdfToo) {
    enterInputs();
    withModals([&] { action("tbprintpreview1_action")->trigger(); },
               {[](QWidget* preview) {
                    auto* save = preview->findChild<QAction*>("savePdf");
                    ASSERT_NE(save, nullptr);
                    QTimer::singleShot(0, save, &QAction::trigger);
                },
                [](QWidget* modal) { answerFileDialog(modal, "from-preview"); },
                [](QWidget* preview) { preview->close(); }});
    EXPECT_TRUE(QFile::exists(dir.filePath("from-preview.pdf")));
}

// The window's Save as PDF over files already there, with the project opened from the folder
// the save dialog starts in: one that is not a PDF (another project, notes) is replaced only
// after a Yes, a PDF after one question, never two, and the project that is open never.
class SaveOverFilesTest : public SheetCommandsTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::copy(QStringLiteral(VARNHOLT_SAMPLE_PROJECT), project()));
        SheetCommandsTest::SetUp();
    }
    std::vector<std::string> arguments() const override { return {project().toStdString()}; }
    QString project() const { return dir.filePath(QStringLiteral("garage.vhl")); }

    void write(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Every file of the folder and its bytes.
    std::map<QString, QByteArray> files() const {
        std::map<QString, QByteArray> seen;
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
            QFile file(dir.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            seen[name] = file.readAll();
        }
        return seen;
    }
    // Saves the sheet as `name`, handling each window that comes up in turn with `steps` and
    // closing, and counting, any that comes up beyond them.
    int saveAs(const QString& name, std::vector<ModalStep> steps) {
        // The name typed, then the dialog's button: Return would go to the list of names that
        // pops up while a name of the folder is typed. The button is pressed once this step
        // has returned, so that the question it brings up is handled by the next.
        steps.insert(steps.begin(), [name](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr) << "no file dialog";
            auto* nameEdit = dialog->findChild<QLineEdit*>("fileNameEdit");
            nameEdit->setFocus();
            QTest::keyClicks(nameEdit, name);
            QTimer::singleShot(
                0,
                dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save),
                &QAbstractButton::click);
        });
        std::size_t done = 0;
        int beyond = 0;
        QPointer<QWidget> handled;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == handled) return;
            handled = modal;
            if (done < steps.size()) {
                steps[done++](modal);
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                ++beyond;
                dialog->reject();
            }
        });
        poll.start();
        action("SaveAsPdf1")->trigger();
        poll.stop();
        EXPECT_EQ(done, steps.size()) << "fewer windows came up than expected";
        return beyond;
    }
    // The question that is up, answered with `button`; its text goes to `asked`.
    static ModalStep answer(QMessageBox::StandardButton button, QString& asked) {
        return [button, &asked](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr) << "no question";
            asked = box->text();
            EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
            box->button(button)->click();
        };
    }
    // The file dialog, left up after a No or a refusal for another name, is cancelled.
    static void cancel(QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << "the file dialog did not stay up";
        dialog->reject();
    }
};

TEST_F(SaveOverFilesTest, AFileThatIsNotAPdfIsReplacedOnlyAfterAYes) {
    ASSERT_EQ(record().CurrentFileName, project().toStdString());
    QByteArray notes;
    for (int i = 1; i <= 400; ++i)
        notes += "Trial pit " + QByteArray::number(i) + ": water fell 0.4 m in 65 minutes.\r\n";
    QFile::copy(QStringLiteral(VARNHOLT_SAMPLE_PROJECT), dir.filePath("other.vhl"));
    write("notes.txt", notes);
    write("empty.pdf", {});
    struct Case {
        QString name;
        QString asked;
    };
    const QString replace = QStringLiteral("\nDo you want to replace it?");
    const QString loses =
        QStringLiteral(" is not a PDF. Replacing it with the PDF loses what it holds.");
    for (const Case& c :
         {Case{"other.vhl",
               "\"other.vhl\" is a Varnholt project file, not a PDF. Replacing it with the PDF "
               "loses the project." +
                   replace},
          Case{"notes.txt", "\"notes.txt\"" + loses + replace},
          Case{"empty.pdf", "\"empty.pdf\"" + loses + replace}}) {
        SCOPED_TRACE(c.name.toStdString());
        const auto before = files();
        QString asked;
        EXPECT_EQ(saveAs(c.name, {answer(QMessageBox::No, asked), cancel}), 0);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(files(), before);

        EXPECT_EQ(saveAs(c.name, {answer(QMessageBox::Yes, asked)}), 0);
        EXPECT_EQ(asked, c.asked);
        auto after = files();
        EXPECT_TRUE(after[c.name].startsWith("%PDF-"));
        auto expected = before;
        expected[c.name] = after[c.name];
        EXPECT_EQ(after, expected);  // nothing else written, no temporary file left
    }
}

TEST_F(SaveOverFilesTest, APdfIsReplacedAfterOneQuestion) {
    write("garage.pdf", "%PDF-1.4\n% an older sheet\n");
    const auto before = files();
    QString asked;
    EXPECT_EQ(saveAs("garage", {answer(QMessageBox::No, asked), cancel}), 0);
    EXPECT_EQ(asked, "\"garage.pdf\" already exists.\nDo you want to replace it?");
    EXPECT_EQ(files(), before);
    EXPECT_EQ(saveAs("garage", {answer(QMessageBox::Yes, asked)}), 0);
    const QByteArray written = files()["garage.pdf"];
    EXPECT_TRUE(written.startsWith("%PDF-"));
    EXPECT_NE(written, before.at("garage.pdf"));
}

TEST_F(SaveOverFilesTest, TheProjectThatIsOpenIsNeverReplaced) {
    const auto before = files();
    QString told;
    EXPECT_EQ(saveAs("garage.vhl", {[&](QWidget* modal) {
                                        auto* box = qobject_cast<QMessageBox*>(modal);
                                        ASSERT_NE(box, nullptr) << "no message";
                                        told = box->text();
                                        box->button(QMessageBox::Ok)->click();
                                    },
                                    cancel}),
              0);
    EXPECT_EQ(told,
              "\"garage.vhl\" is the project file that is open. A PDF saved there would replace "
              "the project: choose another name.");
    EXPECT_EQ(files(), before);
}

TEST_F(SheetCommandsTest, PrintingWithoutAPrinterSaysSo) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is set up here; the test would print on it";
    enterInputs();
    const QString said =
        messageOf([&] { QTest::keyClick(&program->mainWindow(), Qt::Key_P, Qt::ControlModifier); });
    EXPECT_EQ(said, "No printer is available.");
}

}  // namespace
}  // namespace varnholt
