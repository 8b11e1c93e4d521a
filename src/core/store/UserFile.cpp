#include "store/UserFile.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "store/CrashPoints.h"
#include "store/IntakeTotals.h"
#include "store/SafeFiles.h"
#include "store/VerifiedFiles.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrova::store {

namespace fs = std::filesystem;

namespace {

// Locks the file that `path` names now. A file replaced between the open and the lock (a
// compaction finishing in another process) is opened again, so the lock is always on the
// file the name gives.
int lockFile(const fs::path& path) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) throw DbError("cannot open " + path.string() + ": " + std::strerror(errno), kCantOpen);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            ::close(fd);
            if (err == EWOULDBLOCK) throw UserFileInUse(path.string());
            throw DbError("cannot lock " + path.string() + ": " + std::strerror(err));
        }
        struct stat held {}, named {};
        if (::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino)
            return fd;
        ::close(fd);
    }
    throw UserFileInUse(path.string());
}

std::int64_t pragmaNumber(Database& db, const char* pragma) {
    Statement st = db.prepare(std::string("PRAGMA ") + pragma);
    return st.step() ? st.integer(0) : 0;
}

// Tells a compaction's progress from the size of its copy on disk, which grows as the engine
// writes the copy's pages; asked by the engine every few thousand steps of its work.
struct CopyProgress {
    const std::function<void(double)>& report;
    std::filesystem::path copy;
    double expectedBytes;
    double told = 0;

    static int onStep(void* self) {
        auto& p = *static_cast<CopyProgress*>(self);
        struct stat st {};
        if (::stat(p.copy.c_str(), &st) != 0 || p.expectedBytes <= 0) return 0;
        // The last percent is the check and the rename.
        const double share = std::min(0.99, static_cast<double>(st.st_size) / p.expectedBytes);
        if (share >= p.told + 0.01) {
            p.told = share;
            try {
                p.report(share);
            } catch (...) {  // nothing may unwind through the engine
            }
        }
        return 0;
    }
};

// A file in write-ahead-log mode keeps its latest commits in a second file beside it, which its
// stamp does not cover: such a file is never remembered as verified.
bool writesAheadLog(Database& db) {
    Statement st = db.prepare("PRAGMA journal_mode");
    return st.step() && st.text(0) == "wal";
}

} // namespace

UserFile::UserFile(UserFile&& o) noexcept
    : db_(std::move(o.db_)), path_(std::move(o.path_)), lockFd_(o.lockFd_), soundAt_(o.soundAt_) {
    o.lockFd_ = -1;
    o.soundAt_.reset();
}

UserFile& UserFile::operator=(UserFile&& o) noexcept {
    if (this != &o) {
        close();
        db_ = std::move(o.db_);
        path_ = std::move(o.path_);
        lockFd_ = o.lockFd_;
        soundAt_ = o.soundAt_;
        o.lockFd_ = -1;
        o.soundAt_.reset();
    }
    return *this;
}

UserFile::~UserFile() { close(); }

void UserFile::close() {
    // The connection goes first: closing the lock's descriptor would otherwise also drop the
    // engine's own locks on the file.
    db_.close();
    soundAt_.reset();
    if (lockFd_ >= 0) {
        ::close(lockFd_);
        lockFd_ = -1;
    }
}

UserFile UserFile::open(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) throw DbError("no such file: " + file.string(), kCantOpen);
    UserFile u;
    u.path_ = fs::canonical(file, ec);
    if (ec) throw DbError("cannot resolve " + file.string() + ": " + ec.message(), kCantOpen);
    u.lockFd_ = lockFile(u.path_);
    u.db_ = Database::open(u.path_, OpenMode::ReadWrite);
    // A trigger would run with the program's first write; a file holding code of its own is
    // refused here, before the log-in, a conversion or a tool command writes anything.
    if (std::string code = codeInFile(u.db_); !code.empty())
        throw DbError(file.string() + " " + code);
    return u;
}

bool UserFile::compactionDue() {
    const std::int64_t pages = pragmaNumber(db_, "page_count");
    return static_cast<double>(pragmaNumber(db_, "freelist_count")) > kCompactionFreeShare * static_cast<double>(pages);
}

std::string UserFile::checkUnlessAsLeft(const fs::path& record) {
    // Read before the file is looked at: a commit of another connection from here on ends
    // what is vouched for.
    const std::int64_t version = db_.dataVersion();
    if (!writesAheadLog(db_) && unchangedSinceVerified(record, path_, lockFd_)) {
        db_.vouchForDerivedData(version);
        soundAt_ = version;
        return {};
    }
    std::string problem = wholeFileProblem(db_);
    if (problem.empty()) soundAt_ = version;
    return problem;
}

