/*
 * Shows the non-modal Design Check window: the check inputs kept in the session's record, and what
 * DesignCheckLogic works out from that record — the critical storm table and plot, the event plot,
 * the routing page, each check's verdict and a summary. An edit in any box goes to the design
 * through editCheckText and then recalculate runs; a session change while the window shows also
 * recalculates, and reloads the boxes only when the record's check texts differ from those last
 * shown. Line edits are tied to inputs by their object names, in both showTexts and the
 * constructor's wiring. Use in Design, Save as PDF and Print do nothing while the logic holds no
 * check.
 */
#include "design_check_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

#include "engine/check_inputs.h"
#include "engine/check_reasons.h"
#include "engine/critical_storm_text.h"
#include "engine/number_text.h"
#include "events_box.h"
#include "file_dialog_columns.h"
#include "output/critical/critical_report.h"
#include "output/critical/design_check_report.h"
#include "output/critical/event_plot.h"
#include "pdf_file_dialog.h"
#include "project/qt/atomic_file.h"
#include "rainfall_source_box.h"
#include "report/report_printing.h"
#include "routing_page.h"
#include "tools/feh_import.h"

namespace varnholt {

namespace {

// The program keeps no stored preferences, so the size is remembered for the run only.
QSize lastSize{900, 820};

// Paints whatever check the logic holds with one of the record's painters.
class CheckPlot : public QWidget {
public:
    using Painter = void (*)(QPainter&, const QRectF&, const DesignCheck&);
    // Holds a reference to the dialog's logic and reads its check on each paint, so update() after
    // a recalculation is enough to redraw.
    CheckPlot(const char* name, const DesignCheckLogic& logic, Painter paint, QWidget* parent)
        : QWidget(parent), logic_(logic), paint_(paint) {
        setObjectName(QString::fromLatin1(name));
        setMinimumSize(420, 160);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // With no check only the white background is painted.
        if (logic_.check()) paint_(painter, QRectF(rect()), *logic_.check());
    }

private:
    const DesignCheckLogic& logic_;
    Painter paint_;
};

void paintStorms(QPainter& painter, const QRectF& area, const DesignCheck& check) {
    paintCriticalStormPlot(painter, area, check.table);
}

// The object name is what ties the box to a check-text key.
QLineEdit* field(const char* name, QWidget* parent, int width = 70) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaximumWidth(width);
    return e;
}

QTableWidget* tableOf(const char* name, QWidget* parent) {
    auto* t = new QTableWidget(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Display only: the cells can be neither edited nor selected.
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->verticalHeader()->hide();
    return t;
}

}  // namespace

DesignCheckDialog::DesignCheckDialog(DesignSession& session, QWidget* parent)
    : QDialog(parent),
      session_(session),
      source_(new RainfallSourceBox(this)),
      events_(new EventsBox(this)),
      consequence_(new QComboBox(this)),
      groundwater_(field("groundwater", this)),
      top_(field("topdepth", this)),
      building_(field("building", this)),
      leastGroundwater_(field("leastgroundwater", this)),
      leastBuilding_(field("leastbuilding", this)),
      smallArea_(field("smallarea", this, 60)),
      largestArea_(field("largearea", this, 60)),
      table_(tableOf("stormtable", this)),
      plot_(new CheckPlot("stormplot", logic_, paintStorms, this)),
      eventPlot_(new CheckPlot("eventplot", logic_, paintEventPlot, this)),
      routing_(new RoutingPage(logic_, this)),
      checks_(new QGroupBox(QStringLiteral("Checks"), this)),
      summary_(new QLabel(this)),
      problem_(new QLabel(this)),
      notes_(new QLabel(this)) {
    setObjectName(QStringLiteral("designcheck"));
    setWindowTitle(QStringLiteral("Design Check"));
    // Non-modal, so the main window stays usable; its changes come back through designChanged.
    setModal(false);

    auto* stormTab = new QWidget(this);
    auto* stormTabLayout = new QVBoxLayout(stormTab);
    stormTabLayout->addWidget(table_, 3);
    notes_->setObjectName(QStringLiteral("stormnotes"));
    notes_->setWordWrap(true);
    stormTabLayout->addWidget(notes_);
    stormTabLayout->addWidget(plot_, 2);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("checkpages"));
    tabs->addTab(stormTab, QStringLiteral("Critical Storm"));
    tabs->addTab(eventPlot_, QStringLiteral("Event Storage"));
    tabs->addTab(siteTab(), QStringLiteral("Site and Safety"));
    tabs->addTab(routing_, QStringLiteral("Routing"));

