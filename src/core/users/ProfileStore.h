#pragma once
// Reading and writing the profile row of a user file, and the body state record: every
// statement that touches UserPersonalInfo. The logged-in user's profile store (session) calls
// them and keeps the profile it holds in step.

#include "base/MessageCatalogue.h"
#include "base/Dates.h"
#include "users/UserProfile.h"

#include <filesystem>
#include <optional>
#include <string>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class Database; class UserFile; }

namespace kestrova::users {

inline constexpr const char* kOpenUserFileWarning = base::text::kOpenUserFileWarning.english;
inline constexpr const char* kReconnectError = base::text::kReconnectError.english;
inline constexpr const char* kAccessError = base::text::kAccessError.english;
inline constexpr const char* kWriteProfileError = base::text::kWriteProfileError.english;

// Reads the first profile row into p (stored fields only; the name as stored). Throws
// store::DbError when the table cannot be read or holds no row.
void readProfileRow(store::Database& db, UserProfile& p);

// Stage at which replacing the profile row failed.
enum class ProfileWriteStage { None, Access, Insert };
// Replaces the profile row by one built from p with the given name, in one transaction: on
// any failure the old row stays as it was. Returns the stage that failed.
ProfileWriteStage replaceProfileRow(store::Database& db, const UserProfile& p, const std::string& name);

// The profile load of a log-in: reads the row, fills the partners (height split as at load)
// and the fixed values of the stored codes. Warns and returns false on failure.
bool loadProfile(store::Database& db, UserProfile& p, base::Messages& messages);

// Writes the profile row with the save's own messages. False on failure.
bool saveProfileRow(store::Database& db, const UserProfile& p, const std::string& name, base::Messages& messages);

// One value of the profile row, with the column of the value from the program's own list and
// the value bound (an integer for whole values). The file has one profile row; a file without
// one changes nothing and counts as a failure. On success `p` holds the new value; on failure
// the file and `p` are as they were.
bool writeProfileValue(store::Database& db, UserProfile& p, ProfileValue value, double stored);
// One display preference (0 shown, 1 hidden) in the profile row; the same terms.
bool writeDisplayPref(store::Database& db, UserProfile& p, DisplayPref pref, int value);

// A new user's file: the eleven tables and the profile row, complete or not at all. Returns
// the file open and locked, or nothing after the messages.
std::optional<store::UserFile> createUserWithProfile(const std::filesystem::path& file, const UserProfile& p,
                                                     const std::string& name, base::Messages& messages);

// ---- body state history ----

inline constexpr const char* kDeleteRecordsWarning = base::text::kDeleteRecordsWarning.english;
inline constexpr const char* kOpenHistoryWarning = base::text::kOpenHistoryWarning.english;
inline constexpr const char* kWriteHistoryWarning = base::text::kWriteHistoryWarning.english;
std::string bodyStateSavedMessage(const base::CivilDate& date);

// Writes the body state of the profile as the record of a date: a record of that date is
// replaced by one with a higher RecNo, all in one transaction. Informs on
// success; warns and leaves the history as it was on failure.
bool writeBodyStateRecord(store::Database& db, const UserProfile& p, const base::CivilDate& date,
                          base::Messages& messages);

// Copies the body state values (weight, body fat, measures, cardio, blood values, fitness).
void copyBodyState(const UserProfile& from, UserProfile& to);

} // namespace kestrova::users
