/*
 * Builds the user profile report from a profile: a body block of measurements and a summary block
 * of targets and energy. ProfileLines keeps a reference to the profile and formats each value from
 * its boxes with users::boxText, joining the metric box and the partner box with fixed unit texts.
 * Key parameters and body mass are always written; measures, cardiovascular, cholesterol, glucose
 * and fitness appear only when groupShown allows, with fitness placed in the right column. The
 * summary shows "Not specified" for zero targets and ends with the target ratio pie.
 */
#include "reports/ProfileReport.h"

#include "base/Text.h"
#include "history/IntakeHistory.h"
#include "nutrition/ReferenceDisplay.h"
#include "reports/NutrientBlock.h"
#include "users/Diet.h"
#include "users/HealthIndicators.h"

#include <initializer_list>
#include <utility>

namespace kestrova::reports {

namespace {

using users::Box;
using PV = users::ProfileValue;

// Holds a reference, so it must not outlive the profile; it is only used inside userProfileReport.
struct ProfileLines {
    const users::UserProfile& p;

    // Without a box argument the metric box is read; Box::Partner reads the value in the other
    // unit.
    std::string box(PV v, Box b = Box::Metric) const { return users::boxText(p, v, b); }
    // kg + "kg     " + lbs + "lbs" (five blanks; lean body mass and strength take four).
    std::string mass(PV v, const char* gap = "     ") const { return box(v) + "kg" + gap + box(v, Box::Partner) + "lbs"; }
    // The metric box with "cm", four blanks, then the partner box with "inches"; blood values put
    // mg/dl first and mmol/l second.
    std::string length(PV v) const { return box(v) + "cm    " + box(v, Box::Partner) + "inches"; }
    std::string blood(PV v) const { return box(v) + "mg/dl    " + box(v, Box::Partner) + "mmol/l"; }
    // Takes a kcal number rather than a profile value, and prints it in both kCal and kJ through
    // energyText.
    std::string energy(double kcal) const {
        return users::energyText(kcal, users::EnergyBox::Kcal) + " Calories (kCal)    " +
               users::energyText(kcal, users::EnergyBox::Kj) + " kJ";
    }
};

// One length field per caption and value pair, at indent 1 in the block's default column.
void lengths(Block& b, const ProfileLines& l, std::initializer_list<std::pair<const char*, PV>> lines, int indent = 1) {
    for (const auto& [caption, v] : lines) b.field(caption, l.length(v), StatusColour::None, indent);
}

} // namespace

Report userProfileReport(const users::UserProfile& p, const std::string& userName, const base::CivilDate& today) {
    Report r;
    r.kind = ReportKind::UserProfile;
    r.title = {"USER PROFILE"};
    r.forLine = forLine(userName);
    r.header = {{"Date:", base::formatDate(today, base::DateStyle::DayMonYear)}};
    const ProfileLines l{p};
    // The indicator texts are computed once and supply BMI, lean body mass, the waist/hips ratio
    // and the body shape.
    const auto indicators = users::indicatorTexts(users::healthIndicators(p));
    constexpr auto none = StatusColour::None;

    Block& body = r.block();
    // The fitness captions are the longest: their column is the wider one.
    body.shares = {0.46, 0.54};
    body.text("Body State Parameters", TextStyle::Heading);
    body.text("Key Parameters", TextStyle::Subheading);
    body.field("Gender:", nutrition::genderText(p.gender), none, 1);
    body.field("Age:", l.box(PV::Age) + " years", none, 1);
    // Metres from the metric box, then feet from the partner box and inches from the Inches box.
    body.field("Height:", l.box(PV::Height) + "m     " + l.box(PV::Height, Box::Partner) + "ft " +
                              l.box(PV::Height, Box::Inches) + "inches",
               none, 1);
    body.text("Body Mass", TextStyle::Subheading);
    body.field("Body Weight:", l.mass(PV::Weight), none, 1);
    body.field("Body Fat:", l.box(PV::BodyFat) + "%", none, 1);
    body.field("Body Mass Index (BMI):", indicators.bmi, none, 1);
    body.field("Lean Body Mass (LBM):", indicators.lbmKg + "kg    " + indicators.lbmLbs + "lbs", none, 1);

    if (p.groupShown(users::Group::Measures)) {
        body.text("Body Measures", TextStyle::Heading);
        body.text("Torso -", TextStyle::Subheading);
        lengths(body, l, {{"Chest:", PV::Chest}, {"Waist:", PV::Waist}, {"Hips:", PV::Hips}});
        body.text("Limbs -", TextStyle::Subheading);
        lengths(body, l,
                {{"Upper Arm:", PV::UpperArm}, {"Forearm:", PV::ForeArm}, {"Upper Leg:", PV::UpperLeg},
                 {"Lower Leg:", PV::LowerLeg}});
        body.text("Joints -", TextStyle::Subheading);
        lengths(body, l, {{"Neck:", PV::Neck}, {"Wrists:", PV::Wrists}, {"Ankles:", PV::Ankles}});
        body.field("Waist/Hips Ratio:", indicators.whr, none, 1);
        body.field("Body Shape:", base::trimmed(indicators.shape), none, 1);
    }
    if (p.groupShown(users::Group::Cardio)) {
        body.text("Cardiovascular", TextStyle::Heading);
        body.field("Blood Pressure:", l.box(PV::BPUpper) + " / " + l.box(PV::BPLower) + "mm Hg", none, 1);
        body.field("Resting Heart Rate:", l.box(PV::HR) + "bpm", none, 1);
    }
    if (p.groupShown(users::Group::Cholesterol)) {
        body.text("Serum Cholesterol", TextStyle::Heading);
        for (const auto& [caption, v] : {std::pair{"Total:", PV::CholTotal}, {"HDL:", PV::CholHDL},
                                         {"LDL:", PV::CholLDL}, {"Triglycerides:", PV::CholTri}})
            body.field(caption, l.blood(v), none, 1);
    }
    if (p.groupShown(users::Group::Glucose)) {
        body.text("Blood Glucose", TextStyle::Heading);
        for (const auto& [caption, v] :
             {std::pair{"Fasting:", PV::GlucFast}, {"Post Meal:", PV::GlucMeal}, {"Random:", PV::GlucExer}})
            body.field(caption, l.blood(v), none, 1);
    }
    if (p.groupShown(users::Group::Fitness)) {
        // The sub and line lambdas send every fitness item to column 1, with lines at indent 1, so
        // fitness sits beside the left-column groups.
        constexpr std::size_t right = 1;
        body.text("Fitness Indicators", TextStyle::Heading, 0, right);
        auto sub = [&](const char* t) { body.text(t, TextStyle::Subheading, 0, right); };
        auto line = [&](const char* caption, std::string value) { body.field(caption, std::move(value), none, 1, right); };
        sub("Aerobic Capacity -");
        line("VO2Max:", l.box(PV::VO2max) + "ml/kg/min");
        sub("Muscle Strength -");
        // The gap here is four blanks instead of five.
        line("1 RM Bench Press:", l.mass(PV::RM1BenchPress, "    "));
        line("1 RM Leg Press/Squat:", l.mass(PV::RM1LegPress, "    "));
        sub("Strength Endurance -");
        line("Upper Body: Max Pushups:", l.box(PV::MaxPushups) + "reps");
        line("Body Core: Max Situps/Crunches:", l.box(PV::MaxSitups) + "reps");
        line("Lower Body: Max Squats:", l.box(PV::MaxSquats) + "reps");
        sub("Flexibility -");
        for (const auto& [caption, v] : {std::pair{"Hamstring & Lower Back:", PV::FlexHam},
                                         {"Shoulder:", PV::FlexShoulder}, {"Trunk Rotation:", PV::FlexTrunk},
                                         {"Groin:", PV::FlexGroin}, {"Calf Muscle:", PV::FlexCalf}})
            line(caption, l.length(v));
        sub("Speed -");
        line("Sprint Time:", l.box(PV::SpeedTime) + "seconds");
        sub("Anaerobic Capacity -");
        line("Anaerobic Reps/Distance/Time:", l.box(PV::AnaerobicReps) + "units");
        sub("Explosive Power -");
        line("Vertical Jump:", l.length(PV::VertJump));
        line("Standing Long Jump:", l.length(PV::LongJump));
        sub("Agility -");
        line("Agility Time:", l.box(PV::AgilityTime) + "seconds");
    }

    Block& summary = r.block();
    summary.columns.resize(2);
    summary.shares = {0.6, 0.4};
    // A zero value counts as not set and prints kNotSpecified; the formatted text is built anyway
    // and discarded. For example, a target weight of 0 prints "Not specified".
    const auto specified = [](double value, std::string text) { return value == 0 ? std::string(kNotSpecified) : text; };
    summary.text("Targets", TextStyle::Heading);
    summary.field("Target Weight:", specified(p[PV::TargetWeight], l.mass(PV::TargetWeight)), none, 1);
    summary.field("Target Body Fat:", specified(p[PV::TargetBodyFat], l.box(PV::TargetBodyFat) + "%"), none, 1);
    summary.field("Target Daily Energy Intake:", specified(p.dailyEnergyKcal, l.energy(p.dailyEnergyKcal)), none, 1);
    summary.text("Daily Energy Requirement", TextStyle::Heading);
    // Stays empty if no activity level matches activeCode; if several match, the last one wins.
    const char* level = "";
    for (const auto& a : users::kActivityLevels)
        if (a.code == p.activeCode) level = a.caption;
    summary.field("General Physical Activity Level:", level, none, 1);
    summary.field("Daily Energy Requirement:", specified(p.dailyActivityKcal, l.energy(p.dailyActivityKcal)), none, 1);
    // Without a target ratio, the pie shows its default empty text, kNotSpecified.
    summary.add(targetRatioPie(history::intakeTargets(p), "Target Macro-Nutrient Energy Ratio:"), 1);
    return r;
}

} // namespace kestrova::reports
