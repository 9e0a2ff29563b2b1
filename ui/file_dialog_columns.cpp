#include "file_dialog_columns.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

namespace varnholt {

namespace {

// The dialog's own widths fit "128.88 GB" and "mp3Folder": a size in bytes and a type named
// in words were cut.
void widenColumns(QTreeView& view) {
    QHeaderView& header = *view.header();
    const QAbstractItemView& items = view;  // the tree's own measure, reached through its base
    for (int column = 1; column < header.count(); ++column)
        header.resizeSection(column,
                             std::max({header.sectionSize(column), header.sectionSizeHint(column),
                                       items.sizeHintForColumn(column)}));
}

int columnsWidth(const QTreeView& view) {
    const QHeaderView& header = *view.header();
    int width = 2 * view.frameWidth() + 24;  // the scroll bar's room, more or less
    for (int column = 0; column < header.count(); ++column)
        if (!header.isSectionHidden(column)) width += header.sectionSize(column);
    return width;
}

}  // namespace

void fitFileColumns(QFileDialog& dialog) {
    // Once the dialog is on screen: its widgets are made, and the side bar has its width.
    QTimer::singleShot(0, &dialog, [&dialog] {
        auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* model = dialog.findChild<QFileSystemModel*>();
        if (!view || !model) return;
        const auto fit = [&dialog, view] {
            widenColumns(*view);
            const int sideBar = dialog.width() - view->width();
            int wanted = sideBar + columnsWidth(*view);
            if (const QScreen* screen = dialog.screen())
                wanted = std::min(wanted, screen->availableGeometry().width() * 9 / 10);
            if (dialog.width() < wanted) dialog.resize(wanted, dialog.height());
        };
        QObject::connect(model, &QFileSystemModel::directoryLoaded, view, fit);
        fit();
    });
}

}  // namespace varnholt
