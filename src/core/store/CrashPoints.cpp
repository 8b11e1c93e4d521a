#include "store/CrashPoints.h"

#include <atomic>
#include <unistd.h>

namespace kestrova::store::crash {

namespace {
// Long work runs on a thread of its own while the screens' thread may write a setting.
std::atomic<int> armedAt{0};
std::atomic<int> count{0};
} // namespace

void arm(int n) {
    armedAt = n;
    count = 0;
}

int reached() { return count; }

void point() {
    const int reachedNow = ++count;
    if (armedAt > 0 && reachedNow == armedAt) _exit(kExitCode);
}

} // namespace kestrova::store::crash
