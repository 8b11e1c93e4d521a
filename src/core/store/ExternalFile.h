#pragma once
// Checks a database file that comes from outside (an exchange file, another user's file,
// a user file to convert) before the program uses it.

#include <filesystem>
#include <string>

namespace kestrova::store {

struct ExternalCheck {
    bool ok = false;
    std::string problem;  // engine or check text when not ok
};

// Opens the file with the key, runs PRAGMA quick_check and accepts only ordinary tables
// (no views, triggers or virtual tables).
ExternalCheck checkExternalFile(const std::filesystem::path& file);

} // namespace kestrova::store
