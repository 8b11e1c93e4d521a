#pragma once
// A file the program is started with, as a file manager starts it for a double-click: a user
// file, whose folder and name the log-in page then offers chosen, or an exchange file, whose
// import view opens once a user has logged in.

#include "session/AppState.h"
#include "session/ExchangeFiles.h"
#include "base/Messages.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::session {

struct OpenedFile {
    enum class Kind { UserFile, ExchangeFile };
    Kind kind = Kind::UserFile;
    std::filesystem::path path;  // absolute
};

// The file named on the command line: an existing `NAME.kvu` or `NAME.kxf`. Nothing, with the
// reason in `error`, for anything else.
std::optional<OpenedFile> openedFile(const std::string& argument, std::string& error);

// A user file to log in: its folder becomes the user-file location and its name the last user
// (both written to their settings, as choosing the location and logging in write them), so
// the log-in page lists that folder with that user chosen.
void chooseUserFile(AppState& s, const OpenedFile& file);

// The warning when the location holds another file of the opened exchange file's name.
std::string exchangeNameTakenWarning(const std::string& name, const std::filesystem::path& location);

// An exchange file to import from, as an entry of the user-file location (the only place the
// import views read): the file itself when it lies there; otherwise a copy made there under its
// own name, or the location's file of that name when it holds the same bytes. Nothing after a
// warning when another file has the name or the copy cannot be made.
std::optional<std::string> placeExchangeFile(const std::filesystem::path& file, const std::filesystem::path& location,
                                             base::Messages& messages);

// The exchange file given at start, ready for the logged-in user's import views: placed in the
// user's location (above), with the kinds it holds. Nothing after a warning when it cannot be
// placed, or holds no kind to import ("Not a valid Kestrova exchange file").
struct ExchangeToImport {
    std::string name;                  // the location's entry, without extension
    std::vector<ExchangeItems> kinds;  // in the order of the screens
};
std::optional<ExchangeToImport> exchangeToImport(const std::filesystem::path& file, const ExchangeFiles& exchange,
                                                 base::Messages& messages);

} // namespace kestrova::session
