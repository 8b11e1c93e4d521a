#pragma once
// Descriptions of the food database that make lists hard to read when cut: seven brisket cuts
// that share long starts and differ only here and there, some only near their end.

#include <string>
#include <vector>

namespace kestrova::test {

inline const std::vector<std::string>& brisketCuts() {
    static const std::vector<std::string> cuts = {
        "Beef, brisket, flat half, boneless separable lean only, trimmed to 0\" fat, all grades, raw",
        "Beef, brisket, flat half, boneless separable lean only, trimmed to 0\" fat, choice, raw",
        "Beef, brisket, flat half, separable lean and fat, trimmed to 0\" fat, choice, raw",
        "Beef, brisket, flat half, separable lean and fat, trimmed to 0\" fat, select, raw",
        "Beef, brisket, whole, separable lean and fat, trimmed to 0\" fat, all grades, cooked, braised",
        "Beef, brisket, whole, separable lean only, trimmed to 0\" fat, all grades, cooked, braised",
        "Beef, brisket, whole, separable lean and fat, trimmed to 1/8\" fat, all grades, cooked, braised"};
    return cuts;
}

} // namespace kestrova::test
