/*
 * Builds the routing page: choices in a form above a table of result lines on the left, and on the
 * right a stack showing either the level plot or a label saying why there is none. It reads the
 * DesignCheckLogic it holds by reference; showResults must run after each calculation to refill
 * the table and pick plot or reason, and showProject after a project loads to set the choices.
 * Choices reach the project only through the edited signal with a key and text. The duration combo
 * holds the project's chosen text in a dynamic "kept" property, so the choice survives each refill
 * of the list from the source's storm durations.
 */
#include "routing_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/check_inputs.h"
#include "engine/number_text.h"
#include "engine/routing_text.h"
#include "output/critical/level_plot.h"

namespace varnholt {

namespace {

// The wetted-area items in combo order: an index picks its area here, and showProject relies on
// halfDepth being index 1.
constexpr WettedArea kAreas[] = {WettedArea::atLevel, WettedArea::halfDepth};

// The level of the routed storm.
class LevelPlot : public QWidget {
public:
    // The logic is read at every paint, so it must outlive the plot, and a repaint always shows
    // its latest routed storm.
    LevelPlot(const DesignCheckLogic& logic, QWidget* parent) : QWidget(parent), logic_(logic) {
        setObjectName(QStringLiteral("levelplot"));
        setMinimumSize(420, 220);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // Without a routed storm only white is painted; showResults then shows the problem label
        // in its place.
        if (logic_.routed()) paintLevelPlot(painter, QRectF(rect()), *logic_.routed());
    }

private:
    const DesignCheckLogic& logic_;
};

QComboBox* combo(const char* name, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

}  // namespace

RoutingPage::RoutingPage(const DesignCheckLogic& logic, QWidget* parent)
    : QWidget(parent),
      logic_(logic),
      event_(combo("routeevent", this)),
      duration_(combo("routeduration", this)),
      area_(combo("routearea", this)),
      used_(new QCheckBox(QStringLiteral("Use the routed half-empty time in the check"), this)),
      results_(new QTableWidget(this)),
      plot_(new LevelPlot(logic, this)),
      problem_(new QLabel(this)),
      plotArea_(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("routing"));
    // Items follow the event enum order, so the activated index casts straight back to the kind.
    for (std::size_t k = 0; k < kStormEventCount; ++k)
        event_->addItem(QString::fromLatin1(stormEventName(static_cast<StormEventKind>(k))));
    // No duration is kept yet, so the list holds the most-storage item, current, and the source's
    // durations.
    fillDurations();
    auto* profile = combo("routeprofile", this);
    profile->addItem(QString::fromLatin1(stormProfileName(StormProfile::uniform)));
    // The peaked profiles are asked for by name elsewhere; here the engine says why they are
    // not there.
    auto* profileNote = new QLabel(QString::fromLatin1(kPeakedProfilesNotBuilt), this);
    profileNote->setObjectName(QStringLiteral("profilenote"));
    profileNote->setWordWrap(true);
    profileNote->setStyleSheet(QStringLiteral("color: #505050"));
    for (WettedArea a : kAreas) area_->addItem(QString::fromLatin1(wettedAreaName(a)));
    auto* step = new QLineEdit(this);
    step->setObjectName(QStringLiteral("routestep"));
    step->setMaximumWidth(90);
    step->setPlaceholderText(QStringLiteral("automatic"));
    const QString stepHint = QStringLiteral(
        "The time between the routing's steps, in seconds: 1 to 60. Left empty, the step is a "
        "minute, or a sixtieth of a storm shorter than an hour.");
    step->setToolTip(stepHint);
    used_->setObjectName(QStringLiteral("routedcheck"));

    results_->setObjectName(QStringLiteral("routingresults"));
    results_->setColumnCount(2);
    results_->horizontalHeader()->hide();
    results_->verticalHeader()->hide();
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_->setSelectionMode(QAbstractItemView::NoSelection);
    results_->horizontalHeader()->setStretchLastSection(true);
    // Every line shows: the page is as tall as they need, and the dialog scrolls when the
    // screen is short, rather than the results in a box of their own.
    results_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    results_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A fixed vertical policy makes the layout keep the height fitResults sets.
    results_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    results_->setWordWrap(true);
    // The page watches the table's resizes in eventFilter to refit its height.
    results_->installEventFilter(this);

    auto* choices = new QFormLayout;
    choices->addRow(QStringLiteral("Event"), event_);
    choices->addRow(QStringLiteral("Storm"), duration_);
    choices->addRow(QStringLiteral("Profile"), profile);
    choices->addRow(profileNote);
    choices->addRow(QStringLiteral("Wetted area"), area_);
    auto* stepLabel = new QLabel(QStringLiteral("Time step (s)"), this);
    stepLabel->setToolTip(stepHint);
    choices->addRow(stepLabel, step);
    choices->addRow(used_);
    auto* left = new QVBoxLayout;
    left->addLayout(choices);
    left->addWidget(results_);
    left->addStretch(1);
    // Where the plot stands, why there is none: a blank would look like a storm that never
    // fills the soakaway.
    problem_->setObjectName(QStringLiteral("routingproblem"));
    problem_->setWordWrap(true);
    problem_->setAlignment(Qt::AlignCenter);
    problem_->setMargin(20);
    problem_->setStyleSheet(QStringLiteral("background: white; color: #505050"));
    plotArea_->setObjectName(QStringLiteral("routingplot"));
    plotArea_->addWidget(plot_);
    plotArea_->addWidget(problem_);
    auto* layout = new QHBoxLayout(this);
    // Stretch factors give the choices two parts of the width and the plot three.
    layout->addLayout(left, 2);
    layout->addWidget(plotArea_, 3);