    problem_->setObjectName(QStringLiteral("problem"));
    problem_->setStyleSheet(QStringLiteral("color: red"));
    problem_->setWordWrap(true);
    checks_->setObjectName(QStringLiteral("checks"));
    auto* checkGrid = new QGridLayout(checks_);
    checkGrid->setColumnStretch(2, 1);
    checkGrid->setVerticalSpacing(4);
    summary_->setObjectName(QStringLiteral("summary"));
    // A summary with an exceedance is a long sentence: it wraps rather than widen the window.
    summary_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    auto* use = buttons->addButton(QStringLiteral("Use in Design"), QDialogButtonBox::ActionRole);
    use->setObjectName(QStringLiteral("btnuse"));
    use->setToolTip(QStringLiteral(
        "Writes the governing storm's duration and rainfall depth into the design. The urban "
        "creep allowance is not written: type the enlarged area yourself."));
    auto* pdf = buttons->addButton(QStringLiteral("Save as PDF"), QDialogButtonBox::ActionRole);
    pdf->setObjectName(QStringLiteral("btnpdf"));
    auto* printButton = buttons->addButton(QStringLiteral("Print"), QDialogButtonBox::ActionRole);
    printButton->setObjectName(QStringLiteral("btnprint"));
    auto* close = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("btnclose"));
    connect(use, &QPushButton::clicked, this, &DesignCheckDialog::useInDesign);
    connect(pdf, &QPushButton::clicked, this, &DesignCheckDialog::savePdf);
    connect(printButton, &QPushButton::clicked, this, &DesignCheckDialog::print);
    // Close goes through reject and so through done, which keeps the size.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // Everything but the buttons scrolls, so that the window fits a laptop's screen.
    auto* body = new QWidget;
    // The body has no parent yet; setWidget gives it to the scroll area.
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(source_);
    bodyLayout->addWidget(events_);
    bodyLayout->addWidget(problem_);
    bodyLayout->addWidget(tabs, 1);
    bodyLayout->addWidget(checks_);
    bodyLayout->addWidget(summary_);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("checkbody"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addWidget(buttons);
    // The boxes named by a key edit that input; the source box tells of its own.
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        const QString key = e->objectName();
        if (isCheckTextKey(key.toStdString()))
            connect(e, &QLineEdit::textEdited, this,
                    [this, key](const QString& text) { edit(key, text); });
    }
    // activated fires only for the user's choice, not for setCurrentIndex; the index is the
    // Consequence value because siteTab adds the items in that order.
    connect(consequence_, &QComboBox::activated, this, [this](int index) {
        edit(QStringLiteral("consequence"),
             QString::fromLatin1(consequenceKey(static_cast<Consequence>(index))));
    });
    connect(source_, &RainfallSourceBox::edited, this, &DesignCheckDialog::edit);
    connect(routing_, &RoutingPage::edited, this, &DesignCheckDialog::edit);
    connect(source_, &RainfallSourceBox::importAsked, this, &DesignCheckDialog::importFeh);
    table_->setMinimumHeight(160);
    resize(900, 820);
    // Session changes reach the window only through designChanged, which skips them while it is
    // hidden.
    connect(&session_, &DesignSession::changed, this, &DesignCheckDialog::designChanged);
}

void DesignCheckDialog::designChanged() {
    // A hidden window ignores changes; openBeside reloads and recalculates when it next opens.
    if (!isVisible()) return;
    // A project opened or made new brings its own check inputs; the boxes are left alone
    // otherwise, so that a box being typed in keeps its cursor.
    if (!(session_.record().checkTexts == shownTexts_)) showTexts();
    recalculate();
}

// The size the user last left it at, within the screen it opens on.
void DesignCheckDialog::restoreSize() {
    QSize size = lastSize;
    // The parent's screen if there is a parent, else the window's own.
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen()) {
        // Room for the window's frame and title bar.
        const QSize room = screen->availableGeometry().size() - QSize(16, 48);
        size = size.boundedTo(room);
    }
    // The minimum size is applied after the screen bound, so a screen too small for it still gets
    // the whole minimum.
    resize(size.expandedTo(minimumSizeHint()));
}

