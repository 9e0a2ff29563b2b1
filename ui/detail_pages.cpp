/*
 * Builds a two-page tab widget that shows and edits the trench and ring soakaway details of the
 * session's design record. Every user action goes through session_.act on the design: a tab
 * change, a spin button, leaving a dimension field or choosing a ring row. sync() then copies the
 * record back into the widgets: the page shown, each FieldEdit in edits_, each label in notices_
 * with its text and visibility, the crate tank line and the ring table. Both lists are filled
 * while the pages are built, so only widgets made through edit() and notice() are kept up to date.
 * syncing_ is set for the whole of sync, so the signals its own setCurrentIndex and setCurrentCell
 * raise are not taken as user choices.
 */
#include "detail_pages.h"

#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/trench_fill.h"
#include "field_edit.h"
#include "fitted_table.h"
#include "qt_colour.h"
#include "scrolling_page.h"
#include "spin_buttons.h"

namespace varnholt {

namespace {
// The explicit length means the view need not be null-terminated; the bytes are read as UTF-8.
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

}  // namespace

DetailPages::DetailPages(DesignSession& session, QWidget* parent)
    : QTabWidget(parent), session_(session) {
    setObjectName(QStringLiteral("pcdetail"));
    addTab(scrollingPage(buildTrenchPage()), QStringLiteral("Trench Soakaway"));
    addTab(scrollingPage(buildRingPage()), QStringLiteral("Ring Soakaway"));
    setMinimumWidth(50);
    // Tab index 0 is the trench page, added first; any other index is the ring page. The syncing_
    // guard stops sync's own setCurrentIndex from starting another design change.
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (syncing_) return;
        const DetailPage page = index == 0 ? DetailPage::tstrench : DetailPage::tsring;
        session_.act([&] { session_.design().switchPage(page); });
    });
    // Run last, once every field and notice is registered, so the widgets start from the record
    // and not from empty text.
    sync();
}

// Every FieldEdit is made here so that it lands in edits_; sync reaches only the edits registered
// this way.
FieldEdit* DetailPages::edit(Field f, QWidget* parent) {
    auto* e = new FieldEdit(f, session_, parent);
    edits_.push_back(e);
    return e;
}

// A notice starts hidden, with the record's current text and an object name from nameOf. Whether
// it shows is left to sync, which reads the record's visible flag.
QLabel* DetailPages::notice(Notice n, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(qs(nameOf(n)));
    label->setText(qs(session_.record().notice(n).text));
    label->hide();
    notices_.emplace_back(n, label);
    return label;
}

// Why the soakaway on show cannot be built: in plain words, right under its fields.
QLabel* DetailPages::designNotice(Notice n, QWidget* parent) {
    // Built on notice(), so it is registered and synced like any other notice; only its red,
    // wrapped, framed look differs.
    QLabel* label = notice(n, parent);
    applyTextColour(label, colours::red);
    label->setWordWrap(true);
    label->setFrameShape(QFrame::StyledPanel);
    label->setMargin(3);
    return label;
}

