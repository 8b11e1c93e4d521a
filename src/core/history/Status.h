#pragma once
// The colour roles of the status and progress fields of the history analyses; the screens map
// them to their look.

#include <string>

namespace kestrova::history {

// None: a field that has no status to show (it stays plain and empty).
enum class StatusColour { Highlight, Green, Red, None };

struct StatusText {
    std::string text;
    StatusColour colour = StatusColour::Highlight;
    bool operator==(const StatusText&) const = default;
};

// How a value stands against its reference: no reference set, no value recorded, equal,
// above or below it.
enum class Standing { NotSpecified, NotRecorded, Equal, Above, Below };
// Green below, red above, highlight for equal and for nothing to compare.
inline StatusColour standingColour(Standing s) {
    return s == Standing::Below ? StatusColour::Green : s == Standing::Above ? StatusColour::Red : StatusColour::Highlight;
}

} // namespace kestrova::history
