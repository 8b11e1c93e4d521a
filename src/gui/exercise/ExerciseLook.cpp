/*
 * Small builders for the exercise screens: each makes a widget, names it, and sets the properties,
 * fonts or sizes the style sheet and layouts rely on.
 */
#include "gui/exercise/ExerciseLook.h"

#include "gui/common/Widgets.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace kestrova::gui {

QPushButton* exerciseButton(QWidget* parent, const char* name, const QString& caption, const char* accent,
                            int height) {
    auto* b = makeGlowButton(parent, QString::fromLatin1(name), caption, accent);
    // Height 0 picks one from the caption: a two-line caption such as "Close\nExercise" gets 50, a
    // one-line one 36; any other height is used as given.
    if (height == 0) height = caption.contains('\n') ? 50 : 36;
    // Padding and border take 14 pixels of the outer height.
    b->setStyleSheet(QStringLiteral("QPushButton { min-height: %1px; }").arg(height - 14));
    // Not an auto-default, so pressing Enter in a field does not press this button.
    b->setAutoDefault(false);
    return b;
}

QLabel* titleLabel(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    // The "heading" property lets the style sheet pick these labels out, as "note" and "panel" do
    // below.
    l->setProperty("heading", true);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLabel* promptLabel(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLabel* noteLabel(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setProperty("note", true);
    l->setWordWrap(true);
    return l;
}

QFrame* whitePanel(QWidget* parent, const char* name) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setProperty("panel", true);
    return f;
}

QLabel* valueLabel(QWidget* parent, const char* name, int minWidth) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setMinimumWidth(minWidth);
    // Selectable by mouse for copying, but not editable.
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace kestrova::gui
