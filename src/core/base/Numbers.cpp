#include "base/Numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <locale.h>

namespace kestrova::base {

std::string fixed(double value, int decimals) {
    if (!std::isfinite(value)) value = 0;
    const double scale = std::pow(10.0, decimals);
    // A relative nudge lets decimal halves such as 0.125 round up although their binary
    // value lies a hair below.
    double scaled = std::fabs(value) * scale;
    scaled = std::floor(scaled * (1 + 1e-12) + 0.5);
    double rounded = std::copysign(scaled / scale, value);
    if (scaled == 0) rounded = 0;
    // to_chars ignores the locale: the program reads and writes numbers with a point whatever
    // the desktop's language (a comma locale would otherwise turn typed "70.5" into 70).
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

std::string trimmed(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    return std::string(text.substr(b, e - b));
}

namespace {

// Decodes one UTF-8 sequence at text[i]; a malformed byte reads as itself.
char32_t decode(std::string_view text, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + extra >= text.size()) {
        ++i;
        return b0;
    }
    char32_t c = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return b0;
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += extra + 1;
    return c;
}

void encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string upper(std::string_view text) {
    // The case tables of the built-in UTF-8 locale, whatever the desktop's locale is.
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t c = decode(text, i);
        if (c < 0x80) {
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        } else if (utf8 && i - start > 1) {
            encode(static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), utf8)), out);
        } else {
            out.append(text.substr(start, i - start));
        }
    }
    return out;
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
