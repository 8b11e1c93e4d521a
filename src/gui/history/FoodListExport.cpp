#include "gui/history/FoodListExport.h"

#include "gui/common/MessageBox.h"
#include "gui/history/ExportPanel.h"
#include "history/Exports.h"
#include "session/AppState.h"

#include <QApplication>

namespace kestrova::gui {

bool exportCustomizedFoodList(QWidget* screen, session::AppState& state) {
    if (!state.user || !screen) return false;
    // One progress panel per screen, made on first use.
    auto* panel = screen->findChild<ExportPanel*>("PanelExport", Qt::FindDirectChildrenOnly);
    if (!panel) panel = new ExportPanel(screen);
    BoxMessages messages(screen);
    const history::ExportTarget target{state.userFileLocation, state.user->name()};
    auto& db = state.user->db();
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
            return history::customFoodListExport(db);
        },
        messages, panel);
    for (QWidget* w : disabled) w->setEnabled(true);
    return written;
}

} // namespace kestrova::gui
