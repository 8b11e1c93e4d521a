/*
 * Fills a named user's ReportUser from the given name, date, unit flags and reference set, taking
 * only the display preferences from the profile.
 */
#include "reports/ReportUser.h"

namespace kestrova::reports {

ReportUser namedReportUser(const std::string& name, const users::UserProfile& profile,
                           const nutrition::DietaryReferenceSet& references, const base::CivilDate& today,
                           bool metric, bool mmol) {
    ReportUser u;
    u.name = name;
    u.named = true;
    u.today = today;
    u.metric = metric;
    u.mmol = mmol;
    u.references = references;
    u.display = profile.display;
    return u;
}

} // namespace kestrova::reports
