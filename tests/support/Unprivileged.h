#pragma once
// Runs a piece of a test in a child process as the unprivileged account "nobody" when the
// test runs as root, so that file permissions are respected as they are for a user.

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace kestrova::test {

inline constexpr uid_t kNobody = 65534;

// The child's exit code (body's result), or -1 when it did not end normally.
inline int runUnprivileged(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(125);
        // Nothing may escape into the test runner's copy in this process.
        int code = 126;
        try {
            code = body();
        } catch (...) {
        }
        _exit(code);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace kestrova::test
