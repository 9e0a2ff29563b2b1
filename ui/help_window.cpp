/*
 * Shows the help pages in a dialog with Contents, Index and Search tabs beside a text browser. The
 * contents tree and the index list are read from the folder's sitemap files by one regex
 * tokenizer. Each item keeps its page in its user data, and clicking it goes through showPage.
 * Search reads every page once, on its first use, into a cache of titles and plain texts, then
 * lists the pages holding all the typed words. showHelpPages keeps a single window across calls,
 * rebuilding it when the folder changes and re-parenting it over the window that asked.
 * openCompiledHelp tries the desktop's handler for the compiled file first and falls back to these
 * pages.
 */
#include "help_window.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeDatabase>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "design_session.h"
#include "desktop_open.h"

namespace varnholt {

namespace {

// The Name and Local of each entry of an HTML Help contents or index file, and the nesting of
// its lists: a list opened after an entry holds that entry's children.
struct SitemapToken {
    // Open and Close mark a list's start and end; Entry carries a name and the page it points to.
    enum Kind { Entry, Open, Close } kind;
    QString name, local;
};

// A file that cannot be opened yields no tokens, which leaves the contents or index empty. Name
// and Local are gathered until the closing object tag. An entry is kept only if both are
// non-empty, and both are reset after each object so one entry's values never pass to the next.
std::vector<SitemapToken> readSitemap(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromLatin1(file.readAll());
    static const QRegularExpression token(
        QStringLiteral(
            R"re(<ul>|</ul>|<param\s+name="(Name|Local)"\s+value="([^"]*)"|</object>)re"),
        QRegularExpression::CaseInsensitiveOption);
    std::vector<SitemapToken> out;
    QString name, local;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString whole = m.captured(0).toLower();
        if (whole == QLatin1String("<ul>")) {
            out.push_back({SitemapToken::Open, {}, {}});
        } else if (whole == QLatin1String("</ul>")) {
            out.push_back({SitemapToken::Close, {}, {}});
        } else if (whole == QLatin1String("</object>")) {
            if (!name.isEmpty() && !local.isEmpty())
                out.push_back({SitemapToken::Entry, name, local});
            name.clear();
            local.clear();
        } else if (m.captured(1).compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0) {
            // The name may hold HTML entities, which are decoded to plain text, e.g. "&amp;"
            // becomes "&".
            name = QTextDocumentFragment::fromHtml(m.captured(2)).toPlainText();
        } else {
            // The pattern only captures Name or Local, so anything else reaching here is Local.
            local = m.captured(2);
        }
    }
    return out;
}

}  // namespace

QString helpPagesFolder(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("help/html"));
}

HelpWindow::HelpWindow(QString pagesFolder, QWidget* parent)
    : QDialog(parent),
      folder_(std::move(pagesFolder)),
      contents_(new QTreeWidget(this)),
      index_(new QListWidget(this)),
      searchBox_(new QLineEdit(this)),
      results_(new QListWidget(this)),
      browser_(new QTextBrowser(this)) {
    // This name is the help table's key for this window, so F1 inside help looks up
    // help_window.htm.
    setObjectName(QStringLiteral("Tfrmhelp"));
    setWindowTitle(QStringLiteral("Varnholt Help"));
    setWindowFlags(Qt::Window);
    setSizeGripEnabled(true);

    contents_->setObjectName(QStringLiteral("helpcontents"));
    contents_->setHeaderHidden(true);
    index_->setObjectName(QStringLiteral("helpindex"));
    searchBox_->setObjectName(QStringLiteral("helpsearch"));
    searchBox_->setPlaceholderText(QStringLiteral("Type a word to find"));
    searchBox_->setClearButtonEnabled(true);
    results_->setObjectName(QStringLiteral("helpresults"));
    readContents();
    readIndex();

    browser_->setObjectName(QStringLiteral("helpbrowser"));
    browser_->setOpenLinks(false);  // pages here, web addresses in the browser
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // Relative and local-file links stay in the browser; any other address goes to
        // openAddressOrSay.
        if (url.isRelative() || url.isLocalFile())
            browser_->setSource(url);
        else
            openAddressOrSay(url, this);
    });
    const auto open = [this](const QString& page) { showPage(page); };
    connect(contents_, &QTreeWidget::itemClicked, this,
            [open](QTreeWidgetItem* item) { open(item->data(0, Qt::UserRole).toString()); });
    connect(index_, &QListWidget::itemClicked, this,
            [open](QListWidgetItem* item) { open(item->data(Qt::UserRole).toString()); });
    connect(results_, &QListWidget::itemClicked, this,
            [open](QListWidgetItem* item) { open(item->data(Qt::UserRole).toString()); });
    connect(searchBox_, &QLineEdit::textChanged, this, &HelpWindow::search);

    auto* finder = new QWidget(this);
    auto* finderLayout = new QVBoxLayout(finder);
    finderLayout->setContentsMargins(0, 0, 0, 0);
    finderLayout->addWidget(searchBox_);
    finderLayout->addWidget(results_, 1);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("helptabs"));
    tabs->addTab(contents_, QStringLiteral("Contents"));
    tabs->addTab(index_, QStringLiteral("Index"));
    tabs->addTab(finder, QStringLiteral("Search"));

    auto* back = new QPushButton(QStringLiteral("&Back"), this);
    back->setObjectName(QStringLiteral("btnback"));
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    // Back is enabled only while the browser has history to go back to.
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    back->setEnabled(false);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("btnclose"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(tabs);
    split->addWidget(browser_);
    split->setStretchFactor(1, 1);
    split->setSizes({240, 620});
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);
    resize(880, 600);
}