    connect(event_, &QComboBox::activated, this, [this](int index) {
        emit edited(QStringLiteral("routeevent"),
                    QString::fromLatin1(stormEventKey(static_cast<StormEventKind>(index))));
    });
    connect(duration_, &QComboBox::activated, this, [this](int index) {
        // The chosen item becomes the kept one, so the next refill selects it again; its data is
        // the minutes text, empty for the most-storage item.
        duration_->setProperty("kept", duration_->itemData(index));
        emit edited(QStringLiteral("routeduration"), duration_->itemData(index).toString());
    });
    connect(area_, &QComboBox::activated, this, [this](int index) {
        emit edited(QStringLiteral("routearea"),
                    QString::fromLatin1(wettedAreaKey(kAreas[std::size_t(index)])));
    });
    connect(used_, &QCheckBox::clicked, this, [this](bool on) {
        // The check box travels as the text "1" or "0".
        emit edited(QStringLiteral("routedcheck"), on ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

void RoutingPage::showProject(const DesignRecord& record) {
    const CheckTexts& texts = record.checkTexts;
    // A text no choice holds shows the default; the check says what is wrong with it.
    const DesignCheckInputs chosen = choicesOf(texts);
    event_->setCurrentIndex(int(chosen.routing.event));
    // The raw text is kept rather than the parsed choice, so a duration the source does not give
    // still shows as it was written.
    duration_->setProperty("kept", QString::fromStdString(texts.text("routeduration")));
    fillDurations();
    // The bool converts to index 1 for half depth and 0 otherwise, matching kAreas.
    area_->setCurrentIndex(chosen.routing.area == WettedArea::halfDepth);
    used_->setChecked(chosen.routedCheck);
}

void RoutingPage::fillDurations() {
    // The durations are the source's, which change with it; the kept one stays on show even
    // where the source gives no such storm, and the routing then says so.
    const QString kept = duration_->property("kept").toString();
    const auto keptMinutes = tryParseNumber(kept.toStdString());
    duration_->clear();
    // The first item added to the emptied combo becomes current, so with no match the most-storage
    // item stays chosen.
    duration_->addItem(QStringLiteral("The duration that needs the most storage"), QString());
    bool found = false;
    for (double minutes : stormDurations(logic_.inputs.site)) {
        const QString text = QString::fromStdString(plainText(minutes));
        duration_->addItem(text + QStringLiteral(" min"), text);
        // Matched by number rather than text, so a kept text that parses to a listed duration
        // selects that item.
        if (keptMinutes == minutes) {
            duration_->setCurrentIndex(duration_->count() - 1);
            found = true;
        }
    }
    // E.g. a kept "45" with the source giving 30 and 60 adds "45 min (not given by the source)"
    // last and selects it.
    if (!found && !kept.trimmed().isEmpty()) {
        duration_->addItem(kept + QStringLiteral(" min (not given by the source)"), kept);
        duration_->setCurrentIndex(duration_->count() - 1);
    }
}

void RoutingPage::showResults(const QString& checkProblem) {
    // Rebuilt first, since the list comes from the logic's current site.
    fillDurations();
    const RoutingCase* routed = logic_.routed();
    const std::vector<RoutingLine> lines =
        routed ? routingLines(*routed) : std::vector<RoutingLine>{};
    // setItem hands each item to the table, which deletes the one it replaces.
    results_->setRowCount(int(lines.size()));
    for (std::size_t r = 0; r < lines.size(); ++r) {
        results_->setItem(int(r), 0, new QTableWidgetItem(QString::fromStdString(lines[r].label)));
        results_->setItem(int(r), 1, new QTableWidgetItem(QString::fromStdString(lines[r].value)));
    }
    // The label column takes its widest label and the value column stretches over the rest; rows
    // then take their wrapped heights before fitResults sums them.
    results_->resizeColumnToContents(0);
    results_->resizeRowsToContents();
    fitResults();
    // The logic's own routing reason comes first, the check's problem second; the label shows only
    // when there is no routed storm.
    problem_->setText(logic_.routingProblem().empty()
                          ? checkProblem
                          : QString::fromStdString(logic_.routingProblem()));
    // The cast gives both branches of the conditional one pointer type.
    plotArea_->setCurrentWidget(routed ? plot_ : static_cast<QWidget*>(problem_));
    // Repaints even when the plot is already the current page, so it reads the new routed storm.
    plot_->update();
}

// As tall as its lines, so that none hides behind a scroll bar of its own.
void RoutingPage::fitResults() {
    // The frame on top and bottom plus every row; e.g. a frame of 1 and three rows of 30 pixels
    // give 92.
    int height = 2 * results_->frameWidth();
    for (int r = 0; r < results_->rowCount(); ++r) height += results_->rowHeight(r);
    results_->setFixedHeight(height);
}

bool RoutingPage::eventFilter(QObject* watched, QEvent* event) {
    // A new width wraps the values anew: their rows take the height they then need.
    if (watched == results_ && event->type() == QEvent::Resize) {
        results_->resizeRowsToContents();
        fitResults();
    }
    // The event always passes on; the filter only reacts to it.
    return QWidget::eventFilter(watched, event);
}

}  // namespace varnholt
