#include "gui/nutrition/FoodListExport.h"

#include "gui/common/MessageBox.h"
#include "gui/common/ExportPanel.h"
#include "history/Exports.h"
#include "session/LoggedInUser.h"

#include <QApplication>

namespace kestrova::gui {

bool exportCustomizedFoodList(QWidget* screen, session::LoggedInUser* user) {
    if (!user || !screen) return false;
    // One progress panel per screen, made on first use.
    auto* panel = screen->findChild<ExportPanel*>("PanelExport", Qt::FindDirectChildrenOnly);
    if (!panel) panel = new ExportPanel(screen);
    BoxMessages messages(screen);
    auto& records = user->history();
    const history::ExportTarget target = records.exportTarget();
    // The screen keeps handling events during the wait, but nothing on it may start another
    // export meanwhile; the panel itself stays as it looks.
    QList<QWidget*> disabled;
    for (QWidget* w : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != panel && w->isEnabled()) {
            w->setEnabled(false);
            disabled << w;
        }
    const bool written = history::runExport(
        history::ExportKind::CustomFoodList, target,
        [&] {
            QApplication::processEvents();  // the question box disappears first
            return records.customFoodListExport();
        },
        messages, panel);
    for (QWidget* w : disabled) w->setEnabled(true);
    return written;
}

} // namespace kestrova::gui
