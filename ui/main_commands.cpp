/*
 * Builds the main window's menu bar, pop-up menu and tool bar, each entry a QAction made through
 * make(), which records it under its object name so that action() can find it again for wiring.
 * Each action's triggered signal is tied to one of the class's signals, so one command emits the
 * same signal from every place it appears. The exceptions are New, whose argument tells the menu
 * from the tool bar, and Design Options, which asks for a modal dialog only from the pop-up.
 * Tool-bar buttons are watched by the event filter, which turns pointer entry and exit into tip
 * and tipLeft carrying the button's hint.
 */
#include "main_commands.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "svg_pixmap.h"

namespace varnholt {

// The window is the QObject parent, so this object, and with it every action make() parents to it,
// is deleted with the window.
MainCommands::MainCommands(QMainWindow* window) : QObject(window) {
    buildMenus(window);
    buildPopup(window);
    buildToolBar(window);
}

// Every action is recorded under its object name. A second action made with a name already used
// would replace the first in the map, so action() would return only the newer one; all names used
// below differ.
QAction* MainCommands::make(const QString& name, const QString& text) {
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    actions_[name] = a;
    return a;
}

// Returns nullptr for a name never made. Every lookup in the builders below comes after the make()
// for that name.
QAction* MainCommands::action(const QString& objectName) const {
    const auto it = actions_.find(objectName);
    return it == actions_.end() ? nullptr : it->second;
}

void MainCommands::buildMenus(QMainWindow* window) {
    QMenuBar* bar = window->menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    file->addAction(make("New1", "&New"));
    file->addAction(make("Open1", "&Open"));
    file->addAction(make("Save1", "&Save"));
    file->addAction(make("SaveAs1", "Save &As"));
    file->addAction(make("Print1", "&Print"));
    file->addAction(make("PrintPreview1", "Print Pre&view"));
    file->addAction(make("SaveAsPdf1", "Save as P&DF..."));
    file->addSeparator();
    // The shortcuts are set here, after the whole File menu is made, because action() can find
    // only names already recorded.
    file->addAction(make("Exit1", "E&xit"));
    // The desktop's usual keys, and F12 for Save As as the program always had it.
    action("New1")->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    action("Open1")->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    action("Save1")->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    action("SaveAs1")->setShortcuts(
        {QKeySequence(QStringLiteral("F12")), QKeySequence(QStringLiteral("Ctrl+Shift+S"))});
    action("Print1")->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    action("Exit1")->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));

    // The menu's object name stays "Tools1" although its caption reads View.
    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("Tools1"));
    view->addAction(make("MaintenanceSchedule1", "&Maintenance Schedule"));
    view->addSeparator();
    view->addAction(make("VolumetricRunoffCoefficeint1", "&Volumetric Runoff Coefficient"));
    view->addAction(make("pdmsoiltable", "Soil Infiltration Rate &Table"));
    view->addAction(make("pdmcalcsoilinf", "&Calculate Soil Infiltration Rate"));
    view->addAction(make("pdmdesigncheck", "&Design Check"));
    view->addAction(make("pdm560", "View M5-60 Ma&p"));
    view->addAction(make("ViewSoakawayDrawings1", "View Soakaway Dra&wings"));
    view->addSeparator();
    view->addAction(make("pdmoptions", "Design &Options"));
    view->addAction(make("RefreshView1", "&Refresh View"));
    view->addAction(make("FitView1", "&Fit View"));

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    help->addAction(make("ReportaBug1", "Report a &Bug!"));
    help->addAction(make("Contents1", "&Contents"));
    help->addAction(make("About1", "&About"));
    connect(action("Contents1"), &QAction::triggered, this, &MainCommands::contents);

    // The menu's New passes false and the tool bar's passes true, so the receiver can tell the two
    // apart. Save passes true from both places, asking for a report in the status bar.
    connect(action("New1"), &QAction::triggered, this, [this] { emit newProject(false); });
    connect(action("Open1"), &QAction::triggered, this, &MainCommands::openProject);
    connect(action("Save1"), &QAction::triggered, this, [this] { emit saveProject(true); });
    connect(action("SaveAs1"), &QAction::triggered, this, &MainCommands::saveProjectAs);
    connect(action("Print1"), &QAction::triggered, this, &MainCommands::print);
    connect(action("PrintPreview1"), &QAction::triggered, this, &MainCommands::printPreview);
    connect(action("SaveAsPdf1"), &QAction::triggered, this, &MainCommands::saveAsPdf);
    connect(action("Exit1"), &QAction::triggered, this, &MainCommands::exitProgram);
    connect(action("MaintenanceSchedule1"), &QAction::triggered, this,
            &MainCommands::maintenanceSchedule);
    connect(action("VolumetricRunoffCoefficeint1"), &QAction::triggered, this,
            &MainCommands::runoffCoefficient);
    connect(action("pdmsoiltable"), &QAction::triggered, this, &MainCommands::soilTable);
    connect(action("pdmcalcsoilinf"), &QAction::triggered, this, &MainCommands::infiltrationTest);
    connect(action("pdmdesigncheck"), &QAction::triggered, this, &MainCommands::designCheck);
    connect(action("pdm560"), &QAction::triggered, this, &MainCommands::m560Page);
    connect(action("ViewSoakawayDrawings1"), &QAction::triggered, this, &MainCommands::drawings);
    // The View menu and the tool bar ask for design options that are not modal; only the pop-up's
    // entry passes true.
    connect(action("pdmoptions"), &QAction::triggered, this, [this] { emit designOptions(false); });
    connect(action("RefreshView1"), &QAction::triggered, this, &MainCommands::refreshView);
    connect(action("FitView1"), &QAction::triggered, this, &MainCommands::fitView);
    connect(action("ReportaBug1"), &QAction::triggered, this, &MainCommands::reportBug);

    connect(action("About1"), &QAction::triggered, this, &MainCommands::about);
}

