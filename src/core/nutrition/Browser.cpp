#include "nutrition/Browser.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cctype>

namespace kestrova::nutrition {

std::string subGroupItemsTitle(std::string_view subGroup) {
    return "Food Items in Food Sub Group " + base::upper(subGroup);
}

int subGroupListHeight(int count) {
    const int h = std::max(count, 0) * kListRowHeight + 25;
    return h >= 440 ? 439 : h;
}

int itemListHeight(int count) { return std::clamp(std::max(count, 0) * kListRowHeight + 25, 43, 115); }

std::string selectCaption(FocusArea area) {
    switch (area) {
    case FocusArea::MainGroups: return "Go To Picked\nMain Group";
    case FocusArea::SubGroups: return "Go To Picked\nSub Group";
    case FocusArea::CustomListEntry: return "Go To Custom\nFood List";
    case FocusArea::FoodItems:
    case FocusArea::CustomItems: return {};
    }
    return {};
}

std::string backCaption(FocusArea area, bool deleteMode) {
    switch (area) {
    case FocusArea::MainGroups:
    case FocusArea::CustomListEntry: return {};
    case FocusArea::SubGroups: return "Go Back To\nMain Groups";
    case FocusArea::FoodItems: return deleteMode ? std::string() : "Go Back To\nSub Groups";
    case FocusArea::CustomItems: return deleteMode ? std::string() : "Go Back To\nMain Groups";
    }
    return {};
}

bool isWebAddress(std::string_view address) {
    const std::string a = base::trimmed(address);
    auto startsWith = [&](std::string_view prefix) {
        if (a.size() <= prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != prefix[i]) return false;
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    // No blanks or control characters inside an address.
    return std::none_of(a.begin(), a.end(), [](char c) {
        return std::iscntrl(static_cast<unsigned char>(c)) || c == ' ';
    });
}

} // namespace kestrova::nutrition
