#include "base/Numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <locale.h>

namespace kestrova::base {

std::string fixed(double value, int decimals) {
    if (!std::isfinite(value)) return kNotAvailable;
    static constexpr double kScales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    const double scale = decimals >= 0 && decimals < 7 ? kScales[decimals] : std::pow(10.0, decimals);
    // A relative nudge lets decimal halves such as 0.125 round up although their binary
    // value lies a hair below.
    double scaled = std::fabs(value) * scale;
    // Past 2^52 every double is whole: there is nothing left to round, and the nudge below
    // would change its digits. The nudge itself stays below a tenth of a millionth.
    if (scaled < 4503599627370496.0) scaled = std::floor(scaled + std::min(scaled * 1e-12, 1e-7) + 0.5);
    double rounded = std::copysign(scaled / scale, value);
    if (scaled == 0) rounded = 0;
    // So large that it has no decimals to round (scaling would pass the largest number).
    if (!std::isfinite(rounded)) rounded = value;
    // to_chars ignores the locale: the program reads and writes numbers with a point whatever
    // the desktop's language (a comma locale would otherwise turn typed "70.5" into 70).
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

double shownChange(double from, double to, int decimals) {
    const std::string a = fixed(from, decimals), b = fixed(to, decimals);
    if (a == b) return 0;
    double x = from, y = to;
    std::from_chars(a.data(), a.data() + a.size(), x);
    std::from_chars(b.data(), b.data() + b.size(), y);
    return y - x;
}

std::optional<double> parseDecimal(std::string_view text) {
    std::string t = trimmed(text);
    if (t.empty()) return 0.0;
    // Digits with at most one point, an optional sign; no exponents, no hex, no inf/nan.
    std::size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    bool digit = false, point = false;
    for (std::size_t j = i; j < t.size(); ++j) {
        if (std::isdigit(static_cast<unsigned char>(t[j]))) digit = true;
        else if (t[j] == '.' && !point) point = true;
        else return std::nullopt;
    }
    if (!digit) return std::nullopt;
    double v = 0;
    const char* first = t.data() + ((t[0] == '+' || t[0] == '-') ? 1 : 0);
    auto [end, ec] = std::from_chars(first, t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return t[0] == '-' ? -v : v;
}

std::optional<long long> parseWhole(std::string_view text) {
    std::string t = trimmed(text);
    if (t.empty()) return 0;
    std::size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    if (i == t.size() || t.size() - i > 12) return std::nullopt;
    for (std::size_t j = i; j < t.size(); ++j)
        if (!std::isdigit(static_cast<unsigned char>(t[j]))) return std::nullopt;
    long long v = 0;
    const char* first = t.data() + ((t[0] == '+' || t[0] == '-') ? 1 : 0);
    std::from_chars(first, t.data() + t.size(), v);
    return t[0] == '-' ? -v : v;
}

} // namespace kestrova::base