void UserFile::holdExclusively() {
    // Another program writing through the engine (it does not know our lock) must wait or
    // fail from here until the connection closes: the engine's exclusive lock is taken now and
    // kept. Such a writer leaves the file free only for moments between its transactions, and
    // the engine's wait for a lock grows its pauses: the lock is asked for anew until a
    // deadline.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        try {
            db_.executeScript("PRAGMA main.locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;");
            return;
        } catch (const DbError& e) {
            if ((e.code() & 0xFF) != kBusy || std::chrono::steady_clock::now() >= deadline) throw;
        }
    }
}

bool UserFile::closeVerified(const fs::path& record, Compaction compaction, std::string* error,
                             const std::function<void(double)>& progress) {
    bool done = false;
    // The file as this close leaves it, stamped while no other connection can write.
    std::optional<FileStamp> left;
    // A descriptor of the file as it is now, to disable it once its copy has taken its name;
    // closed only after the connection (closing it earlier would drop the engine's locks).
    int oldFile = -1;
    try {
        holdExclusively();
        // Sound at log-in, and since then written only through this connection: the file needs
        // no second look. A commit of another connection, or no look yet, means a whole check.
        if (!soundAt_ || db_.dataVersion() != *soundAt_)
            if (const std::string problem = wholeFileProblem(db_); !problem.empty()) throw DbError(problem);
        if (!record.empty() && !db_.derivedDataVouched()) vouchForIntakeTotals(db_);
        if (compaction == Compaction::Never || !compactionDue()) {
            if (!writesAheadLog(db_)) left = fileStamp(path_, lockFd_);
        } else {
            oldFile = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
            TempFile copy(path_);
            // The export writes every table into the empty file, keyed with the same key.
            db_.execute("ATTACH DATABASE ? AS compacted KEY ?", {copy.path().string(), key()});
            const double expected = static_cast<double>(pragmaNumber(db_, "page_count") - pragmaNumber(db_, "freelist_count")) *
                                    static_cast<double>(pragmaNumber(db_, "page_size"));
            CopyProgress copied{progress, copy.path(), expected};
            if (progress) {
                progress(0);
                sqlite3_progress_handler(db_.handle(), 20000, &CopyProgress::onStep, &copied);
            }
            try {
                db_.prepare("SELECT sqlcipher_export('compacted')").step();
                sqlite3_progress_handler(db_.handle(), 0, nullptr, nullptr);
                // The copy must pass the integrity check before it replaces anything.
                Statement check = db_.prepare("PRAGMA compacted.quick_check");
                if (!check.step() || check.text(0) != "ok") throw DbError("the compacted copy failed its check");
            } catch (...) {
                sqlite3_progress_handler(db_.handle(), 0, nullptr, nullptr);
                db_.executeScript("DETACH DATABASE compacted");
                throw;
            }
            db_.executeScript("DETACH DATABASE compacted");
            left = fileStamp(copy.path());
            copy.commit(path_, true);
            if (progress) progress(1);
            // A writer that opened the old file before the rename and waits for the lock would
            // write into a file no name leads to any more. Emptied, the old file makes it fail
            // (its tables are gone) instead. Only a file without another name is emptied.
            struct stat old {};
            if (oldFile >= 0 && ::fstat(oldFile, &old) == 0 && old.st_nlink == 0) {
                crash::point();
                if (::ftruncate(oldFile, 0) == 0) ::fsync(oldFile);
            }
        }
        done = true;
    } catch (const std::exception& e) {
        base::logCause(e);
        if (error) *error = e.what();
    }
    close();
    if (oldFile >= 0) ::close(oldFile);
    // Remembered only as it was left: a writer that came after the connection closed has
    // rewritten the first page.
    const auto now = done && left ? fileStamp(path_) : std::nullopt;
    if (now && sameContent(*left, *now)) rememberVerified(record, *now);
    else forgetVerified(record, path_);
    return done;
}

std::string wholeFileProblem(Database& db) {
    {
        Statement st = db.prepare("PRAGMA quick_check");
        if (!st.step() || st.text(0) != "ok") return "integrity check failed";
    }
    return codeInFile(db);
}

std::string codeInFile(Database& db) {
    Statement st = db.prepare("SELECT type, name, sql FROM sqlite_master");
    while (st.step()) {
        const std::string type = st.text(0);
        if (type == "view" || type == "trigger") return "holds a " + type + ": " + st.text(1);
        if (type == "table" && base::upper(st.text(2)).rfind("CREATE VIRTUAL", 0) == 0)
            return "holds a virtual table: " + st.text(1);
    }
    return {};
}

} // namespace kestrova::store