// The parents stack tracks the nesting: an Open pushes the last entry read, so the following
// entries become its children. An Open before any entry pushes null, and its entries go at the top
// level. A surplus Close is ignored.
void HelpWindow::readContents() {
    std::vector<QTreeWidgetItem*> parents;
    QTreeWidgetItem* last = nullptr;
    for (const SitemapToken& t :
         readSitemap(QDir(folder_).filePath(QStringLiteral("helpvarn.hhc")))) {
        if (t.kind == SitemapToken::Open) {
            parents.push_back(last);
        } else if (t.kind == SitemapToken::Close) {
            if (!parents.empty()) parents.pop_back();
        } else {
            QTreeWidgetItem* parent = parents.empty() ? nullptr : parents.back();
            last = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(contents_);
            last->setText(0, t.name);
            last->setData(0, Qt::UserRole, t.local);
        }
    }
    contents_->expandAll();
}

void HelpWindow::readIndex() {
    for (const SitemapToken& t :
         readSitemap(QDir(folder_).filePath(QStringLiteral("helpvarn.hhk")))) {
        if (t.kind != SitemapToken::Entry) continue;
        auto* item = new QListWidgetItem(t.name, index_);
        item->setData(Qt::UserRole, t.local);
    }
}

// The cache is filled once, on the first search, and never reread afterwards. Pages named by the
// contents come first, with anchors stripped and each file taken once, then any other .htm file in
// name order. A page that cannot be opened is skipped. A page matches only if every
// whitespace-separated word appears, ignoring case and possibly inside longer words, in its text
// or title. For example, "ring soil" matches a page holding "Rings" and "soils". Blank input finds
// nothing.
QStringList HelpWindow::pagesHolding(const QString& words) {
    if (pageTexts_.empty()) {
        // In the order of the contents, then any page the contents do not name.
        QStringList files;
        for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
            const QString file =
                (*it)->data(0, Qt::UserRole).toString().section(QLatin1Char('#'), 0, 0);
            if (!files.contains(file)) files << file;
        }
        for (const QString& file :
             QDir(folder_).entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name))
            if (!files.contains(file)) files << file;
        for (const QString& file : files) {
            QFile page(QDir(folder_).filePath(file));
            if (!page.open(QIODevice::ReadOnly)) continue;
            QTextDocument document;
            document.setHtml(QString::fromLatin1(page.readAll()));
            pageTexts_.push_back({file, document.metaInformation(QTextDocument::DocumentTitle),
                                  document.toPlainText()});
        }
    }
    const QStringList wanted =
        words.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QStringList found;
    if (wanted.isEmpty()) return found;
    for (const PageText& p : pageTexts_) {
        bool all = true;
        for (const QString& w : wanted)
            all = all && (p.text.contains(w, Qt::CaseInsensitive) ||
                          p.title.contains(w, Qt::CaseInsensitive));
        if (all) found << p.file;
    }
    return found;
}

