#include "session/Login.h"

#include "session/AppState.h"
#include "base/Messages.h"
#include "session/Settings.h"
#include "nutrition/DietaryReferences.h"
#include "store/UserFileConversion.h"
#include "users/ProfileStore.h"
#include "users/UserDirectory.h"

#include <cmath>
#include <system_error>

namespace kestrova::session {

using namespace users;

std::filesystem::path LoginSession::userFile() const { return userFilePath(state_.userFileLocation, name_); }

bool LoginSession::logInExistingUser(const std::string& chosenName, base::Messages& messages) {
    mark = LoginMark::ExistingUser;
    if (!isSafeEntryName(chosenName)) {
        messages.warn(kOpenUserFileWarning);
        mark = LoginMark::None;
        return false;
    }
    const auto file = userFilePath(state_.userFileLocation, chosenName);
    if (!store::convertUserFile(file, messages)) {
        mark = LoginMark::None;
        return false;
    }
    UserProfile loaded;
    if (!loadProfile(file, loaded, messages)) {
        mark = LoginMark::None;
        return false;
    }
    // The file name is the user's name; a renamed file writes its new name at the next save.
    name_ = chosenName;
    loaded.name = chosenName;
    profile = loaded;
    pending = loaded;
    return true;
}

AfterLoad LoginSession::afterLoad() const {
    switch (reason) {
    case EntryReason::EditProfile: return AfterLoad::ShowProfile;
    case EntryReason::RecordBodyState: return AfterLoad::ShowBodyState;
    case EntryReason::Console: break;
    }
    return state_.settings.profileAtLogin ? AfterLoad::ShowProfile : AfterLoad::SaveAtOnce;
}

bool LoginSession::startNewUser(std::string_view typedName, const NewUserChoices& choices, base::Messages& messages) {
    const std::string name = acceptNewUserName(state_.userFileLocation, typedName, messages);
    if (name.empty()) return false;
    mark = LoginMark::NewUser;
    name_ = name;
    profile = newUserProfile(name);
    profile.displayNutri = choices.macroNutrientsOnly ? 1 : 0;
    profile.displayMeasure = choices.measures ? 0 : 1;
    profile.displayCardio = choices.cardio ? 0 : 1;
    profile.displayChol = choices.cholesterol ? 0 : 1;
    profile.displayGluc = choices.glucose ? 0 : 1;
    profile.displayFitness = choices.fitness ? 0 : 1;
    pending = profile;
    return true;
}

SaveResult LoginSession::saveProfile(base::Messages& messages) { return save(messages, nullptr); }

SaveResult LoginSession::recordBodyState(const base::CivilDate& date, base::Messages& messages) {
    copyBodyState(pending, profile);
    const auto problem = checkBloodPressure(profile[ProfileValue::BPUpper], profile[ProfileValue::BPLower]);
    if (problem != BloodPressureProblem::None) {
        messages.warn(bloodPressureWarning(problem, BloodPressureContext::BodyState));
        for (UserProfile* p : {&profile, &pending}) {
            (*p)[ProfileValue::BPUpper] = 0;
            (*p)[ProfileValue::BPLower] = 0;
        }
        return SaveResult::BloodPressureCleared;
    }
    return save(messages, &date);
}

SaveResult LoginSession::save(base::Messages& messages, const base::CivilDate* recordDate) {
    const auto problem = checkBloodPressure(profile[ProfileValue::BPUpper], profile[ProfileValue::BPLower]);
    if (problem != BloodPressureProblem::None) {
        messages.warn(bloodPressureWarning(problem, BloodPressureContext::Profile));
        profile[ProfileValue::BPUpper] = 0;
        profile[ProfileValue::BPLower] = 0;
        return SaveResult::BloodPressureCleared;
    }

    const auto lines = plausibilityLines(profile);
    if (plausibilityAsked(!lines.empty(), state_.settings.profileAtLogin, reason, mark == LoginMark::NewUser) &&
        !messages.ask(plausibilityMessage(lines)))
        return SaveResult::Declined;

    const auto file = userFile();
    profile.name = name_;
    const bool saved = mark == LoginMark::NewUser ? createUserWithProfile(file, profile, name_, messages)
                                                  : saveProfileRow(file, profile, name_, messages);
    if (!saved) return SaveResult::Failed;
    mark = LoginMark::ExistingUser;

    // The profile row is written, so the logged-in state follows it even when the record of
    // the date cannot be written; the page then stays open for another try.
    const bool recorded = !recordDate || writeBodyStateRecord(file, profile, *recordDate, messages);
    completeLogin();
    return recorded ? SaveResult::Saved : SaveResult::Failed;
}

void LoginSession::completeLogin() {
    state_.userName = name_;
    state_.userFileName = name_ + kUserFileExtension;
    state_.lastUserName = name_;
    session::writeSetting(state_, session::SettingFile::UsrLogin);

    state_.profile = profile;
    nutrition::setDietaryReferences(state_.references, profile.gender,
                                    static_cast<int>(std::lround(profile[ProfileValue::Age])));

    state_.loggedIn = true;
    state_.userFileOpen = true;
    state_.display = {profile.displayNutri, profile.displayMeasure, profile.displayCardio,
                      profile.displayChol,  profile.displayGluc,    profile.displayFitness};
    state_.consoleMode = session::ConsoleMode::UserLoggedIn;
    pending = profile;
    mark = LoginMark::None;
}

void LoginSession::logInAnonymously() {
    state_.references = {};
    state_.loggedIn = true;
    state_.userFileOpen = false;
    state_.lastUserName = "Anonymous";
    state_.userName = "Anonymous";
    state_.userFileName.clear();
    session::writeSetting(state_, session::SettingFile::UsrLogin);
    state_.consoleMode = session::ConsoleMode::AnonymousLoggedIn;
    mark = LoginMark::None;
}

} // namespace kestrova::session
