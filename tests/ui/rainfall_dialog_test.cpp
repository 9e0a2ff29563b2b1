// The rainfall dialog as a designer uses it: real clicks on the factor tables, the worked
// rainfall sent to the main window, which sizes the trench again, and Cancel, Escape and the
// close box leaving the design alone while the dialog keeps its state for the next opening.
// Nothing looks chosen that nobody chose, and Use in Design waits, saying why, until the
// rainfall rests on a Z1 cell and a Z2 row that fits its M5 rainfall.
#include <QGroupBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include "gui_fixture.h"
#include "ui/rainfall_dialog.h"

namespace varnholt {
namespace {

class RainfallDialogTest : public testing::GuiTest {
protected:
    RainfallDialog& dialog() { return program->rainfallDialog(); }
    template <typename T = QWidget>
    T* inDialog(const char* name) {
        return dialog().findChild<T*>(QString::fromLatin1(name));
    }
    QTableWidget* grid(const char* name) { return inDialog<QTableWidget>(name); }
    std::string label(const char* name) { return inDialog<QLabel>(name)->text().toStdString(); }

    // The "Calc..." button beside the rainfall depth; `inside` runs while the dialog is up and
    // must close it.
    void openDialog(const ModalStep& inside) {
        whileModal([&] { QTest::mouseClick(find<QPushButton>("btnrainfall"), Qt::LeftButton); },
                   [&](QWidget* modal) {
                       ASSERT_EQ(modal, &dialog());
                       inside(modal);
                   });
        EXPECT_FALSE(dialog().isVisible());
    }
    void showTab(int index) {
        QTabBar* tabs = inDialog<QTabWidget>("pcfactors")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }
    static void clickCell(QTableWidget* grid, int row, int column,
                          Qt::MouseButton button = Qt::LeftButton) {
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), button, {}, cell.center());
    }
    static std::pair<int, int> selected(QTableWidget* grid) {
        return {grid->currentRow(), grid->currentColumn()};
    }
    // What the grid highlights: its current cell, which is also its only selected one.
    static std::pair<int, int> highlighted(QTableWidget* grid) {
        const QList<QTableWidgetItem*> items = grid->selectedItems();
        if (items.isEmpty()) return selected(grid);
        EXPECT_EQ(items.size(), 1);
        EXPECT_EQ(std::make_pair(items.front()->row(), items.front()->column()), selected(grid));
        return selected(grid);
    }
    bool canUse() { return inDialog<QPushButton>("btnuse")->isEnabled(); }
    // Every cell shows whole in the grid's window, with no scrolling.
    static void expectEveryCellWhole(QTableWidget* grid) {
        SCOPED_TRACE(grid->objectName().toStdString());
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
        const QRect window = grid->viewport()->rect();
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c) {
                const QRect cell = grid->visualRect(grid->model()->index(r, c));
                const QString text = grid->item(r, c)->text();
                EXPECT_TRUE(window.contains(cell)) << r << "," << c;
                EXPECT_GE(cell.width(), grid->fontMetrics().horizontalAdvance(text) + 6)
                    << r << "," << c << " '" << text.toStdString() << "'";
                EXPECT_GE(cell.height(), grid->fontMetrics().height()) << r << "," << c;
            }
    }
};

