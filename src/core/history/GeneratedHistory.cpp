#include "history/GeneratedHistory.h"

#include "history/EnergyThreshold.h"

#include "base/Text.h"
#include "nutrition/FoodRows.h"
#include "nutrition/Portion.h"
#include "users/ProfileStore.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"
#include "store/IntakeTotals.h"
#include "store/UserIndexes.h"
#include "store/UserSchema.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace kestrova::history {

namespace {

constexpr const char* kProgram = "Generated Week";

// A statement inserting whole rows of a table of the user file, prepared once.
store::Statement insertStatement(store::Database& db, const std::string& table, std::vector<std::string>& columns) {
    for (const auto& f : store::userTable(table).fields) columns.push_back(f.name);
    std::string names, marks;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        names += (i ? ", " : "") + columns[i];
        marks += i ? ", ?" : "?";
    }
    return db.prepare("INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")");
}

int indexOf(const std::vector<std::string>& columns, const std::string& name) {
    return static_cast<int>(std::find(columns.begin(), columns.end(), name) - columns.begin()) + 1;
}

struct Exercise {
    int type;
    const char* activity;
    const char* muscleGroup;
    double duration, speed, distance;
    int sets, reps;
    double weight;
};

constexpr Exercise kWeek[] = {
    {1, "Running", "", 1800, 10, 5, 0, 0, 0},
    {2, "Bench Press", "Chest", 0, 0, 0, 3, 10, 60},
    {2, "Squat", "Legs", 0, 0, 0, 4, 8, 80},
    {1, "Cycling", "", 2700, 22, 10, 0, 0, 0},
    {3, "Plank", "Core", 120, 0, 0, 3, 1, 0},
};

// What an adult eats: no baby food or infant formula, no supplement, protein powder or meal
// replacement, nothing eaten only as an ingredient (dry mixes, powders, raw meat and fish).
bool eatenByAnAdult(const nutrition::FoodItem& item) {
    if (item.subgroup == "Baby Foods") return false;
    const std::string name = base::lowerAscii(item.description);
    const auto has = [&name](std::string_view word) { return name.find(word) != std::string::npos; };
    for (const char* word : {"babyfood", "infant", "formula", "toddler", "supplement", "protein powder", "whey",
                             "meal replacement", "nutritional", "ensure", "slimfast", "shake mix", "dry mix",
                             "unprepared", "uncooked", "dehydrated", "leavening", "gelatins, dry", "yeast extract"})
        if (has(word)) return false;
    if ((has("powder") || has("condensed")) && !has("prepared")) return false;
    static const char* const kMeats[] = {"Beef Products", "Pork Products", "Poultry Products",
                                         "Lamb, Veal, and Game Products", "Finfish and Shellfish Products",
                                         "Sausages and Luncheon Meats"};
    const bool meat = std::find(std::begin(kMeats), std::end(kMeats), item.subgroup) != std::end(kMeats) ||
                      name.starts_with("egg,");
    return !(meat && (has(", raw") || name.ends_with(" raw")));
}

// A value that wanders slowly around where it started: each step moves it by at most `step`,
// pulled back a little towards `centre`, and keeps it within [lo, hi].
struct SlowValue {
    double value, centre, step, lo, hi;
    template <class Uniform>
    double next(Uniform& uniform) {
        value = std::clamp(value + 0.1 * (centre - value) + uniform(-step, step), lo, hi);
        return value;
    }
};

} // namespace

