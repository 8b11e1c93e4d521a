#pragma once
// A visit to the user directory screen: the existing-user log-in, the new user, the profile
// save that completes every named log-in, body state recording and the anonymous log-in.

#include "base/Dates.h"
#include "session/LoggedInUser.h"
#include "users/ProfileChecks.h"
#include "users/UserProfile.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kestrova::base { class Messages; }

namespace kestrova::session {

struct AppState;
using users::EntryReason;
using users::UserProfile;

// Decides in the profile save whether the file is created first.
enum class LoginMark { None, ExistingUser, NewUser };

// What the screen shows once an existing user's profile is loaded.
enum class AfterLoad { ShowProfile, ShowBodyState, SaveAtOnce };

// Display choices of the new-user page.
struct NewUserChoices {
    bool macroNutrientsOnly = false;
    bool measures = true, cardio = true, cholesterol = true, glucose = true, fitness = true;
};

enum class SaveResult { Saved, BloodPressureCleared, Declined, Failed };

class LoginSession {
public:
    explicit LoginSession(AppState& state) : state_(state) {}

    EntryReason reason = EntryReason::Console;
    LoginMark mark = LoginMark::None;
    // The profile being edited; it becomes the logged-in profile when a save succeeds.
    UserProfile profile;
    // The body state page's copy; it reaches the profile only by "Accept && Save".
    UserProfile pending;

    const std::string& userName() const { return name_; }
    std::filesystem::path userFile() const;

    // Brings the chosen user's file up to date and loads its profile. A file renamed on disk
    // logs in under its file name. False after a warning. The first log-in of a long history
    // that an earlier build left prepares it for quick analyses (store::ensureUserIndexes),
    // telling `progress` the share done after its note. A screen may run it off its thread
    // while it leaves this visit and the run alone: it only reads the run, and the file it
    // opens stays with the visit.
    bool logInExistingUser(const std::string& chosenName, base::Messages& messages,
                           const std::function<void(double)>& progress = {});
    AfterLoad afterLoad() const;

    // Checks the typed name and on acceptance starts a fresh profile with the page's display
    // choices. False after a warning.
    bool startNewUser(std::string_view typedName, const NewUserChoices& choices, base::Messages& messages);

    // The profile save (empty boxes must already read as 0): blood pressure pair, plausibility,
    // the new file for a new user, the profile row, then log-in completion.
    SaveResult saveProfile(base::Messages& messages);
    // "Accept && Save" of the body state page: the pending values become the profile's, then
    // the profile save followed by the record of the date.
    SaveResult recordBodyState(const base::CivilDate& date, base::Messages& messages);

    // Anonymous log-in: no user file, reference values zero.
    void logInAnonymously();

    // Ends the visit without saving; a file opened for it is closed.
    void cancel() {
        mark = LoginMark::None;
        visit_.reset();
    }

private:
    // The user of the visit: the one whose file was opened (or created) for it, who becomes
    // the logged-in user when the save completes, or the logged-in user when the profile of
    // the user logged in is edited.
    LoggedInUser& target();
    SaveResult save(base::Messages& messages, const base::CivilDate* recordDate);
    void completeLogin();

    AppState& state_;
    std::string name_;
    std::unique_ptr<LoggedInUser> visit_;
};

} // namespace kestrova::session