// The window owns the menu; popupMenu() hands it out to be shown. Its entries carry a "1" or "2"
// suffix so that they do not replace the View and File menu actions in the map.
void MainCommands::buildPopup(QMainWindow* window) {
    popup_ = new QMenu(window);
    popup_->setObjectName(QStringLiteral("PopupMenu1"));
    popup_->addAction(make("DesignOptions1", "Design &Options"));
    popup_->addAction(make("ViewM560Map1", "View M5-60 Ma&p"));
    popup_->addAction(make("DesignCheck1", "&Design Check"));
    popup_->addAction(make("ViewSoakawayDrawings2", "View Soakaway Dra&wings"));
    popup_->addAction(make("PrintPreview2", "Print Pre&view"));
    popup_->addAction(make("RefreshView2", "&Refresh View"));
    popup_->addAction(make("FitView2", "&Fit View"));
    connect(action("DesignOptions1"), &QAction::triggered, this,
            [this] { emit designOptions(true); });
    // Here the pop-up emits m560Window, whereas the View menu and the tool bar emit m560Page for
    // the same caption.
    connect(action("ViewM560Map1"), &QAction::triggered, this, &MainCommands::m560Window);
    connect(action("DesignCheck1"), &QAction::triggered, this, &MainCommands::designCheck);
    connect(action("ViewSoakawayDrawings2"), &QAction::triggered, this, &MainCommands::drawings);
    connect(action("PrintPreview2"), &QAction::triggered, this, &MainCommands::printPreview);
    connect(action("RefreshView2"), &QAction::triggered, this, &MainCommands::refreshView);
    connect(action("FitView2"), &QAction::triggered, this, &MainCommands::fitView);
}

