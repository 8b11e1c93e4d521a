/*
 * Formats and parses numbers for the store: fixed-decimal rounding, whitespace trimming and
 * uppercasing, and strict parsing of decimals and whole numbers, where blank text reads as zero
 * and any other malformed text gives nullopt.
 */
#include "store/Numbers.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kestrova::store {

std::string fixed(double value, int decimals) {
    // NaN and infinities print as zero.
    if (!std::isfinite(value)) value = 0;
    const double scale = std::pow(10.0, decimals);
    // A relative nudge lets decimal halves such as 0.125 round up although their binary
    // value lies a hair below.
    double scaled = std::fabs(value) * scale;
    // Rounds the magnitude, so halves go away from zero: -2.5 at 0 decimals scales to 2.5, floors
    // 3.0000000000025 to 3, and copysign gives -3.
    scaled = std::floor(scaled * (1 + 1e-12) + 0.5);
    double rounded = std::copysign(scaled / scale, value);
    // A negative value that rounds to zero prints as "0.00" rather than "-0.00".
    if (scaled == 0) rounded = 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, rounded);
    return buf;
}

std::string trimmed(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    return std::string(text.substr(b, e - b));
}

std::string upper(std::string_view text) {
    std::string s(text);
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::optional<double> parseDecimal(std::string_view text) {
    std::string t = trimmed(text);
    // Blank text reads as 0, not as a failure.
    if (t.empty()) return 0.0;
    // Digits with at most one point, an optional sign; no exponents, no hex, no inf/nan.
    std::size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    bool digit = false, point = false;
    for (std::size_t j = i; j < t.size(); ++j) {
        if (std::isdigit(static_cast<unsigned char>(t[j]))) digit = true;
        else if (t[j] == '.' && !point) point = true;
        else return std::nullopt;
    }
    // A lone sign or point has no digit and is refused; "5." and ".5" pass.
    if (!digit) return std::nullopt;
    return std::strtod(t.c_str(), nullptr);
}

std::optional<long long> parseWhole(std::string_view text) {
    std::string t = trimmed(text);
    if (t.empty()) return 0;
    std::size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    // At most 12 digits, so strtoll cannot overflow.
    if (i == t.size() || t.size() - i > 12) return std::nullopt;
    for (std::size_t j = i; j < t.size(); ++j)
        if (!std::isdigit(static_cast<unsigned char>(t[j]))) return std::nullopt;
    return std::strtoll(t.c_str(), nullptr, 10);
}

} // namespace kestrova::store
