/*
 * Lays out radio buttons column by column in a QButtonGroup whose ids equal their item index, so
 * checkedId is the item index (-1 when none). itemChosen is emitted only for a button turned on
 * while loading_ is false; setItemIndex sets loading_ around its change so that a choice set in
 * code stays silent.
 */
#include "gui/common/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace kestrova::gui {

RadioGroup::RadioGroup(const QString& objectName, const QString& title, const QStringList& items, QWidget* parent,
                       int columns)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
    setObjectName(objectName);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 4);
    grid->setVerticalSpacing(2);
    // Rounds up, e.g. 5 items in 2 columns give 3 rows: item 4 lands in row 1, column 1. columns
    // must be at least 1; with no items rows is 0 and the loop never runs.
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setObjectName(objectName + "Item" + QString::number(i));
        group_->addButton(b, i);
        buttons_.push_back(b);
        grid->addWidget(b, i % rows, i / rows);
    }
    // Toggling (by a click or by setChecked) counts as a choice, except while the screen loads.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // A toggle also fires for the button turned off; only the one turned on counts.
        if (on && !loading_) emit itemChosen(id);
    });
}

int RadioGroup::itemIndex() const { return group_->checkedId(); }

void RadioGroup::setItemIndex(int index) {
    loading_ = true;
    setIndexQuietly(index);
    loading_ = false;
}

void RadioGroup::setIndexQuietly(int index) {
    // An exclusive group keeps its checked button from being unchecked, so exclusivity is turned
    // off while all buttons are cleared, then restored.
    if (index < 0 || index >= count()) {
        group_->setExclusive(false);
        for (auto* b : buttons_) b->setChecked(false);
        group_->setExclusive(true);
        return;
    }
    buttons_[static_cast<std::size_t>(index)]->setChecked(true);
}

} // namespace kestrova::gui
