#pragma once
// Web addresses that the program hands to the desktop: only http and https pages, so an
// address can never start a program or open a local file.

#include <string_view>

namespace kestrova::base {

// True for an "http://" or "https://" address (scheme in any case, outer blanks ignored) with
// something after the scheme and no blank or control character inside.
bool isWebAddress(std::string_view address);

} // namespace kestrova::base
