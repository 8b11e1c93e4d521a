#pragma once
// Numeric entry boxes checked when they are left, when Enter is pressed in them and before
// every save. Each box remembers the text the screen last showed in it, so only what was
// typed (or emptied) is read again and a shown, rounded text never overwrites the exact value.

#include "users/UserProfile.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <string_view>
#include <vector>

class QLineEdit;
class QWidget;

namespace kestrova::gui {

class EntryBoxes : public QObject {
    Q_OBJECT
public:
    using Apply = std::function<users::EntryOutcome(std::string_view text)>;
    using After = std::function<void()>;
    // What a refused box shows: cleared (profile and body state values) or "0" (ratio shares).
    enum class OnError { Clear, Zero };

    EntryBoxes(QWidget* screen, QObject* parent = nullptr);

    void add(QLineEdit* edit, Apply apply, After after, OnError onError = OnError::Clear);
    // Shows a text the screen computed; the box then counts as unchanged.
    void show(QLineEdit* edit, const QString& text);
    // The same after an entry, except in a partner box typed in and not yet read: its own
    // check comes later and must still find what was typed.
    void refresh(QLineEdit* edit, const QString& text);
    bool changed(QLineEdit* edit) const;

    // Reads the box when it was typed in or is empty. A refused entry warns, resets the box
    // and gives it the focus; returns false then.
    bool check(QLineEdit* edit);
    // Checks every enabled box of the list in order; stops at the first refusal.
    bool checkAll();
    bool contains(QLineEdit* edit) const { return entries_.contains(edit); }

    // Called after Enter in a box whose entry was accepted.
    std::function<void(QLineEdit*)> onEnter;
    // For panels whose boxes come and go with a choice: a hidden box is not read when it loses
    // the focus (it was hidden, not left) and checkAll passes over it.
    bool skipHidden = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        Apply apply;
        After after;
        OnError onError;
    };
    QWidget* screen_;
    QHash<QLineEdit*, Entry> entries_;
    std::vector<QLineEdit*> order_;
    QHash<QLineEdit*, QString> shown_;
    bool checking_ = false;
    QLineEdit* current_ = nullptr;  // the box being read
};

} // namespace kestrova::gui