// Each result shows its page's cached title, or the file name where the page has no title.
void HelpWindow::search(const QString& words) {
    results_->clear();
    for (const QString& file : pagesHolding(words)) {
        QString title = file;
        for (const PageText& p : pageTexts_)
            if (p.file == file && !p.title.isEmpty()) title = p.title;
        auto* item = new QListWidgetItem(title, results_);
        item->setData(Qt::UserRole, file);
    }
}

// The anchor is split off to find the file, and false comes back, with nothing shown, when that
// file does not exist. The contents item selected is the first whose stored page equals the bare
// file name, so entries stored with an anchor are not selected.
bool HelpWindow::showPage(const QString& page) {
    const QString name = page.section(QLatin1Char('#'), 0, 0);
    const QString file = QDir(folder_).filePath(name);
    if (!QFileInfo(file).isFile()) return false;
    browser_->setSearchPaths({folder_});
    QUrl url = QUrl::fromLocalFile(file);
    if (page.contains(QLatin1Char('#'))) url.setFragment(page.section(QLatin1Char('#'), 1));
    browser_->setSource(url);
    for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() != name) continue;
        contents_->setCurrentItem(*it);
        break;
    }
    // Centred over the parent's window only when it is about to appear; a window already on show
    // keeps its place.
    if (parentWidget() && !isVisible()) {
        const QRect over = parentWidget()->window()->frameGeometry();
        move(over.center() - rect().center());
    }
    show();
    raise();
    activateWindow();
    return true;
}

// The QPointer turns null when the window is destroyed, so a deleted window is made again on the
// next call.
void showHelpPages(const QString& programFolder, const QString& page, QWidget* over) {
    static QPointer<HelpWindow> window;
    // Over the window that asked, which may be a modal dialog that would block it otherwise.
    QWidget* top = over ? over->window() : nullptr;
    // Pressing F1 in help itself would make help its own parent, so the help window's existing
    // parent is kept instead.
    if (top && top == window) top = window->parentWidget();  // F1 in the help itself
    const QString folder = helpPagesFolder(programFolder);
    // A window reading another folder is deleted and rebuilt, since its contents, index and search
    // cache belong to that folder.
    if (!window || window->pagesFolder() != folder) {
        delete window;
        window = new HelpWindow(folder, top);
    } else if (window->parentWidget() != top) {
        // Passing the current flags keeps it a separate window, because setParent would otherwise
        // reset them.
        window->setParent(top, window->windowFlags());
    }
    if (!window->showPage(page))
        showInformation(over, QStringLiteral("The help pages could not be found. They belong in "
                                             "%1; you may have to re-install Varnholt.")
                                  .arg(QDir::toNativeSeparators(folder))
                                  .toStdString());
}

void openCompiledHelp(const QString& file, const QString& programFolder, const QString& page,
                      QWidget* over) {
    // The desktop's handler is used only when one is registered for the file's MIME type and it
    // opens the file; otherwise the same page opens in the built-in window.
    const QString mime = QMimeDatabase().mimeTypeForFile(file).name();
    if (desktopHasApplicationFor(mime) && QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        return;
    showHelpPages(programFolder, page, over);
}

}  // namespace varnholt
