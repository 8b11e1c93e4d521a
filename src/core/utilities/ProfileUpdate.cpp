/*
 * Rounds a number exactly as it is displayed: formats it with base::fixed, then parses that text
 * back; unparsable text gives 0.
 */
#include "utilities/ProfileUpdate.h"

#include "base/Numbers.h"

#include <charconv>
#include <string>

namespace kestrova::utilities {

double roundedAsShown(double value, int decimals) {
    const std::string text = base::fixed(value, decimals);
    double out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

} // namespace kestrova::utilities
