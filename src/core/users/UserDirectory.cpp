/*
 * Manages the folder of user files: listing users, accepting new names, copying a user's file and
 * creating subfolders, with every refusal reported through base::Messages. A user is a file named
 * after the user with kUserFileExtension inside a folder. Names count as taken without regard to
 * case. acceptNewUserName and copyUserFile check a name in the same order: trimmed, not empty,
 * valid, not taken in any case. Only after these checks does either one create a file.
 */
#include "users/UserDirectory.h"

#include "base/FileNames.h"
#include "base/Log.h"
#include "base/Messages.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "store/SafeFiles.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace kestrova::users {

namespace fs = std::filesystem;

namespace {

// Creates and removes "<name>.tmp" to learn whether the file system takes the name. An
// existing probe name is left alone: it proves the name and is someone's file.
bool probeName(const fs::path& location, const std::string& name) {
    // The probe lives in the target location, so it tests the same file system the user file will
    // use.
    const fs::path probe = location / (name + ".tmp");
    std::error_code ec;
    if (fs::exists(probe, ec)) return true;
    // O_EXCL means a file that appears in the meantime is never opened or removed; 0600 keeps the
    // probe for its owner.
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // A name the file system will not create is refused here.
    if (fd < 0) return false;
    ::close(fd);
    // A failed removal is ignored; the name is already proven.
    fs::remove(probe, ec);
    return true;
}

} // namespace

fs::path cleanFolder(const fs::path& folder) {
    // Example: "/home/u/./data//" normalises to "/home/u/data/" and the loop drops the final
    // slash; "/" keeps its single character.
    std::string s = folder.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

bool isValidUserName(std::string_view name) {
    // Both the entry-name rule and the text rule with its length limit must hold.
    return isSafeEntryName(name) && base::isNameText(name, kMaxUserNameLength);
}

std::vector<std::string> listUsers(const fs::path& folder) { return base::namesWithExtension(folder, kUserFileExtension); }

std::string userOfSameName(const fs::path& folder, std::string_view name) {
    // Compared in upper case, and the exact spelling is skipped, so only a different-case twin is
    // returned: "anna" finds "Anna".
    const std::string wanted = base::upper(name);
    for (const auto& u : listUsers(folder))
        if (u != name && base::upper(u) == wanted) return u;
    return {};
}

int indexOfUser(const std::vector<std::string>& users, std::string_view name) {
    // This lookup lower-cases ASCII only, unlike the upper-case match of userOfSameName.
    const std::string wanted = base::lowerAscii(name);
    for (std::size_t i = 0; i < users.size(); ++i)
        if (base::lowerAscii(users[i]) == wanted) return static_cast<int>(i);
    return -1;
}

std::string locationLabel(const fs::path& location, bool anyUsers) {
    // The heading depends on whether any users were found; the path is shown without its trailing
    // slash.
    return (anyUsers ? "Location of user files: \n" : "No users found in \n") + cleanFolder(location).string();
}

fs::path userFilePath(const fs::path& folder, const std::string& name) { return folder / (name + kUserFileExtension); }

std::string acceptNewUserName(const fs::path& location, std::string_view typed, base::Messages& messages) {
    const std::string name = base::trimmed(typed);
    if (name.empty()) {
        messages.warn(kEmptyUserNameWarning);
        return {};
    }
    // Refused before any file is looked at, so nothing can land outside the location.
    if (!isValidUserName(name)) {
        messages.warn(kInvalidUserNameWarning);
        return {};
    }
    std::error_code ec;
    // Names are unique without regard to case: two users differing only in it would share
    // their exports' names.
    if (fs::exists(userFilePath(location, name), ec) || !userOfSameName(location, name).empty()) {
        messages.warn(kUserExistsWarning);
        return {};
    }
    // The probe comes last because it creates a file in the location.
    if (!probeName(location, name)) {
        messages.warn(kInvalidUserNameWarning);
        return {};
    }
    return name;
}

CopyResult copyUserFile(const fs::path& sourceFolder, const std::string& sourceName, const fs::path& location,
                        std::string_view typedNewName, base::Messages& messages, bool& copyAnother) {
    // Cleared first, so every refusal returns with copyAnother false.
    copyAnother = false;
    const std::string newName = base::trimmed(typedNewName);
    if (newName.empty()) {
        messages.warn(kEmptyUserNameWarning);
        return CopyResult::Refused;
    }
    // The source name is checked too because it is joined into a path.
    if (!isValidUserName(newName) || !isSafeEntryName(sourceName)) {
        messages.warn(kInvalidUserNameWarning);
        return CopyResult::Refused;
    }
    const fs::path target = userFilePath(location, newName);
    std::error_code ec;
    if (fs::exists(target, ec) || !userOfSameName(location, newName).empty()) {
        messages.warn(kUserExistsWarning);
        return CopyResult::Refused;
    }
    try {
        // A complete copy for its owner only, under the new name only when nobody took it.
        store::copyToNewFile(userFilePath(sourceFolder, sourceName), target);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        // A failed copy is reported with the invalid-name warning.
        messages.warn(kInvalidUserNameWarning);
        return CopyResult::Refused;
    }
    // Asked only after a successful copy; the answer sets copyAnother.
    copyAnother = messages.ask(base::Message(base::text::kUserCopiedQuestion,
                                             {{"user", base::upper(sourceName)}, {"name", base::upper(newName)}}));
    return CopyResult::Copied;
}

base::Message deleteUserMessage(const std::string& name) {
    return {base::text::kDeleteUserQuestion, {{"user", base::upper(name)}}};
}

// The English text of the same message, with the name in upper case.
std::string deleteUserQuestion(const std::string& name) { return deleteUserMessage(name).english(); }

fs::path createFolder(const fs::path& parentFolder, std::string_view typed, base::Messages& messages) {
    // The parent is cleaned so messages show it without a trailing slash.
    const fs::path parent = cleanFolder(parentFolder);
    const std::string name = base::trimmed(typed);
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
    // An existing folder is refused, and the warning names the parent it lives in.
    if (fs::is_directory(folder, ec)) {
        messages.warn(base::Message(base::text::kFolderExistsWarning, {{"folder", parent.string()}}));
        return {};
    }
    // The new folder is for its owner only, like every folder the program makes.
    if (::mkdir(folder.c_str(), 0700) != 0) {
        messages.warn(kCreateFolderWarning);
        return {};
    }
    return folder;
}

} // namespace kestrova::users
