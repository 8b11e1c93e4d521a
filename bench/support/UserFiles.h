#pragma once
// User files for benchmarks: a new user's file, and one with a generated 20-year history,
// made once per run in a temporary folder that goes when the run ends.

#include "base/Messages.h"
#include "history/GeneratedHistory.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"
#include "store/UserFile.h"
#include "users/ProfileStore.h"
#include "users/UserProfile.h"
#include "users/UserDirectory.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace kestrova::bench {

inline const std::filesystem::path& benchFolder() {
    static const struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("kestrova-bench-" + std::to_string(::getpid()));
        Folder() {
            if (!store::loadKeySetting(KESTROVA_PROGRAM_DIR)) {
                std::fprintf(stderr, "no database key in %s\n", KESTROVA_PROGRAM_DIR);
                std::exit(1);
            }
            std::filesystem::create_directories(path);
        }
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } folder;
    return folder.path;
}

// The last day of every generated history here.
inline constexpr base::CivilDate kHistoryLastDay{2026, 12, 1};

// "<name>.kvu" with a new user's profile and `years` of generated history (none for 0).
inline std::filesystem::path userFileWithHistory(const std::string& name, int years) {
    const auto file = users::userFilePath(benchFolder(), name);
    if (std::filesystem::exists(file)) return file;
    struct Quiet : base::Messages {
        void inform(const std::string&) override {}
        void warn(const std::string& t) override { std::fprintf(stderr, "%s\n", t.c_str()); }
        void error(const std::string& t) override { std::fprintf(stderr, "%s\n", t.c_str()); }
        bool ask(const std::string&) override { return true; }
    } quiet;
    users::UserProfile profile = users::newUserProfile(name);
    profile[users::ProfileValue::Age] = 40;
    profile[users::ProfileValue::Weight] = 80;
    auto user = users::createUserWithProfile(file, profile, name, quiet);
    if (!user) std::exit(1);
    if (years > 0) {
        auto foods = store::FoodDatabase::openInProgramFolder(KESTROVA_PROGRAM_DIR);
        history::generateHistory(user->db(), foods, kHistoryLastDay, years);
    }
    return file;
}

} // namespace kestrova::bench
