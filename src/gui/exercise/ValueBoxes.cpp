/*
 * Wires numeric line edits to an EntryBoxes helper and moves the focus on Enter through an ordered
 * list of controls. add stores each box's text function in texts_ and its place in boxes_. It then
 * gives EntryBoxes a reader that turns the Apply warning into an EntryOutcome and a refresher that
 * shows the box's current text again. Enter inside a box reaches focusAfter through the onEnter
 * hook. Enter on any other control of the order is caught by eventFilter, which setEnterOrder
 * installs only on widgets that are not added boxes.
 */
#include "gui/exercise/ValueBoxes.h"

#include "gui/common/EntryBoxes.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace kestrova::gui {

ValueBoxes::ValueBoxes(QWidget* screen) : QObject(screen), screen_(screen), entries_(new EntryBoxes(screen, this)) {
    // A box of another exercise type is hidden, not left.
    entries_->skipHidden = true;
    entries_->onEnter = [this](QLineEdit* box) { focusAfter(box); };
}

// Add every box before setEnterOrder is called, because a box missing from texts_ at that point
// also gets the event filter.
void ValueBoxes::add(QLineEdit* box, Apply apply, Text text) {
    texts_.insert(box, std::move(text));
    boxes_.push_back(box);
    entries_->add(
        box,
        [apply = std::move(apply)](std::string_view typed) {
            const auto warning = apply(std::string(typed));
            // No warning means the entry is accepted; a warning refuses it, with the warning as
            // its message.
            return warning ? users::EntryOutcome{false, *warning} : users::EntryOutcome{true, {}};
        },
        [this, box] { entries_->show(box, texts_.value(box)()); });
}

void ValueBoxes::showAll() {
    for (QLineEdit* b : boxes_) entries_->show(b, texts_.value(b)());
}

void ValueBoxes::clearAll() {
    for (QLineEdit* b : boxes_) entries_->show(b, QString());
}

bool ValueBoxes::checkAll() { return entries_->checkAll(); }

void ValueBoxes::setEnterOrder(std::vector<QWidget*> order) {
    for (QWidget* w : order)
        if (!texts_.contains(qobject_cast<QLineEdit*>(w))) w->installEventFilter(this);
    order_ = std::move(order);
}

void ValueBoxes::focusAfter(QWidget* w) {
    // A widget outside the order, or one with no visible and enabled control after it, leaves the
    // focus where it is.
    auto it = std::find(order_.begin(), order_.end(), w);
    if (it == order_.end()) return;
    for (++it; it != order_.end(); ++it) {
        if ((*it)->isVisibleTo(screen_) && (*it)->isEnabled()) {
            (*it)->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool ValueBoxes::eventFilter(QObject* watched, QEvent* event) {
    // Enter on the other controls of the order; the boxes' own keys are the entry boxes'.
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                button->click();
                return true;
            }
            focusAfter(w);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kestrova::gui
