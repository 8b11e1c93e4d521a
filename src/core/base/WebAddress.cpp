#include "base/WebAddress.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace kestrova::base {

bool isWebAddress(std::string_view address) {
    const std::string a = trimmed(address);
    auto startsWith = [&](std::string_view prefix) {
        if (a.size() <= prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != prefix[i]) return false;
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    return std::none_of(a.begin(), a.end(),
                        [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) || c == ' '; });
}

} // namespace kestrova::base
