#pragma once
// Files are created and replaced only by complete new files renamed into place. A new file
// is built under a temporary name beside its target that no user or exchange file can have
// (it does not end in their suffixes); its creator holds a lock on it for its whole life, so
// a left-over is known by a lock nobody holds.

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
