#pragma once
// The user files as the program or the tool left them after they passed the whole-file check
// (a log-out's compacted copy, or the file itself when there was nothing to compact; a file
// the tool checked), remembered outside the files (in the settings folder): a log-in may skip
// the check of a file that is still exactly that file. A file changed, replaced or copied in since is
// checked again, and so is every file when the record is missing or cannot be read.

#include <filesystem>

namespace kestrova::store {

inline constexpr const char* kVerifiedFilesRecord = "VerifiedUserFiles.txt";

// Whether `file` is, by device, inode, size, modification and change time, the file last
// remembered under its path in `record`. False when the record is empty, missing or garbled.
bool unchangedSinceVerified(const std::filesystem::path& record, const std::filesystem::path& file);

// Remembers `file` as it is now, replacing what the record held for its path. Without a record
// path nothing is remembered; a failure to write only costs the next log-in a check.
void rememberVerified(const std::filesystem::path& record, const std::filesystem::path& file);

// Drops what the record holds for the path of `file`.
void forgetVerified(const std::filesystem::path& record, const std::filesystem::path& file);

} // namespace kestrova::store
