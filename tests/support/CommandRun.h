#pragma once
// Running a command line, and the built command-line tool, as a user's shell would.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace kestrova::test {

struct CommandRun {
    int exitCode = -1;   // -1: the command could not start or did not exit
    std::string output;  // standard output and error together
};

inline CommandRun runCommand(const std::string& command) {
    CommandRun r;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    while (std::fgets(buf.data(), buf.size(), p)) r.output += buf.data();
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

#ifdef KESTROVA_PROGRAM_DIR
// `args` as typed after the tool's name.
inline CommandRun runCli(const std::string& args) {
    return runCommand(std::string(KESTROVA_PROGRAM_DIR) + "/kestrova-cli " + args);
}
#endif

// A path as one word of a shell command, whatever it holds.
inline std::string quoted(const std::filesystem::path& p) {
    std::string word = "'";
    for (const char c : p.string()) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

} // namespace kestrova::test
