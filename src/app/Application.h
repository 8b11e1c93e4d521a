#pragma once
// Start-up of the program: options, the splash, the console, the event loop.

#include "base/Dates.h"

#include <optional>
#include <string>
#include <vector>

namespace kestrova::gui {

struct Options {
    std::string programFolder;            // --program-folder DIR
    std::optional<base::CivilDate> today; // --today YYYY-MM-DD
    std::string screenshot;               // --screenshot FILE
    bool help = false;
    bool version = false;
    int splashMs = 3000;
};

// Parses the arguments after the program name. On a bad argument returns nothing and puts
// the reason in `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
std::string usageText();

// Application-wide set-up: the title "Kestrova", the version, and one list or grid row per
// wheel notch everywhere.
void configureApplication();

// Runs the whole program; returns the exit code.
int runKestrova(int argc, char** argv);

} // namespace kestrova::gui
