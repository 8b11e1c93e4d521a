#pragma once
// Small builders shared by the exercise screen's pages, on top of the common look: glow
// buttons of a given height, titles, prompts, notes, white panels and read-only values.

#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace kestrova::gui {

// A glow button; its height goes through the style sheet, where the common look sets it.
QPushButton* exerciseButton(QWidget* parent, const char* name, const QString& caption, const char* accent = "blue",
                            int height = 0);
QLabel* titleLabel(QWidget* parent, const char* name, const QString& text);
QLabel* promptLabel(QWidget* parent, const char* name, const QString& text);
// A muted paragraph that wraps.
QLabel* noteLabel(QWidget* parent, const char* name, const QString& text);
// A framed white panel.
QFrame* whitePanel(QWidget* parent, const char* name);
// A value the user reads but cannot type in: bold text, no box.
QLabel* valueLabel(QWidget* parent, const char* name, int minWidth = 60);

} // namespace kestrova::gui
