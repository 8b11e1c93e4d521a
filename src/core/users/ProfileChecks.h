#pragma once
// Checks run by a profile save before anything is written: the blood pressure pair and the
// list of values that are zero or outside their usual scope.

#include <string>
#include <vector>

namespace kestrova::users {

struct UserProfile;

enum class BloodPressureProblem { None, OneZero, LowerAboveUpper };
BloodPressureProblem checkBloodPressure(double systolic, double diastolic);

// The profile page and the body state page word the advice of the same problems differently.
enum class BloodPressureContext { Profile, BodyState };
std::string bloodPressureWarning(BloodPressureProblem problem, BloodPressureContext context);

// One line (ending in a line break) per value that needs confirmation, in message order;
// groups whose display is off are skipped. Values read as shown in their boxes.
std::vector<std::string> plausibilityLines(const UserProfile& p);
// The whole confirmation text around the collected lines.
std::string plausibilityMessage(const std::vector<std::string>& lines);

// Who is saving: the confirmation is asked only when the page was meant to be seen.
enum class EntryReason { Console, EditProfile, RecordBodyState };
bool plausibilityAsked(bool anyLines, bool profileAtLogin, EntryReason reason, bool newUser);

} // namespace kestrova::users
