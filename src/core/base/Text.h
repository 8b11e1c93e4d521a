#pragma once
// Text helpers shared by every layer: blanks, capitals for messages, and the case folding of
// names that are compared without regard to case.

#include <optional>
#include <string>
#include <string_view>

namespace kestrova::base {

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
// exchange files): valid UTF-8 of 1 to maxCharacters characters (not bytes), without blanks
// at either end and without a control character of either range or a Unicode line or
// paragraph separator.
bool isNameText(std::string_view name, std::size_t maxCharacters);

} // namespace kestrova::base
