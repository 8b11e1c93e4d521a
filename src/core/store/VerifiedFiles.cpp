#include "store/VerifiedFiles.h"

#include "base/Log.h"
#include "store/SafeFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kestrova::store {

namespace fs = std::filesystem;

namespace {

// One line per file: "dev ino size mtime-s mtime-ns ctime-s ctime-ns head path". A line of an
// earlier build, without the head, reads as garbled: its file is checked again.

// Only files that cannot name more than one path in the record are remembered.
constexpr std::size_t kMaxEntries = 200;

// The bytes digested: the first page at the engine's default page size, or all of a shorter
// file.
constexpr std::size_t kHeadBytes = 4096;

// FNV-1a over the first bytes, read through `fd`; nothing when they cannot be read.
std::optional<std::uint64_t> headDigest(int fd) {
    char buffer[kHeadBytes];
    std::size_t have = 0;
    while (have < sizeof buffer) {
        const ssize_t n = ::pread(fd, buffer + have, sizeof buffer - have, static_cast<off_t>(have));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    std::uint64_t h = 14695981039346656037ull;
    for (std::size_t i = 0; i < have; ++i) {
        h ^= static_cast<unsigned char>(buffer[i]);
        h *= 1099511628211ull;
    }
    return h;
}

std::string realPath(const fs::path& file) {
    std::error_code ec;
    const fs::path real = fs::canonical(file, ec);
    return ec ? file.string() : real.string();
}

std::string recordText(const fs::path& record) {
    std::ifstream in(record, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<FileStamp> parseRecord(const std::string& text) {
    std::vector<FileStamp> out;
    std::istringstream in(text);
    std::string line;
    while (in && std::getline(in, line) && out.size() < kMaxEntries) {
        std::istringstream fields(line);
        FileStamp s;
        if (!(fields >> s.dev >> s.ino >> s.size >> s.mtimeS >> s.mtimeNs >> s.ctimeS >> s.ctimeNs >> s.head)) continue;
        if (fields.get() != ' ') continue;
        std::getline(fields, s.path);
        if (s.path.empty() || s.path.front() != '/') continue;
        out.push_back(std::move(s));
    }
    return out;
}

std::vector<FileStamp> readRecord(const fs::path& record) { return parseRecord(recordText(record)); }

std::string recordLines(const std::vector<FileStamp>& stamps) {
    std::string text;
    for (const auto& s : stamps) {
        // A path with a line break cannot be kept on one line; it is simply checked each time.
        if (s.path.find('\n') != std::string::npos) continue;
        text += std::to_string(s.dev) + ' ' + std::to_string(s.ino) + ' ' + std::to_string(s.size) + ' ' +
                std::to_string(s.mtimeS) + ' ' + std::to_string(s.mtimeNs) + ' ' + std::to_string(s.ctimeS) + ' ' +
                std::to_string(s.ctimeNs) + ' ' + std::to_string(s.head) + ' ' + s.path + '\n';
    }
    return text;
}

void update(const fs::path& record, const std::string& path, const std::optional<FileStamp>& remembered) {
    if (record.empty()) return;
    const std::string before = recordText(record);
    std::vector<FileStamp> kept;
    if (remembered) kept.push_back(*remembered);
    for (auto& s : parseRecord(before))
        if (s.path != path && kept.size() < kMaxEntries) kept.push_back(std::move(s));
    const std::string after = recordLines(kept);
    // A file read and left as it was remembered (an export, an analysis) changes nothing here:
    // the record keeps its bytes, without a write and two waits for the disk.
    if (after == before) return;
    try {
        writeWholeFile(record, after);
    } catch (const std::exception& cause) {
        base::logCause(cause);
    }
}

} // namespace

std::optional<FileStamp> fileStamp(const fs::path& file, int fd) {
    // Without waiting on a named pipe put at the file's name.
    const int own = fd < 0 ? ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK) : -1;
    const int from = fd < 0 ? own : fd;
    struct stat st {};
    const bool regular = from >= 0 && ::fstat(from, &st) == 0 && S_ISREG(st.st_mode);
    const auto head = regular ? headDigest(from) : std::nullopt;
    if (own >= 0) ::close(own);
    if (!head) return std::nullopt;
    FileStamp s;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = static_cast<unsigned long long>(st.st_size);
    s.mtimeS = st.st_mtim.tv_sec;
    s.mtimeNs = st.st_mtim.tv_nsec;
    s.ctimeS = st.st_ctim.tv_sec;
    s.ctimeNs = st.st_ctim.tv_nsec;
    s.head = *head;
    s.path = realPath(file);
    return s;
}

bool sameContent(const FileStamp& a, const FileStamp& b) {
    return a.dev == b.dev && a.ino == b.ino && a.size == b.size && a.mtimeS == b.mtimeS && a.mtimeNs == b.mtimeNs &&
           a.head == b.head;
}

bool unchangedSinceVerified(const fs::path& record, const fs::path& file, int fd) {
    if (record.empty()) return false;
    const auto now = fileStamp(file, fd);
    if (!now) return false;
    for (const auto& s : readRecord(record))
        if (s.path == now->path) return s == *now;
    return false;
}

void rememberVerified(const fs::path& record, const FileStamp& stamp) { update(record, stamp.path, stamp); }

void rememberVerified(const fs::path& record, const fs::path& file) {
    if (const auto now = fileStamp(file)) rememberVerified(record, *now);
    else forgetVerified(record, file);
}

void forgetVerified(const fs::path& record, const fs::path& file) { update(record, realPath(file), std::nullopt); }

} // namespace kestrova::store
