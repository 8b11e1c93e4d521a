/*
 * Moves a UserProfile between memory and the single row of UserPersonalInfo, and writes body state
 * records to UserWeightMeasureTracking. Reads and writes walk the columns in the same order:
 * valueDefs for the numeric values, kCodeFields and kTargetFields as member-pointer tables, and
 * kAllDisplayPrefs for the display flags. Reads fill a fresh profile and move it into the caller's
 * only after every column was read, so a failed read leaves the caller's profile unchanged. Writes
 * run inside a store::Transaction that commits only after every statement succeeded. Failures are
 * logged, then reported through base::Messages or a ProfileWriteStage.
 */
#include "users/ProfileStore.h"

#include "base/Log.h"
#include "base/Messages.h"
#include "store/Database.h"
#include "store/UserFile.h"
#include "store/UserSchema.h"
#include "users/Diet.h"
#include "users/UserProfile.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace kestrova::users {

namespace {

// Pairs a column with a pointer to an int member, so one loop reads and writes every code.
struct CodeField {
    const char* column;
    int UserProfile::*member;
};
constexpr CodeField kCodeFields[] = {
    {"Gender", &UserProfile::gender},
    {"ActiveCode", &UserProfile::activeCode},
    {"DietCode", &UserProfile::dietCode},
};

// The same pairing for double members.
struct RealField {
    const char* column;
    double UserProfile::*member;
};
constexpr RealField kTargetFields[] = {
    {"PercentCarb", &UserProfile::percentCarb},
    {"PercentProt", &UserProfile::percentProt},
    {"PercentFat", &UserProfile::percentFat},
    {"DailyActivityKcal", &UserProfile::dailyActivityKcal},
    {"DailyEnergyKcal", &UserProfile::dailyEnergyKcal},
};

// The stored form of a number: whole values as integers.
store::Value numberValue(const ValueDef& d, double value) {
    // Whole values are rounded to the nearest integer with halves away from zero, so 72.5 is
    // stored as 73.
    if (d.kind == NumberKind::Whole) return static_cast<std::int64_t>(std::llround(value));
    return value;
}
store::Value numberValue(const UserProfile& p, const ValueDef& d) { return numberValue(d, p[d.id]); }

} // namespace

void readProfileRow(store::Database& db, UserProfile& p) {
    store::Statement st = db.prepare("SELECT * FROM UserPersonalInfo");
    // An empty table counts as a read failure; only the first row is read.
    if (!st.step()) throw store::DbError("the profile table holds no row");
    UserProfile loaded;
    loaded.name = st.text("Name");
    // Every numeric value is read as a real, whatever its kind.
    for (const auto& d : valueDefs()) loaded[d.id] = st.real(d.column);
    for (const auto& f : kCodeFields) loaded.*f.member = static_cast<int>(st.integer(f.column));
    // The display flags are stored as integers, one column per preference.
    for (const auto pref : kAllDisplayPrefs) loaded.display[pref] = static_cast<int>(st.integer(displayPrefField(pref)));
    for (const auto& f : kTargetFields) loaded.*f.member = st.real(f.column);
    p = std::move(loaded);
}

ProfileWriteStage replaceProfileRow(store::Database& db, const UserProfile& p, const std::string& name) {
    // Name first, then the same four groups as readProfileRow, so columns and values stay paired
    // by index.
    std::vector<std::string> columns{"Name"};
    std::vector<store::Value> values{name};
    for (const auto& d : valueDefs()) {
        columns.emplace_back(d.column);
        values.push_back(numberValue(p, d));
    }
    for (const auto& f : kCodeFields) {
        columns.emplace_back(f.column);
        values.emplace_back(static_cast<std::int64_t>(p.*f.member));
    }
    for (const auto pref : kAllDisplayPrefs) {
        columns.emplace_back(displayPrefField(pref));
        values.emplace_back(static_cast<std::int64_t>(p.display[pref]));
    }
    for (const auto& f : kTargetFields) {
        columns.emplace_back(f.column);
        values.emplace_back(p.*f.member);
    }

    // Optional so the transaction outlives the first try block and can be committed in the second.
    std::optional<store::Transaction> tx;
    try {
        // A failure to begin the transaction or to delete the old row counts as Access.
        tx.emplace(db);
        db.execute("DELETE FROM UserPersonalInfo");
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return ProfileWriteStage::Access;
    }
    // The old row goes only together with the new one: a failed insert rolls the delete back.
    try {
        db.insertRow("UserPersonalInfo", columns, values);
        tx->commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return ProfileWriteStage::Insert;
    }
    return ProfileWriteStage::None;
}

bool loadProfile(store::Database& db, UserProfile& p, base::Messages& messages) {
    UserProfile loaded;
    try {
        readProfileRow(db, loaded);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kOpenUserFileWarning);
        return false;
    }
    // Codes outside their scales (never written by this program) read as the new-user choices.
    if (loaded.activeCode < 1 || loaded.activeCode > 4) loaded.activeCode = 1;
    if (loaded.dietCode < 1 || loaded.dietCode > 5) loaded.dietCode = kNoSpecificRatio;
    // Codes are normalised before applyStoredCodes, which then only meets codes it can look up.
    applyStoredCodes(loaded);
    splitHeightAtLoad(loaded);
    // The caller's profile changes only after a complete, successful load.
    p = std::move(loaded);
    return true;
}

