#pragma once
// The process's resident memory, now and at its peak since the last reset, from /proc: a
// benchmark resets the peak before the work it measures and reads it after.

#include <cstdio>
#include <fstream>
#include <string>

namespace kestrova::bench {

// VmRSS or VmHWM of this process in KiB; 0 when /proc does not tell.
inline long statusKiB(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
    return 0;
}

inline long residentKiB() { return statusKiB("VmRSS"); }
inline long peakKiB() { return statusKiB("VmHWM"); }

// Starts a new peak from the memory resident now.
inline void resetPeak() {
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

} // namespace kestrova::bench