QWidget* DetailPages::buildTrenchPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tstrench"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    auto* group = new QGroupBox(QStringLiteral("Trench soakaway dimensions"), page);
    pageLayout->addWidget(group);
    auto* grid = new QGridLayout(group);

    QLabel* base = notice(Notice::lblbaseincluded, group);
    applyTextColour(base, colours::blue);
    QFont bold = base->font();
    bold.setBold(true);
    base->setFont(bold);
    // The bold blue notice spans all three columns of row 0, right-aligned, so the dimensions
    // start at row 1.
    grid->addWidget(base, 0, 0, 1, 3, Qt::AlignRight);

    int row = 1;
    // Each call fills one grid row: the label in column 0, the field in column 1 and the spin
    // buttons in column 2. row is captured by reference, so the three calls below take rows 1, 2
    // and 3.
    auto dimension = [&](const char* label, Field f, const char* spinName) {
        grid->addWidget(new QLabel(QString::fromLatin1(label), group), row, 0);
        FieldEdit* e = edit(f, group);
        e->installEventFilter(this);  // leaving the field takes the tank's size with crates
        grid->addWidget(e, row, 1);
        auto* spin = new SpinButtons(QString::fromLatin1(spinName), group);
        // A step is made inside an action, so the pass and the views' refresh follow it as they
        // follow any other change.
        connect(spin, &SpinButtons::up, this,
                [this, f] { session_.act([&] { session_.design().stepUp(f); }); });
        connect(spin, &SpinButtons::down, this,
                [this, f] { session_.act([&] { session_.design().stepDown(f); }); });
        grid->addWidget(spin, row, 2);
        ++row;
    };
    dimension("Length (metres)", Field::txtlength, "sblength");
    dimension("Depth (metres)", Field::txtdepth, "sbdepth");
    dimension("Width (metres)", Field::lblwid, "sbwidth");

    // With crates, the tank that is built, whatever a typed text in the fields says.
    crateTank_ = new QLabel(group);
    crateTank_->setObjectName(QStringLiteral("lblcratetank"));
    crateTank_->setWordWrap(true);
    crateTank_->hide();
    grid->addWidget(crateTank_, row++, 0, 1, 3);

    grid->addWidget(new QLabel(QStringLiteral("Half Empty Time (hours)"), group), row, 0);
    // The half-empty time is a result, not an input: it is read-only and left out of focus, so Tab
    // goes past it.
    FieldEdit* time = edit(Field::lbltime, group);
    time->setReadOnly(true);
    time->setFocusPolicy(Qt::NoFocus);
    time->setStyled(true);
    grid->addWidget(time, row++, 1);

    QLabel* warning = notice(Notice::trenchwarning, group);
    applyTextColour(warning, colours::red);
    warning->setWordWrap(true);
    grid->addWidget(warning, row++, 0, 1, 3);
    grid->addWidget(designNotice(Notice::lbltrenchnotice, group), row++, 0, 1, 3);

    // The two filter notices take one full-width row each, in the order listed.
    for (Notice n : {Notice::lblfiltwarning, Notice::lblfiltflow}) {
        QLabel* label = notice(n, group);
        applyTextColour(label, colours::blue);
        label->setWordWrap(true);
        grid->addWidget(label, row++, 0, 1, 3);
    }
    // The stretching row pushes the closing notice to the foot of the group when the page is
    // taller than its contents.
    grid->setRowStretch(row++, 1);
    QLabel* notFilter = notice(Notice::lblfiltertrench, group);
    notFilter->setWordWrap(true);
    grid->addWidget(notFilter, row, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget* DetailPages::buildRingPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsring"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    auto* group = new QGroupBox(QStringLiteral("Precast Concrete Ring Soakaway"), page);
    pageLayout->addWidget(group);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(4, 4, 4, 4);

    pcring_ = new FittedTable(RingDesign::kRows, {95, 86, 103}, group);
    pcring_->setObjectName(QStringLiteral("PCring"));
    QFont small = pcring_->font();
    small.setPointSize(8);
    pcring_->setFont(small);
    pcring_->horizontalHeader()->setFont(small);
    pcring_->verticalHeader()->hide();
    pcring_->setSelectionBehavior(QAbstractItemView::SelectRows);
    pcring_->setSelectionMode(QAbstractItemView::SingleSelection);
    pcring_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pcring_->setTabKeyNavigation(false);  // the arrows choose a ring; the tab key moves on
    // Row 0 of the record's cells holds the column headings, so table row r later shows cells[r +
    // 1], as syncRingTable reads it.
    const auto& cells = session_.record().ring.cells;
    for (int c = 0; c < 3; ++c)
        pcring_->setHorizontalHeaderItem(c,
                                         new QTableWidgetItem(QString::fromStdString(cells[0][c])));
    for (int r = 0; r < RingDesign::kRows; ++r) {
        // Rows 0 and 5 are 19 pixels high and every other row 20.
        pcring_->setRowHeight(r, r == 0 || r == 5 ? 19 : 20);
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem;
            item->setForeground(Qt::black);
            if (c == 0) item->setBackground(palette().button());  // the fixed first column
            pcring_->setItem(r, c, item);
        }
    }
    // The guard leaves any change made with a mouse button down to cellClicked, so one click does
    // not choose the row twice. row != previous skips a report of the row already current.
    connect(pcring_, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int previous, int) {
                // Keys move the selection here; a click is handled once, below.
                if (!syncing_ && row >= 0 && row != previous &&
                    QApplication::mouseButtons() == Qt::NoButton)
                    ringRowChosen(row);
            });
    // cellClicked fires whatever row was current before, so clicking the row already selected
    // still chooses it again.
    connect(pcring_, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (!syncing_) ringRowChosen(row);
    });
    layout->addWidget(pcring_, 1);

    auto* panel = new QWidget(group);
    panel->setObjectName(QStringLiteral("ringvariable"));
    panel->setFixedHeight(60);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(QStringLiteral("<u>Variable Ring Design</u>"), panel);
    grid->addWidget(heading, 0, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Diameter (mm)"), panel), 1, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Depth (m)"), panel), 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Half Empty (hrs)"), panel), 1, 3);
    // Each read-only result has its grid column and a fixed width; column 1 is left for the
    // diameter's spin buttons.
    struct Panel {
        Field field;
        int column, width;
    };
    for (const Panel& p :
         {Panel{Field::rvdia, 0, 65}, {Field::rvdepth, 2, 57}, {Field::rvhalf, 3, 57}}) {
        FieldEdit* e = edit(p.field, panel);
        e->setReadOnly(true);
        e->setFixedWidth(p.width);
        e->setStyled(true);
        grid->addWidget(e, 2, p.column);
    }
    // The variable diameter is stepped as a whole through stepRingDiameter, not through a Field as
    // the trench dimensions are.
    auto* sbringdia = new SpinButtons(QStringLiteral("sbringdia"), panel);
    connect(sbringdia, &SpinButtons::up, this,
            [this] { session_.act([this] { session_.design().stepRingDiameter(true); }); });
    connect(sbringdia, &SpinButtons::down, this,
            [this] { session_.act([this] { session_.design().stepRingDiameter(false); }); });
    grid->addWidget(sbringdia, 2, 1);
    grid->setColumnStretch(4, 1);
    layout->addWidget(panel);
    layout->addWidget(designNotice(Notice::lblringnotice, group));
    return page;
}

