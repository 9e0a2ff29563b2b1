#pragma once

#include <QFileDialog>
#include <optional>
#include <string>

namespace varnholt {

// The save dialog of every Save as PDF. Before it takes a file that exists it asks one
// question of its own (pdfSaveStep): the file dialog's own question would not say that the
// file is no PDF, and asked as well it would ask twice. A No, or a refusal of the project
// that is open, leaves the dialog up for another name, as the file dialog's own question did.
class PdfFileDialog : public QFileDialog {
public:
    PdfFileDialog(QWidget* parent, const QString& title, std::string openProject);

    void accept() override;

private:
    std::string openProject_;
};

// Asks where to save a PDF; nothing when the user cancels. `openProject` is the project's
// file, which is never offered to be replaced.
std::optional<QString> choosePdfFile(QWidget* parent, const QString& title,
                                     const std::string& openProject);

}  // namespace varnholt
