#pragma once
// Brings a user file written by an earlier version up to the current table layout.
// The file carries no version number: missing tables and fields are found by name.

#include "base/MessageCatalogue.h"
#include <filesystem>
#include <string>
#include <vector>

namespace kestrova::base { class Messages; }

namespace kestrova::store {

class Database;

inline constexpr const char* kConvertedMessage = base::text::kConvertedMessage.english;
inline constexpr const char* kConversionFailedWarning = base::text::kConversionFailedWarning.english;

// Why an open file has no user file's structure of any version (a table or field that every
// version had is missing); empty when it has. The conversion needs no more.
std::string notAUserFile(Database& db);

// Whether a file is a user file, the one rule of the screens and the tool, before anything
// writes to it: with wholeFile the whole-file check first (see wholeFileProblem), then the
// structure (notAUserFile) and the profile's row, which every log-in reads. Empty when sound.
std::string userFileProblem(Database& db, bool wholeFile);

// What the conversion would do to an open user file, one line per step; empty when current.
std::vector<std::string> plannedConversion(Database& db);

struct ConversionResult {
    bool ok = false;
    std::vector<std::string> steps;  // the steps carried out (nothing on failure)
    std::string error;               // the engine's text on failure
};

// Checks a file that needs steps as a whole (see wholeFileProblem), then runs every step and
// makes the file's indexes (UserIndexes.h) in one transaction: on failure the file stays
// exactly as it was.
ConversionResult convertUserFileQuiet(Database& db);

// The log-in form: the information message when anything changed, the warning on failure.
// Returns false on failure.
bool convertUserFile(Database& db, base::Messages& messages);

} // namespace kestrova::store