bool saveProfileRow(store::Database& db, const UserProfile& p, const std::string& name, base::Messages& messages) {
    // Checked first, so a closed database gets the reconnect error and not an access error.
    if (!db.isOpen()) {
        messages.error(kReconnectError);
        return false;
    }
    switch (replaceProfileRow(db, p, name)) {
    case ProfileWriteStage::None: return true;
    case ProfileWriteStage::Access: messages.error(kAccessError); return false;
    case ProfileWriteStage::Insert: messages.error(kWriteProfileError); return false;
    }
    // Reached only for a stage value outside the three listed.
    return false;
}

namespace {

// "UPDATE UserPersonalInfo SET <column> = ?" in one transaction, counted as done only when it
// changed the one row.
bool updateProfileColumn(store::Database& db, const char* column, const store::Value& value) {
    try {
        store::Transaction tx(db);
        // The column name is quoted because it is joined into the SQL, while the value goes in as
        // a bound parameter.
        auto st = db.prepare("UPDATE UserPersonalInfo SET " + store::quoteIdentifier(column) + " = ?1");
        st.bind(1, value);
        st.run();
        // No changed row means the table had none; the function returns without committing.
        if (db.changes() < 1) return false;
        tx.commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return false;
    }
    return true;
}

} // namespace

bool writeProfileValue(store::Database& db, UserProfile& p, ProfileValue value, double stored) {
    const ValueDef& def = valueDef(value);
    // Whole values are rounded before the write, so p holds what the file holds: for example 71.6
    // becomes 72.
    const double kept = def.kind == NumberKind::Whole ? static_cast<double>(std::llround(stored)) : stored;
    if (!updateProfileColumn(db, def.column, numberValue(def, kept))) return false;
    // The profile is updated only after the file write succeeded.
    p[value] = kept;
    return true;
}

bool writeDisplayPref(store::Database& db, UserProfile& p, DisplayPref pref, int value) {
    // Any non-zero input is stored as 1.
    value = value ? 1 : 0;
    if (!updateProfileColumn(db, displayPrefField(pref), static_cast<std::int64_t>(value))) return false;
    p.display[pref] = value;
    return true;
}

std::string bodyStateSavedMessage(const base::CivilDate& date) {
    return "Body state history record saved \nfor " + base::formatDate(date, base::DateStyle::DayMonYear) + ".";
}

bool writeBodyStateRecord(store::Database& db, const UserProfile& p, const base::CivilDate& date,
                          base::Messages& messages) {
    // The date's day number is the LoginDate key used for both the delete and the insert.
    const std::int64_t day = base::dayNumber(date);
    if (!db.isOpen()) {
        messages.warn(kOpenHistoryWarning);
        return false;
    }

    // The number is taken before the date's earlier record goes, so a replacement always
    // gets a higher RecNo than the record it replaces.
    std::optional<store::Transaction> tx;
    std::int64_t recNo = 0;
    try {
        tx.emplace(db);
        // A failure to begin or to number the record is reported as an open failure.
        recNo = db.nextRecNo("UserWeightMeasureTracking");
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kOpenHistoryWarning);
        return false;
    }
    try {
        // Every earlier record of the same day is deleted before the new one is inserted.
        db.execute("DELETE FROM UserWeightMeasureTracking WHERE LoginDate = ?", {day});
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kDeleteRecordsWarning);
        return false;
    }

    std::vector<std::string> columns{"RecNo", "LoginDate", "Age", "Height_m"};
    // Age is stored rounded to a whole number and height as a real in metres, ahead of the
    // bodyState values.
    std::vector<store::Value> values{recNo, day, static_cast<std::int64_t>(std::llround(p[ProfileValue::Age])),
                                     p[ProfileValue::Height]};
    for (const auto& d : valueDefs()) {
        // Only values flagged bodyState join the record.
        if (!d.bodyState) continue;
        columns.emplace_back(d.column);
        values.push_back(numberValue(p, d));
    }
    try {
        db.insertRow("UserWeightMeasureTracking", columns, values);
        tx->commit();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        messages.warn(kWriteHistoryWarning);
        return false;
    }
    // The success message follows the commit.
    messages.inform(bodyStateSavedMessage(date));
    return true;
}

void copyBodyState(const UserProfile& from, UserProfile& to) {
    // Only bodyState values are copied; name, codes, targets and display flags stay as they are.
    for (const auto& d : valueDefs())
        if (d.bodyState) to[d.id] = from[d.id];
}

std::optional<store::UserFile> createUserWithProfile(const std::filesystem::path& file, const UserProfile& p,
                                                     const std::string& name, base::Messages& messages) {
    // The profile row is written in the creation's own transaction: a file without its row
    // could never be logged in, so there is never one on disk.
    return store::createUserFile(file, messages,
                                 [&](store::Database& db) { return saveProfileRow(db, p, name, messages); });
}

} // namespace kestrova::users
