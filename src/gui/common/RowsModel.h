#pragma once
// The model of a list that shows data rows: rows of one kind, each shown by a text. New rows
// replace the old ones in one reset (no per-row widgets), which leaves the view without a
// current row; the page then picks one.

#include <QAbstractListModel>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QAbstractItemView;

namespace kestrova::gui {

template <class Row>
class RowsModel : public QAbstractListModel {
public:
    using Text = std::function<QString(const Row&)>;

    explicit RowsModel(Text text, QObject* parent = nullptr) : QAbstractListModel(parent), text_(std::move(text)) {}

    void setRows(std::vector<Row> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    const std::vector<Row>& rows() const { return rows_; }
    // The row at `row`, or null.
    const Row* at(int row) const {
        return row >= 0 && row < static_cast<int>(rows_.size()) ? &rows_[static_cast<std::size_t>(row)] : nullptr;
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        const Row* r = index.isValid() && !index.parent().isValid() ? at(index.row()) : nullptr;
        if (!r || role != Qt::DisplayRole) return {};
        return text_(*r);
    }

private:
    Text text_;
    std::vector<Row> rows_;
};

// The current row of a list view, -1 for none; and setting it (selected, as a click does).
int currentRow(const QAbstractItemView* view);
void setCurrentRow(QAbstractItemView* view, int row);
// Calls `changed` with the new current row (-1 for none) whenever it changes. Connect after
// the view has its model: the connection is to the model's selection.
void onCurrentRowChanged(QAbstractItemView* view, QObject* context, std::function<void(int)> changed);

} // namespace kestrova::gui
