/*
 * Maps activity and diet codes to the fixed entries of kActivityLevels and kDietRatios and copies
 * their values into a UserProfile. It also turns the text of the energy and share boxes into
 * stored numbers and back. Lookups go through level and ratio, which return null for an unknown
 * code, so the choose functions then leave the profile untouched. applyEnergyEntry stores kcal,
 * and a kJ box converts on the way in and out. Shares are checked one box at a time, and
 * sharesWarning judges all three when the panel is accepted.
 */
#include "users/Diet.h"

#include "base/Numbers.h"
#include "base/Units.h"

#include <cmath>

namespace kestrova::users {

namespace {
// Linear search of the table by code; null when the code is not listed.
const ActivityLevel* level(int code) {
    for (const auto& l : kActivityLevels)
        if (l.code == code) return &l;
    return nullptr;
}
const DietRatio* ratio(int code) {
    for (const auto& r : kDietRatios)
        if (r.code == code) return &r;
    return nullptr;
}
} // namespace

void chooseActivityLevel(UserProfile& p, int code) {
    const ActivityLevel* l = level(code);
    if (!l) return;
    p.activeCode = code;
    // "Other" copies its table value of 0 here, and the typed estimate replaces it later.
    p.dailyActivityKcal = l->kcal;
}

void chooseDietRatio(UserProfile& p, int code) {
    const DietRatio* r = ratio(code);
    if (!r) return;
    p.dietCode = code;
    // Ratio 4 records the code but keeps the shares already in the profile, so the panel opens
    // with them for editing.
    if (code == kUserSpecifiedRatio) return;
    p.percentCarb = r->carb;
    p.percentProt = r->prot;
    p.percentFat = r->fat;
}

void applyStoredCodes(UserProfile& p) {
    // Only codes 1..3 are looked up, so level() always finds a row here; "Other" (4) keeps the
    // kcal it was stored with.
    if (p.activeCode >= 1 && p.activeCode <= 3) p.dailyActivityKcal = level(p.activeCode)->kcal;
    // Ratio 4 is skipped, so stored user shares survive the load, while 5 resets all three shares
    // to 0.
    if (p.dietCode >= 1 && p.dietCode <= 3) chooseDietRatio(p, p.dietCode);
    else if (p.dietCode == kNoSpecificRatio) chooseDietRatio(p, kNoSpecificRatio);
}

EntryOutcome applyEnergyEntry(double& kcal, EnergyBox box, std::string_view text) {
    auto v = readEntry(text, NumberKind::Decimal);
    if (!v) return {false, kOnlyNumbersWarning};
    // A kJ entry is converted, so the profile keeps kcal whichever box was typed in.
    kcal = box == EnergyBox::Kcal ? *v : units::kjToKcal(*v);
    return {};
}

std::string energyText(double kcal, EnergyBox box) {
    // The box shows the value rounded to no decimals.
    return base::fixed(box == EnergyBox::Kcal ? kcal : units::kcalToKj(kcal), 0);
}

EntryOutcome applyShareEntry(double& share, ShareBox box, std::string_view text) {
    auto v = readEntry(text, NumberKind::Whole);
    if (!v) {
        share = 0;
        // The carbohydrate box names whole numbers; the other two keep the general text.
        return {false, box == ShareBox::Carb ? kOnlyWholeNumbersWarning : kOnlyNumbersWarning};
    }
    // Only values up to 100 pass; a rejected entry zeroes the share instead of keeping the old
    // one.
    if (*v > 100) {
        share = 0;
        return {false, kShareTooLargeWarning};
    }
    share = *v;
    return {};
}

std::string shareText(double share) { return base::fixed(share, 0); }

std::optional<std::string> sharesWarning(double carb, double prot, double fat) {
    const double sum = carb + prot + fat;
    // Exact comparison: for example 34 + 33 + 33 = 100 gives no warning, while 34 + 33 + 34 gives
    // the exceed warning.
    if (sum > 100) return std::string(kSharesExceedWarning);
    if (sum < 100) return std::string(kSharesShortWarning);
    return std::nullopt;
}

// Cancel falls back to ratio 5, which zeroes all three shares.
void cancelUserRatio(UserProfile& p) { chooseDietRatio(p, kNoSpecificRatio); }

} // namespace kestrova::users
