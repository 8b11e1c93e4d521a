#include "users/UserDirectory.h"

#include "app/AppState.h"
#include "app/Messages.h"
#include "app/Settings.h"
#include "store/Numbers.h"

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace kestrova::users {

namespace fs = std::filesystem;

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The folder as shown and stored: normalised, without a trailing separator except at the root.
fs::path cleanFolder(const fs::path& folder) {
    std::string s = folder.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// Creates and removes "<name>.tmp" to learn whether the file system takes the name. An
// existing probe name is left alone: it proves the name and is someone's file.
bool probeName(const fs::path& location, const std::string& name) {
    const fs::path probe = location / (name + ".tmp");
    std::error_code ec;
    if (fs::exists(probe, ec)) return true;
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    fs::remove(probe, ec);
    return true;
}

void rememberLastUser(app::AppState& state, const std::string& name) {
    state.lastUserName = name;
    app::writeSetting(state, app::SettingFile::UsrLogin);
}

} // namespace

bool isSafeEntryName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::vector<std::string> listUsers(const fs::path& folder) {
    std::vector<std::string> users;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fec;
        if (!it->is_regular_file(fec)) continue;
        const std::string file = it->path().filename().string();
        if (file.size() <= 4 || !endsWith(file, kUserFileExtension)) continue;
        users.push_back(file.substr(0, file.size() - 4));
    }
    std::sort(users.begin(), users.end(), [](const std::string& a, const std::string& b) {
        const std::string la = lower(a), lb = lower(b);
        return la != lb ? la < lb : a < b;
    });
    return users;
}

int indexOfUser(const std::vector<std::string>& users, std::string_view name) {
    const std::string wanted = lower(name);
    for (std::size_t i = 0; i < users.size(); ++i)
        if (lower(users[i]) == wanted) return static_cast<int>(i);
    return -1;
}

std::string locationLabel(const fs::path& location, bool anyUsers) {
    return (anyUsers ? "Location of user files: \n" : "No users found in \n") + cleanFolder(location).string();
}

fs::path userFilePath(const fs::path& folder, const std::string& name) { return folder / (name + kUserFileExtension); }

std::string acceptNewUserName(const fs::path& location, std::string_view typed, app::Messages& messages) {
    const std::string name = store::trimmed(typed);
    if (name.empty()) {
        messages.warn(kEmptyUserNameWarning);
        return {};
    }
    // Refused before any file is looked at, so nothing can land outside the location.
    if (!isSafeEntryName(name)) {
        messages.warn(kInvalidUserNameWarning);
        return {};
    }
    std::error_code ec;
    if (fs::exists(userFilePath(location, name), ec)) {
        messages.warn(kUserExistsWarning);
        return {};
    }
    if (!probeName(location, name)) {
        messages.warn(kInvalidUserNameWarning);
        return {};
    }
    return name;
}

CopyResult copyUserFile(const fs::path& sourceFolder, const std::string& sourceName, const fs::path& location,
                        std::string_view typedNewName, app::Messages& messages, bool& copyAnother) {
    copyAnother = false;
    const std::string newName = store::trimmed(typedNewName);
    if (newName.empty()) {
        messages.warn(kEmptyUserNameWarning);
        return CopyResult::Refused;
    }
    if (!isSafeEntryName(newName) || !isSafeEntryName(sourceName)) {
        messages.warn(kInvalidUserNameWarning);
        return CopyResult::Refused;
    }
    const fs::path target = userFilePath(location, newName);
    std::error_code ec;
    if (fs::exists(target, ec)) {
        messages.warn(kUserExistsWarning);
        return CopyResult::Refused;
    }
    if (!fs::copy_file(userFilePath(sourceFolder, sourceName), target, fs::copy_options::none, ec) || ec) {
        // The target did not exist before; whatever part of it was written goes.
        if (ec.value() != EEXIST) fs::remove(target, ec);
        messages.warn(kInvalidUserNameWarning);
        return CopyResult::Refused;
    }
    copyAnother = messages.ask("User " + store::upper(sourceName) + "\n" + "has been successfully copied to" + "\n" +
                               store::upper(newName) + "." + "\n\n" + "Do you wish to copy another user?");
    return CopyResult::Copied;
}

std::string deleteUserQuestion(const std::string& name) {
    std::string q = "User  " + store::upper(name) + "\n" + "will be permanently deleted." + "\n\n" +
                    "All information including:";
    for (const char* line : {"      Personal Profile Details", "      Customized Food List", "      Recipes",
                             "      Meal Plans", "      Exercise Plans", "      Intake history",
                             "      Body state history and", "      Exercise history", "for this user will be erased."})
        (q += "\n") += line;
    q += "\n\nAre you sure you want to do this?";
    return q;
}

DeleteResult deleteUser(app::AppState& state, const std::string& name, app::Messages& messages, bool& deleteAnother) {
    deleteAnother = false;
    if (!isSafeEntryName(name)) return DeleteResult::NoFile;
    const fs::path file = userFilePath(state.userFileLocation, name);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return DeleteResult::NoFile;
    if (!messages.ask(deleteUserQuestion(name))) return DeleteResult::Declined;
    if (!fs::remove(file, ec) || ec) {
        messages.warn("Could not delete user  " + store::upper(name) + " -" + "\n" +
                      "This could indicate a possible problem with " + "\n" +
                      "user permissions in your operating system.");
        return DeleteResult::Failed;
    }
    state.userFileName.clear();
    rememberLastUser(state, "Anonymous");
    deleteAnother = messages.ask("User " + store::upper(name) + "\n" + "has been successfully deleted." + "\n\n" +
                                 "Do you wish to delete another user?");
    return DeleteResult::Deleted;
}

void acceptUserFileLocation(app::AppState& state, const fs::path& folder, app::Messages& messages) {
    state.userFileLocation = cleanFolder(folder);
    app::writeSetting(state, app::SettingFile::UsrDir);
    rememberLastUser(state, "Anonymous");
    std::error_code ec;
    fs::current_path(state.userFileLocation, ec);
    messages.inform("Default user file location set to\n" + state.userFileLocation.string() + ".");
}

fs::path createFolder(const fs::path& parentFolder, std::string_view typed, app::Messages& messages) {
    const fs::path parent = cleanFolder(parentFolder);
    const std::string name = store::trimmed(typed);
    if (name.empty()) {
        messages.warn(kEmptyFolderNameWarning);
        return {};
    }
    if (!isSafeEntryName(name)) {
        messages.warn(kCreateFolderWarning);
        return {};
    }
    const fs::path folder = parent / name;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
        messages.warn("Folder name already exists in\n" + parent.string() + "." + "\n\n" + "Please choose another name.");
        return {};
    }
    if (!fs::create_directory(folder, ec) || ec) {
        messages.warn(kCreateFolderWarning);
        return {};
    }
    return folder;
}

DeleteFolderResult deleteFolder(app::AppState& state, const fs::path& selected, app::Messages& messages) {
    const fs::path folder = cleanFolder(selected);
    if (!messages.ask("The selected folder\n" + folder.string() + "\n" + "will be deleted only if it is empty - " +
                      "\n\n" + "Do you want to proceed?"))
        return DeleteFolderResult::Declined;
    const fs::path parent = folder.parent_path();
    if (folder == folder.root_path() || parent.empty() || parent == folder) {
        messages.warn(kRootFolderWarning);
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

} // namespace kestrova::users
