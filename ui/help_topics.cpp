/*
 * Maps a window's object name, and for some windows the current tab of a named tab widget, to a
 * page in the help folder. The table is built once and read in order, and helpPageFor returns the
 * first row that fits.
 */
#include "help_topics.h"

#include <QTabWidget>
#include <QWidget>

namespace varnholt {

const std::vector<HelpTopic>& helpTopics() {
    // Built on the first call and kept for the life of the program.
    static const std::vector<HelpTopic> topics = {
        {"Tfrmmain", nullptr, -1, "main_window.htm"},
        {"Tfrmoptions", "optionpages", 0, "options.htm#trench"},
        {"Tfrmoptions", "optionpages", 1, "options.htm#ring"},
        {"Tfrmoptions", "optionpages", 2, "options.htm#filter"},
        {"Tfrmoptions", "optionpages", 3, "options.htm#halfempty"},
        {"TfrmVRC", nullptr, -1, "runoff_coefficient.htm"},
        {"Tfrmz1z2", nullptr, -1, "rainfall_dialog.htm"},
        {"Tfrmsinfcalc", nullptr, -1, "trial_pit_calculator.htm"},
        {"trialpittests", nullptr, -1, "trial_pit_tests.htm"},
        {"Tfrmsoiltable", nullptr, -1, "soil_table.htm"},
        {"Tfrmmap", nullptr, -1, "m560_map.htm"},
        {"designcheck", "checkpages", 0, "check_storm.htm"},
        {"designcheck", "checkpages", 1, "check_events.htm"},
        {"designcheck", "checkpages", 2, "check_site.htm"},
        {"designcheck", "checkpages", 3, "check_routing.htm"},
        {"reportPreview", nullptr, -1, "data_sheet.htm"},
        {"Tfrmdrawmenu", nullptr, -1, "drawings.htm"},
        {"Tfrmdrawring", nullptr, -1, "drawings.htm"},
        {"Tfrmdrawtrench", nullptr, -1, "drawings.htm"},
        {"Tfrmdrawtrenchsilt", nullptr, -1, "drawings.htm"},
        {"Tfrmabout", nullptr, -1, "about.htm"},
        {"Tfrmreportbug", nullptr, -1, "about.htm#bug"},
        {"Tfrmhelp", nullptr, -1, "help_window.htm"},
    };
    return topics;
}

// For a window with tabs, each of its rows is tried in turn until one's index equals the current
// tab. For example, the options window showing tab 2 gets options.htm#filter. A missing tab
// widget, or a tab with no row, falls through to the contents page.
QString helpPageFor(const QWidget* widget) {
    // A null widget, or one with no window, also gets the contents page.
    const QWidget* window = widget ? widget->window() : nullptr;
    if (!window) return QStringLiteral("index.htm");
    const QString name = window->objectName();
    for (const HelpTopic& t : helpTopics()) {
        if (name != QLatin1String(t.window)) continue;
        if (!t.tabs) return QString::fromLatin1(t.page);
        const auto* tabs = window->findChild<const QTabWidget*>(QLatin1String(t.tabs));
        if (tabs && tabs->currentIndex() == t.tab) return QString::fromLatin1(t.page);
    }
    return QStringLiteral("index.htm");
}

}  // namespace varnholt
