#pragma once

#include "base/MessageCatalogue.h"
// The exercise reference web site offered beside the instructions.

namespace kestrova::exercise {

inline constexpr const char* kReferenceCaption = "For exercise visuals, videos and more information, visit";
inline constexpr const char* kReferenceSite = "https://exrx.net/Lists/Directory";
inline constexpr const char* kReferenceSiteFailure = base::text::kReferenceSiteFailure.english;

} // namespace kestrova::exercise
