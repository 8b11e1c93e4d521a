#pragma once
// The console of a run in temporary folders: a program folder with the build's key setting,
// food database and help texts, a home folder for the default user folder, and today fixed at
// 5 Sep 2011. Message boxes are recorded (see BuiltProgram.h).

#include "app/FormMain.h"
#include "gui/help/HelpScreen.h"
#include "session/AppState.h"
#include "session/Session.h"
#include "support/LoggedIn.h"

#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <system_error>

namespace kestrova::test {

struct ConsoleRun {
    QTemporaryDir tmp;
    std::filesystem::path root = tmp.path().toStdString();
    std::filesystem::path program = root / "program";
    std::filesystem::path home = root / "home";
    std::filesystem::path users = root / "users";
    session::AppState state;
    std::unique_ptr<gui::FormMain> console;

    ConsoleRun() {
        const std::filesystem::path built = KESTROVA_PROGRAM_DIR;
        for (const auto& folder : {program, home, users}) std::filesystem::create_directories(folder);
        for (const char* file : {"kestrova.conf", "FDB.db0", "k_Info.khl", "k_FAQ.khl"})
            std::filesystem::copy_file(built / file, program / file);
        // Screens made without the console read the same folders.
        state.programFolder = program;
        state.userFileLocation = users;
    }
    ~ConsoleRun() {
        console.reset();
        std::error_code ec;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
    }
    gui::FormMain* start() {
        console = std::make_unique<gui::FormMain>(
            state, session::RunEnvironment{program, home.string(), "", base::CivilDate{2011, 9, 5}});
        console->show();
        return console.get();
    }
    // What a help viewer made without the console reads of the run.
    gui::HelpSource help() { return {state, state.window(), state.userFileLocation}; }
    // A named user of the users folder logged in, and the console in its mode.
    void logIn(const std::string& name) {
        state.begun = true;
        test::logIn(state, users, name);
        state.lastUserName = name;
        console->showConsoleMode();
    }
    template <class T = QWidget>
    T* find(const char* name) const {
        return console->findChild<T*>(QString::fromLatin1(name));
    }
};

} // namespace kestrova::test