GeneratedCounts generateHistory(store::Database& db, store::FoodDatabase& foods, const base::CivilDate& lastDay,
                                int years, unsigned seed) {
    std::mt19937 rng(seed);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    std::vector<nutrition::FoodItem> items = nutrition::allFoodItems(foods, "1_AbbreviatedFoodList");
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const nutrition::FoodItem& f) {
                                   return f.per100g[nutrition::Energy] <= 0 || !eatenByAnAdult(f);
                               }),
                items.end());
    if (items.empty()) throw store::DbError("the food database lists no foods to eat");
    std::shuffle(items.begin(), items.end(), rng);
    items.resize(std::min<std::size_t>(items.size(), 400));  // a person eats a few hundred foods

    const int last = base::dayNumber(lastDay);
    const int first = last - static_cast<int>(std::lround(years * 365.25)) + 1;
    GeneratedCounts counts;

    store::Transaction tx(db);
    store::RecNoSequence intakeNo(db, "UserIntakeTracking");
    store::RecNoSequence bodyNo(db, "UserWeightMeasureTracking");
    store::RecNoSequence exerciseNo(db, "UserActivityTracking");

    std::vector<std::string> intakeColumns, bodyColumns, exerciseColumns;
    store::Statement intake = insertStatement(db, "UserIntakeTracking", intakeColumns);
    store::Statement body = insertStatement(db, "UserWeightMeasureTracking", bodyColumns);
    store::Statement exercise = insertStatement(db, "UserActivityTracking", exerciseColumns);
    const auto& nutrientColumns = store::portionNutrientFields();  // GL_g first, then the set's order

    // The program the exercise history refers to.
    if (db.prepare("SELECT 1 FROM UserActivityWeekName WHERE WeekNo = ?").bind(1, kProgram).step() == false)
        db.execute("INSERT INTO UserActivityWeekName (WeekNo, StartDate, IgnoreDate) VALUES (?, ?, 0)",
                   {std::string(kProgram), static_cast<std::int64_t>(first)});

    // The person: the file's own profile where it has one (an adult of that gender, age,
    // height and weight), otherwise a man of 40. An appetite a little over or under the energy
    // need at the start, and a need that follows the weight, so that the weight settles where
    // the two meet instead of drifting.
    users::UserProfile profile;
    try {
        users::readProfileRow(db, profile);
    } catch (const store::DbError&) {
    }
    using PV = users::ProfileValue;
    const bool woman = profile.gender == 2;
    const int ageAtEnd = profile[PV::Age] >= 18 ? static_cast<int>(profile[PV::Age]) : 40;
    const double height = profile[PV::Height] > 1.2 ? profile[PV::Height] : (woman ? 1.66 : 1.78);
    auto need = [woman](double kg) { return woman ? 20 * kg + 500 : 22 * kg + 700; };  // kcal per day
    double weight = profile[PV::Weight] >= 35 ? profile[PV::Weight] + uniform(-2, 2)
                                              : uniform(woman ? 58 : 70, woman ? 80 : 95);
    const double appetite = need(weight) + uniform(-150, 150);
    double fatKg = weight * (profile[PV::BodyFat] > 3 ? profile[PV::BodyFat] / 100 : uniform(0.18, 0.30));

    // Body values as a person records them: blood pressure and resting pulse at every weigh-in,
    // moving a few points; the blood values of a laboratory test every three months or so and
    // the fitness test every six weeks or so, carried over unchanged in between (a record holds
    // the profile's values, and they stay until measured again). Values never measured stay 0.
    SlowValue bpUpper{uniform(112, 132), 0, 3, 100, 150}, bpLower{uniform(70, 84), 0, 2, 60, 95};
    SlowValue pulse{uniform(56, 72), 0, 2, 48, 85};
    SlowValue cholTotal{uniform(165, 215), 0, 8, 140, 250}, hdl{uniform(42, 62), 0, 3, 30, 80};
    SlowValue triglycerides{uniform(80, 150), 0, 10, 50, 220}, glucose{uniform(82, 98), 0, 3, 70, 110};
    SlowValue pushups{uniform(12, 25), 0, 2, 5, 60};
    for (SlowValue* v : {&bpUpper, &bpLower, &pulse, &cholTotal, &hdl, &triglycerides, &glucose, &pushups})
        v->centre = v->value;
    pushups.centre += 10;  // three sessions a week make a difference
    int nextLabDay = first, nextFitnessDay = first;
    std::normal_distribution<double> dayToDay(0, 300);

    struct Eaten {
        const nutrition::FoodItem* item;
        double units;
    };
    std::vector<Eaten> eaten;
    int nextBodyDay = first;
    for (int day = first; day <= last; ++day) {
        // The day's foods in random proportions, then scaled together to the day's energy.
        eaten.clear();
        double drawnKcal = 0;
        const int rows = pick(17, 25);
        for (int r = 0; r < rows; ++r) {
            const nutrition::FoodItem& item = items[static_cast<std::size_t>(pick(0, static_cast<int>(items.size()) - 1))];
            eaten.push_back({&item, uniform(0.25, 2.5)});
            drawnKcal += nutrition::computePortion(item, eaten.back().units).portion[nutrition::Energy];
        }
        const double goalKcal = std::max(1200.0, appetite + dayToDay(rng));
        const double scale = drawnKcal > 0 ? goalKcal / drawnKcal : 1;
        double dayKcal = 0;
        for (const Eaten& e : eaten) {
            const double units = std::max(0.05, std::round(e.units * scale * 20) / 20);
            const auto portion = nutrition::computePortion(*e.item, units);
            dayKcal += portion.portion[nutrition::Energy];
            intake.reset();
            intake.bind(indexOf(intakeColumns, "RecNo"), intakeNo.next());
            intake.bind(indexOf(intakeColumns, "LoginDate"), static_cast<std::int64_t>(day));
            intake.bind(indexOf(intakeColumns, "Description"), e.item->description);
            intake.bind(indexOf(intakeColumns, nutrientColumns[0]), portion.portion.glycemicLoad);
            for (std::size_t n = 0; n < nutrition::kNutrientCount; ++n)
                intake.bind(indexOf(intakeColumns, nutrientColumns[n + 1]), portion.portion.amount[n]);
            intake.bind(indexOf(intakeColumns, "Portion"), portion.definition.unit);
            intake.bind(indexOf(intakeColumns, "PortionSize"), portion.quantity.units);
            intake.bind(indexOf(intakeColumns, "PortionSize_g"), portion.quantity.grams);
            intake.run();
            ++counts.intakeRows;
        }

        // The day's balance is stored or drawn as tissue, three quarters of it fat.
        const double changeKg = (dayKcal - need(weight)) / kKcalPerKgWeight;
        weight += changeKg;
        fatKg = std::clamp(fatKg + 0.75 * changeKg, weight * 0.06, weight * 0.5);
        const double fat = fatKg / weight * 100;
        if (day >= nextBodyDay || day == last) {  // the history ends with a weigh-in
            if (day >= nextLabDay) {
                cholTotal.next(uniform);
                hdl.next(uniform);
                triglycerides.next(uniform);
                glucose.next(uniform);
                nextLabDay = day + pick(75, 110);
            }
            if (day >= nextFitnessDay) {
                pushups.next(uniform);
                nextFitnessDay = day + pick(35, 56);
            }
            body.reset();
            // Every field a value: what is not measured is 0, as a record of the profile holds it.
            for (std::size_t c = 0; c < bodyColumns.size(); ++c) body.bind(static_cast<int>(c) + 1, 0.0);
            body.bind(indexOf(bodyColumns, "RecNo"), bodyNo.next());
            body.bind(indexOf(bodyColumns, "LoginDate"), static_cast<std::int64_t>(day));
            body.bind(indexOf(bodyColumns, "Age"), static_cast<std::int64_t>(ageAtEnd - (last - day) / 365));
            body.bind(indexOf(bodyColumns, "Height_m"), height);
            body.bind(indexOf(bodyColumns, "Weight_kg"), weight + uniform(-0.6, 0.6));  // the day's water
            body.bind(indexOf(bodyColumns, "BodyFat"), fat);
            // Girths follow the fat, a tape's millimetres apart from one reading to the next.
            const double waist = (woman ? 52 : 60) + fatKg * 1.2 + uniform(-0.3, 0.3);
            body.bind(indexOf(bodyColumns, "Waist_cm"), std::round(waist * 10) / 10);
            body.bind(indexOf(bodyColumns, "Hips_cm"), std::round(((woman ? 80 : 82) + fatKg * 0.9) * 10) / 10);
            body.bind(indexOf(bodyColumns, "BPUpper"), std::lround(bpUpper.next(uniform)));
            body.bind(indexOf(bodyColumns, "BPLower"), std::lround(bpLower.next(uniform)));
            body.bind(indexOf(bodyColumns, "HR"), std::lround(pulse.next(uniform)));
            body.bind(indexOf(bodyColumns, "CholTotal_mg"), std::round(cholTotal.value));
            body.bind(indexOf(bodyColumns, "CholHDL_mg"), std::round(hdl.value));
            body.bind(indexOf(bodyColumns, "CholTri_mg"), std::round(triglycerides.value));
            // LDL as a laboratory reports it, from the other three (Friedewald).
            body.bind(indexOf(bodyColumns, "CholLDL_mg"),
                      std::round(cholTotal.value - hdl.value - triglycerides.value / 5));
            body.bind(indexOf(bodyColumns, "GlucFast_mg"), std::round(glucose.value));
            body.bind(indexOf(bodyColumns, "MaxPushups"), std::lround(pushups.value));
            body.run();
            ++counts.bodyStateRows;
            nextBodyDay = day + pick(2, 4);
        }

        const int weekday = base::weekday(base::civilDate(day));  // 1 Monday .. 7 Sunday
        if (weekday == 1 || weekday == 3 || weekday == 5) {
            const std::string dayText = weekday == 1   ? "Day 1 - Monday"
                                        : weekday == 3 ? "Day 3 - Wednesday"
                                                       : "Day 5 - Friday";
            std::int64_t exRecNo = 1;
            for (const Exercise& e : kWeek) {
                if (pick(0, 9) == 0) continue;  // a skipped exercise now and then
                exercise.reset();
                exercise.bind(indexOf(exerciseColumns, "RecNo"), exerciseNo.next());
                exercise.bind(indexOf(exerciseColumns, "ExRecNo"), exRecNo++);
                exercise.bind(indexOf(exerciseColumns, "LoginDate"), static_cast<std::int64_t>(day));
                exercise.bind(indexOf(exerciseColumns, "WeekNo"), kProgram);
                exercise.bind(indexOf(exerciseColumns, "DayNo"), dayText);
                exercise.bind(indexOf(exerciseColumns, "ActivityType"), static_cast<std::int64_t>(e.type));
                exercise.bind(indexOf(exerciseColumns, "Activity"), e.activity);
                exercise.bind(indexOf(exerciseColumns, "MuscleGroup"), e.muscleGroup);
                exercise.bind(indexOf(exerciseColumns, "Duration"), e.duration);
                exercise.bind(indexOf(exerciseColumns, "Intensity"), static_cast<std::int64_t>(pick(1, 3)));
                exercise.bind(indexOf(exerciseColumns, "HeartRate"), static_cast<std::int64_t>(e.type == 1 ? pick(130, 165) : 0));
                exercise.bind(indexOf(exerciseColumns, "FatigueLevel"), static_cast<std::int64_t>(pick(0, 4)));
                exercise.bind(indexOf(exerciseColumns, "Speed_kph"), e.speed);
                exercise.bind(indexOf(exerciseColumns, "Distance_km"), e.distance);
                exercise.bind(indexOf(exerciseColumns, "Sets"), static_cast<std::int64_t>(e.sets));
                exercise.bind(indexOf(exerciseColumns, "Reps"), static_cast<std::int64_t>(e.reps));
                exercise.bind(indexOf(exerciseColumns, "Weight_kg"), e.weight);
                exercise.bind(indexOf(exerciseColumns, "Workload_kg"), e.sets * e.reps * e.weight);
                exercise.run();
                ++counts.exerciseRows;
            }
        }
    }
    // The file leaves with its indexes and the totals of the days written.
    store::refreshIntakeTotals(db, first, last);
    if (!store::ensureUserIndexes(db)) throw store::DbError("the indexes cannot be made");
    tx.commit();
    return counts;
}

} // namespace kestrova::history
