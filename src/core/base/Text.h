#pragma once
// Text helpers shared by every layer: blanks, capitals for messages, and the case folding of
// names that are compared without regard to case.

#include <optional>
#include <string>
#include <string_view>

namespace kestrova::base {

// What a display shows for a value that is not there: bare, and as most value fields show it,
// after a blank.
inline constexpr const char* kNotAvailable = "N/A";
inline constexpr const char* kNotAvailableField = " N/A";

// Without white space at either end.
std::string trimmed(std::string_view text);
// In capitals, for any script (as names are shown inside messages).
std::string upper(std::string_view text);
// ASCII letters in lower case, other bytes as they are: the key of table, field and file names
// compared without regard to case.
std::string lowerAscii(std::string_view text);
// The characters (code points) of a UTF-8 text; nothing when it is no valid UTF-8 (a stray or
// missing continuation byte, an overlong form, a surrogate or a value beyond U+10FFFF).
std::optional<std::u32string> utf8Characters(std::string_view text);

// A name that can only name an entry of the folder it is meant for: not empty, no path
// separator (either slash), no NUL, not "." or "..".
bool isSafeEntryName(std::string_view name);
// A name as the program keeps the names people type (users, programs, recipes, meal plans,
// exchange files), whatever its source (typed, or read from an exchange file or another
// user's file): valid UTF-8 of 1 to maxCharacters characters (not bytes), without blanks at
// either end and without a control character of either range, a Unicode line or paragraph
// separator or an invisible format character (isFormatCharacter).
bool isNameText(std::string_view name, std::size_t maxCharacters);

// The text as valid UTF-8: every byte sequence that is none becomes U+FFFD.
std::string validUtf8(std::string_view text);

// Unicode format characters (general category Cf: bidirectional controls such as U+202E,
// zero-width characters, the byte-order mark, ...): invisible, they make a name read as
// another.
bool isFormatCharacter(char32_t c);

// The text for a terminal: every control character but the line break (C0, DEL, C1), every
// invisible format character and every byte that is no UTF-8 written as an escape ("\x1B",
// "\u202E"), so that a name read from a file can neither steer the terminal nor hide itself.
std::string terminalText(std::string_view text);

// How much of a long text a list shows, and a tooltip: a list row or a label never spends
// more than a moment on one text, however long the file's text is.
inline constexpr std::size_t kListTextCharacters = 200;
inline constexpr std::size_t kTooltipTextCharacters = 2000;
// The start of a text, at most `characters` characters followed by "…" when it was longer;
// the whole text when it is not.
std::string startOfText(std::string_view text, std::size_t characters = kListTextCharacters);

} // namespace kestrova::base