TEST_F(RainfallDialogTest, UseInDesignSendsTheWorkedRainfallAndTheTrenchIsSizedAgain) {
    enterWorkedTrench();
    ASSERT_EQ(text("lbltime"), "1.29");

    openDialog([&](QWidget*) {
        EXPECT_TRUE(dialog().isModal());
        EXPECT_EQ(dialog().windowTitle(), "Rainfall Calculations for Z1 and Z2 factors");
        EXPECT_EQ(inDialog<QGroupBox>("GroupBox1")->title(),
                  "The basis for this calculation is the M5-60min storm taken as 20mm for all "
                  "parts of the UK.");
        // Nothing worked out yet: there is no rainfall to send.
        EXPECT_FALSE(inDialog<QPushButton>("btnuse")->isEnabled());

        // One of the longest pairs of result lines.
        clickCell(grid("sgz1"), 7, 10);  // r 0.30, 1440 minutes
        showTab(1);
        clickCell(grid("sgz2"), 7, 1);  // 40 mm, England and Wales
        EXPECT_EQ(label("lblZ1"), "M5-1440min rainfall = 20mm x 2.84 = 56.8mm");
        EXPECT_EQ(label("lblZ2") + label("lblresult"),
                  "M10-1440min rainfall = 56.8mm x 1.19 = 67.592mm");
        // 40 mm is no row for 56.8 mm: worked out as clicked, but not sent.
        EXPECT_FALSE(canUse());
        EXPECT_EQ(label("lblhint"),
                  "The Z2 row of 40mm does not fit M5 = 56.8mm: click a cell of the 50mm or "
                  "75mm row.");
        expectWhole(inDialog("pnlresults"));
        expectWhole(&dialog());
        showTab(0);

        clickCell(grid("sgz1"), 7, 6);  // r 0.30, 120 minutes
        EXPECT_EQ(label("lblZ1"), "M5-120min rainfall = 20mm x 1.25 = 25mm");
        expectEveryCellWhole(grid("sgz1"));
        showTab(1);
        ASSERT_TRUE(grid("sgz2")->isVisible());
        clickCell(grid("sgz2"), 5, 1);  // 25 mm, England and Wales
        EXPECT_EQ(label("lblZ2"), "M10-120min rainfall = 25mm x 1.24 = ");
        EXPECT_EQ(label("lblresult"), "31mm");
        auto* z2 = inDialog<QLabel>("lblZ2");
        auto* result = inDialog<QLabel>("lblresult");
        EXPECT_EQ(result->x(), z2->x() + z2->width() + 2);
        EXPECT_EQ(result->y(), z2->y());
        EXPECT_GE(z2->width(), z2->fontMetrics().horizontalAdvance(z2->text()));
        expectEveryCellWhole(grid("sgz2"));
        expectWhole(&dialog());

        QTest::mouseClick(inDialog<QPushButton>("btnuse"), Qt::LeftButton);
    });
    EXPECT_EQ(text("txtrain"), "0.031");
    EXPECT_EQ(record().text(Field::txtsdur), "60");
    // More rain in the same storm: the width stays and the trench grows longer.
    EXPECT_EQ(text("lblwid"), "0.32");
    EXPECT_GT(std::stod(text("txtlength")), 10.01);
}

TEST_F(RainfallDialogTest, CancelEscapeAndCloseBoxWriteNothingAndTheStateStays) {
    type("txtrain", "0.02");
    QTableWidget* sgz1 = nullptr;
    openDialog([&](QWidget*) {
        sgz1 = grid("sgz1");
        EXPECT_EQ(highlighted(sgz1), std::make_pair(-1, -1));
        // Headings take no selection and work nothing out from one.
        for (auto [row, column] : {std::pair{0, 3}, std::pair{4, 0}, std::pair{0, 0}}) {
            clickCell(sgz1, row, column);
            EXPECT_EQ(highlighted(sgz1), std::make_pair(-1, -1));
            EXPECT_EQ(label("lblZ1"), "");
        }
        clickCell(sgz1, 2, 10);
        EXPECT_EQ(label("lblZ1"), "M5-1440min rainfall = 20mm x 4.9 = 98mm");
        // 98 mm lies between the 75 and 100 mm rows: the 75 mm row's 1.14 is the heavier.
        EXPECT_EQ(label("lblZ2"), "M10-1440min rainfall = 98mm x 1.14 = ");
        EXPECT_EQ(label("lblresult"), "111.72mm");
        QTest::keyClick(sgz1, Qt::Key_Escape);
    });
    EXPECT_EQ(text("txtrain"), "0.02");

    openDialog([&](QWidget*) {
        EXPECT_EQ(grid("sgz1"), sgz1);  // the same window, not a new one
        EXPECT_EQ(selected(sgz1), std::make_pair(2, 10));
        EXPECT_EQ(label("lblZ1"), "M5-1440min rainfall = 20mm x 4.9 = 98mm");
        EXPECT_TRUE(inDialog<QPushButton>("btnuse")->isEnabled());
        // Only the left button selects; any release works out the selection.
        clickCell(sgz1, 5, 5, Qt::RightButton);
        EXPECT_EQ(selected(sgz1), std::make_pair(2, 10));
        EXPECT_EQ(label("lblZ1"), "M5-1440min rainfall = 20mm x 4.9 = 98mm");
        // The keyboard moves the selection, and the labels follow what is highlighted.
        QTest::keyClick(sgz1, Qt::Key_Left);
        EXPECT_EQ(selected(sgz1), std::make_pair(2, 9));
        EXPECT_EQ(label("lblZ1"), "M5-600min rainfall = 20mm x 3.23 = 64.6mm");
        QTest::mouseClick(inDialog<QPushButton>("btncancel"), Qt::LeftButton);
    });
    EXPECT_EQ(text("txtrain"), "0.02");

    openDialog([&](QWidget*) {
        EXPECT_EQ(selected(sgz1), std::make_pair(2, 9));
        EXPECT_EQ(label("lblZ1"), "M5-600min rainfall = 20mm x 3.23 = 64.6mm");
        dialog().close();  // the window's close box
    });
    EXPECT_EQ(text("txtrain"), "0.02");
}

