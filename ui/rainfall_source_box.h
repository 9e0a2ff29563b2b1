#pragma once

#include <QGroupBox>
#include <array>

#include "engine/critical_storm.h"
#include "engine/design_record.h"
#include "tools/feh_import.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace varnholt {

// "Rainfall source": FSR with its M5-60, r and region; FEH99 with its six parameters; or an
// imported FEH13 / FEH22 depth table, of which it shows the origin and range. Under the source
// it says what an imported file's figures stand for, with a warning where they are not a point
// value, and which of the file's tables were refused. It shows the project's texts and tells of
// every edit by its key; "Import FEH file…" is the opener's to handle.
class RainfallSourceBox : public QGroupBox {
    Q_OBJECT
public:
    explicit RainfallSourceBox(QWidget* parent = nullptr);

    void showProject(const DesignRecord& record);
    RainfallSourceKind source() const;
    // The first FEH99 box that is not a number, in the words of a refusal; empty when all are.
    QString feh99Problem() const;

signals:
    void edited(const QString& key, const QString& text);
    void importAsked();

private:
    void showPage();
    void showNotes();
    // The source as the box shows it, with what the project keeps of its origins.
    StormSite site() const;
    QString feh99Text() const;

    QComboBox* source_;
    QPushButton* import_;
    QStackedWidget* pages_;
    QComboBox* region_;
    std::array<QLineEdit*, 6> feh99_{};
    QLabel* feh99Origin_;
    QLabel* tableLine_;
    QLabel* notes_;
    FehDepthTables tables_;
    Feh99Origin feh99From_;
};

}  // namespace varnholt
