#include "store/CrashPoints.h"

#include <unistd.h>

namespace kestrova::store::crash {

namespace {
int armedAt = 0;
int count = 0;
} // namespace

void arm(int n) {
    armedAt = n;
    count = 0;
}

int reached() { return count; }

void point() {
    ++count;
    if (armedAt > 0 && count == armedAt) _exit(kExitCode);
}

} // namespace kestrova::store::crash