void DesignCheckDialog::done(int result) {
    // Every way of closing ends here, so the next opening starts at the size left.
    lastSize = size();
    QDialog::done(result);
}

QWidget* DesignCheckDialog::siteTab() {
    auto* tab = new QWidget(this);
    auto* layout = new QVBoxLayout(tab);

    consequence_->setObjectName(QStringLiteral("consequence"));
    // Added in Consequence order 0 to kConsequenceCount-1, so combo index and Consequence value
    // are the same.
    for (std::size_t c = 0; c < kConsequenceCount; ++c)
        consequence_->addItem(QString::fromLatin1(consequenceName(static_cast<Consequence>(c))));

    auto* site = new QGroupBox(QStringLiteral("Site"), tab);
    auto* form = new QFormLayout(site);
    form->addRow(QStringLiteral("Consequence of failure"), consequence_);
    form->addRow(QStringLiteral("Depth to the seasonal high groundwater (m; empty if unknown)"),
                 groundwater_);
    form->addRow(QStringLiteral("Depth from the ground to the top of the soakaway (m)"), top_);
    form->addRow(
        QStringLiteral("Distance to the nearest building foundation (m; empty if unknown)"),
        building_);
    layout->addWidget(site);

    auto* settings = new QGroupBox(QStringLiteral("Settings"), tab);
    auto* grid = new QGridLayout(settings);
    grid->addWidget(new QLabel(QStringLiteral("Least factor of safety (") +
                                   QString::fromLatin1(kFosTableName) + QStringLiteral(")"),
                               settings),
                    0, 0, 1, 4);
    for (std::size_t c = 0; c < kConsequenceCount; ++c) {
        auto* heading =
            new QLabel(QString::fromLatin1(consequenceName(static_cast<Consequence>(c))), settings);
        heading->setWordWrap(true);
        grid->addWidget(heading, 1, int(c) + 1);
    }
    auto* under = new QHBoxLayout;
    under->addWidget(new QLabel(QStringLiteral("Area under"), settings));
    under->addWidget(smallArea_);
    under->addWidget(new QLabel(QStringLiteral("m2"), settings));
    under->addStretch(1);
    grid->addLayout(under, 2, 0);
    auto* upTo = new QHBoxLayout;
    upTo->addWidget(new QLabel(QStringLiteral("From there up to"), settings));
    upTo->addWidget(largestArea_);
    upTo->addWidget(new QLabel(QStringLiteral("m2"), settings));
    upTo->addStretch(1);
    grid->addLayout(upTo, 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("Over that"), settings), 4, 0);
    for (std::size_t b = 0; b < kFosBandCount; ++b)
        for (std::size_t c = 0; c < kConsequenceCount; ++c) {
            // Named minimumfos plus band and consequence, e.g. band 2, consequence 3 gives
            // minimumfos23; the name decides whether edits reach the record.
            const std::string name = "minimumfos" + std::to_string(b + 1) + std::to_string(c + 1);
            fos_[b][c] = field(name.c_str(), settings);
            // Band b goes in grid row b+2, starting at row 2 beside "Area under"; column c+1 lies
            // under its consequence heading.
            grid->addWidget(fos_[b][c], int(b) + 2, int(c) + 1);
        }
    auto* least = new QFormLayout;
    least->addRow(QStringLiteral("Least height of the base above the groundwater (m)"),
                  leastGroundwater_);
    least->addRow(QStringLiteral("Least distance from a building foundation (m)"), leastBuilding_);
    grid->addLayout(least, 5, 0, 1, 4);
    grid->setColumnStretch(0, 1);
    layout->addWidget(settings);
    layout->addStretch(1);
    return tab;
}

void DesignCheckDialog::openBeside() {
    // The texts, results and size are reloaded only when the window opens; an open window is just
    // raised.
    if (!isVisible()) {
        showTexts();
        recalculate();
        restoreSize();
    }
    show();
    raise();
    activateWindow();
}

