#pragma once
// A caption, its controls and a unit caption side by side, shown or hidden as one: the pieces
// of the exercise panels whose presence depends on the exercise type.

#include <QWidget>

#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QGridLayout;

namespace kestrova::gui {

class FieldRow : public QWidget {
public:
    // `captionWidth` 0 lets the caption take its own width.
    FieldRow(QWidget* parent, const char* name, const QString& caption, int captionWidth = 0);

    // Adds a control, or a caption between controls ("to", "h").
    FieldRow& add(QWidget* control);
    FieldRow& text(const char* name, const QString& text);
    // The trailing unit caption, kept so that the unit setting can change it.
    QLabel* unit(const char* name, const QString& text);
    FieldRow& stretch();
    QLabel* caption() const { return caption_; }

private:
    QHBoxLayout* row_;
    QLabel* caption_;
};

// Caption widths of the two columns of an exercise panel.
inline constexpr int kLeftCaption = 148;
inline constexpr int kRightCaption = 132;

// Puts two fields on a row of a two-column grid, the shown one on the left when only one is
// shown, each with the caption width of its column.
void placePair(QGridLayout* grid, int row, FieldRow* first, FieldRow* second, int leftCaption, int rightCaption);

// A narrow, right-aligned box for a number.
QLineEdit* numberBox(QWidget* parent, const char* name, int width = 64);
// A value the user reads and cannot type in: a label in the common look's strong role.
QLabel* shownValue(QWidget* parent, const char* name, int minWidth);

} // namespace kestrova::gui
