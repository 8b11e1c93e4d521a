#include "store/SafeFiles.h"

#include "store/CrashPoints.h"
#include "store/Database.h"
#include "store/VerifiedFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <system_error>
#include <unistd.h>

namespace kestrova::store {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kJournal = "-journal";

std::string randomTag() {
    static std::mt19937_64 engine{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid())};
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(engine()));
    return text;
}

void removeWithJournal(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
    fs::remove(file.string() + std::string(kJournal), ec);
}

} // namespace

TempFile::TempFile(const fs::path& target) {
    for (int attempt = 0; attempt < 8 && fd_ < 0; ++attempt) {
        path_ = target.parent_path() / (target.filename().string() + "." + randomTag() + std::string(kTempSuffix));
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) throw DbError("cannot create a file beside " + target.string() + ": " + std::strerror(errno), errno);
    // The creation mode was already the owner's only; a umask can take bits away, not add.
    ::fchmod(fd_, 0600);
    ::flock(fd_, LOCK_EX);
}

TempFile::~TempFile() {
    if (!committed_) removeWithJournal(path_);
    if (fd_ >= 0) ::close(fd_);
}

void TempFile::commit(const fs::path& target, bool replace) {
    if (::fsync(fd_) != 0) throw DbError("cannot write " + path_.string() + ": " + std::strerror(errno));
    crash::point();
    if (replace) {
        // The replacement keeps the owner's permissions of the file it replaces, never more.
        struct stat old {};
        if (::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd_, old.st_mode & 0700);
        if (::rename(path_.c_str(), target.c_str()) != 0)
            throw DbError("cannot replace " + target.string() + ": " + std::strerror(errno));
    } else {
        // A hard link is made only where no file has the name, atomically; the temporary name
        // then goes.
        if (::link(path_.c_str(), target.c_str()) != 0)
            throw DbError("cannot create " + target.string() + ": " + std::strerror(errno), EEXIST);
        ::unlink(path_.c_str());
    }
    committed_ = true;
    crash::point();
    syncFolder(target.parent_path());
    ::close(fd_);
    fd_ = -1;
}

namespace {

// Appends bytes to an open descriptor; throws DbError naming `file` on failure.
void writeAll(int fd, const char* data, std::size_t size, const fs::path& file) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw DbError("cannot write " + file.string() + ": " + std::strerror(n < 0 ? errno : ENOSPC), n < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(n);
    }
}

struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

NewFileWriter::NewFileWriter(const fs::path& target) : target_(target), temp_(target) {
    fd_ = ::open(temp_.path().c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd_ < 0) throw DbError("cannot write " + temp_.path().string() + ": " + std::strerror(errno), errno);
    buffer_.reserve(kBufferSize + (1 << 16));
}

NewFileWriter::~NewFileWriter() {
    if (fd_ >= 0) ::close(fd_);
}

void NewFileWriter::append(std::string_view bytes) {
    if (bytes.size() >= kBufferSize) {  // large pieces go straight through
        flush();
        writeAll(fd_, bytes.data(), bytes.size(), temp_.path());
        return;
    }
    buffer_.append(bytes);
    flushIfFull();
}

void NewFileWriter::flush() {
    writeAll(fd_, buffer_.data(), buffer_.size(), temp_.path());
    buffer_.clear();
}

void NewFileWriter::commit(bool replace) {
    flush();
    temp_.commit(target_, replace);
}

void writeWholeFile(const fs::path& file, std::string_view text) {
    NewFileWriter out(file);
    out.append(text);
    out.commit(true);
}

void copyToNewFile(const fs::path& source, const fs::path& target) {
    Descriptor in{::open(source.c_str(), O_RDONLY | O_CLOEXEC)};
    if (in.fd < 0) throw DbError("cannot read " + source.string() + ": " + std::strerror(errno), errno);
    TempFile temp(target);
    Descriptor out{::open(temp.path().c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW)};
    if (out.fd < 0) throw DbError("cannot write " + temp.path().string() + ": " + std::strerror(errno), errno);
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw DbError("cannot read " + source.string() + ": " + std::strerror(errno), errno);
        if (n == 0) break;
        writeAll(out.fd, buffer, static_cast<std::size_t>(n), temp.path());
    }
    temp.commit(target, false);
}

