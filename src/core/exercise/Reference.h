#pragma once
// The exercise reference web site offered beside the instructions, and the rule for any
// address the program opens: only http and https pages, never a file or a program.

#include <string_view>

namespace kestrova::exercise {

inline constexpr const char* kReferenceCaption = "For exercise visuals, videos and more information, visit";
inline constexpr const char* kReferenceSite = "https://exrx.net/Lists/Directory";
inline constexpr const char* kReferenceSiteFailure =
    "Could not connect to the exercise reference web site.\nPlease check your Internet connection, web \nbrowser "
    "and system setup.";

// An http or https address without blanks or control characters.
bool isWebAddress(std::string_view address);

} // namespace kestrova::exercise
