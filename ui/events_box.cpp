/*
 * Builds the "Events" group box: a grid with a bold heading row, then one row per storm event
 * holding two input boxes and five selectable result labels, with the urban creep box and the
 * allowance hint below it. The constructor only makes and names the widgets. Input boxes take
 * their event's keys from the table below, and result labels take the event's key plus a column
 * word. showResults is the one path that writes into the result labels. It empties every row and
 * then, given a check, fills each row from that event's result, its verdict text, reason and
 * failed styling.
 */
#include "events_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "engine/check_reasons.h"
#include "engine/number_text.h"

namespace varnholt {

namespace {

const QString kAllowanceHint = QStringLiteral(
    "the Environment Agency's peak rainfall allowances for the management catchment: 3.3 % and "
    "1 % annual exceedance probability, central or upper end, 2050s or 2070s epoch");

// The keys of each event's boxes, in the order of StormEventKind.
struct EventKeys {
    const char* period;
    const char* allowance;
};
// Indexed by the event's position, so row k's boxes are named from entry k; the array has exactly
// kStormEventCount entries.
constexpr EventKeys kEventKeys[kStormEventCount] = {
    {"returnperiod", "allowance"},
    {"siteperiod", "siteallowance"},
    {"buildingsperiod", "buildingsallowance"},
};

// The object name is the key given, which is how a row's period and allowance boxes get their
// names; 70 pixels is the most width a box takes.
QLineEdit* box(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaximumWidth(70);
    return e;
}

// Mouse-selectable, so a figure can be copied from the results though it cannot be edited.
QLabel* result(const QString& name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// Needs and surpluses rounded up, what the soakaway holds rounded down.
QString neededText(double m3) {
    return QString::fromStdString(roundedUpText(m3));
}
// What the soakaway holds is shown to two decimal places.
QString heldText(double m3) {
    return QString::fromStdString(displayText(m3, 2));
}

}  // namespace

EventsBox::EventsBox(QWidget* parent) : QGroupBox(QStringLiteral("Events"), parent) {
    setObjectName(QStringLiteral("events"));
    auto* grid = new QGridLayout;
    // Eight headings: the event's name in column 0, then one per cell of a row, in the order of
    // cells below.
    const char* headings[] = {"Event",
                              "Return period (years)",
                              "Climate change allowance (%)",
                              "Duration needing the most storage of the soakaway on show (min)",
                              "Storage needed (m3, rounded up)",
                              "Storage provided (m3, rounded down)",
                              "Exceedance (m3, rounded up)",
                              "Verdict"};
    for (int c = 0; c < int(std::size(headings)); ++c) {
        auto* h = new QLabel(QString::fromLatin1(headings[c]), this);
        h->setWordWrap(true);
        QFont bold = h->font();
        bold.setBold(true);
        h->setFont(bold);
        h->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        grid->addWidget(h, 0, c);
    }
    // Row 0 holds the headings, so event k fills grid row k + 1, with its name in column 0 and its
    // seven cells in columns 1 to 7.
    for (std::size_t k = 0; k < kStormEventCount; ++k) {
        const auto kind = static_cast<StormEventKind>(k);
        const QString key = QString::fromLatin1(stormEventKey(kind));
        Row& row = rows_[k];
        row.period = box(kEventKeys[k].period, this);
        row.allowance = box(kEventKeys[k].allowance, this);
        row.allowance->setToolTip(kAllowanceHint);
        // Named by the event's key with the column's word appended, so each event's labels have
        // names distinct from every other event's.
        row.critical = result(key + QStringLiteral("critical"), this);
        row.needed = result(key + QStringLiteral("needed"), this);
        row.provided = result(key + QStringLiteral("provided"), this);
        row.exceedance = result(key + QStringLiteral("exceedance"), this);
        row.verdict = result(key + QStringLiteral("verdict"), this);
        const int r = int(k) + 1;
        grid->addWidget(new QLabel(QString::fromLatin1(stormEventName(kind)), this), r, 0);
        QWidget* const cells[] = {row.period,   row.allowance,  row.critical, row.needed,
                                  row.provided, row.exceedance, row.verdict};
        for (int c = 0; c < int(std::size(cells)); ++c) grid->addWidget(cells[c], r, c + 1);
    }
    // Only the verdict column stretches, so the spare width goes there and the other columns keep
    // their natural widths.
    grid->setColumnStretch(7, 1);

    auto* creep = box("creep", this);
    auto* creepLabel = new QLabel(QStringLiteral("Urban creep allowance (%)"), this);
    creepLabel->setBuddy(creep);
    auto* hint = new QLabel(
        QStringLiteral("Climate change allowances: ") + kAllowanceHint + QStringLiteral("."), this);
    hint->setObjectName(QStringLiteral("allowancehint"));
    hint->setWordWrap(true);
    QFont small = hint->font();
    // The hint is drawn at nine tenths of the box's font size, e.g. 10 pt becomes 9 pt.
    small.setPointSizeF(small.pointSizeF() * 0.9);
    hint->setFont(small);
    auto* below = new QHBoxLayout;
    below->addWidget(creepLabel);
    below->addWidget(creep);
    below->addSpacing(12);
    // Stretch 1 gives the hint all the width left after the creep label and box, where it wraps.
    below->addWidget(hint, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(below);
}

// Shared with other panes through the header; the colour comes from kFailedColour's hex text.
QString verdictStyle(bool failed) {
    return failed ? QStringLiteral("color: %1; font-weight: bold")
                        .arg(QString::fromStdString(kFailedColour.hex()))
                  : QStringLiteral("font-weight: bold");
}

void EventsBox::showResults(const std::optional<DesignCheck>& check) {
    for (std::size_t k = 0; k < kStormEventCount; ++k) {
        Row& row = rows_[k];
        // Cleared first, so a figure or tooltip left by an earlier check never survives where the
        // new check has none.
        for (QLabel* l : {row.critical, row.needed, row.provided, row.exceedance, row.verdict}) {
            l->clear();
            l->setToolTip(QString());
        }
        // With no check every row is left empty.
        if (!check) continue;
        const EventResult& r = check->events[k];
        // The need of a longest storm that governs is only a least figure.
        const QString least =
            r.storage && r.storage->longestGoverns() ? QStringLiteral(" or more") : QString();
        // The critical duration is the minutes of the storage table's row at its critical index.
        if (r.storage) {
            row.critical->setText(
                QString::fromStdString(plainText(r.storage->rows[r.storage->critical].minutes)) +
                least);
            row.needed->setText(neededText(r.storage->needed) + least);
        }
        // The storage provided belongs to the whole check, so every row shows the same figure.
        if (check->provided) row.provided->setText(heldText(*check->provided));
        // The exceedance column is filled only for an exceedance verdict and stays blank
        // otherwise.
        if (r.verdict == Verdict::exceedance)
            row.exceedance->setText(neededText(r.exceedance) + least);
        row.verdict->setText(QString::fromLatin1(verdictName(r.verdict)));
        // The tooltip carries the reason the check gives for this event's verdict.
        row.verdict->setToolTip(QString::fromStdString(eventReason(*check, r)));
        row.verdict->setStyleSheet(verdictStyle(verdictFails(r.verdict)));
    }
}

}  // namespace varnholt
