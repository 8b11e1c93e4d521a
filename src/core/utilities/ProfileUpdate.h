#pragma once

#include "base/MessageCatalogue.h"
// What the utilities say when they update a profile value (the body fat calculator, the
// fitness assessment), and the rounding of a value as it is shown. The value itself is
// written by users::writeProfileValue, which the logged-in user's profile store runs.

namespace kestrova::utilities {

inline constexpr const char* kUpdateAccessWarning = base::text::kUpdateAccessWarning.english;
// The second half of the messages after an update.
inline constexpr const char* kPresentedAtRecording =
    "The system will present this value by default when prompting\nyou for input the next time you do body state "
    "history recording.";

// A number rounded to the given decimals as it is shown (halves away from zero).
double roundedAsShown(double value, int decimals);

} // namespace kestrova::utilities
