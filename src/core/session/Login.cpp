#include "session/Login.h"

#include "base/Log.h"
#include "session/AppState.h"
#include "base/Messages.h"
#include "session/Settings.h"
#include "store/UserFile.h"
#include "store/VerifiedFiles.h"
#include "store/UserIndexes.h"
#include "store/UserFileConversion.h"
#include "users/ProfileStore.h"
#include "users/UserDirectory.h"

#include <optional>
#include <system_error>

namespace kestrova::session {

using namespace users;

std::filesystem::path LoginSession::userFile() const { return userFilePath(state_.userFileLocation, name_); }

LoggedInUser& LoginSession::target() { return visit_ ? *visit_ : *state_.user; }

bool LoginSession::logInExistingUser(const std::string& chosenName, base::Messages& messages,
                                     const std::function<void(double)>& progress) {
    mark = LoginMark::ExistingUser;
    auto refuse = [&] {
        visit_.reset();
        mark = LoginMark::None;
        return false;
    };
    visit_.reset();
    if (!isSafeEntryName(chosenName)) {
        messages.warn(kOpenUserFileWarning);
        return refuse();
    }
    std::optional<UserProfile> loaded;
    if (state_.user && state_.user->name() == chosenName) {
        // The logged-in user (from the exercise screen) goes on with the session's connection.
        loaded = state_.user->profileStore().load(messages);
        if (!loaded) return refuse();
    } else {
        store::UserFile file;
        try {
            file = store::UserFile::open(userFilePath(state_.userFileLocation, chosenName));
        } catch (const store::UserFileInUse&) {
            messages.warn(store::kUserFileInUse);
            return refuse();
        } catch (const std::exception& cause) {
            base::logCause(cause);
            // The conversion cannot start, and the log-in's own read cannot either.
            messages.warn(store::kConversionFailedWarning);
            messages.warn(kOpenUserFileWarning);
            return refuse();
        }
        // A file an earlier build left is read whole several times below: by its check and by
        // each index and the totals made from its rows. Held in memory meanwhile, its pages
        // are decrypted once.
        std::optional<store::WholeFileCache> cache;
        try {
            cache.emplace(file.db(), store::userIndexesMissing(file.db()));
        } catch (const std::exception& cause) {
            base::logCause(cause);
        }
        // Nothing is written to a file that is damaged or no user file: it is checked whole
        // first, unless it is exactly as the program left it at its last verified log-out.
        std::string problem;
        try {
            problem = file.checkUnlessAsLeft(verifiedFilesRecord(state_));
            if (problem.empty()) problem = store::userFileProblem(file.db(), false);
        } catch (const std::exception& e) {
            problem = e.what();
        }
        if (!problem.empty()) {
            store::forgetVerified(verifiedFilesRecord(state_), file.path());
            messages.warn(store::kConversionFailedWarning);
            messages.warn(kOpenUserFileWarning);
            return refuse();
        }
        // A failed conversion has warned and left the file as it was; the log-in goes on to
        // its own read, which reports a file it cannot read.
        store::convertUserFile(file.db(), messages);
        loaded.emplace();
        if (!loadProfile(file.db(), *loaded, messages)) return refuse();
        // The history screen finds its periods through these. Every file this version makes
        // has them; one made by an earlier build gets them once, here, after the log-in holds,
        // so a refused file stays as it was. A file that cannot take them is only slower.
        store::ensureUserIndexes(file.db(), &messages, progress);
        cache.reset();
        visit_ = std::make_unique<LoggedInUser>(chosenName, state_.userFileLocation, std::move(file), *loaded);
    }
    // The file name is the user's name; a renamed file writes its new name at the next save.
    name_ = chosenName;
    loaded->name = chosenName;
    profile = *loaded;
    pending = *loaded;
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
    profile.display[DisplayPref::Nutri] = choices.macroNutrientsOnly ? 1 : 0;
    profile.display[DisplayPref::Measure] = choices.measures ? 0 : 1;
    profile.display[DisplayPref::Cardio] = choices.cardio ? 0 : 1;
    profile.display[DisplayPref::Chol] = choices.cholesterol ? 0 : 1;
    profile.display[DisplayPref::Gluc] = choices.glucose ? 0 : 1;
    profile.display[DisplayPref::Fitness] = choices.fitness ? 0 : 1;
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

    profile.name = name_;
    if (mark == LoginMark::NewUser) {
        auto file = createUserWithProfile(userFile(), profile, name_, messages);
        if (!file) return SaveResult::Failed;
        visit_ = std::make_unique<LoggedInUser>(name_, state_.userFileLocation, std::move(*file), profile);
    } else if (!target().profileStore().save(profile, messages)) {
        return SaveResult::Failed;
    }
    mark = LoginMark::ExistingUser;

    // The profile row is written, so the logged-in state follows it even when the record of
    // the date cannot be written; the page then stays open for another try.
    const bool recorded = !recordDate || target().profileStore().recordBodyState(*recordDate, messages);
    completeLogin();
    return recorded ? SaveResult::Saved : SaveResult::Failed;
}

void LoginSession::completeLogin() {
    state_.lastUserName = name_;
    writeSetting(state_, SettingFile::UsrLogin);
    // The logged-in user's own profile store already holds what the save wrote.
    if (visit_) state_.user = std::move(visit_);
    state_.anonymous = false;
    pending = profile;
    mark = LoginMark::None;
}

void LoginSession::logInAnonymously() {
    visit_.reset();
    state_.user.reset();
    state_.anonymous = true;
    state_.lastUserName = kAnonymousName;
    writeSetting(state_, SettingFile::UsrLogin);
    mark = LoginMark::None;
}

} // namespace kestrova::session
