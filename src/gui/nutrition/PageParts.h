#pragma once
// Small parts the pages of the nutrition screen share: text conversion, titles, buttons, the
// list setup and lists that report hover, Enter and Escape. Their look is the common one.

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <string_view>

class QComboBox;
class QPushButton;

namespace kestrova::gui::nutrition_ui {

inline std::string str(const QString& s) { return s.toStdString(); }

// A bold, word-wrapped list or section title.
QLabel* makeTitle(QWidget* parent, const char* objectName, const QString& text = QString());
// A glow button (the common look) whose Enter never presses a default button.
QPushButton* button(QWidget* parent, const char* objectName, const QString& caption, const char* accent = "blue");
// A smaller glow button for rows of several.
QPushButton* smallButton(QWidget* parent, const char* objectName, const QString& caption, const char* accent = "blue");

// A combo box at least as wide as its longest item needs (its arrow included).
void fitComboToItems(QComboBox* box);

// Watches a list: hovering gives it the keyboard focus (and calls onEnter), Enter calls
// onSelect, Escape calls onEscape (Escape never reaches the screen).
class ListKeys : public QObject {
public:
    ListKeys(QAbstractItemView* list, std::function<void()> onEnter, std::function<void()> onSelect,
             std::function<void()> onEscape, std::function<void()> onFocus = {});
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* list_;
    std::function<void()> onEnter_, onSelect_, onEscape_, onFocus_;
};

// The lists of the screen: one visible column of 18 px rows, single selection, no editing;
// long rows are cut so that they stay apart, with their whole text as a tooltip.
void styleList(QAbstractItemView* list);

// An input that acts when left (not when the window loses focus) or on Enter.
class EntryKeys : public QObject {
public:
    // onLeave(true) after Enter, onLeave(false) after leaving.
    EntryKeys(QWidget* input, std::function<void(bool enter)> onLeave, bool swallowEnter = true);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* input_;
    std::function<void(bool)> onLeave_;
    bool swallowEnter_;
};

} // namespace kestrova::gui::nutrition_ui
