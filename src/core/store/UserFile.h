#pragma once
// A user file in use: its one read-write connection, held from log-in to log-out, and a lock
// on the file that the kernel drops when the process ends, so that a second copy of the
// program or the command-line tool never writes to it at the same time.

#include "store/Database.h"

#include <filesystem>
#include <string>

namespace kestrova::store {

inline constexpr const char* kUserFileInUse =
    "This user file is in use by another copy of\nKestrova or by kestrova-cli.\n\n"
    "Please close it there and try again.";

// The file is locked by another process.
class UserFileInUse : public DbError {
public:
    explicit UserFileInUse(const std::string& file) : DbError("the user file is in use: " + file) {}
};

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

    // Compacts the file into a complete new copy beside it, checks the copy and renames it
    // over the file, holding the lock throughout; then closes. On failure the file stays as it
    // was, is closed all the same, and the engine's text is returned in `error`.
    bool compactAndClose(std::string* error = nullptr);
    // Closes the connection, then releases the lock.
    void close();

private:
    Database db_;
    std::filesystem::path path_;
    int lockFd_ = -1;
};

// A view, trigger or virtual table the file holds: SQL or code the file brought along, which
// none of the program's files has. Empty when there is none. Reads only the schema, so it is
// cheap enough for every log-in.
std::string codeInFile(Database& db);

// Runs PRAGMA quick_check and accepts only ordinary tables (see codeInFile). Returns the
// problem, empty when the file is sound.
std::string wholeFileProblem(Database& db);

} // namespace kestrova::store
