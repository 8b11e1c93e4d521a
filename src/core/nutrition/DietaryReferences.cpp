/*
 * Keeps five fixed columns of daily reference values, each holding the 31 values in
 * DietaryReferenceSet::Index order, and copies the one for a gender and age group into a set.
 */
#include "nutrition/DietaryReferences.h"

namespace kestrova::nutrition {

namespace {

using Column = std::array<double, DietaryReferenceSet::Count>;

// Columns of the table: children 1-8 (both genders), then per gender 9-13 and 14 and over.
constexpr Column kChild{2000, 8400, 130, 15, 35, 25, 7,   0.9, 1333, 400, 25, 7,  0.6, 0.6, 8,  0.6,
                        55,   5,    200, 1.2, 3, 1200, 800, 500, 130, 3800, 10, 5, 0.44, 30, 1.5};
constexpr Column kMale9{2500, 10500, 130, 27, 35, 31, 12,   1.2, 2000, 600, 45, 11,  0.9, 0.9, 12, 1,
                        60,   5,     300, 1.8, 4, 1500, 1300, 1250, 240, 4500, 8, 8, 0.7, 40, 1.9};
constexpr Column kMale14{2900, 12180, 130, 46, 35, 38, 17,   1.6, 3000, 900, 90, 15,  1.2, 1.3, 16, 1.3,
                         120,  10,    400, 2.4, 5, 1500, 1200, 700, 400, 4700, 8, 11, 0.9, 55, 2.3};
constexpr Column kFemale9{2200, 9240, 130, 28, 35, 26, 10,   1, 2000, 600, 45, 11,  0.9, 0.9, 12, 1,
                          60,   5,    300, 1.8, 4, 1500, 1300, 1250, 240, 4500, 8, 8, 0.7, 40, 1.6};
constexpr Column kFemale14{2200, 9240, 130, 38, 35, 26, 12,   1.1, 2333, 700, 75, 15,  1.1, 1.1, 14, 1.3,
                           90,   5,    400, 2.4, 5, 1500, 1200, 700, 310, 4700, 18, 8, 0.9, 55, 1.8};

} // namespace

// Ages 1 to 8 give the shared child column whatever the gender, 9 to 13 give the gender's younger
// column, and every other age, negative ones included, gives the 14-and-over column. Example:
// gender 2 with age 11 gives kFemale9, and gender 1 with age 40 gives kMale14.
void setDietaryReferences(DietaryReferenceSet& set, int gender, int age) {
    if (gender != 1 && gender != 2) return;
    const bool male = gender == 1;
    // A missing age (0) is read as an adult's.
    if (age >= 1 && age <= 8) set.values = kChild;
    else if (age >= 9 && age <= 13) set.values = male ? kMale9 : kFemale9;
    else set.values = male ? kMale14 : kFemale14;
}

} // namespace kestrova::nutrition
