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

} // namespace kestrova::history
