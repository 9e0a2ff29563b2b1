/*
 * Shows a non-native save dialog for PDFs that fills in a .pdf suffix and turns off its own
 * overwrite question, so that accept() alone decides about the chosen file through pdfSaveStep.
 * That step either lets the file through, refuses it with a message, or asks a Yes/No question
 * first. choosePdfFile runs the dialog modally and returns its first selected file.
 */
#include "pdf_file_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include "design_session.h"
#include "file_dialog_columns.h"
#include "project/output_destination.h"

namespace varnholt {

PdfFileDialog::PdfFileDialog(QWidget* parent, const QString& title, std::string openProject)
    : QFileDialog(parent, title), openProject_(std::move(openProject)) {
    setObjectName(QStringLiteral("PdfSaveDialog"));
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setNameFilter(QStringLiteral("PDF Files (*.pdf)"));
    setDefaultSuffix(QStringLiteral("pdf"));  // "check1" is written as check1.pdf
    setDirectory(QDir::currentPath());
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::DontConfirmOverwrite);
    fitFileColumns(*this);
}

void PdfFileDialog::accept() {
    const QStringList files = selectedFiles();
    // A folder chosen is opened by the file dialog itself.
    if (files.isEmpty() || QFileInfo(files.first()).isDir()) {
        QFileDialog::accept();
        return;
    }
    // The path goes over as a std::string together with the open project, so pdfSaveStep can tell
    // the project's own file from any other.
    const PdfSaveStep step = pdfSaveStep(files.first().toStdString(), openProject_);
    if (step.kind == PdfSaveStep::Kind::refuse) {
        showInformation(this, step.text);
        return;
    }
    if (step.kind == PdfSaveStep::Kind::ask) {
        QMessageBox box(QMessageBox::Warning, windowTitle(), QString::fromStdString(step.text),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(QStringLiteral("question"));
        // Enter and Escape both answer No, so only a deliberate Yes goes on to accept the file.
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes) return;
    }
    QFileDialog::accept();
}

std::optional<QString> choosePdfFile(QWidget* parent, const QString& title,
                                     const std::string& openProject) {
    PdfFileDialog dialog(parent, title, openProject);
    // A cancel, or an accept that left no file selected, gives nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace varnholt
