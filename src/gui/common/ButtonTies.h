#pragma once
// Buttons tied to what they show or act on, so that the screens and the layout checks agree:
// a row of option buttons each showing one page of a stacked widget (the button of the page
// shown is the one marked, whoever changes the page), and buttons that act on the rows of a
// list or the choice of a combo box, off while there is nothing to act on. Only a button whose
// press on nothing has no message of its own is tied: one that answers such a press with its
// message stays on.

#include <vector>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QStackedWidget;
class QWidget;

namespace kestrova::gui {

// buttons[i] shows page i of `pages`; a null button leaves its page without one.
void markShownPage(QStackedWidget* pages, const std::vector<QAbstractButton*>& buttons);

// For the layout checks: the stacked widget whose page a button shows, or null.
QStackedWidget* optionPagesOf(const QAbstractButton* button);
// The page index a button shows (-1 when it shows none).
int optionPageIndex(const QAbstractButton* button);

// What a button acts on: the picked row of a list, or all its rows. The screen keeps the
// button off while there is none (it may have further conditions of its own); the layout
// checks report a button that is on with nothing to act on.
enum class ActsOn { PickedRow, AnyRow };
void tieToRows(QAbstractButton* button, QAbstractItemView* view, ActsOn what);
// A button that acts on the items chosen in combo boxes is on exactly while every one of them
// has an item chosen; an empty list has none.
void tieToChoices(QAbstractButton* button, const std::vector<QComboBox*>& boxes);
// Sets a button tied to choices by them again: after it was kept off while it acted, or after
// its boxes changed with their signals blocked.
void followChoices(QAbstractButton* button);
// True when a button tied to a list or to choices is on although it has nothing to act on.
bool actsOnNothing(const QAbstractButton* button);

} // namespace kestrova::gui
