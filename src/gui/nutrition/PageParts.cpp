/*
 * Shared helpers of the nutrition pages: factories that give titles and glow buttons the common
 * look, a width fit for combo boxes, the list styling, and two event filters. ListKeys and
 * EntryKeys take the watched widget as their QObject parent, so they live and die with it. Callers
 * create them with new and may drop the pointer. Each filter reports keys and focus changes only
 * through the callbacks given at construction.
 */
#include "gui/nutrition/PageParts.h"

#include "gui/common/Widgets.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

namespace kestrova::gui::nutrition_ui {

QLabel* makeTitle(QWidget* parent, const char* objectName, const QString& text) {
    return makeLabel(parent, QString::fromLatin1(objectName), text, Role::Strong, true);
}

QPushButton* button(QWidget* parent, const char* objectName, const QString& caption, const char* accent) {
    auto* b = makeGlowButton(parent, QString::fromLatin1(objectName), caption, accent);
    // With neither auto-default nor default set, pressing Enter in a field of the same dialog
    // never clicks this button.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QPushButton* smallButton(QWidget* parent, const char* objectName, const QString& caption, const char* accent) {
    auto* b = button(parent, objectName, caption, accent);
    setRole(b, Role::Small);
    return b;
}

void fitComboToItems(QComboBox* box) {
    // Polishing first applies the style, so the font metrics below measure with the font the box
    // will really show.
    box->ensurePolished();
    int widest = 0;
    // The widest item text sets the width. For example, items 120 px and 180 px wide give a
    // minimum width of 180 + 40 = 220 px, and an empty box gets 40 px.
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    // The arrow's part, the frame and the padding of the common look, and some air.
    box->setMinimumWidth(widest + 40);
}

void styleList(QAbstractItemView* list) {
    setRole(list, Role::Compact);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMouseTracking(true);
    // Many descriptions share a long start ("Beef, brisket, flat half, ..."): a cut row keeps
    // its start and the words that tell it from its neighbours.
    ElidingItemDelegate::install(list);
}

ListKeys::ListKeys(QAbstractItemView* list, std::function<void()> onEnter, std::function<void()> onSelect,
                   std::function<void()> onEscape, std::function<void()> onFocus)
    : QObject(list), list_(list), onEnter_(std::move(onEnter)), onSelect_(std::move(onSelect)),
      onEscape_(std::move(onEscape)), onFocus_(std::move(onFocus)) {
    // The viewport, which covers the rows, is watched too so hovering over the rows is seen. Key
    // and focus events are handled only when they come to the list itself.
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
}

bool ListKeys::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
        // Hovering over a list gives it the keyboard focus.
        if (list_->isVisible() && list_->isEnabled()) list_->setFocus(Qt::MouseFocusReason);
        if (onEnter_) onEnter_();
        break;
    case QEvent::FocusIn:
        // Only the list's own focus gain counts; a FocusIn reported by the viewport is passed on
        // without a call.
        if (watched == list_ && onFocus_) onFocus_();
        break;
    case QEvent::KeyPress: {
        if (watched != list_) break;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (onSelect_) onSelect_();
            // Returning true consumes the key, even when no callback is set, so neither the list
            // nor the window sees it. Escape below is consumed the same way.
            return true;
        }
        if (key == Qt::Key_Escape) {
            if (onEscape_) onEscape_();
            return true;
        }
        break;
    }
    default:
        break;
    }
    // Every event not consumed above goes on to the watched widget as usual.
    return QObject::eventFilter(watched, event);
}

EntryKeys::EntryKeys(QWidget* input, std::function<void(bool)> onLeave, bool swallowEnter)
    : QObject(input), input_(input), onLeave_(std::move(onLeave)), swallowEnter_(swallowEnter) {
    input->installEventFilter(this);
}

bool EntryKeys::eventFilter(QObject* watched, QEvent* event) {
    // Events of any other object pass through untouched.
    if (watched != input_) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            onLeave_(true);
            // With swallowEnter false, the input still gets the key after the callback, so its own
            // Enter handling also runs.
            if (swallowEnter_) return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Switching windows (a message box, another program) is not leaving the input.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Without this check, a warning box opened from onLeave would take the focus and call
        // onLeave again while the first call is still running.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) onLeave_(false);
    }
    // Key presses and focus-outs still reach the input after the callback.
    return QObject::eventFilter(watched, event);
}

} // namespace kestrova::gui::nutrition_ui