namespace {

bool endsWithNoCase(std::string_view name, std::string_view end) {
    return name.size() >= end.size() && sameName(name.substr(name.size() - end.size()), end);
}

// What the program's own names say a file is; empty for any other name.
std::string ownFileByName(std::string_view name) {
    if (endsWithNoCase(name, ".kvu")) return "it is a Kestrova user file";
    if (endsWithNoCase(name, ".kxf")) return "it is a Kestrova exchange file";
    if (sameName(name, "FDB.db0")) return "it is the Kestrova food database";
    if (endsWithNoCase(name, ".ksf") || sameName(name, kKeySettingFile) || sameName(name, kVerifiedFilesRecord))
        return "it is a Kestrova settings file";
    return {};
}

// What a database that opens with the key is, by its tables.
std::string ownFileByContent(const fs::path& file) {
    std::vector<std::string> tables;
    try {
        Database db = Database::open(file, OpenMode::Untouched);
        tables = db.tableNames();
    } catch (const std::exception&) {
        return {};
    }
    for (const auto& t : tables)
        if (sameName(t, "UserPersonalInfo")) return "it is a Kestrova user file";
    for (const auto& t : tables)
        if (!t.empty() && (t[0] == 'Z' || t[0] == 'z')) return "it is the Kestrova food database";
    return "it is a Kestrova exchange file";
}

} // namespace

std::string replacementRefusal(const fs::path& file) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) return {};  // nothing there, or the writing says why
    if (S_ISLNK(st.st_mode)) return {};
    if (S_ISDIR(st.st_mode)) return "it is a folder";
    if (!S_ISREG(st.st_mode)) return "it is not a regular file";
    if (std::string own = ownFileByName(file.filename().string()); !own.empty()) return own;
    // O_NONBLOCK: a file that is no regular file by now must not hold the check up.
    Descriptor held{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)};
    if (held.fd < 0) return {};  // unreadable here: its name has said all that can be known
    struct stat opened {};
    if (::fstat(held.fd, &opened) != 0 || !S_ISREG(opened.st_mode)) return "it is not a regular file";
    // Any lock on it (a user file logged in, by this program or another copy) meets this one.
    if (::flock(held.fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return "it is in use by Kestrova or kestrova-cli";
    } else {
        ::flock(held.fd, LOCK_UN);
    }
    // A database file is whole pages; anything else cannot open with the key, which costs a
    // key derivation to try.
    if (opened.st_size == 0 || opened.st_size % 512 != 0) return {};
    return ownFileByContent(file);
}

void checkReplaceable(const fs::path& file) {
    if (std::string reason = replacementRefusal(file); !reason.empty()) throw ReplacementRefused(file, reason);
}

bool isTempFileName(std::string_view name) {
    if (name.ends_with(kJournal)) name.remove_suffix(kJournal.size());
    return name.size() > kTempSuffix.size() && name.ends_with(kTempSuffix);
}

void removeLeftovers(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!isTempFileName(name)) continue;
        std::error_code fec;
        if (!it->is_regular_file(fec) || fs::is_symlink(it->symlink_status(fec))) continue;
        fs::path file = it->path();
        if (name.ends_with(kJournal)) {
            // A journal goes with its file; one whose file has gone is left over too.
            file = folder / name.substr(0, name.size() - kJournal.size());
            if (fs::exists(file, fec)) continue;
            fs::remove(it->path(), fec);
            continue;
        }
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) removeWithJournal(file);
        ::close(fd);
    }
}

bool makePrivateFolders(const fs::path& folder) {
    std::error_code ec;
    if (folder.empty() || fs::is_directory(folder, ec)) return !folder.empty();
    const fs::path parent = folder.parent_path();
    if (!parent.empty() && parent != folder && !fs::is_directory(parent, ec) && !makePrivateFolders(parent)) return false;
    // mkdir's mode can only lose bits to the umask; 0700 leaves nothing for it to add.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return fs::is_directory(folder, ec);
}

std::string unreachableFileReason(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0) return {};
    switch (errno) {
    case EACCES: {
        // The nearest folder on the path that cannot be searched.
        for (fs::path folder = file.parent_path(); !folder.empty() && folder != folder.root_path();
             folder = folder.parent_path())
            if (::access(folder.c_str(), F_OK) == 0 && ::access(folder.c_str(), X_OK) != 0)
                return "the folder " + folder.string() + " has no search permission";
        return "a folder on its path has no search permission";
    }
    case ENAMETOOLONG: return "the path is too long";
    case ENOTDIR: return "a part of the path is not a folder";
    case ELOOP: return "the path has too many symbolic links";
    default: return "no such file";
    }
}

std::string readOnlyReason(const fs::path& file) {
    if (::access(file.c_str(), W_OK) != 0) return "the file is read-only";
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return "its folder " + folder.string() + " is read-only";
    return {};
}

bool diskFull(const fs::path& folder) {
    struct statvfs st {};
    if (::statvfs(folder.c_str(), &st) != 0) return false;
    // A file system of no blocks at all (/proc, /sys) is not full: it takes no files.
    if (st.f_blocks == 0) return false;
    // Less than a new user file needs.
    return static_cast<unsigned long long>(st.f_bavail) * st.f_frsize < 256 * 1024;
}

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace kestrova::store
