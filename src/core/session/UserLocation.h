#pragma once
// The user-directory operations that change the run's state: the last user and the
// user-file location, both kept in their settings files at once.

#include "users/UserDirectory.h"

#include <filesystem>
#include <string>

namespace kestrova::base { class Messages; }

namespace kestrova::session {

struct AppState;
using users::DeleteFolderResult;
using users::DeleteResult;

// Deletes a user's file after confirmation. On success the last user becomes "Anonymous"
// (written at once).
DeleteResult deleteUser(AppState& state, const std::string& name, base::Messages& messages,
                        bool& deleteAnother);

// Makes a folder the user-file location: both settings written, the last user "Anonymous",
// and the information message.
void acceptUserFileLocation(AppState& state, const std::filesystem::path& folder, base::Messages& messages);

// Removes an empty folder after confirmation; its parent becomes the user-file location.
DeleteFolderResult deleteFolder(AppState& state, const std::filesystem::path& folder, base::Messages& messages);

} // namespace kestrova::session