// The bar can be neither moved nor floated. Each icon is 40 by 40 inside a 47 by 47 button, and
// the bar is held at 55 pixels high.
void MainCommands::buildToolBar(QMainWindow* window) {
    toolBar_ = window->addToolBar(QStringLiteral("Tool bar"));
    toolBar_->setObjectName(QStringLiteral("ToolBar2"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setIconSize(QSize(40, 40));
    toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolBar_->setFixedHeight(55);

    // A row of the tool bar's table; a row whose fields are all null stands for a separator.
    struct Button {
        const char* name;
        const char* icon;
        const char* hint;
    };
    // The rows appear on the bar in this order, with a single separator after Save.
    const Button buttons[] = {
        {"tbfilenew", "new", "Create New Soakaway project."},
        {"tbfileopen", "open", "Open Soakaway project."},
        {"tbfilesave", "save", "Save Soakaway project."},
        {nullptr, nullptr, nullptr},
        {"tbprint1", "print", "Print data sheet of current project."},
        {"tbprintpreview1", "printpreview", "Print preview data sheet of current project."},
        {"tboptions1", "options", "View design options."},
        {"tbdrawing2", "drawings", "View standard drawings of typical soakaways."},
        {"tbmap1", "map", "View Online Rainfall map."},
        {"tbhome1", "home",
         "Go to Corvane Systems home page to view up to date information on soakaway designs."},
        {"tbpdf", "schedule", "View Soakaway maintenance schedule."},
        {"tbhelp1", "help", "View Online Help files."},
        {"tbexit1", "exit", "Exit Varnholt."},
    };
    for (const Button& b : buttons) {
        if (!b.name) {
            toolBar_->addSeparator();
            continue;
        }
        const QString name = QString::fromLatin1(b.name);
        // The action is named after the button plus "_action", for example "tbfilenew_action",
        // which keeps it apart from the menu actions and lets on() below find it. Its text is
        // empty because the bar shows only icons.
        QAction* a = make(name + QStringLiteral("_action"), QString());
        // The icon comes from the resource path built from the row's icon field; for "new" that is
        // ":/icons/toolbar/new.svg".
        a->setIcon(svgIcon(QStringLiteral(":/icons/toolbar/%1.svg").arg(QLatin1String(b.icon)),
                           QSize(40, 40)));
        a->setToolTip(QString::fromLatin1(b.hint));
        toolBar_->addAction(a);
        // The tool button Qt made for the action takes the row's name, such as "tbfilenew". The
        // filter is installed on this button rather than on the action, so its entry and exit
        // events reach eventFilter, and tips_ is keyed by the button for the same reason.
        QWidget* button = toolBar_->widgetForAction(a);
        button->setObjectName(name);
        button->setFixedSize(47, 47);
        button->installEventFilter(this);
        tips_[button] = QString::fromLatin1(b.hint);
    }

    // Finds a tool-bar action by its button name with "_action" appended and ties its triggered
    // signal to the given callable.
    auto on = [this](const char* name, auto&& fn) {
        connect(action(QString::fromLatin1(name) + QStringLiteral("_action")), &QAction::triggered,
                this, fn);
    };
    on("tbfilenew", [this] { emit newProject(true); });
    on("tbfileopen", [this] { emit openProject(); });
    on("tbfilesave", [this] { emit saveProject(true); });
    on("tbprint1", [this] { emit print(); });
    on("tbprintpreview1", [this] { emit printPreview(); });
    on("tboptions1", [this] { emit designOptions(false); });
    on("tbdrawing2", [this] { emit drawings(); });
    on("tbmap1", [this] { emit m560Page(); });
    on("tbhome1", [this] { emit homePage(); });
    on("tbpdf", [this] { emit maintenanceSchedule(); });
    on("tbhelp1", [this] { emit help(); });
    on("tbexit1", [this] { emit exitProgram(); });
}

// Only widgets recorded in tips_, that is the tool buttons, raise tip or tipLeft. Every event,
// those included, still goes on to the base filter, so no event is consumed here.
bool MainCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        const auto it = tips_.find(watched);
        if (it != tips_.end()) {
            if (event->type() == QEvent::Enter)
                emit tip(it->second);
            else
                emit tipLeft(it->second);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace varnholt