// Tab, a click elsewhere and Enter leave a dimension's field; a menu, a message or another
// window coming up does not, so a message shown while typing does not start another.
bool DetailPages::eventFilter(QObject* watched, QEvent* event) {
    // Only FieldEdits can count as left. The filter is installed only on the three trench
    // dimension fields, so those are the only ones watched.
    auto* e = qobject_cast<FieldEdit*>(watched);
    bool left = false;
    if (e && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        left = reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
    } else if (e && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and the keypad's Enter both count. The key press still reaches the field
        // afterwards, because the filter never consumes it.
        left = key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    if (left) {
        const Field f = e->field();
        session_.act([&] { session_.design().leave(f); });
    }
    // The base filter's answer is returned, so the focus change or key press is not swallowed and
    // the field handles it as usual.
    return QTabWidget::eventFilter(watched, event);
}

void DetailPages::ringRowChosen(int tableRow) {
    // Table rows count from 0, while the design's ring rows count from 1, row 0 of the cells being
    // the headings: a click on table row 2 chooses ring row 3.
    session_.act([&] { session_.design().chooseRingRow(tableRow + 1); });
}

void DetailPages::syncRingTable() {
    const RingDesign& ring = session_.record().ring;
    for (int r = 0; r < RingDesign::kRows; ++r)
        for (int c = 0; c < 3; ++c) {
            const QString text = QString::fromStdString(ring.cells[r + 1][c]);
            QTableWidgetItem* item = pcring_->item(r, c);
            // A text is set only where it differs, so a sync that changes nothing leaves the items
            // untouched.
            if (item->text() != text) item->setText(text);
        }
    // selectedRow is 1-based, like chooseRingRow's argument. The current column is kept, or 0 when
    // there is none. Because sync holds syncing_, the currentCellChanged this raises does not
    // choose the row again.
    if (pcring_->currentRow() != ring.selectedRow - 1)
        pcring_->setCurrentCell(ring.selectedRow - 1, std::max(0, pcring_->currentColumn()));
}

void DetailPages::sync() {
    syncing_ = true;
    const DesignRecord& record = session_.record();
    // DetailPage::tstrench maps to tab 0 and every other page to tab 1, matching the order of
    // addTab in the constructor.
    const int page = record.detailPage == DetailPage::tstrench ? 0 : 1;
    if (currentIndex() != page) setCurrentIndex(page);
    for (FieldEdit* e : edits_) e->sync();
    for (auto& [n, label] : notices_) {
        const QString text = QString::fromStdString(record.notice(n).text);
        if (label->text() != text) label->setText(text);
        label->setVisible(record.notice(n).visible);
    }
    // The crate tank line shows only when crateTankOf gives a tank. Without one the label is
    // hidden, but its old text is left in place.
    const std::optional<CrateTank> tank = crateTankOf(record);
    if (tank) crateTank_->setText(QString::fromStdString(tank->lineText()));
    crateTank_->setVisible(tank.has_value());
    syncRingTable();
    syncing_ = false;
}

}  // namespace varnholt
