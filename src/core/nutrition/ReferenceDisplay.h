#pragma once
// The rows of the dietary reference values page: caption, value text and label of each of
// the user's reference values, grouped as the page and its printout show them.

#include "nutrition/DietaryReferences.h"

#include <string>
#include <vector>

namespace kestrova::nutrition {

enum class ReferenceGroup { EnergyMacro, FattyAcids, Vitamins, Minerals };

struct ReferenceRow {
    ReferenceGroup group;
    DietaryReferenceSet::Index index;  // the value shown (EnergyKj instead of EnergyKcal when metric)
    std::string key;                   // short name for control names, e.g. "Fiber", "VitB12"
    std::string caption;               // "Dietary Fiber:"
    std::string value;                 // with the row's decimals
    std::string label;                 // "g/day (AI)"
};

std::vector<ReferenceRow> referenceRows(const DietaryReferenceSet& references, bool metric);

const char* referenceGroupTitle(ReferenceGroup group);  // "Energy and Macro-Nutrients:", ...
const char* genderText(int gender);                     // "Male" for 1, otherwise "Female"

inline constexpr const char* kReferencePageTitle = "Recommended Dietary Allowances for Nutrients";
inline constexpr const char* kReferenceHeading = "Dietary Reference Intakes (RDA, AI, AMDR)";
extern const char* const kReferenceNotes;

} // namespace kestrova::nutrition
