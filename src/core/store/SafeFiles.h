#pragma once
// Files are created and replaced only by complete new files renamed into place. A new file
// is built under a temporary name beside its target that no user or exchange file can have
// (it does not end in their suffixes); its creator holds a lock on it for its whole life, so
// a left-over is known by a lock nobody holds.

#include "store/Database.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrova::store {

inline constexpr std::string_view kTempSuffix = ".kestrova-tmp";

class TempFile {
public:
    // Creates "<target>.<random>.kestrova-tmp" exclusively, empty, readable and writable by
    // its owner only whatever the umask, and locks it. Throws DbError when the folder does not
    // take it.
    explicit TempFile(const std::filesystem::path& target);
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    // Removes the file and its journal unless it was committed.
    ~TempFile();

    const std::filesystem::path& path() const { return path_; }

    // Puts the complete file in place and releases it. With replace, over whatever `target`
    // is, keeping the owner's permissions of a file it replaces but never giving group or
    // others any, nor set-id bits (a symbolic link at the name lends it nothing: the link
    // itself is replaced); without, only where no file has that name (DbError otherwise).
    // Throws DbError.
    void commit(const std::filesystem::path& target, bool replace);

private:
    std::filesystem::path path_;
    int fd_ = -1;
    bool committed_ = false;
};

// A complete new file written piece by piece, for content too large to hold whole: the
// pieces go through a buffer to a TempFile beside the target, which commit() puts in place.
// Dropped without commit, it leaves nothing. Throws DbError on failure.
class NewFileWriter {
public:
    explicit NewFileWriter(const std::filesystem::path& target);
    NewFileWriter(const NewFileWriter&) = delete;
    NewFileWriter& operator=(const NewFileWriter&) = delete;
    ~NewFileWriter();

    void append(std::string_view bytes);
    // The buffer, to build the next piece in place (appended by flushIfFull()).
    std::string& buffer() { return buffer_; }
    void flushIfFull() {
        if (buffer_.size() >= kBufferSize) flush();
    }
    void commit(bool replace);

private:
    static constexpr std::size_t kBufferSize = 1 << 18;
    void flush();
    std::filesystem::path target_;
    TempFile temp_;
    int fd_ = -1;
    std::string buffer_;
};

// Writes `text` as the whole content of `file`: a complete new file renamed over it (see
// TempFile). Throws DbError; on failure the earlier file stays as it was.
void writeWholeFile(const std::filesystem::path& file, std::string_view text);

// Copies `source` to `target` as a complete new file for its owner only, only where no file has
// that name (DbError with EEXIST otherwise). Throws DbError; on failure nothing is left.
void copyToNewFile(const std::filesystem::path& source, const std::filesystem::path& target);

// Why a report or an export must not replace what `file` names, in words for a message ("it is
// a Kestrova user file"); empty when it may. Refused: a database that opens with the key (a user
// file, an exchange file or the food database, whatever its name), a name of such a file or of a
// settings file, a file this program or another copy holds locked, and anything that is not a
// regular file. A symbolic link at the name may be replaced: the link itself goes, never what it
// points to (TempFile::commit).
std::string replacementRefusal(const std::filesystem::path& file);

// A report or an export refused by replacementRefusal; what() is the reason.
class ReplacementRefused : public DbError {
public:
    ReplacementRefused(const std::filesystem::path& file, const std::string& reason)
        : DbError(file.string() + " was not replaced: " + reason + "."), reason_(reason) {}
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

// Throws ReplacementRefused when replacementRefusal has a reason.
void checkReplaceable(const std::filesystem::path& file);

// Whether a name is a temporary file of this program (or its journal).
bool isTempFileName(std::string_view fileName);

// Removes the temporary files of a folder whose creator has ended (their lock is free), with
// their journals. Files of a process still working are left alone.
void removeLeftovers(const std::filesystem::path& folder);

// Creates a folder for its owner only (0700 whatever the umask), with any missing parents the
// same way; an existing folder is left as it is. False when it is not a folder afterwards.
bool makePrivateFolders(const std::filesystem::path& folder);

// Why a file cannot be reached, in words for a message: a folder on its path without search
// permission, a path too long, a part of it that is no folder, or no such file. Empty when the
// file is there.
std::string unreachableFileReason(const std::filesystem::path& file);

// Why a file cannot be changed where it is: the file, or its folder (which must take the
// engine's journal), is read-only. Empty when both can be written.
std::string readOnlyReason(const std::filesystem::path& file);

// Whether the file system of a folder has no room left for a new file.
bool diskFull(const std::filesystem::path& folder);

// Makes a rename in the folder durable.
void syncFolder(const std::filesystem::path& folder);

} // namespace kestrova::store