// As reported: r 0.30 and 60 minutes (an M5 rainfall of 20 mm), the Z2 tab opened and Use in
// Design pressed without a click there. The Z2 tab highlighted the 5 mm, England and Wales
// cell nobody chose and 0.0238 went into the design, 4 % light; now it shows the 20 mm row
// the M5 rainfall lies on, says so, and that row's 0.0248 goes in.
TEST_F(RainfallDialogTest, UseInDesignAfterAZOneClickSendsTheRowOfItsM5) {
    type("txtrain", "0.02");
    openDialog([&](QWidget*) {
        // Nothing chosen: nothing highlighted, nothing to send, and the reason in words.
        EXPECT_EQ(highlighted(grid("sgz1")), std::make_pair(-1, -1));
        EXPECT_EQ(highlighted(grid("sgz2")), std::make_pair(-1, -1));
        EXPECT_FALSE(canUse());
        EXPECT_TRUE(inDialog<QLabel>("lblhint")->isVisible());
        EXPECT_EQ(label("lblhint"), "Click the Z1 cell of the site's ratio r and storm duration.");
        expectWhole(&dialog());
        // Given the keyboard, as when the dialog opens or Tab reaches it, the grid made its
        // first cell, 0.22, current, and it looked chosen.
        grid("sgz1")->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(eventually([&] { return grid("sgz1")->hasFocus(); }));
        EXPECT_EQ(highlighted(grid("sgz1")), std::make_pair(-1, -1));
        showTab(1);
        EXPECT_EQ(highlighted(grid("sgz2")), std::make_pair(-1, -1));
        showTab(0);

        clickCell(grid("sgz1"), 7, 5);  // r 0.30, 60 minutes
        EXPECT_EQ(highlighted(grid("sgz1")), std::make_pair(7, 5));
        EXPECT_EQ(label("lblZ1"), "M5-60min rainfall = 20mm x 1 = 20mm");
        showTab(1);
        EXPECT_EQ(highlighted(grid("sgz2")), std::make_pair(4, 1));  // 20 mm, England and Wales
        EXPECT_EQ(label("lblZ2") + label("lblresult"), "M10-60min rainfall = 20mm x 1.24 = 24.8mm");
        EXPECT_EQ(label("lblhint"),
                  "Z2 taken from the 20mm row, England and Wales, for M5 = 20mm.");
        EXPECT_TRUE(canUse());
        expectWhole(&dialog());
        QTest::mouseClick(inDialog<QPushButton>("btnuse"), Qt::LeftButton);
    });
    EXPECT_EQ(text("txtrain"), "0.0248");
}

// A Z2 row clicked that does not fit the M5 rainfall shown waits for one that does; a Z1 click
// that leaves the user's row behind moves the highlight to the row taken in its place, in the
// user's region.
TEST_F(RainfallDialogTest, AZTwoRowThatDoesNotFitWaitsAndANewZOneMovesIt) {
    type("txtrain", "0.02");
    openDialog([&](QWidget*) {
        // The keyboard starts at the first cell when nothing is chosen yet.
        grid("sgz1")->setFocus();
        QTest::keyClick(grid("sgz1"), Qt::Key_Down);
        EXPECT_EQ(highlighted(grid("sgz1")), std::make_pair(1, 1));
        EXPECT_EQ(label("lblZ1"), "M5-5min rainfall = 20mm x 0.22 = 4.4mm");

        clickCell(grid("sgz1"), 7, 5);  // 20 mm
        showTab(1);
        clickCell(grid("sgz2"), 1, 2);  // 5 mm, Scotland and N Ireland
        EXPECT_EQ(highlighted(grid("sgz2")), std::make_pair(1, 2));
        EXPECT_EQ(label("lblresult"), "23.4mm");
        EXPECT_FALSE(canUse());
        EXPECT_EQ(label("lblhint"),
                  "The Z2 row of 5mm does not fit M5 = 20mm: click a cell of the 20mm row.");
        QTest::mouseClick(inDialog<QPushButton>("btnuse"), Qt::LeftButton);  // disabled
        EXPECT_TRUE(dialog().isVisible());

        clickCell(grid("sgz2"), 4, 2);  // 20 mm, Scotland and N Ireland
        EXPECT_TRUE(canUse());
        EXPECT_EQ(label("lblhint"), "");
        showTab(0);
        clickCell(grid("sgz1"), 7, 6);  // 120 minutes: 25 mm
        showTab(1);
        EXPECT_EQ(highlighted(grid("sgz2")), std::make_pair(5, 2));
        EXPECT_EQ(label("lblZ2") + label("lblresult"),
                  "M10-120min rainfall = 25mm x 1.18 = 29.5mm");
        EXPECT_EQ(label("lblhint"),
                  "Z2 taken from the 25mm row, Scotland and N Ireland, for M5 = 25mm.");
        EXPECT_TRUE(canUse());
        QTest::mouseClick(inDialog<QPushButton>("btnuse"), Qt::LeftButton);
    });
    EXPECT_EQ(text("txtrain"), "0.0295");
}

}  // namespace
}  // namespace varnholt
