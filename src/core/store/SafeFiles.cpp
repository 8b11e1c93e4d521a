#include "store/SafeFiles.h"

#include "base/Text.h"
#include "store/CrashPoints.h"
#include "store/Database.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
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
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) throw DbError("cannot create a file beside " + target.string() + ": " + std::strerror(errno));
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
        // The replacement keeps the permissions of the file it replaces.
        struct stat old {};
        if (::stat(target.c_str(), &old) == 0) ::fchmod(fd_, old.st_mode & 07777);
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

std::vector<std::string> fileStems(const fs::path& folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fec;
        if (!it->is_regular_file(fec)) continue;
        const std::string file = it->path().filename().string();
        if (file.size() <= extension.size() || !file.ends_with(extension)) continue;
        names.push_back(file.substr(0, file.size() - extension.size()));
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = base::lowerAscii(a), lb = base::lowerAscii(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace kestrova::store
