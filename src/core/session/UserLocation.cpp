/*
 * Changes the user-file location and the last user name held in AppState, writing each through
 * writeSetting as soon as it changes. deleteUser and deleteFolder ask through Messages before
 * removing anything and warn when the removal fails. A successful deletion resets the last user to
 * kAnonymousName; deleteFolder does this by making the parent the location through
 * acceptUserFileLocation.
 */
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

// The name is set before the write, because settingText reads it from the state.
void rememberLastUser(AppState& state, const std::string& name) {
    state.lastUserName = name;
    writeSetting(state, SettingFile::UsrLogin);
}

} // namespace

DeleteResult deleteUser(AppState& state, const std::string& name, base::Messages& messages, bool& deleteAnother) {
    // It is reset first, so every early return leaves it false.
    deleteAnother = false;
    // A name that isSafeEntryName rejects never reaches the file system and reads as NoFile.
    if (!isSafeEntryName(name)) return DeleteResult::NoFile;
    const fs::path file = userFilePath(state.userFileLocation, name);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return DeleteResult::NoFile;
    if (!messages.ask(users::deleteUserMessage(name))) return DeleteResult::Declined;
    // Either a false result or a set error code counts as failure, and the last user is then left
    // unchanged.
    if (!fs::remove(file, ec) || ec) {
        messages.warn(base::Message(base::text::kDeleteUserFailedWarning, {{"user", base::upper(name)}}));
        return DeleteResult::Failed;
    }
    rememberLastUser(state, kAnonymousName);
    deleteAnother = messages.ask(base::Message(base::text::kUserDeletedQuestion, {{"user", base::upper(name)}}));
    return DeleteResult::Deleted;
}

void acceptUserFileLocation(AppState& state, const fs::path& folder, base::Messages& messages) {
    state.userFileLocation = cleanFolder(folder);
    writeSetting(state, SettingFile::UsrDir);
    rememberLastUser(state, kAnonymousName);
    messages.inform(base::Message(base::text::kLocationSetMessage, {{"folder", state.userFileLocation.string()}}));
}

DeleteFolderResult deleteFolder(AppState& state, const fs::path& selected, base::Messages& messages) {
    const fs::path folder = cleanFolder(selected);
    // The question comes before the root check, so a root folder is confirmed and only then
    // refused.
    if (!messages.ask(base::Message(base::text::kDeleteFolderQuestion, {{"folder", folder.string()}})))
        return DeleteFolderResult::Declined;
    const fs::path parent = folder.parent_path();
    // "/" equals its root path, and a bare relative name such as "data" has an empty parent; both
    // give Root.
    if (folder == folder.root_path() || parent.empty() || parent == folder) {
        messages.warn(users::kRootFolderWarning);
        return DeleteFolderResult::Root;
    }
    std::error_code ec;
    // remove() only takes an empty directory; anything else (a file, a full folder) is refused.
    if (!fs::is_directory(fs::symlink_status(folder, ec)) || !fs::remove(folder, ec) || ec) {
        messages.warn(base::Message(base::text::kDeleteFolderFailedWarning, {{"folder", folder.string()}}));
        return DeleteFolderResult::Failed;
    }
    acceptUserFileLocation(state, parent, messages);
    return DeleteFolderResult::Deleted;
}

} // namespace kestrova::session
