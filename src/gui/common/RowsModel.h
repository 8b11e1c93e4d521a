#pragma once
// The model of a list that shows data rows: rows of one kind, each shown by a text. New rows
// replace the old ones in one reset (no per-row widgets), which leaves the view without a
// current row; the page then picks one.

#include "base/Text.h"

#include <QAbstractListModel>
#include <QString>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QAbstractItemView;

namespace kestrova::gui {

template <class Row>
class RowsModel : public QAbstractListModel {
public:
    using Text = std::function<QString(const Row&)>;

    explicit RowsModel(Text text, QObject* parent = nullptr) : QAbstractListModel(parent), text_(std::move(text)) {}
    // With a tooltip of its own for each row.
    RowsModel(Text text, Text tooltip, QObject* parent)
        : QAbstractListModel(parent), text_(std::move(text)), tooltip_(std::move(tooltip)) {}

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
        if (!r) return {};
        if (role == Qt::DisplayRole) return text_(*r);
        if (role == Qt::ToolTipRole && tooltip_) return tooltip_(*r);
        return {};
    }

private:
    Text text_;
    Text tooltip_;
    std::vector<Row> rows_;
};

// The model of rows shown by a text a file may hold at any length (a description, an activity):
// the list shows the start of it, the tooltip more of it (base::startOfText).
template <class Row, class Field>
RowsModel<Row>* longTextRows(Field field, QObject* parent) {
    const auto start = [](const std::string& text, std::size_t characters) {
        return QString::fromStdString(base::startOfText(text, characters));
    };
    return new RowsModel<Row>([=](const Row& r) { return start(field(r), base::kListTextCharacters); },
                              [=](const Row& r) { return start(field(r), base::kTooltipTextCharacters); }, parent);
}

// The current row of a list view, -1 for none; and setting it (selected, as a click does).
int currentRow(const QAbstractItemView* view);
void setCurrentRow(QAbstractItemView* view, int row);
// Calls `changed` with the new current row (-1 for none) whenever it changes. Connect after
// the view has its model: the connection is to the model's selection.
void onCurrentRowChanged(QAbstractItemView* view, QObject* context, std::function<void(int)> changed);

} // namespace kestrova::gui
