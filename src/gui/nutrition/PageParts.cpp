#include "gui/nutrition/PageParts.h"

#include "gui/common/Widgets.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace kestrova::gui::nutrition_ui {

const QString kListStyle = QStringLiteral(
    "QListView { background: #ffffff; border: 1px solid #9fb3c2; font-size: 9pt; outline: none; }"
    "QListView::item { height: 18px; padding: 0px 4px; }"
    "QListView::item:selected { background: #2b7db5; color: #ffffff; }"
    "QListView:focus { border: 2px solid #2b7db5; }");

const QString kPanelStyle = QStringLiteral(
    "QLabel { font-size: 8pt; } QLineEdit { font-size: 8pt; padding: 0px 3px; border-radius: 2px; }"
    "QLabel[group=\"true\"] { font-size: 9pt; font-weight: bold; color: #12324a; }");

QLabel* makeTitle(QWidget* parent, const char* objectName, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(objectName);
    l->setStyleSheet("font-weight: bold; color: #12324a;");
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLineEdit* readOnlyValueBox(QWidget* parent, const QString& objectName, QSize size) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setReadOnly(true);
    box->setFixedSize(size);
    box->setAlignment(Qt::AlignRight);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QPushButton* button(QWidget* parent, const char* objectName, const QString& caption, const char* accent) {
    auto* b = makeGlowButton(parent, QString::fromLatin1(objectName), caption, accent);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QPushButton* smallButton(QWidget* parent, const char* objectName, const QString& caption, const char* accent) {
    auto* b = button(parent, objectName, caption, accent);
    b->setStyleSheet("font-size: 8pt; padding: 3px 6px; min-height: 16px;");
    return b;
}

void styleList(QAbstractItemView* list) {
    list->setStyleSheet(kListStyle);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMouseTracking(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Many descriptions share a long start; keep both ends readable.
    list->setTextElideMode(Qt::ElideMiddle);
}

ListKeys::ListKeys(QAbstractItemView* list, std::function<void()> onEnter, std::function<void()> onSelect,
                   std::function<void()> onEscape, std::function<void()> onFocus)
    : QObject(list), list_(list), onEnter_(std::move(onEnter)), onSelect_(std::move(onSelect)),
      onEscape_(std::move(onEscape)), onFocus_(std::move(onFocus)) {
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
        if (watched == list_ && onFocus_) onFocus_();
        break;
    case QEvent::KeyPress: {
        if (watched != list_) break;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (onSelect_) onSelect_();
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
    return QObject::eventFilter(watched, event);
}

EntryKeys::EntryKeys(QWidget* input, std::function<void(bool)> onLeave, bool swallowEnter)
    : QObject(input), input_(input), onLeave_(std::move(onLeave)), swallowEnter_(swallowEnter) {
    input->installEventFilter(this);
}

bool EntryKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != input_) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            onLeave_(true);
            if (swallowEnter_) return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Switching windows (a message box, another program) is not leaving the input.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) onLeave_(false);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kestrova::gui::nutrition_ui
