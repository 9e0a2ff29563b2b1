#include "design_check_report.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>

#include "critical_report.h"
#include "engine/check_reasons.h"
#include "engine/critical_storm_text.h"
#include "engine/design_check_text.h"
#include "engine/number_text.h"
#include "engine/rainfall_provenance_text.h"
#include "event_plot.h"
#include "report/page_painter.h"
#include "routing_report.h"

namespace varnholt {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

constexpr double kBottom = 287;  // mm, the bottom margin of an A4 page

report::TextStyle styleOf(double points, bool bold, QColor colour = Qt::black) {
    report::TextStyle style;
    style.pointSize = points;
    style.bold = bold;
    style.colour = colour;
    return style;
}

// The height a wrapped label of this width takes.
double heightOf(double width, const QString& text, double points, bool bold) {
    report::Label l;
    l.text = text;
    l.style = styleOf(points, bold);
    l.fixedWidth = width;
    l.wordWrap = true;
    return report::wrappedHeight(l);
}

// Lays labels down the pages, each below the last, going on to a new page where one does not
// fit above the bottom margin.
class Column {
public:
    Column(std::vector<report::Page>& pages, QString continued)
        : pages_(pages), continued_(std::move(continued)) {}

    double y() const { return y_; }
    report::Page& page() { return pages_.back(); }
    void skip(double mm) { y_ += mm; }
    void at(double y) { y_ = y; }

    // Makes room for `height` mm, on a new page when the rest of this one is too little.
    void room(double height) {
        if (y_ + height <= kBottom || y_ <= kTop + 12) return;
        newPage();
    }

    void newPage() {
        pages_.emplace_back();
        y_ = kTop;
        place(10, 190, continued_, 12, true);
        skip(2);
    }

    // Returns the label's height.
    double place(double x, double width, const QString& text, double points, bool bold,
                 QColor colour = Qt::black, bool advance = true, bool oneLine = false) {
        const double height = report::placeLabel(page(), QPointF(x, y_), width, text,
                                                 styleOf(points, bold, colour), oneLine);
        if (advance) y_ += height;
        return height;
    }

    // A paragraph that goes on to the next page when it does not fit.
    void paragraph(double x, double width, const QString& text, double points, bool bold,
                   QColor colour = Qt::black) {
        room(heightOf(width, text, points, bold));
        place(x, width, text, points, bold, colour);
    }

    void section(const char* heading, const std::vector<std::string>& lines) {
        skip(1.5);
        double height = heightOf(190, QString::fromLatin1(heading), 9, true);
        if (!lines.empty()) height += heightOf(188, qs(lines.front()), 8, false);
        room(height);  // a heading is never left alone at the foot of a page
        place(10, 190, QString::fromLatin1(heading), 9, true);
        for (const std::string& line : lines) paragraph(12, 188, qs(line), 8, false);
    }

    static constexpr double kTop = 10;

private:
    std::vector<report::Page>& pages_;
    QString continued_;
    double y_ = kTop;
};

const QColor kFailed(kFailedColour.r, kFailedColour.g, kFailedColour.b);

std::string neededCell(std::optional<double> m3) {
    return m3 ? roundedUpText(*m3) : "-";
}
std::string providedCell(std::optional<double> m3) {
    return m3 ? displayText(*m3, 2) : "-";
}

// The events' columns: where each starts (mm from the page's edge) and its heading.
struct EventColumn {
    double x;
    double width;
    const char* heading;
};
constexpr std::array kEventColumns = {
    EventColumn{12, 40, "Event"},
    EventColumn{52, 18, "Return period (years)"},
    EventColumn{70, 17, "Allowance (%)"},
    EventColumn{87, 27, "Duration needing the most storage of the soakaway on show (min)"},
    EventColumn{114, 20, "Needed (m3, rounded up)"},
    EventColumn{134, 20, "Provided (m3, rounded down)"},
    EventColumn{154, 20, "Exceedance (m3, rounded up)"},
    EventColumn{174, 26, "Verdict"}};

std::array<std::string, kEventColumns.size()> eventCells(const DesignCheck& check,
                                                         const EventResult& e) {
    const EventStorage* s = e.storage ? &*e.storage : nullptr;
    // The need of a longest storm that governs is only a least figure.
    const std::string least = s && s->longestGoverns() ? " or more" : "";
    return {stormEventName(e.kind),
            plainText(e.event.returnPeriod),
            plainText(e.event.allowancePercent),
            s ? plainText(s->rows[s->critical].minutes) + least : "-",
            neededCell(s ? std::optional(s->needed) : std::nullopt) + (s ? least : ""),
            providedCell(check.provided),
            e.verdict == Verdict::exceedance ? roundedUpText(e.exceedance) + least : "-",
            verdictName(e.verdict)};
}

// A row of the events' table: its cells side by side, the row as tall as its tallest.
void placeEventRow(Column& column, const std::array<QString, kEventColumns.size()>& cells,
                   double points, bool heading, QColor verdictColour = Qt::black) {
    double tallest = 0;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const bool verdict = c + 1 == cells.size();
        tallest = std::max(
            tallest, column.place(kEventColumns[c].x, kEventColumns[c].width - 1, cells[c], points,
                                  heading || verdict, verdict ? verdictColour : Qt::black, false));
    }
    column.skip(tallest);
}