void DesignCheckDialog::showTexts() {
    const DesignRecord& record = session_.record();
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        const std::string key = e->objectName().toStdString();
        if (isCheckTextKey(key)) e->setText(QString::fromStdString(record.checkTexts.text(key)));
    }
    consequence_->setCurrentIndex(static_cast<int>(choicesOf(record.checkTexts).consequence));
    source_->showProject(record);
    routing_->showProject(record);
    // designChanged compares the record against this to tell a project's own new inputs from edits
    // already shown.
    shownTexts_ = record.checkTexts;
}

void DesignCheckDialog::edit(const QString& key, const QString& text) {
    session_.design().editCheckText(key.toStdString(), text.toStdString());
    // Kept in step with the record so that designChanged, finding them equal, leaves the box being
    // typed in alone.
    shownTexts_ = session_.record().checkTexts;
    recalculate();
}

void DesignCheckDialog::importFeh() {
    QFileDialog dialog(this, QStringLiteral("Import FEH file"));
    dialog.setObjectName(QStringLiteral("FehOpenDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("FEH files (*.xml *.csv)"));
    dialog.setDirectory(QDir::currentPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    fitFileColumns(dialog);
    // Cancelling, or choosing nothing, changes nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().first();
    const std::string name = QFileInfo(path).fileName().toStdString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem_->setText(QString::fromStdString(name) + QStringLiteral(" cannot be read: ") +
                          file.errorString());
        return;
    }
    // One byte over the limit is enough for the reader to refuse it.
    const QByteArray contents = file.read(qint64(kMostFehFileBytes) + 1);

    // Taken into copies first: a refusal leaves the project as it was.
    const DesignRecord& record = session_.record();
    // Both are copies of the record's; the reader changes only these, and only a file taken in
    // reaches the design.
    CheckTexts texts = record.checkTexts;
    FehDepthTables tables = record.fehTables;
    FehImport imported;
    try {
        imported = useFehFile(
            readFehFile(std::string_view(contents.constData(), std::size_t(contents.size())), name),
            name, source_->source(), texts, tables);
    } catch (const FehFileError& e) {
        problem_->setText(QString::fromStdString(e.what()));
        return;
    }
    Design& design = session_.design();
    // Every check input is written back from the copy, and the tables only when they differ from
    // the record's.
    for (const CheckInput& d : kCheckInputs) design.editCheckText(d.key, texts.text(d.key));
    if (!(tables == record.fehTables)) design.importFehTables(std::move(tables));
    // The texts changed outside the boxes, so they are shown again before recalculating.
    showTexts();
    recalculate();
    // Told at once, not only in the source box: a table refused must never pass unseen, nor the
    // source taken in its place.
    std::string notes;
    // Notes are joined by a blank line, e.g. two notes give "first\n\nsecond".
    for (const std::string& note : imported.notes) notes += (notes.empty() ? "" : "\n\n") + note;
    if (!notes.empty()) showInformation(this, notes);
}

void DesignCheckDialog::recalculate() {
    // Starts empty each time, so a problem mended clears the red line.
    problemText_.clear();
    if (!logic_.calculateFromProject(session_.record())) {
        problemText_ = QString::fromStdString(logic_.error());
        // Six boxes stand for the one FEH99 input: the refusal names the one to mend.
        const QString feh99 = source_->feh99Problem();
        // Replaced only when the source is FEH99, the source box has its own message and the
        // refusal names the feh99 key.
        if (source_->source() == RainfallSourceKind::feh99 && !feh99.isEmpty() &&
            logic_.refusedKey() == "feh99")
            problemText_ = feh99;
        // No check from inputs it refused: the last one would no longer match them.
        DesignCheckLogic fresh;
        // The inputs are kept so that the table headings and a later edit still have them.
        fresh.inputs = logic_.inputs;
        logic_ = fresh;
    }
    problem_->setText(problemText_);
    showTable();
    showChecks();
    events_->showResults(logic_.check());
    plot_->update();
    eventPlot_->update();
    routing_->showResults(problemText_);
}

void DesignCheckDialog::showTable() {
    const auto& t = logic_.storm().table();
    // Without a table the headings follow the inputs' rainfall source, so an empty table still
    // shows its columns.
    const auto& headings = criticalStormHeadings(t ? t->source : logic_.inputs.site.source);
    // clear() drops the old items and headers before the new ones are set.
    table_->clear();
    table_->setColumnCount(int(headings.size()));
    for (std::size_t c = 0; c < headings.size(); ++c)
        table_->setHorizontalHeaderItem(int(c),
                                        new QTableWidgetItem(QString::fromStdString(headings[c])));
    table_->setRowCount(t ? int(t->rows.size()) : 0);
    if (t) {
        for (std::size_t r = 0; r < t->rows.size(); ++r) {
            const auto cells = criticalStormCells(*t, t->rows[r]);
            for (std::size_t c = 0; c < cells.size(); ++c) {
                auto* item = new QTableWidgetItem(QString::fromStdString(cells[c]));
                if (isGoverningCell(*t, r, c)) {
                    QFont bold = item->font();
                    bold.setBold(true);
                    item->setFont(bold);
                    // Governing cells are bold on pale yellow.
                    item->setBackground(QColor(255, 236, 160));
                }
                table_->setItem(int(r), int(c), item);
            }
        }
    }
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    // What the marks mean, then the table's own notes.
    QString notes = QStringLiteral(
        "Highlighted: the duration that sizes the soakaway (the longest trench, the deepest "
        "ring). Needs are rounded up. On show: Pass where the soakaway on show holds the row's "
        "storm, Fail where the row needs more.");
    if (t)
        for (const std::string& note : criticalStormNotes(*t))
            notes += QStringLiteral("\n") + QString::fromStdString(note);
    notes_->setText(notes);
}

void DesignCheckDialog::showChecks() {
    auto* grid = static_cast<QGridLayout*>(checks_->layout());
    // takeAt(0) until nothing is left empties the grid; each label is deleted with its layout
    // item, as the rows are built again from the check.
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const auto& check = logic_.check();
    if (!check) return;
    for (std::size_t r = 0; r < check->items.size(); ++r) {
        const CheckItem& item = check->items[r];
        const int row = int(r);
        auto* name = new QLabel(QString::fromStdString(checkName(item.kind)), checks_);
        auto* verdict = new QLabel(QString::fromLatin1(verdictName(item.verdict)), checks_);
        verdict->setObjectName(QStringLiteral("verdict%1").arg(row + 1));
        // A failing verdict gets the style verdictStyle gives for true.
        verdict->setStyleSheet(verdictStyle(verdictFails(item.verdict)));
        auto* reason = new QLabel(QString::fromStdString(checkReason(*check, item)), checks_);
        reason->setObjectName(QStringLiteral("reason%1").arg(row + 1));
        reason->setWordWrap(true);
        reason->setTextInteractionFlags(Qt::TextSelectableByMouse);
        for (QLabel* l : {name, verdict, reason}) l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(name, row, 0);
        grid->addWidget(verdict, row, 1);
        grid->addWidget(reason, row, 2);
    }
    summary_->setText(QString::fromStdString(logic_.summary()));
    // The summary is styled as failing whenever the check does not pass as a whole.
    summary_->setStyleSheet(verdictStyle(!check->passes()));
}

// The window stays open: the design sized again is checked again at once.
void DesignCheckDialog::useInDesign() {
    if (!logic_.check()) return;
    // A copy, because the action changes the design, which can run recalculate and replace logic_
    // while useInDesign is still working from it.
    const DesignCheckLogic used = logic_;
    session_.act([&] { used.useInDesign(session_.design()); });
}

void DesignCheckDialog::savePdf() {
    if (!logic_.check()) return;
    // The dialog starts from the project's current file name.
    const auto path = choosePdfFile(this, QStringLiteral("Save Design Check as PDF"),
                                    session_.record().CurrentFileName);
    if (!path) return;
    const QByteArray pdf = designCheckReport(session_.record(), logic_.inputs, *logic_.check(),
                                             logic_.routed(), logic_.routingProblem())
                               .toPdf();
    // An error message comes back only when the write failed; it is shown and nothing else
    // happens.
    if (auto failed = writeFileAtomically(path->toStdString(), pdf.toStdString()))
        showInformation(this, *failed);
}

void DesignCheckDialog::print() {
    if (!logic_.check()) return;
    report::Report record = designCheckReport(session_.record(), logic_.inputs, *logic_.check(),
                                              logic_.routed(), logic_.routingProblem());
    // printReport returns a message only on failure; it is shown to the user.
    if (auto failed = report::printReport(record)) showInformation(this, failed->toStdString());
}

}  // namespace varnholt
