/*
 * Reads, sets and follows a list view's current row as a plain row number, -1 for none. All three
 * go through the view's selection model, so they act on the model the view holds at the time of
 * the call.
 */
#include "gui/common/RowsModel.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace kestrova::gui {

int currentRow(const QAbstractItemView* view) {
    const QModelIndex current = view->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void setCurrentRow(QAbstractItemView* view, int row) {
    QAbstractItemModel* model = view->model();
    // A negative row, a row past the last one, or a view without a model gives an invalid index,
    // which leaves no row current: setCurrentRow(view, -1) clears it.
    const QModelIndex index = model && row >= 0 && row < model->rowCount() ? model->index(row, 0) : QModelIndex();
    // As a list widget does: a single-selection list selects its current row.
    const auto command = view->selectionMode() == QAbstractItemView::SingleSelection
                             ? QItemSelectionModel::ClearAndSelect
                             : QItemSelectionModel::NoUpdate;
    view->selectionModel()->setCurrentIndex(index, command);
}

void onCurrentRowChanged(QAbstractItemView* view, QObject* context, std::function<void(int)> changed) {
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, context,
                     [changed = std::move(changed)](const QModelIndex& current) {
                         // The lambda owns the moved callback, and the connection ends when
                         // `context` is destroyed.
                         changed(current.isValid() ? current.row() : -1);
                     });
}

} // namespace kestrova::gui
