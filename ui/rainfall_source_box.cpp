/*
 * Builds the group box where the user picks a rainfall source and types or imports its figures,
 * keeping a source combo, a stack of three pages and a red notes line in step. The combo's index
 * is the source kind, and pageOf maps it onto the pages. showProject fills the widgets from the
 * record's texts without emitting; only the user's actions (activated, textEdited) emit edited
 * with a key and its text. site() gathers the shown source with the kept tables and FEH99 origin,
 * and showPage and showNotes both rebuild their text from it.
 */
#include "rainfall_source_box.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "engine/check_inputs.h"
#include "engine/critical_storm_text.h"
#include "engine/number_text.h"
#include "engine/rainfall_provenance_text.h"
#include "tools/feh_import.h"

namespace varnholt {

namespace {

// Shown as the FEH99 origin when the record names no file, and after any typed change to the
// figures.
const QString kTyped = QStringLiteral("Typed");

// The object name is the key the box is known by; the width cap keeps a row of six boxes short.
QLineEdit* field(const QString& name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaximumWidth(70);
    return e;
}

// The FEH13 and FEH22 sources share the page that shows the imported table.
int pageOf(RainfallSourceKind kind) {
    // Kind 0 gives page 0 and kind 1 page 1; kind 2 or any higher kind gives 2, the table line,
    // which is added third below.
    return std::min(static_cast<int>(kind), 2);
}

}  // namespace

RainfallSourceBox::RainfallSourceBox(QWidget* parent)
    : QGroupBox(QStringLiteral("Rainfall source"), parent),
      source_(new QComboBox(this)),
      import_(new QPushButton(QStringLiteral("Import FEH file…"), this)),
      pages_(new QStackedWidget(this)),
      region_(new QComboBox(this)),
      feh99Origin_(new QLabel(this)),
      tableLine_(new QLabel(this)),
      notes_(new QLabel(this)) {
    setObjectName(QStringLiteral("rainfallsource"));
    source_->setObjectName(QStringLiteral("source"));
    // One item per source kind in enum order, so source() and showProject convert between combo
    // index and kind with a plain cast.
    for (std::size_t k = 0; k < kRainfallSourceCount; ++k)
        source_->addItem(
            QString::fromLatin1(rainfallSourceName(static_cast<RainfallSourceKind>(k))));
    import_->setObjectName(QStringLiteral("btnimportfeh"));
    import_->setToolTip(
        QStringLiteral("Takes the FEH99 parameters and the FEH13 and FEH22 depth tables from "
                       "an FEH Web Service export (XML), or a depth table from a CSV file."));

    auto* fsr = new QWidget(pages_);
    auto* fsrLayout = new QHBoxLayout(fsr);
    fsrLayout->setContentsMargins(0, 0, 0, 0);
    // The label's buddy is the box, which ties the two together for focus; the label goes in
    // first, so it sits to the box's left.
    auto put = [](QWidget* page, QHBoxLayout* layout, const QString& text, QWidget* box) {
        auto* l = new QLabel(text, page);
        l->setBuddy(box);
        layout->addWidget(l);
        layout->addWidget(box);
    };
    // The order matters: the region handler maps index 1 to Scotland and N Ireland and any other
    // index to England and Wales, and showProject sets the index straight from the Region value.
    region_->setObjectName(QStringLiteral("region"));
    region_->addItems(
        {QStringLiteral("England and Wales"), QStringLiteral("Scotland and N Ireland")});
    put(fsr, fsrLayout, QStringLiteral("M5-60 rainfall (mm)"), field(QStringLiteral("m560"), fsr));
    put(fsr, fsrLayout, QStringLiteral("Ratio r (0.12 to 0.45)"),
        field(QStringLiteral("ratio"), fsr));
    put(fsr, fsrLayout, QStringLiteral("Region"), region_);
    fsrLayout->addStretch(1);

    auto* feh99 = new QWidget(pages_);
    auto* feh99Layout = new QVBoxLayout(feh99);
    feh99Layout->setContentsMargins(0, 0, 0, 0);
    auto* parameters = new QHBoxLayout;
    // One box per entry of feh99_, named "feh99" followed by its parameter name.
    for (std::size_t i = 0; i < feh99_.size(); ++i) {
        const QString name = QString::fromLatin1(kFeh99ParameterNames[i]);
        feh99_[i] = field(QStringLiteral("feh99") + name, feh99);
        put(feh99, parameters, name, feh99_[i]);
        // textEdited fires for the user's typing only, not for setText in showProject, so loading
        // a project raises no edits.
        connect(feh99_[i], &QLineEdit::textEdited, this, [this] {
            // Typed figures come from no file, and no longer stand for its catchment or point.
            feh99Origin_->setText(kTyped);
            // Clearing the kept origin drops its file and provenance, so site() and the notes stop
            // telling of the file.
            feh99From_ = {};
            showNotes();
            // Blank texts for the three origin keys clear the project's record of where the
            // figures came from; the whole row then goes as one comma-separated "feh99" text.
            for (const char* key : {"feh99origin", "feh99gridref", "feh99area"})
                emit edited(QString::fromLatin1(key), QString());
            emit edited(QStringLiteral("feh99"), feh99Text());
        });
    }
    parameters->addStretch(1);
    feh99Layout->addLayout(parameters);
    feh99Origin_->setObjectName(QStringLiteral("feh99origin"));
    feh99Origin_->setWordWrap(true);
    feh99Layout->addWidget(feh99Origin_);

    tableLine_->setObjectName(QStringLiteral("fehtable"));
    tableLine_->setWordWrap(true);
    tableLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pages_->addWidget(fsr);
    pages_->addWidget(feh99);
    pages_->addWidget(tableLine_);

    auto* layout = new QGridLayout(this);
    auto* sourceLabel = new QLabel(QStringLiteral("Source"), this);
    sourceLabel->setBuddy(source_);
    layout->addWidget(sourceLabel, 0, 0);
    layout->addWidget(source_, 0, 1);
    layout->addWidget(import_, 0, 2);
    layout->addWidget(pages_, 1, 0, 1, 4);
    // The refused tables and the warning of what the figures stand for, under whichever source.
    notes_->setObjectName(QStringLiteral("sourcenotes"));
    notes_->setWordWrap(true);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notes_->setStyleSheet(QStringLiteral("color: #a00000"));
    layout->addWidget(notes_, 2, 0, 1, 4);
    // Only the empty fourth column stretches, which keeps the label, combo and button packed to
    // the left.
    layout->setColumnStretch(3, 1);

    connect(import_, &QPushButton::clicked, this, &RainfallSourceBox::importAsked);
    // Only the user's choices are edits; showing the project's sets the combos quietly.
    connect(source_, &QComboBox::activated, this, [this] {
        showPage();
        emit edited(QStringLiteral("source"), QString::fromLatin1(rainfallSourceKey(source())));
    });
    connect(region_, &QComboBox::activated, this, [this](int index) {
        emit edited(QStringLiteral("region"),
                    QString::fromLatin1(regionKey(index == 1 ? Region::scotlandAndNIreland
                                                             : Region::englandAndWales)));
    });
}

RainfallSourceKind RainfallSourceBox::source() const {
    // currentIndex is -1 while the combo has no current item; clamping it yields the first kind
    // then.
    return static_cast<RainfallSourceKind>(std::max(source_->currentIndex(), 0));
}

void RainfallSourceBox::showProject(const DesignRecord& record) {
    const CheckTexts& texts = record.checkTexts;
    const DesignCheckInputs chosen = choicesOf(texts);
    source_->setCurrentIndex(static_cast<int>(chosen.site.source));
    region_->setCurrentIndex(static_cast<int>(chosen.site.region));
    // Figures fill the boxes in order; e.g. "1, 2, 3" fills the first three boxes and blanks the
    // other three, and figures past the sixth are ignored.
    const auto figures = splitAtCommas(texts.text("feh99"));
    for (std::size_t i = 0; i < feh99_.size(); ++i)
        feh99_[i]->setText(i < figures.size() ? QString::fromStdString(figures[i]).trimmed()
                                              : QString());
    feh99From_ = feh99OriginOf(texts);
    const RainfallProvenance& p = feh99From_.provenance;
    const std::string place = rainfallPlaceText(p);
    // With no file the label reads "Typed"; otherwise "From " with the file, the extent's name
    // and, when it is not empty, "; " and the place.
    feh99Origin_->setText(feh99From_.file.empty()
                              ? kTyped
                              : QStringLiteral("From ") +
                                    QString::fromStdString(feh99From_.file + ", " +
                                                           rainfallExtentName(p.extent) +
                                                           (place.empty() ? "" : "; " + place)));
    // Set before showPage, which reads the tables and the FEH99 origin through site().
    tables_ = record.fehTables;
    showPage();
}

StormSite RainfallSourceBox::site() const {
    StormSite site;
    site.source = source();
    site.tables = tables_;
    site.feh99Origin = feh99From_.file;
    site.feh99Provenance = feh99From_.provenance;
    return site;
}

void RainfallSourceBox::showPage() {
    pages_->setCurrentIndex(pageOf(source()));
    // Only the table sources refresh the table line; FSR and FEH99 show other pages and leave it
    // as it was.
    if (source() == RainfallSourceKind::feh13 || source() == RainfallSourceKind::feh22)
        tableLine_->setText(QString::fromStdString(rainfallSourceLine(site())));
    showNotes();
}

void RainfallSourceBox::showNotes() {
    QStringList lines;
    for (const std::string& note : rainfallSourceNotes(site()))
        lines << QString::fromStdString(note);
    notes_->setText(lines.join(QStringLiteral("\n")));
    // Hidden when there are no notes, so an empty red row takes no space.
    notes_->setVisible(!lines.isEmpty());
}

QString RainfallSourceBox::feh99Text() const {
    QStringList figures;
    // Empty only when every box is blank; otherwise blanks keep their places, e.g. boxes 1 and 3
    // filled with 1 and 3 give "1, , 3, , , ".
    bool any = false;
    for (const QLineEdit* e : feh99_) {
        figures << e->text().trimmed();
        any = any || !figures.back().isEmpty();
    }
    return any ? figures.join(QStringLiteral(", ")) : QString();
}

QString RainfallSourceBox::feh99Problem() const {
    for (std::size_t i = 0; i < feh99_.size(); ++i) {
        const QString text = feh99_[i]->text();
        // The first box, in order, that tryParseNumber rejects is named; the message quotes its
        // text untrimmed.
        if (!tryParseNumber(text.toStdString()))
            return QStringLiteral("FEH99 parameter ") +
                   QString::fromLatin1(kFeh99ParameterNames[i]) + QStringLiteral(": '") + text +
                   QStringLiteral("' is not a number.");
    }
    return {};
}

}  // namespace varnholt
