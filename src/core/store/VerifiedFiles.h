#pragma once
// The user files as the program or the tool left them after they passed the whole-file check
// and their daily intake totals were compared with the rows (a log-out's compacted copy, or
// the file itself when there was nothing to compact; a file the tool checked), remembered
// outside the files (in the settings folder): a log-in may skip the check of a file that is
// still exactly that file, and trust its totals. A file changed, replaced or copied in since
// is checked again, and so is every file when the record is missing or cannot be read.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kestrova::store {

inline constexpr const char* kVerifiedFilesRecord = "VerifiedUserFiles.txt";

// A file as it is now: device, inode, size, modification and change time, and a digest of its
// first bytes. The times alone may miss a write within the clock's tick; the engine rewrites
// the first page with every commit, encrypted anew under a fresh random IV, so the digest
// differs after any commit whatever the times say.
struct FileStamp {
    unsigned long long dev = 0, ino = 0, size = 0;
    long long mtimeS = 0, mtimeNs = 0, ctimeS = 0, ctimeNs = 0;
    std::uint64_t head = 0;
    std::string path;  // the real path, symbolic links resolved
    bool operator==(const FileStamp&) const = default;
};

// Nothing when the file is missing or no regular file. With `fd`, a descriptor open on the
// file, it is read through that one: closing any descriptor of a file would drop the engine's
// locks on it that this process holds.
std::optional<FileStamp> fileStamp(const std::filesystem::path& file, int fd = -1);

// The same content as stamped before: the same file, size, modification time and first page.
// A rename moves only the change time.
bool sameContent(const FileStamp& a, const FileStamp& b);

// Whether `file` is, by its stamp, the file last remembered under its path in `record`. False
// when the record is empty, missing or garbled. `fd` as for fileStamp.
bool unchangedSinceVerified(const std::filesystem::path& record, const std::filesystem::path& file, int fd = -1);

// Remembers the file of `stamp` as stamped, replacing what the record held for its path.
// Without a record path nothing is remembered; a failure to write only costs the next log-in
// a check.
void rememberVerified(const std::filesystem::path& record, const FileStamp& stamp);
// Remembers `file` as it is now.
void rememberVerified(const std::filesystem::path& record, const std::filesystem::path& file);

// Drops what the record holds for the path of `file`.
void forgetVerified(const std::filesystem::path& record, const std::filesystem::path& file);

} // namespace kestrova::store
