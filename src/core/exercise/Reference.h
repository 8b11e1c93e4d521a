#pragma once
// The exercise reference web site offered beside the instructions.

namespace kestrova::exercise {

inline constexpr const char* kReferenceCaption = "For exercise visuals, videos and more information, visit";
inline constexpr const char* kReferenceSite = "https://exrx.net/Lists/Directory";
inline constexpr const char* kReferenceSiteFailure =
    "Could not connect to the exercise reference web site.\nPlease check your Internet connection, web \nbrowser "
    "and system setup.";

} // namespace kestrova::exercise
