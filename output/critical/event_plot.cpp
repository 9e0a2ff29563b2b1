/*
 * Draws the storage each storm event needs against storm duration: one curve per event with
 * storage, a dot at its critical duration, and a green line for the storage provided. The duration
 * axis comes from a DurationPlotFrame fed with the durations of the event with the most rows, or
 * with those of the critical storm table when no event has storage. The vertical scale runs from
 * zero to a nice ceiling over the largest need and the provided storage. Curves and dots are also
 * kept as painter-space polygons, so that clearPlace can set the provided-storage label where none
 * crosses it and off the legend.
 */
#include "event_plot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "duration_plot.h"
#include "engine/number_text.h"
#include "label_placement.h"

namespace varnholt {

namespace {

// Told apart by dash as well as colour, so that a record printed in grey still reads.
struct EventPen {
    QColor colour;
    Qt::PenStyle style;
};
// One pen per kind, looked up by the event's kind cast to an index, so the kinds must count from
// zero below kStormEventCount.
const EventPen kEventPens[kStormEventCount] = {
    {QColor(0, 0, 200), Qt::SolidLine},
    {QColor(200, 90, 0), Qt::DashLine},
    {QColor(170, 0, 120), Qt::DashDotLine},
};
const QColor kProvidedColour(0, 130, 0);

// Reads as the event's name, then its return period and allowance as plain figures, for example ":
// 30 years + 40 %" after the name.
QString legendText(const EventResult& r) {
    return QString::fromLatin1(stormEventName(r.kind)) + QStringLiteral(": ") +
           QString::fromStdString(plainText(r.event.returnPeriod)) + QStringLiteral(" years + ") +
           QString::fromStdString(plainText(r.event.allowancePercent)) + QStringLiteral(" %");
}

}  // namespace

void paintEventPlot(QPainter& painter, const QRectF& area, const DesignCheck& check) {
    // Paired with the restore at the end, so the pens, brushes and antialiasing set here do not
    // stay on the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    std::vector<double> minutes;
    // Only a strictly longer row list replaces the one held, so on a tie the first such event
    // gives the axis its durations.
    for (const EventResult& r : check.events)
        if (r.storage && r.storage->rows.size() > minutes.size())
            for (minutes.clear(); const EventRow& row : r.storage->rows)
                minutes.push_back(row.minutes);
    if (minutes.empty())
        for (const CriticalStormRow& row : check.table.rows) minutes.push_back(row.rain.minutes);
    const DurationPlotFrame frame(painter, area, 1.5, minutes);
    const QRectF& plot = frame.plot();
    const double em = frame.em();
    auto xOf = [&](double minutes) { return frame.xOf(minutes); };
    // Starting from the provided storage, or 0 without one, keeps the provided line inside the
    // scale even when it is above every need.
    double most = check.provided.value_or(0);
    for (const EventResult& r : check.events)
        if (r.storage) most = std::max(most, r.storage->needed);
    const double top = niceCeiling(most);
    auto yOf = [&](double value) { return frame.yOf(value, top); };

    // Each gridline is labelled with its step times a quarter of the top, right-aligned in a strip
    // just left of the plot.
    frame.paint(painter, [&](int step, const QRectF& row) {
        painter.setPen(Qt::black);
        painter.drawText(QRectF(plot.left() - 3.8 * em, row.top(), 3.6 * em, em),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(top * step / 4));
    });
    painter.drawText(QRectF(area.left(), area.top(), plot.width(), em), Qt::AlignLeft,
                     QStringLiteral("Storage needed (m3)"));

    // The curves and their dots, as the painter's points, for the labels to keep clear of.
    std::vector<QPolygonF> curves;
    for (const EventResult& r : check.events) {
        if (!r.storage) continue;
        QPolygonF curve;
        for (const EventRow& row : r.storage->rows)
            curve << QPointF(xOf(row.minutes), yOf(row.needed));
        curves.push_back(curve);
        const EventRow& critical = r.storage->rows[r.storage->critical];
        const QPointF dot(xOf(critical.minutes), yOf(critical.needed));
        // The dot is kept as a square 2/3 em across, centred on it, so a label must clear the dot
        // as well as the line.
        curves.push_back(QPolygonF(QRectF(dot - QPointF(em / 3, em / 3), QSizeF(em, em) * 2 / 3)));
    }

    if (check.provided) {
        // Drawn before the curves so that they pass over the provided line.
        const double y = yOf(*check.provided);
        painter.setPen(QPen(kProvidedColour, em / 8));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }

    for (const EventResult& r : check.events) {
        if (!r.storage) continue;
        const EventPen& pen = kEventPens[static_cast<std::size_t>(r.kind)];
        QPainterPath path;
        for (std::size_t i = 0; i < r.storage->rows.size(); ++i) {
            const EventRow& row = r.storage->rows[i];
            const QPointF p(xOf(row.minutes), yOf(row.needed));
            i == 0 ? path.moveTo(p) : path.lineTo(p);
        }
        painter.setPen(QPen(pen.colour, em / 6, pen.style));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        const EventRow& critical = r.storage->rows[r.storage->critical];
        painter.setBrush(pen.colour);
        painter.setPen(QPen(pen.colour, 0));
        painter.drawEllipse(QPointF(xOf(critical.minutes), yOf(critical.needed)), em / 3, em / 3);
    }

    // The legend sits in the top left corner, where short storms need little storage, over a
    // pale ground so that a line running through it does not hide it.
    const auto drawn = std::count_if(check.events.begin(), check.events.end(),
                                     [](const EventResult& r) { return r.storage.has_value(); });
    const double legendX = plot.left() + 0.5 * em;
    const double legendWidth = std::min(plot.width() - em, 22 * em);
    // One 1.1 em line per drawn event plus 0.3 em of margin; three events give a box 3.6 em tall.
    // It is only drawn, and only passed to clearPlace as taken, when some event is drawn.
    const QRectF legend(legendX - 0.3 * em, plot.top() + 0.2 * em, legendWidth + 0.6 * em,
                        1.1 * em * static_cast<double>(drawn) + 0.3 * em);
    if (drawn > 0) {
        double legendY = plot.top() + 0.4 * em;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 220));
        painter.drawRect(legend);
        painter.setBrush(Qt::NoBrush);
        for (const EventResult& r : check.events) {
            if (!r.storage) continue;
            const EventPen& pen = kEventPens[static_cast<std::size_t>(r.kind)];
            painter.setPen(QPen(pen.colour, em / 6, pen.style));
            const double lineY = legendY + em / 2;
            painter.drawLine(QPointF(legendX, lineY), QPointF(legendX + 2.5 * em, lineY));
            painter.setPen(Qt::black);
            painter.drawText(QRectF(legendX + 3 * em, legendY, legendWidth - 3 * em, em),
                             Qt::AlignLeft | Qt::AlignVCenter, legendText(r));
            legendY += 1.1 * em;
        }
    }

    // The provided storage's label beside its line, above or below it, at the right, the left
    // or the middle: wherever no curve crosses it, and last so that nothing is drawn over it.
    if (check.provided) {
        const double y = yOf(*check.provided);
        const QString label = QStringLiteral("Storage provided ") +
                              QString::fromStdString(displayText(*check.provided, 2)) +
                              QStringLiteral(" m3");
        const double width = QFontMetricsF(painter.font()).horizontalAdvance(label) + 0.4 * em;
        std::vector<QRectF> places;
        // Six candidates, right, left and middle, each either 1.1 em above the line or just below
        // it; only those within the plot's height are kept, and their order decides between places
        // that are equally clear.
        for (double left : {plot.right() - 0.4 * em - width, plot.left() + 0.4 * em,
                            plot.center().x() - width / 2})
            for (double top : {y - 1.1 * em, y + 0.1 * em}) {
                const QRectF place(left, top, width, em);
                if (place.top() >= plot.top() && place.bottom() <= plot.bottom())
                    places.push_back(place);
            }
        // When the line lies so near the plot's top or bottom that no candidate fits, the label
        // goes at the right with its top on the line.
        if (places.empty()) places.push_back(QRectF(plot.right() - 0.4 * em - width, y, width, em));
        const QRectF box = clearPlace(
            places, curves, drawn > 0 ? std::vector<QRectF>{legend} : std::vector<QRectF>{});
        painter.fillRect(box, QColor(255, 255, 255, 220));
        painter.setPen(kProvidedColour);
        painter.drawText(box, Qt::AlignCenter, label);
    }
    painter.restore();
}

}  // namespace varnholt
