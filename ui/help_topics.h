#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace varnholt {

// Which help page belongs to which window: the one table F1 and the dialogs' Help buttons read.
struct HelpTopic {
    const char* window;  // objectName of the top-level window
    const char* tabs;  // objectName of its QTabWidget whose pages have pages of their own, or null
    int tab;           // the tab's index, -1 for the window as a whole
    const char* page;  // file in the help folder, with an anchor where a page holds several
};

const std::vector<HelpTopic>& helpTopics();

// The page for the window `widget` lies in, at its current tab; the contents page for a window
// the table does not name.
QString helpPageFor(const QWidget* widget);

}  // namespace varnholt
