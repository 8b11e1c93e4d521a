/*
 * Byte-level UTF-8 helpers: trimming, case changes, decoding into code points, and replacing or
 * escaping bytes that are invalid or not printable. Three decoders sit side by side. decode, used
 * only by upper, checks just the continuation bytes and falls back to the single lead byte.
 * utf8Characters and validSequence also refuse overlong forms, surrogates and values beyond
 * U+10FFFF. validUtf8, terminalText and startOfText walk the text one validSequence at a time,
 * treating each byte that starts no valid sequence as a unit of its own.
 */
#include "base/Text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cwctype>
#include <utility>
#include <locale.h>

namespace kestrova::base {

// Only single bytes that std::isspace accepts are removed, so blanks encoded in several UTF-8
// bytes stay; an empty or all-blank text gives an empty string.
std::string trimmed(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    return std::string(text.substr(b, e - b));
}

namespace {

// Decodes one UTF-8 sequence at text[i]; a malformed byte reads as itself.
char32_t decode(std::string_view text, std::size_t& i) {
    // The lead byte alone sets the length: 0xC0 and up means 1 continuation byte, 0xE0 and up 2,
    // 0xF0 and up 3.
    const auto b0 = static_cast<unsigned char>(text[i]);
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : 0;
    // A plain ASCII byte, a stray continuation byte or a sequence cut off by the end of the text
    // is returned as its own byte value, and i advances by one.
    if (extra == 0 || i + extra >= text.size()) {
        ++i;
        return b0;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F for two-byte, 0x0F for three-byte and
    // 0x07 for four-byte sequences.
    char32_t c = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        // A byte that is no continuation byte ends the attempt; only the lead byte is consumed, so
        // the next call starts at the following byte.
        if ((b & 0xC0) != 0x80) {
            ++i;
            return b0;
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += extra + 1;
    return c;
}

// Writes c back as 1 to 4 UTF-8 bytes, choosing the length by the code point's range; for example
// 0xE9 becomes 0xC3 0xA9.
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
        // ASCII letters go through std::toupper byte by byte.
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

// Each byte is passed to std::tolower on its own, so every byte of a multi-byte sequence is
// converted separately.
std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::u32string> utf8Characters(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // How many continuation bytes the lead byte announces.
        const int extra = lead < 0x80             ? 0
                          : (lead & 0xE0) == 0xC0 ? 1
                          : (lead & 0xF0) == 0xE0 ? 2
                          : (lead & 0xF8) == 0xF0 ? 3
                                                  : -1;
        // Refuses a lead byte with no valid pattern (a continuation byte or 0xF8 and up) and a
        // sequence that needs more bytes than remain: text.size() - i must exceed extra.
        if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra)) return std::nullopt;
        // For "é", encoded as C3 A9: the lead gives extra = 1 and c = 0xC3 & 0x1F = 3, and the
        // loop then makes c = (3 << 6) | 0x29 = 0xE9.
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        // A value that would fit a shorter form is overlong and refused, e.g. C0 80 decodes to 0,
        // below 0x80; surrogates and anything past U+10FFFF are refused too.
        if (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

bool isSafeEntryName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The view is built with an explicit length of 3 so that the NUL byte is among the characters
    // searched for.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool isNameText(std::string_view name, std::size_t maxCharacters) {
    // Comparing the trimmed size with the full size detects a blank at either end without building
    // a second copy for the check.
    if (name.empty() || trimmed(name).size() != name.size()) return false;
    const auto characters = utf8Characters(name);
    // The limit counts code points, so a name of 10 three-byte characters passes a limit of 10
    // although it is 30 bytes long.
    if (!characters || characters->size() > maxCharacters) return false;
    return std::none_of(characters->begin(), characters->end(), [](char32_t c) {
        // Refuses C0 controls, DEL and the C1 range, U+2028 and U+2029, and every Cf character.
        return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || isFormatCharacter(c);
    });
}

namespace {

// The length of the valid UTF-8 sequence at text[i], 0 when there is none.
std::size_t validSequence(std::string_view text, std::size_t i) {
    // Applies the same checks as utf8Characters to a single sequence and returns only its byte
    // length, so callers can copy valid bytes without decoding the whole text.
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra)) return 0;
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) return 0;
        c = (c << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return static_cast<std::size_t>(extra) + 1;
}

} // namespace

// Each invalid byte is replaced on its own, so a truncated three-byte sequence E2 82 at the end of
// the text becomes two U+FFFD characters.
std::string validUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = validSequence(text, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

bool isFormatCharacter(char32_t c) {
    // Unicode's category Cf.
    static constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
        {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
        {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
        {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
        {0xE0020, 0xE007F},
    };
    // The ranges are inclusive and listed in ascending order; the scan is linear over this short
    // list.
    for (const auto& [first, last] : kRanges)
        if (c >= first && c <= last) return true;
    return false;
}

// Valid characters that are printable are copied byte for byte; everything else becomes visible
// escape text.
std::string terminalText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    char escape[16];
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = validSequence(text, i);
        // A byte that starts no valid sequence is shown by its value, e.g. 0xFF becomes "\xFF",
        // and the scan moves on by a single byte.
        if (n == 0) {
            std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(text[i]));
            out += escape;
            ++i;
            continue;
        }
        // n is the length of a sequence that validSequence already accepted, so decoding it gives
        // one code point; the 0 fallback is never used for such a sequence.
        const auto c = utf8Characters(text.substr(i, n));
        const char32_t code = c && !c->empty() ? c->front() : 0;
        // ESC (0x1B) becomes "\x1B"; the line break is kept as it is.
        if ((code < 0x20 && code != '\n') || code == 0x7F) {
            std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(code));
            out += escape;
        } else if ((code >= 0x80 && code <= 0x9F) || isFormatCharacter(code)) {
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(code));
            out += escape;
        } else {
            out.append(text.substr(i, n));
        }
        i += n;
    }
    return out;
}

// Stops after `characters` units, each a valid sequence or a single invalid byte, so the cut never
// splits a valid character.
std::string startOfText(std::string_view text, std::size_t characters) {
    std::size_t i = 0, count = 0;
    while (i < text.size() && count < characters) {
        const std::size_t n = validSequence(text, i);
        i += n == 0 ? 1 : n;
        ++count;
    }
    // When the count is reached exactly at the end of the text nothing was cut: "abc" with 3
    // returns "abc", while with 2 it returns "ab…".
    if (i >= text.size()) return std::string(text);
    return std::string(text.substr(0, i)) + "\xE2\x80\xA6";
}

} // namespace kestrova::base
