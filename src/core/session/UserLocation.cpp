#include "session/UserLocation.h"

#include "base/Messages.h"
#include "base/Numbers.h"
#include "session/AppState.h"
#include "session/Settings.h"

#include <system_error>

namespace kestrova::session {

namespace fs = std::filesystem;
using users::cleanFolder;
using users::isSafeEntryName;
using users::userFilePath;

namespace {

void rememberLastUser(AppState& state, const std::string& name) {
    state.lastUserName = name;
    writeSetting(state, SettingFile::UsrLogin);
}

} // namespace

DeleteResult deleteUser(AppState& state, const std::string& name, base::Messages& messages, bool& deleteAnother) {
    deleteAnother = false;
    if (!isSafeEntryName(name)) return DeleteResult::NoFile;
    const fs::path file = userFilePath(state.userFileLocation, name);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return DeleteResult::NoFile;
    if (!messages.ask(users::deleteUserQuestion(name))) return DeleteResult::Declined;
    if (!fs::remove(file, ec) || ec) {
        messages.warn("Could not delete user  " + base::upper(name) + " -" + "\n" +
                      "This could indicate a possible problem with " + "\n" +
                      "user permissions in your operating system.");
        return DeleteResult::Failed;
    }
    rememberLastUser(state, kAnonymousName);
    deleteAnother = messages.ask("User " + base::upper(name) + "\n" + "has been successfully deleted." + "\n\n" +
                                 "Do you wish to delete another user?");
    return DeleteResult::Deleted;
}

void acceptUserFileLocation(AppState& state, const fs::path& folder, base::Messages& messages) {
    state.userFileLocation = cleanFolder(folder);
    writeSetting(state, SettingFile::UsrDir);
    rememberLastUser(state, kAnonymousName);
    messages.inform("Default user file location set to\n" + state.userFileLocation.string() + ".");
}

DeleteFolderResult deleteFolder(AppState& state, const fs::path& selected, base::Messages& messages) {
    const fs::path folder = cleanFolder(selected);
    if (!messages.ask("The selected folder\n" + folder.string() + "\n" + "will be deleted only if it is empty - " +
                      "\n\n" + "Do you want to proceed?"))
        return DeleteFolderResult::Declined;
    const fs::path parent = folder.parent_path();
    if (folder == folder.root_path() || parent.empty() || parent == folder) {
        messages.warn(users::kRootFolderWarning);
        return DeleteFolderResult::Root;
    }
    std::error_code ec;
    // remove() only takes an empty directory; anything else (a file, a full folder) is refused.
    if (!fs::is_directory(fs::symlink_status(folder, ec)) || !fs::remove(folder, ec) || ec) {
        messages.warn("Folder not empty, or\noperating system permission refusal.\n\nCannot delete\n" +
                      folder.string() + ".");
        return DeleteFolderResult::Failed;
    }
    acceptUserFileLocation(state, parent, messages);
    return DeleteFolderResult::Deleted;
}

} // namespace kestrova::session
