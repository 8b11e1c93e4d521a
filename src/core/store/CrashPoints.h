#pragma once
// Points at which a test can end the process abruptly, to prove that a crash at that moment
// loses nothing: before and after every statement the store runs and every file it renames
// into place. The program never arms them; a test arms one in a child process it forks.

namespace kestrova::store::crash {

inline constexpr int kExitCode = 86;

// The n-th point reached from now on ends the process with _exit(kExitCode); 0 disarms.
void arm(int n);
// Points reached since the last arm (armed or not), so a test learns how many an operation has.
int reached();
// Called by the store at each point.
void point();

} // namespace kestrova::store::crash
