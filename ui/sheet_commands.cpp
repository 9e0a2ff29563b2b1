/*
 * Runs the data sheet's print, preview and PDF commands for a window. Each first calls prepare,
 * which inside session_.act checks the design can make a sheet and fills it once, and stops
 * quietly if not; makeSheet then builds the report. savePdf asks for a path, renders the PDF
 * inside act, and writes it atomically, telling the user of a failed write.
 */
#include "sheet_commands.h"

#include "engine/print_command.h"
#include "output/sheet/data_sheet.h"
#include "pdf_file_dialog.h"
#include "project/qt/atomic_file.h"
#include "report/report_printing.h"

namespace varnholt {

namespace {
report::Report makeSheet(const DesignRecord& record) {
    return dataSheetReport(sheetWebAddress(),
                           [&record] { return fillSheet(record, sheetDateToday()); });
}
}  // namespace

SheetCommands::SheetCommands(DesignSession& session, QWidget* window)
    : QObject(window), session_(session), window_(window) {}

bool SheetCommands::prepare() {
    bool ready = false;
    session_.act([&] {
        ready = prepareDataSheet(session_.design());
        if (ready) fillSheet(session_.record(), sheetDateToday());
    });
    return ready;
}

void SheetCommands::print() {
    if (!prepare()) return;
    report::Report sheet = makeSheet(session_.record());
    if (auto failed = report::printReport(sheet)) showInformation(window_, failed->toStdString());
}

void SheetCommands::preview() {
    if (!prepare()) return;
    report::Report sheet = makeSheet(session_.record());
    report::previewReport(sheet, window_, [&](QWidget* dialog) { savePdf(sheet, dialog); });
}

void SheetCommands::saveAsPdf() {
    if (!prepare()) return;
    report::Report sheet = makeSheet(session_.record());
    savePdf(sheet, window_);
}

void SheetCommands::savePdf(report::Report& sheet, QWidget* parent) {
    const auto path = choosePdfFile(parent, QStringLiteral("Save Data Sheet as PDF"),
                                    session_.record().CurrentFileName);
    if (!path) return;

    QByteArray pdf;
    if (!session_.act([&] { pdf = sheet.toPdf(); })) return;
    if (auto failed = writeFileAtomically(path->toStdString(), pdf.toStdString()))
        showInformation(parent, *failed);
}

}  // namespace varnholt
