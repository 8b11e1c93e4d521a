#pragma once
// The named user logged in: the one read-write connection to the user file, held from log-in
// to log-out. The connection stays inside; screens call the user's operations, grouped per
// subsystem in small services reached from the user:
//
//   profileStore()  the profile, the display preferences and the reference values that follow
//                   it, every write of the profile row, body state records
//   foods()         the customized food list, recipes and meal plans
//   newIntake()     intake recording (each screen its own, with its own Undo)
//   programs()      exercise programs, the planner and exercise recording
//   history()       history reads, exports and deletions
//   reports()       the printed reports that read the file
//   exchange()      exchange files and imports from them or from other users' files
//
// One object, one owner (the run's AppState). The connection itself is handed out only for a
// UserFileKey, which only session/UserFileAccess.h makes (for the command-line tool, the tests
// and the benchmarks); the layer test refuses that header, and the key, in the screens.

#include "session/ExchangeFiles.h"
#include "session/ExercisePrograms.h"
#include "session/FoodCollections.h"
#include "session/HistoryRecords.h"
#include "session/IntakeRecording.h"
#include "session/PrintedReports.h"
#include "session/ProfileStore.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace kestrova::store { class Database; class UserFile; }

namespace kestrova::session {

class LoggedInUser;

class UserFileKey {
    UserFileKey() = default;
    friend class UserFileAccess;
};

class LoggedInUser {
public:
    // `location`: the user-file location the user logged in from, where exports go.
    LoggedInUser(std::string name, std::filesystem::path location, store::UserFile file, users::UserProfile profile);
    LoggedInUser(const LoggedInUser&) = delete;
    LoggedInUser& operator=(const LoggedInUser&) = delete;
    ~LoggedInUser();

    const std::string& name() const { return name_; }
    // "<name>.kvu"
    std::string fileName() const;
    const std::filesystem::path& filePath() const;
    const std::filesystem::path& location() const { return location_; }

    // The profile as it stands in the file, and what follows from it.
    const users::UserProfile& profile() const { return profile_.profile(); }
    const users::DisplayPrefs& display() const { return profile_.profile().display; }
    const nutrition::DietaryReferenceSet& references() const { return profile_.references(); }

    ProfileStore& profileStore() { return profile_; }
    FoodCollections& foods() { return foods_; }
    // A recording of intake for one screen: its Undo of each place is its own.
    std::unique_ptr<IntakeRecording> newIntake();
    ExercisePrograms& programs() { return programs_; }
    HistoryRecords& history() { return history_; }
    PrintedReports& reports() { return reports_; }
    ExchangeFiles& exchange() { return exchange_; }

    // Log-out: compacts the file into a complete new copy when that gives back more than a
    // small share of it, and closes it as one its next log-in may trust, remembered so in
    // `record` (store::UserFile::closeVerified); `progress` hears the share done. False when
    // that failed; the file is then as it was, and closed all the same.
    bool compactAndClose(const std::filesystem::path& record, const std::function<void(double)>& progress = {});

    store::Database& database(UserFileKey);

private:

    std::string name_;
    std::filesystem::path location_;
    std::unique_ptr<store::UserFile> file_;
    ProfileStore profile_;
    FoodCollections foods_;
    ExercisePrograms programs_;
    HistoryRecords history_;
    PrintedReports reports_;
    ExchangeFiles exchange_;
};

} // namespace kestrova::session
