#pragma once
// A user file in use: its one read-write connection, held from log-in to log-out, and a lock
// on the file that the kernel drops when the process ends, so that a second copy of the
// program or the command-line tool never writes to it at the same time.

#include "base/MessageCatalogue.h"
#include "store/Database.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kestrova::store {

inline constexpr const char* kUserFileInUse = base::text::kUserFileInUse.english;

// The file is locked by another process.
class UserFileInUse : public DbError {
public:
    explicit UserFileInUse(const std::string& file) : DbError("the user file is in use: " + file) {}
};

// The share of free pages a user file may keep without being compacted at log-out.
inline constexpr double kCompactionFreeShare = 0.01;

class UserFile {
public:
    UserFile() = default;
    UserFile(UserFile&&) noexcept;
    UserFile& operator=(UserFile&&) noexcept;
    UserFile(const UserFile&) = delete;
    UserFile& operator=(const UserFile&) = delete;
    ~UserFile();

    // Locks the file (UserFileInUse when another process has it) and opens it read-write; this
    // first open rolls back a journal left by a crash. A symbolic link is followed: the file
    // it names is the one opened and, later, compacted in its own folder. A file holding a
    // trigger, view or virtual table (codeInFile) is refused. Throws DbError.
    static UserFile open(const std::filesystem::path& file);

    bool isOpen() const { return db_.isOpen(); }
    Database& db() { return db_; }
    // The real file (a symbolic link resolved).
    const std::filesystem::path& path() const { return path_; }

    // Checks the file whole (wholeFileProblem), unless it is exactly as a verified close left
    // it by `record` (VerifiedFiles.h); such a file's daily intake totals are vouched for as
    // well. Either way the file counts as sound from here until another connection commits.
    // Returns the problem found, empty when the file is sound. Throws DbError.
    std::string checkUnlessAsLeft(const std::filesystem::path& record);

    // Whether compacting would give back more than a small share of the file: free pages
    // above kCompactionFreeShare of all. Below it the file is as compact as a copy would be
    // (within that share).
    bool compactionDue();

    enum class Compaction { IfDue, Never };
    // Closes the file after making sure it is one a later use may trust as it is left, and
    // remembers it so in `record` (none: nothing is remembered): checked whole unless it is
    // known sound since another connection last committed (checkUnlessAsLeft), its daily intake
    // totals compared with the rows unless vouched for, and, with Compaction::IfDue, compacted
    // into a complete new copy beside it when compactionDue(): the copy is checked and renamed
    // over the file. No other connection writes from the check until the connection closes,
    // and a file written to after that is not remembered. `progress` hears the share of the
    // copy written, from 0 to 1. On failure the file stays as it was, is closed all the same
    // and forgotten by `record`, and the engine's text is returned in `error`.
    bool closeVerified(const std::filesystem::path& record, Compaction compaction, std::string* error = nullptr,
                       const std::function<void(double)>& progress = {});
    bool compactAndClose(std::string* error = nullptr, const std::function<void(double)>& progress = {}) {
        return closeVerified({}, Compaction::IfDue, error, progress);
    }
    // Closes the connection, then releases the lock.
    void close();

private:
    // Takes the engine's exclusive lock, kept until the connection closes.
    void holdExclusively();

    Database db_;
    std::filesystem::path path_;
    int lockFd_ = -1;
    // The count of other connections' commits (Database::dataVersion) as of which the file was
    // found sound.
    std::optional<std::int64_t> soundAt_;
};

// A view, trigger or virtual table the file holds: SQL or code the file brought along, which
// none of the program's files has. Empty when there is none. Reads only the schema, so it is
// cheap enough for every log-in.
std::string codeInFile(Database& db);

// Runs PRAGMA quick_check and accepts only ordinary tables (see codeInFile). Returns the
// problem, empty when the file is sound.
std::string wholeFileProblem(Database& db);

} // namespace kestrova::store
