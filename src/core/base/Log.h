#pragma once
// The program's log: why an operation failed, recorded beside the message the user sees, which
// keeps its own wording. Records go to the sinks the program sets up: the log file (LogFile
// below), Qt's message handler, the command-line tool's stderr with --verbose. With no sink
// a record goes nowhere.
//
// A record holds the place in the code and the cause (an exception's text). It never holds the
// database key: a text that contains a secret (see addSecret) is recorded with the secret
// replaced. Callers record causes, not the values of a user's data.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <source_location>
#include <string>
#include <string_view>

namespace kestrova::base {

enum class LogLevel { Info, Warning, Error };

// "info", "warning" or "error".
const char* logLevelName(LogLevel level);

// Receives every record as one line, without its end of line.
using LogSink = std::function<void(LogLevel level, const std::string& line)>;

// Adds a sink and returns its number, for removeLogSink.
int addLogSink(LogSink sink);
void removeLogSink(int id);

// A text never written as it is (the database key): replaced by "***" in every record.
void addSecret(const std::string& secret);
void clearSecrets();

void logLine(LogLevel level, std::string_view text);

// The cause of a failure the user is told of, at the place that catches it:
// "<file>:<line> <function>: <what>".
void logCause(const std::exception& cause, std::source_location where = std::source_location::current());

// The log file: records appended, one a line, with the time in UTC. The file is created
// readable and writable by its owner only (0600), in a folder only the owner can enter; when it
// grows past `maxBytes` it becomes "<name>.1" (an older one goes) and a new file starts.
class LogFile {
public:
    explicit LogFile(std::filesystem::path path, std::uintmax_t maxBytes = kDefaultMaxBytes);

    const std::filesystem::path& path() const { return path_; }
    // Appends one record; a log that cannot be written is left alone (the program goes on).
    void write(LogLevel level, const std::string& line);

    static constexpr std::uintmax_t kDefaultMaxBytes = 1024 * 1024;

private:
    void rotateIfFull();

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    std::mutex mutex_;
};

// $XDG_STATE_HOME/kestrova/kestrova.log, or ~/.local/state/kestrova/kestrova.log; empty when
// neither variable gives an absolute folder.
std::filesystem::path defaultLogPath();

} // namespace kestrova::base
