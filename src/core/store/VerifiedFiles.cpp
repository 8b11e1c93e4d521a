#include "store/VerifiedFiles.h"

#include "base/Log.h"
#include "store/SafeFiles.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace kestrova::store {

namespace fs = std::filesystem;

namespace {

// One line per file: "dev ino size mtime-s mtime-ns ctime-s ctime-ns path".
struct Stamp {
    unsigned long long dev = 0, ino = 0, size = 0;
    long long mtimeS = 0, mtimeNs = 0, ctimeS = 0, ctimeNs = 0;
    std::string path;
    bool operator==(const Stamp&) const = default;
};

// Only files that cannot name more than one path in the record are remembered.
constexpr std::size_t kMaxEntries = 200;

std::optional<Stamp> stampOf(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    Stamp s;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = static_cast<unsigned long long>(st.st_size);
    s.mtimeS = st.st_mtim.tv_sec;
    s.mtimeNs = st.st_mtim.tv_nsec;
    s.ctimeS = st.st_ctim.tv_sec;
    s.ctimeNs = st.st_ctim.tv_nsec;
    std::error_code ec;
    const fs::path real = fs::canonical(file, ec);
    s.path = ec ? file.string() : real.string();
    return s;
}

std::vector<Stamp> readRecord(const fs::path& record) {
    std::vector<Stamp> out;
    std::ifstream in(record, std::ios::binary);
    std::string line;
    while (in && std::getline(in, line) && out.size() < kMaxEntries) {
        std::istringstream fields(line);
        Stamp s;
        if (!(fields >> s.dev >> s.ino >> s.size >> s.mtimeS >> s.mtimeNs >> s.ctimeS >> s.ctimeNs)) continue;
        if (fields.get() != ' ') continue;
        std::getline(fields, s.path);
        if (s.path.empty() || s.path.front() != '/') continue;
        out.push_back(std::move(s));
    }
    return out;
}

void writeRecord(const fs::path& record, const std::vector<Stamp>& stamps) {
    std::string text;
    for (const auto& s : stamps) {
        // A path with a line break cannot be kept on one line; it is simply checked each time.
        if (s.path.find('\n') != std::string::npos) continue;
        text += std::to_string(s.dev) + ' ' + std::to_string(s.ino) + ' ' + std::to_string(s.size) + ' ' +
                std::to_string(s.mtimeS) + ' ' + std::to_string(s.mtimeNs) + ' ' + std::to_string(s.ctimeS) + ' ' +
                std::to_string(s.ctimeNs) + ' ' + s.path + '\n';
    }
    try {
        writeWholeFile(record, text);
    } catch (const std::exception& cause) {
        base::logCause(cause);
    }
}

void update(const fs::path& record, const fs::path& file, bool remember) {
    if (record.empty()) return;
    const auto now = stampOf(file);
    std::error_code ec;
    const fs::path real = fs::canonical(file, ec);
    const std::string path = ec ? file.string() : real.string();
    std::vector<Stamp> kept;
    if (remember && now) kept.push_back(*now);
    for (auto& s : readRecord(record))
        if (s.path != path && kept.size() < kMaxEntries) kept.push_back(std::move(s));
    writeRecord(record, kept);
}

} // namespace

bool unchangedSinceVerified(const fs::path& record, const fs::path& file) {
    if (record.empty()) return false;
    const auto now = stampOf(file);
    if (!now) return false;
    for (const auto& s : readRecord(record))
        if (s.path == now->path) return s == *now;
    return false;
}

void rememberVerified(const fs::path& record, const fs::path& file) { update(record, file, true); }

void forgetVerified(const fs::path& record, const fs::path& file) { update(record, file, false); }

} // namespace kestrova::store
