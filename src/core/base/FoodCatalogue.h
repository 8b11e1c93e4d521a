#pragma once
// Rows of the food database as the screens show them: its version, the exercise catalogue and
// the energy expenditure table. The store reads them (store/FoodDatabase.h).

#include <string>

namespace kestrova::base {

struct FoodDatabaseVersion {
    std::string version;
    std::string completionDate;
};

struct CatalogueExercise {
    int type = 0;              // 1 cardiovascular, 2 weight training, 3 custom muscle group
    std::string exercise;
    int muscleGroupType = 0;
    std::string muscleGroup;
    int exerciseNo = 0;
    std::string instructions;
};

struct MuscleGroup {
    int type = 0;              // MuscleGroupType: the sort key
    std::string name;
};

struct EnergyActivity {
    int recordNo = 0;
    std::string activity;
    double kjPerKgPer10Min = 0;
};

} // namespace kestrova::base
