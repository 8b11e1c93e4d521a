#pragma once
// Fixed-decimal number texts and the reading of typed numbers.

#include "base/Text.h"

#include <optional>
#include <string>
#include <string_view>

namespace kestrova::base {

// Fixed-point text with the given decimals, rounded to nearest (halves away from zero),
// no thousands separator. -0 shows as 0; a value that is not finite (a sum beyond any
// number) shows as kNotAvailable.
std::string fixed(double value, int decimals);
// The change from one value to another as their fixed texts with these decimals show them:
// the difference of the two rounded values. Two values that read the same have changed by 0;
// two that read differently have a change whose own text is never 0.0 (a verdict beside the
// two numbers then always agrees with them).
double shownChange(double from, double to, int decimals);

// Whole or decimal number typed in a box. Outer blanks are removed and an empty text
// counts as 0; a leading sign is accepted. Returns nothing when the text is no number.
std::optional<double> parseDecimal(std::string_view text);
std::optional<long long> parseWhole(std::string_view text);


} // namespace kestrova::base
