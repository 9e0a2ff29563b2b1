#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <vector>

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QTreeWidget;

namespace varnholt {

// The help pages read inside the program: the same HTML pages the compiled help file is built
// from, installed beside it, so that the help can be read where no program opens that file.
// Beside the page shown: the contents tree and the index of terms, read from the compiled
// file's own contents and index, and a search that lists the pages holding the words typed.
// Links between pages are followed, links to the web go to the browser.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    // `pagesFolder` holds index.htm and the pages it links to.
    explicit HelpWindow(QString pagesFolder, QWidget* parent = nullptr);

    // Shows the window at `page` (a file name in the folder, with an anchor or not), in front.
    // False, with nothing shown, when the pages are not there.
    bool showPage(const QString& page = QStringLiteral("index.htm"));
    const QString& pagesFolder() const { return folder_; }
    QTextBrowser* browser() const { return browser_; }

    // The pages holding every word of `words` (case ignored), as their file names, in the
    // order of the contents.
    QStringList pagesHolding(const QString& words);

private:
    void readContents();
    void readIndex();
    void search(const QString& words);

    QString folder_;
    QTreeWidget* contents_;
    QListWidget* index_;
    QLineEdit* searchBox_;
    QListWidget* results_;
    QTextBrowser* browser_;
    // Each page's title and plain text, read at the first search.
    struct PageText {
        QString file, title, text;
    };
    std::vector<PageText> pageTexts_;
};

// Where the help pages of a program folder lie.
QString helpPagesFolder(const QString& programFolder);

// The program's one help window, made over the top window of `over` when first wanted, shown
// at `page`. When the pages are missing, a message over `over` says where they belong.
void showHelpPages(const QString& programFolder, const QString& page, QWidget* over);
// A compiled help file opened with the desktop's reader; where there is none, the same pages in
// the help window, at `page`.
void openCompiledHelp(const QString& file, const QString& programFolder, const QString& page,
                      QWidget* over);

}  // namespace varnholt
