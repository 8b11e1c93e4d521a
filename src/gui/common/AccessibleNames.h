#pragma once
// Names for screen readers. Screens lay a caption beside each box and give picture-only
// buttons a tooltip; a screen reader needs that caption as the control's accessible name.
// The names are taken once, where every window passes, instead of in every screen.

#include <QString>

class QWidget;

namespace kestrova::gui {

// Whether a screen reader user acts on `w`: a button, box, list, table, check or radio
// button, spin box or slider.
bool isInteractiveControl(const QWidget* w);

// The caption a user reads for `w`: the text of the label whose buddy it is, else of the
// label just before it in its layout (left of it or above it in a grid, its row's label in a
// form), else its tooltip or its placeholder text; line breaks become spaces, mnemonics and
// a closing colon go. Empty when there is none.
QString captionOf(const QWidget* w);

// Gives every control of `window` that a screen reader would find nameless (a button without
// a caption, a box, list or table) its caption as accessible name, now and, for controls of
// any window shown later (pages built when they open), when they are first shown.
void nameControls(QWidget* window);

} // namespace kestrova::gui
