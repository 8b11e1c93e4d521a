/*
 * Checks numeric line edits registered with add. The event filter reads a box on focus loss and on
 * Enter, editingFinished reads it when it changed, and checkAll reads all boxes in registration
 * order. shown_ holds the text last shown in each box, so a box is read again only when its text
 * differs or is empty.
 */
#include "gui/common/EntryBoxes.h"

#include "gui/common/CoreText.h"
#include "gui/common/MessageBox.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace kestrova::gui {

// Without a parent, the screen owns the object.
EntryBoxes::EntryBoxes(QWidget* screen, QObject* parent) : QObject(parent ? parent : screen), screen_(screen) {}

void EntryBoxes::add(QLineEdit* edit, Apply apply, After after, OnError onError) {
    entries_.insert(edit, Entry{std::move(apply), std::move(after), onError});
    order_.push_back(edit);
    shown_.insert(edit, edit->text());
    edit->installEventFilter(this);
    // Finishing an edit reads what was typed; a box emptied by a refusal stays empty.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
        if (changed(edit)) check(edit);
    });
}

void EntryBoxes::show(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    shown_[edit] = text;
}

void EntryBoxes::refresh(QLineEdit* edit, const QString& text) {
    if (edit == current_ || !changed(edit)) show(edit, text);
}

bool EntryBoxes::changed(QLineEdit* edit) const { return edit->text() != shown_.value(edit); }

bool EntryBoxes::check(QLineEdit* edit) {
    auto it = entries_.find(edit);
    // checking_ blocks re-entry. The warning dialog and focus changes during a check would
    // otherwise send FocusOut and start a second check, which returns true instead.
    if (it == entries_.end() || checking_) return true;
    if (!changed(edit) && !edit->text().trimmed().isEmpty()) return true;
    checking_ = true;
    // current_ lets refresh overwrite this box from inside apply or after, even though its typed
    // text still differs from shown_.
    current_ = edit;
    const QByteArray typed = edit->text().toUtf8();
    users::EntryOutcome out = it->apply(std::string_view(typed.constData(), static_cast<std::size_t>(typed.size())));
    if (!out.accepted) {
        MessageBox::warning(screen_, coreText(out.warning));
        // show() records the reset text as shown, so the emptied or "0" box is not taken as typed.
        // Only the Zero case runs after.
        show(edit, it->onError == OnError::Zero ? QStringLiteral("0") : QString());
        if (it->after && it->onError == OnError::Zero) it->after();
        edit->setFocus(Qt::OtherFocusReason);
        checking_ = false;
        current_ = nullptr;
        return false;
    }
    if (it->after) it->after();
    checking_ = false;
    current_ = nullptr;
    return true;
}

bool EntryBoxes::checkAll() {
    for (QLineEdit* edit : order_) {
        if (!edit->isEnabled() || edit->isReadOnly() || (skipHidden && !edit->isVisibleTo(screen_))) continue;
        if (!check(edit)) return false;
    }
    return true;
}

bool EntryBoxes::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || edit->isReadOnly()) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // Leaving the window (or opening a popup) is not leaving the box.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !(skipHidden && !edit->isVisible()))
            check(edit);
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (check(edit) && onEnter) onEnter(edit);
            // Enter is consumed whether or not the entry was accepted; onEnter runs only on
            // acceptance.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kestrova::gui
