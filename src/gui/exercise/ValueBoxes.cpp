#include "gui/exercise/ValueBoxes.h"

#include "gui/common/MessageBox.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace kestrova::gui {

ValueBoxes::ValueBoxes(QWidget* screen) : QObject(screen), screen_(screen) {}

void ValueBoxes::add(QLineEdit* box, Apply apply, Text text) {
    entries_.insert(box, Entry{std::move(apply), std::move(text)});
    boxes_.push_back(box);
    shown_.insert(box, box->text());
    box->installEventFilter(this);
    connect(box, &QLineEdit::editingFinished, this, [this, box] {
        if (box->text() != shown_.value(box)) check(box);
    });
}

void ValueBoxes::show(QLineEdit* box) {
    const QString t = entries_.value(box).text();
    box->setText(t);
    shown_[box] = t;
}

void ValueBoxes::showAll() {
    for (QLineEdit* b : boxes_) show(b);
}

void ValueBoxes::clearAll() {
    for (QLineEdit* b : boxes_) {
        b->clear();
        shown_[b] = QString();
    }
}

bool ValueBoxes::check(QLineEdit* box) {
    auto it = entries_.find(box);
    if (it == entries_.end() || checking_) return true;
    if (box->text() == shown_.value(box) && !box->text().trimmed().isEmpty()) return true;
    checking_ = true;
    const auto warning = it->apply(box->text().toStdString());
    if (warning) {
        MessageBox::warning(screen_, QString::fromStdString(*warning));
        box->clear();
        shown_[box] = QString();
        box->setFocus(Qt::OtherFocusReason);
        checking_ = false;
        return false;
    }
    show(box);
    checking_ = false;
    return true;
}

bool ValueBoxes::checkAll() {
    for (QLineEdit* b : boxes_) {
        if (!b->isVisibleTo(screen_) || !b->isEnabled()) continue;
        if (!check(b)) return false;
    }
    return true;
}

void ValueBoxes::setEnterOrder(std::vector<QWidget*> order) {
    for (QWidget* w : order)
        if (!entries_.contains(qobject_cast<QLineEdit*>(w))) w->installEventFilter(this);
    order_ = std::move(order);
}

void ValueBoxes::focusAfter(QWidget* w) {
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
    auto* w = qobject_cast<QWidget*>(watched);
    auto* box = qobject_cast<QLineEdit*>(watched);
    const bool valueBox = box && entries_.contains(box);
    if (valueBox && event->type() == QEvent::FocusOut) {
        // Leaving the window or opening a popup is not leaving the box.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && box->isVisible()) check(box);
    } else if (w && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (valueBox && !check(box)) return true;
            if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                if (std::find(order_.begin(), order_.end(), w) != order_.end()) button->click();
                return true;
            }
            if (std::find(order_.begin(), order_.end(), w) != order_.end()) {
                focusAfter(w);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kestrova::gui
