#include "gui/common/AccessibleNames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kestrova::gui {

namespace {

QString cleanCaption(QString text) {
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text = text.simplified();
    if (text.endsWith(QLatin1Char(':'))) text.chop(1);
    return text.trimmed();
}

QString labelText(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label || label->textFormat() == Qt::RichText) return {};
    return cleanCaption(label->text());
}

// The layout of `w`'s parent that holds `w`, searched through nested layouts.
QLayout* layoutHolding(QLayout* layout, const QWidget* w) {
    if (!layout) return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w) return layout;
        if (QLayout* inner = layoutHolding(item->layout(), w)) return inner;
    }
    return nullptr;
}

QString captionBeside(const QWidget* w) {
    QLayout* layout = w->parentWidget() ? layoutHolding(w->parentWidget()->layout(), w) : nullptr;
    if (!layout) return {};
    const int index = layout->indexOf(const_cast<QWidget*>(w));
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        return labelText(form->labelForField(const_cast<QWidget*>(w)));
    }
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        const auto labelAt = [grid](int r, int c) {
            QLayoutItem* item = grid->itemAtPosition(r, c);
            return item && item->widget() ? labelText(item->widget()) : QString();
        };
        // The row's caption, left of the box, and the column's heading above it: a table of
        // boxes (start and end values of each measure) needs both.
        QString rowCaption, columnHeading;
        int captionColumn = column - 1;
        for (; captionColumn >= 0 && rowCaption.isEmpty(); --captionColumn) rowCaption = labelAt(row, captionColumn);
        for (int r = row - 1; r >= 0 && columnHeading.isEmpty(); --r) columnHeading = labelAt(r, column);
        if (!rowCaption.isEmpty() && captionColumn + 1 == column - 1) return rowCaption;
        if (!rowCaption.isEmpty() && !columnHeading.isEmpty()) return rowCaption + QStringLiteral(", ") + columnHeading;
        return rowCaption.isEmpty() ? columnHeading : rowCaption;
    }
    for (int i = index - 1; i >= 0; --i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->spacerItem()) continue;
        return item->widget() ? labelText(item->widget()) : QString();
    }
    return {};
}

// A control whose name a screen reader would find empty: a button without a caption (its
// picture says what it does), or a box, list or table, whose caption is a label beside it.
bool lacksName(const QWidget* w) {
    if (!w->accessibleName().isEmpty() || !isInteractiveControl(w)) return false;
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    return !button || button->text().trimmed().isEmpty();
}

void giveName(QWidget* w) {
    if (lacksName(w))
        if (QString caption = captionOf(w); !caption.isEmpty()) w->setAccessibleName(caption);
}

// Names controls as they are first shown: pages of a screen are often built when they open.
class ControlNamer : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish && watched->isWidgetType()) giveName(static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

bool isInteractiveControl(const QWidget* w) {
    // A spin box's or combo box's own line edit is part of it, not a control of its own.
    if (qobject_cast<const QLineEdit*>(w) && w->parentWidget() &&
        (qobject_cast<const QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<const QComboBox*>(w->parentWidget())))
        return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) ||
           (qobject_cast<const QAbstractSlider*>(w) && !w->inherits("QScrollBar"));
}

QString captionOf(const QWidget* w) {
    if (qobject_cast<const QAbstractButton*>(w))
        if (QString tip = cleanCaption(w->toolTip()); !tip.isEmpty()) return tip;
    if (const QWidget* window = w->window())
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->buddy() == w)
                if (QString text = labelText(label); !text.isEmpty()) return text;
    if (QString text = captionBeside(w); !text.isEmpty()) return text;
    if (QString text = cleanCaption(w->toolTip()); !text.isEmpty()) return text;
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) return cleanCaption(edit->placeholderText());
    return {};
}

void nameControls(QWidget* window) {
    // Polish reaches each widget before it is first shown, wherever it was built.
    static ControlNamer* namer = nullptr;
    if (!namer && qApp) {
        namer = new ControlNamer(qApp);
        qApp->installEventFilter(namer);
    }
    for (QWidget* w : window->findChildren<QWidget*>()) giveName(w);
}

} // namespace kestrova::gui
