#pragma once
// Small parts the pages of the nutrition screen share: text conversion, the list and panel
// styles, titles, read-only value boxes and lists that report hover, Enter and Escape.

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <string_view>

class QPushButton;

namespace kestrova::gui::nutrition_ui {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
inline QString qs(const char* s) { return QString::fromUtf8(s); }
inline std::string str(const QString& s) { return s.toStdString(); }

extern const QString kListStyle;
extern const QString kPanelStyle;

// A bold, word-wrapped list or section title.
QLabel* makeTitle(QWidget* parent, const char* objectName, const QString& text = QString());
// A value box that only shows: right-aligned, never takes the focus.
QLineEdit* readOnlyValueBox(QWidget* parent, const QString& objectName, QSize size);
// A glow button (the common look) whose Enter never presses a default button.
QPushButton* button(QWidget* parent, const char* objectName, const QString& caption, const char* accent = "blue");
// A smaller glow button for rows of several.
QPushButton* smallButton(QWidget* parent, const char* objectName, const QString& caption, const char* accent = "blue");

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

// The common list look: one visible column, 18 px rows, long texts elided in the middle.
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
