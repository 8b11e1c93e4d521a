#pragma once
// The user profile report: the profile as the profile page shows it, values typed but not yet
// saved included; groups switched off by the display preferences take no space.

#include "base/Dates.h"
#include "reports/Report.h"
#include "users/UserProfile.h"

#include <string>

namespace kestrova::reports {

// `shown` is the profile page's profile (with its display preferences), `userName` the
// logged-in user's name, `today` the console date.
Report userProfileReport(const users::UserProfile& shown, const std::string& userName, const base::CivilDate& today);

} // namespace kestrova::reports
