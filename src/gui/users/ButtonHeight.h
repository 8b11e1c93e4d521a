#pragma once
// The common look gives every glow button its height through the style sheet, which wins over
// setMinimumHeight(); buttons of two-line captions ask for more there.

#include <QPushButton>
#include <QString>

namespace kestrova::gui {

// Sets the outer height of a glow button (its padding and border take 14 pixels).
inline void setButtonHeight(QPushButton* button, int pixels) {
    button->setStyleSheet(button->styleSheet() + QString("QPushButton { min-height: %1px; }").arg(pixels - 14));
}

} // namespace kestrova::gui
