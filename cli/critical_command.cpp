/*
 * Runs the "critical" command. It registers the design, storm and output options and checks them
 * once the command line is read. It then opens the project through runSession, lays the storm
 * options over the project's storm inputs and works the critical storm table. The table is printed
 * as text or as one JSON object or, when an output path is given, laid out as a report and written
 * as a PDF file. The PDF is made only after the session has ended, from the record copied out of
 * it and from the logic's site and table.
 */
#include "critical_command.h"

#include <CLI/CLI.hpp>

#include "engine/number_text.h"
#include "json_writer.h"
#include "output/critical/critical_report.h"
#include "project/qt/atomic_file.h"
#include "storm_json.h"
#include "tools/critical_storm_logic.h"

namespace varnholt {

namespace {

// Writes one object: the source and the site's figures, then one object per row, then the
// governing durations and the row taken for the design. An FSR row carries its growth figures (z1,
// m5, z2, z2Held, m10); a row of another source carries that source's depth and its extrapolated
// flag. Every row then has the depth used and, for trench and ring, the none-needed flag with
// either null sizes or the sizes.
std::string json(const CriticalStormLogic& logic, const DesignRecord& record,
                 const std::vector<std::string>& messages) {
    JsonWriter w;
    w.beginObject();
    writeSourceJson(w, logic.site);
    w.key("m560");
    w.value(logic.site.m560Rainfall);
    w.key("r");
    w.value(logic.site.ratio);
    w.key("region");
    w.value(logic.site.region == Region::englandAndWales ? "ew" : "sni");
    w.key("allowance");
    w.value(logic.site.allowancePercent);
    const CriticalStormTable& t = *logic.table();
    const bool fsr = t.source == RainfallSourceKind::fsr;
    w.key("rows");
    w.beginArray();
    for (const CriticalStormRow& row : t.rows) {
        w.beginObject();
        w.key("minutes");
        w.value(row.rain.minutes);
        if (fsr) {
            w.key("z1");
            w.value(row.rain.z1);
            w.key("m5");
            w.value(row.rain.m5);
            w.key("z2");
            w.value(row.rain.z2);
            w.key("z2Held");
            w.value(row.rain.z2Held);
            w.key("m10");
            w.value(row.rain.m10);
        } else {
            // The source's depth for the return period, before the allowance.
            w.key("depth");
            w.value(row.rain.m10);
            w.key("extrapolated");
            w.value(row.rain.extrapolated);
        }
        w.key("rainfall");
        w.value(row.rain.depth);
        // A storm the soil takes as it falls needs no size: a flag, not a negative number.
        w.key("trenchNoneNeeded");
        w.value(row.trenchNoneNeeded);
        w.key("trenchLength");
        // A null under a true flag keeps every key present in every row, so a reader never has to
        // test for a missing key.
        row.trenchNoneNeeded ? w.null() : w.value(row.trenchLength);
        w.key("trenchHalfEmpty");
        row.trenchNoneNeeded ? w.null() : w.value(row.trenchHalfEmpty);
        writeOnShow(w, "trenchOnShow", row.trenchOnShow);
        w.key("ringNoneNeeded");
        w.value(row.ringNoneNeeded);
        w.key("ringDepth");
        row.ringNoneNeeded ? w.null() : w.value(row.ringDepth);
        w.key("ringHalfEmpty");
        row.ringNoneNeeded ? w.null() : w.value(row.ringHalfEmpty);
        writeOnShow(w, "ringOnShow", row.ringOnShow);
        w.endObject();
    }
    w.endArray();
    w.key("trenchGoverning");
    // trenchGoverning and ringGoverning are indexes into rows; the JSON gives the duration of the
    // row each one points to, not the index.
    w.value(t.rows[t.trenchGoverning].rain.minutes);
    w.key("ringGoverning");
    w.value(t.rows[t.ringGoverning].rain.minutes);
    w.key("trenchLongestGoverns");
    w.value(t.longestGoverns(false));
    w.key("ringLongestGoverns");
    w.value(t.longestGoverns(true));
    // The row for the design comes from governingRow, given the record. Its duration and depth are
    // written as the texts the project's boxes would hold, through plainText and rainfallText.
    const CriticalStormRow& use = t.rows[logic.governingRow(record)];
    w.key("useInDesign");
    w.beginObject();
    w.key("txtsdur");
    w.value(plainText(use.rain.minutes));
    w.key("txtrain");
    w.value(rainfallText(use.rain.depth));
    w.endObject();
    return w.endWithMessages(messages);
}

}  // namespace

void addCriticalOptions(CLI::App& command, CriticalRequest& request) {
    addDesignOptions(command, request.design, true);
    addStormOptions(command, request.options);
    addOutputOptions(command, request.output,
                     "write the record as a PDF to OUT.pdf (atomically) instead of printing it");
}

bool checkCriticalRequest(const CLI::App& command, const CriticalRequest& request,
                          std::string& error) {
    return checkDesignRequest(command, error) &&
           checkOutput(request.output, request.design, request.options.fehFile(), true, error);
}

// All the work is done in runSession's callback, while the session's design exists. `made` ends
// true only when the options applied and the table was calculated; on either failure the reason
// joins the shown messages. A false `started` or `made` returns 1 before any output is made. The
// text or JSON is built inside the callback, and only when no path was given; the PDF is made
// afterwards.
int runCritical(const CriticalRequest& request, std::string& out, std::string& messages) {
    CriticalStormLogic logic;
    bool made = false;
    DesignRecord record;
    const bool started =
        runSession(request.design, [&](Design& design, std::vector<std::string>& shown, bool ok) {
            if (ok) {
                DesignCheckInputs inputs;
                std::string refused;
                made = request.options.apply(design.record(), inputs, shown, refused);
                if (made) {
                    logic.site = inputs.site;
                    made = logic.calculate(design.record());
                    // `refused` takes the logic's error whether or not the calculation worked; it
                    // is pushed only when `made` is false.
                    refused = logic.error();
                }
                if (!made) shown.push_back(refused);
                // The record is copied out so that the PDF report can still be made after the
                // session's design is gone.
                record = design.record();
                if (made && request.output.path.empty())
                    out = request.design.json ? json(logic, record, shown) : logic.text(record);
            }
            // The messages are joined even when the project did not load, so the caller can always
            // say why.
            messages = joinedLines(shown);
        });
    if (!started || !made) return 1;
    if (request.output.path.empty()) return 0;
    const QByteArray pdf = criticalStormReport(record, logic.site, *logic.table()).toPdf();
    // A set result holds the failure's text, which replaces the messages gathered so far.
    if (auto failed = writeFileAtomically(request.output.path, pdf.toStdString())) {
        messages = *failed;
        return 1;
    }
    return 0;
}

}  // namespace varnholt
