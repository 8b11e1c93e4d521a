/*
 * Checks a profile before it is saved. checkBloodPressure classifies the systolic/diastolic pair,
 * and bloodPressureWarning turns the result into advice worded for the profile or the body state
 * page. plausibilityLines collects one line per value outside its usual scope, and
 * plausibilityMessage wraps those lines into the confirmation question; plausibilityAsked decides
 * whether that question is shown at all. Values are printed through boxText, so they read as their
 * boxes show them, often in two units. The optional groups (measures, cardio, cholesterol, glucose
 * and fitness) are checked only when the profile shows them.
 */
#include "users/ProfileChecks.h"

#include "users/Diet.h"
#include "users/UserProfile.h"

#include <algorithm>

namespace kestrova::users {

namespace {

using PV = ProfileValue;

constexpr const char* kOneZeroStart =
    "Either the Systolic (higher) or the Diastolic (lower)\nblood pressure value you entered is zero.\n\n";
constexpr const char* kLowerAboveStart =
    "The Diastolic (lower) blood pressure value cannot be\ngreater than the Systolic (higher) value.\n\n";
constexpr const char* kProfileAdvice =
    "Kestrova will clear both blood pressure input boxes - \nPlease enter the correct values, or leave them blank "
    "\nif you intend correcting them later.";
constexpr const char* kBodyStateAdvice =
    "Kestrova will clear both blood pressure input boxes - \nPlease enter the correct values, or zeros for BOTH "
    "\nif you intend leaving them blank.";

// Defaults to the metric box; Partner and Inches give other renderings of the same value.
std::string text(const UserProfile& p, PV v, Box box = Box::Metric) { return boxText(p, v, box); }

std::string bloodLine(const UserProfile& p, const char* label, PV v) {
    // Each blood value is printed from two boxes, the metric box and its partner box, on one line.
    return std::string(label) + text(p, v) + " mg/dl   / " + text(p, v, Box::Partner) + " mmol/l\n";
}

std::string energyLine(const char* label, double kcal) {
    return std::string(label) + energyText(kcal, EnergyBox::Kcal) + " Calories (kCal) / " +
           energyText(kcal, EnergyBox::Kj) + " kJ \n";
}

// True as soon as any value defined in the group is exactly 0.
bool anyZero(const UserProfile& p, Group g) {
    for (const auto& d : valueDefs())
        if (d.group == g && p[d.id] == 0) return true;
    return false;
}

} // namespace

BloodPressureProblem checkBloodPressure(double systolic, double diastolic) {
    // Exactly one of the pair is zero; both zero means nothing was entered and passes.
    if ((systolic == 0) != (diastolic == 0)) return BloodPressureProblem::OneZero;
    // Example: 80 over 120 is LowerAboveUpper; equal values pass.
    if (systolic > 0 && systolic < diastolic) return BloodPressureProblem::LowerAboveUpper;
    return BloodPressureProblem::None;
}

std::string bloodPressureWarning(BloodPressureProblem problem, BloodPressureContext context) {
    // No problem gives an empty string rather than a message.
    if (problem == BloodPressureProblem::None) return {};
    return std::string(problem == BloodPressureProblem::OneZero ? kOneZeroStart : kLowerAboveStart) +
           (context == BloodPressureContext::Profile ? kProfileAdvice : kBodyStateAdvice);
}

std::vector<std::string> plausibilityLines(const UserProfile& p) {
    std::vector<std::string> lines;
    const double age = p[PV::Age];
    // Example: age 5 is listed, 6 is not; 121 is listed.
    if (age <= 5 || age > 120) lines.push_back("--- Age: " + text(p, PV::Age) + " years\n");
    const double h = p[PV::Height];
    // Height in metres outside 0.5..3 is listed with both the metric and the feet-and-inches
    // rendering.
    if (h < 0.5 || h > 3)
        lines.push_back("--- Height: " + text(p, PV::Height) + " m / " + text(p, PV::Height, Box::Partner) + " ft " +
                        text(p, PV::Height, Box::Inches) + " in\n");
    auto weightLine = [&](const char* label, PV v) {
        // The same 20..300 kg scope applies to current and target weight.
        if (p[v] < 20 || p[v] > 300)
            lines.push_back(std::string(label) + text(p, v) + " kg / " + text(p, v, Box::Partner) + " lbs\n");
    };
    weightLine("--- Weight: ", PV::Weight);
    weightLine("--- Target Weight: ", PV::TargetWeight);
    // Body fat under 1 % is listed; no upper bound is checked.
    if (p[PV::BodyFat] < 1) lines.push_back("--- Body Fat: " + text(p, PV::BodyFat) + " % \n");
    if (p[PV::TargetBodyFat] < 1) lines.push_back("--- Target Body Fat: " + text(p, PV::TargetBodyFat) + " % \n");

    // Body measures give one summary line, not one line per zero value.
    if (p.groupShown(Group::Measures) && anyZero(p, Group::Measures))
        lines.push_back("--- Body Measures: One or more have zero values\n");

    if (p.groupShown(Group::Cardio)) {
        if (p[PV::BPUpper] < 30 || p[PV::BPUpper] > 250)
            lines.push_back("--- Blood Pressure Systolic: " + text(p, PV::BPUpper) + " mm Hg \n");
        if (p[PV::BPLower] < 20 || p[PV::BPLower] > 200)
            lines.push_back("--- Blood Pressure Diastolic: " + text(p, PV::BPLower) + " mm Hg \n");
        if (p[PV::HR] < 20 || p[PV::HR] > 150)
            lines.push_back("--- Resting Heart Rate: " + text(p, PV::HR) + " bpm \n");
    }

    auto blood = [&](const char* label, PV v, double ceiling) {
        // The ceiling is inclusive: a total cholesterol of 700 is listed and 699 is not; 0 is
        // listed too.
        if (p[v] == 0 || p[v] >= ceiling) lines.push_back(bloodLine(p, label, v));
    };
    if (p.groupShown(Group::Cholesterol)) {
        blood("--- Serum Total Cholesterol: ", PV::CholTotal, 700);
        blood("--- Serum HDL Cholesterol: ", PV::CholHDL, 300);
        blood("--- Serum LDL Cholesterol: ", PV::CholLDL, 300);
        blood("--- Serum Tri Cholesterol: ", PV::CholTri, 500);
    }
    if (p.groupShown(Group::Glucose)) {
        blood("--- Fasting Blood Glucose: ", PV::GlucFast, 300);
        blood("--- Post Meal Blood Glucose: ", PV::GlucMeal, 300);
        blood("--- Random Blood Glucose: ", PV::GlucExer, 300);
    }

    if (p.groupShown(Group::Fitness) && anyZero(p, Group::Fitness))
        lines.push_back("--- Fitness Indicators: One or more have zero values\n");

    // Below 300 kcal is listed, which catches "Other" left at 0 with no typed estimate.
    if (p.dailyActivityKcal < 300)
        lines.push_back(energyLine("--- Estimated Daily Energy Requirement: ", p.dailyActivityKcal));
    if (p.dailyEnergyKcal < 300) lines.push_back(energyLine("--- Target Daily Energy Intake: ", p.dailyEnergyKcal));
    return lines;
}

std::string plausibilityMessage(const std::vector<std::string>& lines) {
    std::string m =
        "The following values require confirmation because they\nare either zero or fall outside of what can "
        "generally be\nconsidered their usual scope:\n\n";
    for (const auto& l : lines) m += l;
    m += "\n\n";
    static const char* const kTip[] = {
        "TIP: If you don't intend using or monitoring certain parameters",
        "then it is better to turn their display off in your User Display",
        "Preferences. Kestrova won't bother you with confirmation of ",
        "parameters of which the display is turned off, and you can always",
        "turn their display on again at any time. Alternatively, you may",
        "wish to make use of only a few of the total number of available",
        "parameters for e.g. body measures or fitness, in which case",
        "you simply leave those not used as zero. You can go ahead and accept",
        "(confirm) the values as they are now, or go back and make changes ",
        "if necessary."};
    // Each tip fragment ends in its own line break.
    for (const char* t : kTip) (m += t) += "\n";
    m += "\n";
    m += "Do you want to go ahead and save these values as they are now?";
    return m;
}

bool plausibilityAsked(bool anyLines, bool profileAtLogin, EntryReason reason, bool newUser) {
    // Without lines there is nothing to ask. Otherwise only a login profile, an explicit profile
    // edit or a new user asks, so console and body state saves go ahead unasked.
    if (!anyLines) return false;
    return profileAtLogin || reason == EntryReason::EditProfile || newUser;
}

} // namespace kestrova::users
