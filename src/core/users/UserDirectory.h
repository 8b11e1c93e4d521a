#pragma once
// The user files of a folder and the file operations of the user directory screen. A user
// is a file "<name>.kvu"; there is no other index of users.

#include "base/MessageCatalogue.h"
#include "base/Text.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::base { class Messages; }

namespace kestrova::users {

inline constexpr const char* kUserFileExtension = ".kvu";
inline constexpr std::size_t kMaxUserNameLength = 30;

inline constexpr const char* kEmptyUserNameWarning = base::text::kEmptyUserNameWarning.english;
inline constexpr const char* kUserExistsWarning = base::text::kUserExistsWarning.english;
inline constexpr const char* kInvalidUserNameWarning = base::text::kInvalidUserNameWarning.english;
inline constexpr const char* kEmptyFolderNameWarning = base::text::kEmptyFolderNameWarning.english;
inline constexpr const char* kCreateFolderWarning = base::text::kCreateFolderWarning.english;
inline constexpr const char* kRootFolderWarning = base::text::kRootFolderWarning.english;
inline constexpr const char* kNoUsersInFolder = "No Users found in selected Folder";

// Not empty, no path separator or NUL, not "." or "..".
using base::isSafeEntryName;

// The rule every new user name follows, on the screens and in the command-line tool: after
// trimming, 1 to 30 characters (not bytes), no control or format character, and a safe entry
// name.
bool isValidUserName(std::string_view trimmedName);

// User names of a folder ("<name>.kvu" files), sorted alphabetically without regard to case.
std::vector<std::string> listUsers(const std::filesystem::path& folder);
// Another user of the folder whose name differs from `name` only in letter case (in any
// script, as names are shown in capitals); empty when there is none.
std::string userOfSameName(const std::filesystem::path& folder, std::string_view name);
// Index of the entry equal to the name without regard to case; -1 when none.
int indexOfUser(const std::vector<std::string>& users, std::string_view name);
// "No users found in \n<location>" or "Location of user files: \n<location>".
std::string locationLabel(const std::filesystem::path& location, bool anyUsers);

std::filesystem::path userFilePath(const std::filesystem::path& folder, const std::string& name);

// New user name of the new-user page: trimmed; refused when empty, not a valid user name,
// existing (without regard to case), or when a probe file "<name>.tmp" cannot be created in the location. Warns and returns empty on refusal.
std::string acceptNewUserName(const std::filesystem::path& location, std::string_view typed, base::Messages& messages);

// Copies "<sourceFolder>/<sourceName>.kvu" to "<location>/<newName>.kvu", never overwriting.
// Asks whether to copy another on success; the answer is returned in copyAnother.
enum class CopyResult { Refused, Copied };
CopyResult copyUserFile(const std::filesystem::path& sourceFolder, const std::string& sourceName,
                        const std::filesystem::path& location, std::string_view typedNewName,
                        base::Messages& messages, bool& copyAnother);

enum class DeleteResult { NoFile, Declined, Failed, Deleted };
base::Message deleteUserMessage(const std::string& name);
std::string deleteUserQuestion(const std::string& name);  // its English

// Creates a folder below parent. Returns the new folder, or empty after a warning.
std::filesystem::path createFolder(const std::filesystem::path& parent, std::string_view typed,
                                   base::Messages& messages);

enum class DeleteFolderResult { Declined, Root, Failed, Deleted };

// The folder as shown and stored: normalised, without a trailing separator except at the root.
std::filesystem::path cleanFolder(const std::filesystem::path& folder);

} // namespace kestrova::users
