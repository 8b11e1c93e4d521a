#include "app/Application.h"

#include "session/AppState.h"
#include "app/FormMain.h"
#include "app/FormSplash.h"
#include "app/Pictures.h"
#include "app/ScreenTour.h"
#include "session/Session.h"
#include "store/Database.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace kestrova::gui {

namespace fs = std::filesystem;

std::string usageText() {
    return "Usage: kestrova [options]\n"
           "\n"
           "  --program-folder DIR   folder holding FDB.db0, the help texts and kestrova.conf\n"
           "                         (default: the folder of the executable, or ../share/kestrova)\n"
           "  --today YYYY-MM-DD     use this date as today for the whole run\n"
           "  --screenshot FILE      after start-up save the first window as a PNG and exit\n"
           "  --screens DIR          save a picture of every screen and page into DIR (with a\n"
           "                         demonstration user in temporary folders) and exit\n"
           "  --help                 show this text\n"
           "  --version              show the version\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* name) -> std::optional<std::string> {
            const std::string prefix = std::string(name) + "=";
            if (a.rfind(prefix, 0) == 0) return a.substr(prefix.size());
            if (a == name) {
                if (i + 1 >= args.size()) {
                    error = std::string(name) + " needs a value";
                    return std::nullopt;
                }
                return args[++i];
            }
            return std::nullopt;
        };
        auto is = [&](const char* name) { return a == name || a.rfind(std::string(name) + "=", 0) == 0; };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (is("--program-folder")) {
            auto v = value("--program-folder");
            if (!v) return std::nullopt;
            o.programFolder = *v;
        } else if (is("--screenshot")) {
            auto v = value("--screenshot");
            if (!v) return std::nullopt;
            o.screenshot = *v;
        } else if (is("--screens")) {
            auto v = value("--screens");
            if (!v) return std::nullopt;
            o.screens = *v;
        } else if (is("--today")) {
            auto v = value("--today");
            if (!v) return std::nullopt;
            base::CivilDate d;
            if (!base::parseIsoDate(*v, d)) {
                error = "--today expects a date YYYY-MM-DD, not \"" + *v + "\"";
                return std::nullopt;
            }
            o.today = d;
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}

namespace {

std::string environment(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string homeFolder() {
    std::string home = environment("HOME");
    if (home.empty())
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    return home;
}

// The folder holding the shipped files, the current directory as a last resort.
fs::path findProgramFolder(const std::string& requested) {
    std::error_code ec;
    if (!requested.empty()) return fs::absolute(requested, ec);
    const fs::path found = session::locateProgramFolder(QCoreApplication::applicationDirPath().toStdString());
    return found.empty() ? fs::current_path(ec) : found;
}

} // namespace

void configureApplication() {
    QApplication::setApplicationName(QString::fromLatin1(session::kProductName));
    QApplication::setApplicationVersion(QString::fromLatin1(session::kVersionText));
    // The installed desktop entry and icon, so that a desktop shows the windows under them.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kestrova.Kestrova"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.kestrova.Kestrova"), QIcon(productLogo(64))));
    // Lists and grids scroll one row per wheel notch.
    QApplication::setWheelScrollLines(1);
}

int runKestrova(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = parseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "kestrova: %s\n\n%s", error.c_str(), usageText().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("%s %s\n", session::kProductName, session::kVersionText);
        return 0;
    }

    QApplication application(argc, argv);
    configureApplication();

    std::error_code ec;
    const fs::path programFolder = findProgramFolder(options->programFolder);
    // The tour works in folders of its own; the user's settings and files stay untouched.
    if (!options->screens.empty()) return saveScreenPictures(programFolder, fs::absolute(options->screens, ec));
    const fs::path screenshot = options->screenshot.empty() ? fs::path() : fs::absolute(options->screenshot, ec);
    fs::current_path(programFolder, ec);
    session::AppState state;
    // Without a key the food database check at "Log In" says what is wrong with the setting.
    state.keySetting = store::readKeySetting(programFolder);
    auto splash = std::make_unique<FormSplash>(state, options->splashMs);
    splash->show();
    QApplication::processEvents();

    session::RunEnvironment env{programFolder, homeFolder(), environment("XDG_CONFIG_HOME"),
                            options->today.value_or(base::localToday())};
    FormMain console(state, env);

    while (!splash->canClose()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    splash->hide();
    splash.reset();
    console.show();

    if (!screenshot.empty()) {
        QTimer::singleShot(400, &console, [&] {
            const bool saved = console.grab().save(QString::fromStdString(screenshot.string()), "PNG");
            if (!saved) std::fprintf(stderr, "kestrova: could not write %s\n", screenshot.c_str());
            QApplication::exit(saved ? 0 : 1);
        });
    }
    return QApplication::exec();
}

} // namespace kestrova::gui