void placeEvents(Column& column, const DesignCheck& check) {
    std::array<QString, kEventColumns.size()> headings;
    for (std::size_t c = 0; c < headings.size(); ++c)
        headings[c] = QString::fromLatin1(kEventColumns[c].heading);
    placeEventRow(column, headings, 7, true);
    for (const EventResult& e : check.events) {
        const auto texts = eventCells(check, e);
        std::array<QString, kEventColumns.size()> cells;
        for (std::size_t c = 0; c < cells.size(); ++c) cells[c] = qs(texts[c]);
        placeEventRow(column, cells, 8, false, verdictFails(e.verdict) ? kFailed : Qt::black);
    }
}

// The storm events on a page of their own: the source, the events' table and the plot of the
// storage each needs against duration.
report::Page eventsPage(const DesignRecord& record, const DesignCheckInputs& inputs,
                        const DesignCheck& check) {
    std::vector<report::Page> pages(1);
    Column column(pages, QStringLiteral("Design Check: storm events (continued)"));
    column.place(10, 120, QStringLiteral("Design Check: storm events"), 16, true, Qt::black, false);
    column.place(110, 90, recordMark(), 8, false, Qt::black, true, true);
    column.skip(6);
    column.place(10, 190, qs("Project Title: " + record.text(Field::projtit)), 9, false, Qt::black,
                 true, true);
    column.place(10, 190, qs("Storms: " + rainfallSourceLine(inputs.site)), 9, false);
    for (const std::string& note : rainfallSourceNotes(inputs.site))
        column.place(10, 190, qs(note), 8, false);
    column.skip(2);
    placeEvents(column, check);
    column.skip(3);
    placePlot(column.page(), QRectF(10, column.y(), 190, std::min(130.0, kBottom - column.y())),
              [&](QPainter& painter, const QRectF& area) { paintEventPlot(painter, area, check); });
    return std::move(pages.front());
}

// "Page N of M" at the foot of every page, once all are made.
void numberPages(std::vector<report::Page>& pages) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        report::Label l;
        l.at = QPointF(10, kBottom + 2);
        l.text = QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size());
        l.style = styleOf(8, false);
        l.fixedWidth = 190;
        l.alignment = Qt::AlignRight;
        pages[i].elements.emplace_back(l);
    }
}

}  // namespace

report::Report designCheckReport(const DesignRecord& record, const DesignCheckInputs& inputs,
                                 const DesignCheck& check, const RoutingCase* routed,
                                 const std::string& notRouted) {
    std::vector<report::Page> pages(1);
    Column column(pages, QStringLiteral("Design Check (continued)"));
    column.place(110, 90, recordMark(), 8, false, Qt::black, false);
    column.place(10, 190, QStringLiteral("Design Check"), 16, true);
    column.skip(1);
    // Typed texts of any length: each keeps to one line, so nothing below is pushed down.
    for (const std::string& line : designCheckProjectLines(record))
        column.place(10, 190, qs(line), 10, false, Qt::black, true, true);
    column.section("Methods", designCheckMethodLines());
    column.section("Inputs and options", designCheckDesignLines(record, &check));
    column.section("Allowances", designCheckAllowanceLines(inputs, &check));
    column.section("Trial pit tests", designCheckTrialPitLines(inputs, &check));
    column.section("Settings", designCheckSettingLines(inputs));

    column.skip(1.5);
    column.room(criticalStormTableHeight(check.table) + 12);
    column.place(10, 190, QStringLiteral("Critical storm duration"), 9, true);
    column.at(placeCriticalStormTable(column.page(), check.table, column.y()) + 1);
    column.paragraph(10, 190, tableNotes(check.table), 7, false);
    column.skip(1.5);
    column.room(20);
    column.place(10, 190, QStringLiteral("Checks"), 9, true);
    for (const CheckItem& item : check.items) {
        const QString reason = qs(checkReason(check, item));
        const QString name = qs(checkName(item.kind));
        column.room(std::max(heightOf(138, reason, 8, false), heightOf(30, name, 8, true)));
        const QColor colour = verdictFails(item.verdict) ? kFailed : Qt::black;
        // A long name wraps too: the row is as tall as the taller of the two.
        const double nameHeight = column.place(12, 30, name, 8, true, Qt::black, false);
        column.place(43, 18, QString::fromLatin1(verdictName(item.verdict)), 8, true, colour,
                     false);
        const double text = column.place(62, 138, reason, 8, false, Qt::black, false);
        column.skip(std::max(nameHeight, text) + 0.8);
    }
    column.skip(1);
    column.paragraph(10, 190, qs(designCheckSummary(check)), 10, true,
                     check.passes() ? Qt::black : kFailed);

    // The plot is part of the record: below the checks where room is left, else on a page of
    // its own.
    constexpr double kLeastPlot = 70;
    if (kBottom - column.y() - 3 < kLeastPlot) column.newPage();
    const double plotTop = column.y() + 3;
    placeCriticalStormPlot(column.page(), check.table,
                           QRectF(10, plotTop, 190, std::min(120.0, kBottom - plotTop)));

    pages.push_back(eventsPage(record, inputs, check));
    pages.push_back(routingPage(QStringLiteral("Design Check: routing"), record, inputs.site,
                                routed, notRouted));
    numberPages(pages);
    report::Report report(pages.front(), QStringLiteral("Design Check"));
    for (std::size_t i = 1; i < pages.size(); ++i) report.addPage(std::move(pages[i]));
    return report;
}

}  // namespace varnholt
