#include "gui/common/DateBoxes.h"

#include <QDateEdit>
#include <QFontMetrics>

#include <algorithm>

namespace kestrova::gui {

void fitLongestMonth(QDateEdit* edit) {
    const QFontMetrics fm(edit->font());
    const auto widthOf = [&](QDate d) { return fm.horizontalAdvance(edit->locale().toString(d, edit->displayFormat())); };
    int longest = 0;
    for (int month = 1; month <= 12; ++month) longest = std::max(longest, widthOf(QDate(2000, month, 28)));
    const int sized = std::max(widthOf(edit->minimumDate()), widthOf(edit->maximumDate()));
    // A layout short of room may otherwise squeeze it below what its text needs.
    edit->setMinimumWidth(edit->sizeHint().width() + std::max(0, longest - sized));
}

} // namespace kestrova::gui
