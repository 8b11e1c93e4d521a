#pragma once
// Start-up of the program: options, the splash, the console, the event loop.

#include "base/Dates.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::gui {

struct Options {
    std::string programFolder;            // --program-folder DIR
    std::optional<base::CivilDate> today; // --today YYYY-MM-DD
    std::string screenshot;               // --screenshot FILE
    std::string file;                     // FILE: a user file (.kvu) or an exchange file (.kxf)
    bool help = false;                    // -h, --help (or --help-all)
    bool version = false;                 // -v, --version
    int splashMs = 3000;
};

// Parses the arguments after the program name (QCommandLineParser: "--name value" or
// "--name=value"). On a bad argument returns nothing and puts the reason in `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
// The text --help prints.
std::string usageText();

// The user's folders the run needs, from the platform's standard locations: the home folder,
// and the program's folder among the user's settings ($XDG_CONFIG_HOME/kestrova, by default
// ~/.config/kestrova).
struct UserFolders {
    std::filesystem::path home;
    std::filesystem::path config;
};
UserFolders userFolders();

// Application-wide set-up: the title "Kestrova", the version, and one list or grid row per
// wheel notch everywhere.
void configureApplication();

// Runs the whole program; returns the exit code.
int runKestrova(int argc, char** argv);

} // namespace kestrova::gui
