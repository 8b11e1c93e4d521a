#include "session/DisplayPreferences.h"

#include "store/Database.h"

#include <string>

namespace kestrova::session {

const char* displayPrefField(DisplayPref p) {
    switch (p) {
    case DisplayPref::Nutri: return "Display_Nutri";
    case DisplayPref::Measure: return "Display_Measure";
    case DisplayPref::Cardio: return "Display_Cardio";
    case DisplayPref::Chol: return "Display_Chol";
    case DisplayPref::Gluc: return "Display_Gluc";
    case DisplayPref::Fitness: return "Display_Fitness";
    }
    return "";
}

namespace {
int* slot(DisplayPrefs& prefs, DisplayPref p) {
    switch (p) {
    case DisplayPref::Nutri: return &prefs.nutri;
    case DisplayPref::Measure: return &prefs.measure;
    case DisplayPref::Cardio: return &prefs.cardio;
    case DisplayPref::Chol: return &prefs.chol;
    case DisplayPref::Gluc: return &prefs.gluc;
    case DisplayPref::Fitness: return &prefs.fitness;
    }
    return &prefs.nutri;
}
// The same preference in the logged-in profile held in AppState.
int* profileSlot(users::UserProfile& profile, DisplayPref p) {
    switch (p) {
    case DisplayPref::Nutri: return &profile.displayNutri;
    case DisplayPref::Measure: return &profile.displayMeasure;
    case DisplayPref::Cardio: return &profile.displayCardio;
    case DisplayPref::Chol: return &profile.displayChol;
    case DisplayPref::Gluc: return &profile.displayGluc;
    case DisplayPref::Fitness: return &profile.displayFitness;
    }
    return &profile.displayNutri;
}
} // namespace

int displayPrefValue(const DisplayPrefs& prefs, DisplayPref p) { return *slot(const_cast<DisplayPrefs&>(prefs), p); }
void setDisplayPrefValue(DisplayPrefs& prefs, DisplayPref p, int value) { *slot(prefs, p) = value; }

bool changeDisplayPref(AppState& s, DisplayPref p, int value, base::Messages& messages) {
    value = value ? 1 : 0;
    try {
        std::error_code ec;
        // Opening a missing file would create an empty one.
        if (!s.userFileOpen || !std::filesystem::is_regular_file(s.userFilePath(), ec))
            throw store::DbError("no user file");
        store::Database db = store::Database::open(s.userFilePath(), store::OpenMode::ReadWrite);
        // The field name comes from the fixed list above; the value is bound.
        db.execute("UPDATE UserPersonalInfo SET " + std::string(displayPrefField(p)) + " = ?",
                   {static_cast<std::int64_t>(value)});
    } catch (const std::exception&) {
        messages.error(kSettingChangeFailed);
        return false;
    }
    setDisplayPrefValue(s.display, p, value);
    // The profile copy too, so that nothing reading it sees the value from before the change.
    *profileSlot(s.profile, p) = value;
    return true;
}

} // namespace kestrova::session
