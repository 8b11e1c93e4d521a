#pragma once
// Small builders shared by the pages of the utilities screen.

#include "gui/common/Widgets.h"

#include <QFrame>
#include <QLabel>
#include <QString>
#include <string>
#include <string_view>

namespace kestrova::gui::utilities_pages {


// A fixed caption of the page.
inline QLabel* caption(const QString& text, QWidget* parent, const char* name = nullptr) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(name);
    return l;
}

// A value the page shows and the user only reads.
inline QLabel* valueLabel(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setRole(l, Role::Strong);
    return l;
}

// A word-wrapped note in the note style.
inline QLabel* note(const QString& text, QWidget* parent, const char* name) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    setRole(l, Role::Note);
    return l;
}

// A heading inside a page.
inline QLabel* heading(const QString& text, QWidget* parent, const char* name) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    setRole(l, Role::Heading);
    return l;
}

// A white panel of the common look.
inline QFrame* panel(QWidget* parent, const char* name) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setProperty("panel", true);
    return f;
}

} // namespace kestrova::gui::utilities_pages
