#pragma once
// Who a report is printed for and how its values are shown: the user's name, the console date,
// the unit settings, and for a named user the dietary reference values and display
// preferences. A screen fills it from the logged-in user and the run's settings.

#include "base/Dates.h"
#include "nutrition/DietaryReferences.h"
#include "nutrition/NutrientDisplay.h"
#include "users/UserProfile.h"

#include <string>

namespace kestrova::reports {

struct ReportUser {
    std::string name = "Anonymous";
    bool named = false;                         // false for anonymous work: no percentages
    base::CivilDate today;                      // the console date
    bool metric = false;                        // energy in kJ, body values in metric units
    bool mmol = false;                          // blood values in mmol/l
    nutrition::DietaryReferenceSet references;  // a named user's reference values
    users::DisplayPrefs display;                // a named user's display preferences

    // Display_Nutri 1: vitamins and minerals are left out.
    bool macroOnly() const { return named && !display.shown(users::DisplayPref::Nutri); }
    // Shown as the screens show it: percentages of the reference values for a named user.
    nutrition::DisplayContext displayContext() const { return {metric, named ? &references : nullptr}; }
};

// A named user with the profile's display preferences and reference values.
ReportUser namedReportUser(const std::string& name, const users::UserProfile& profile,
                           const nutrition::DietaryReferenceSet& references, const base::CivilDate& today,
                           bool metric, bool mmol);

} // namespace kestrova::reports
