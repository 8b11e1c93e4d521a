#pragma once
// The whole check of a database file that comes from outside (an exchange file, another
// user's file) before it is used. Nothing in the program calls it yet: the exchange files are
// to. A user file is checked as it is opened (UserFile::open refuses code in it), a copied one
// when it is first logged in, and the command-line tool checks with wholeFileProblem.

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
