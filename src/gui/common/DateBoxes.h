#pragma once
// Date boxes shown with a month name.

class QDateEdit;

namespace kestrova::gui {

// A date box never narrower than its longest month name in its language needs: Qt sizes it
// for the months of its earliest and latest dates only ("sept" is wider than "Sep"), and a
// layout short of room squeezes it below that.
void fitLongestMonth(QDateEdit* edit);

} // namespace kestrova::gui
