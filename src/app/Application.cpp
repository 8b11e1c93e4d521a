#include "app/Application.h"

#include "session/AppState.h"
#include "app/FormMain.h"
#include "app/FormSplash.h"
#include "app/Pictures.h"
#include "gui/common/Translation.h"
#include "base/Log.h"
#include "session/OpenedFile.h"
#include "session/Session.h"
#include "session/Settings.h"

#include <QApplication>
#include <QIcon>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace kestrova::gui {

namespace fs = std::filesystem;

namespace {

// The program's options; --help and --version are the parser's own.
struct CommandLine {
    QCommandLineParser parser;
    QCommandLineOption programFolder{"program-folder",
                                     "Folder holding FDB.db0, the help texts and kestrova.conf (default: the "
                                     "folder of the executable, or ../share/kestrova).",
                                     "DIR"};
    QCommandLineOption today{"today", "Use this date as today for the whole run.", "YYYY-MM-DD"};
    QCommandLineOption screenshot{"screenshot", "After start-up save the first window as a PNG and exit.", "FILE"};
    QCommandLineOption help;
    QCommandLineOption version;

    CommandLine() : help(parser.addHelpOption()), version(parser.addVersionOption()) {
        parser.setApplicationDescription(QStringLiteral("Kestrova, a nutrition and fitness organizer."));
        parser.addOptions({programFolder, today, screenshot});
        parser.addPositionalArgument(QStringLiteral("FILE"),
                                     QStringLiteral("A user file (.kvu) to log in, or an exchange file (.kxf) to "
                                                    "import from after the log-in."),
                                     QStringLiteral("[FILE]"));
    }
};

} // namespace

UserFolders userFolders() {
    UserFolders f;
    f.home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation).toStdString();
    // Without $HOME the platform answers with the root folder; the account's own home is meant.
    if (qEnvironmentVariableIsEmpty("HOME"))
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) f.home = pw->pw_dir;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!config.isEmpty()) f.config = std::filesystem::path(config.toStdString()) / "kestrova";
    return f;
}

std::string usageText() { return CommandLine().parser.helpText().toStdString(); }

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    QStringList arguments{QStringLiteral("kestrova")};
    for (const auto& a : args) arguments << QString::fromStdString(a);
    if (!line.parser.parse(arguments)) {
        error = line.parser.errorText().toStdString();
        return std::nullopt;
    }
    const QStringList files = line.parser.positionalArguments();
    if (files.size() > 1) {
        error = "unknown argument \"" + files[1].toStdString() + "\"";
        return std::nullopt;
    }
    Options o;
    if (!files.isEmpty()) o.file = files.first().toStdString();
    o.help = line.parser.isSet(line.help) || line.parser.isSet(QStringLiteral("help-all"));
    o.version = line.parser.isSet(line.version);
    o.programFolder = line.parser.value(line.programFolder).toStdString();
    o.screenshot = line.parser.value(line.screenshot).toStdString();
    if (line.parser.isSet(line.today)) {
        const std::string text = line.parser.value(line.today).toStdString();
        base::CivilDate d;
        if (!base::parseIsoDate(text, d)) {
            error = "--today expects a date YYYY-MM-DD, not \"" + text + "\"";
            return std::nullopt;
        }
        o.today = d;
    }
    return o;
}

namespace {

// The folder holding the shipped files: next to the executable in a build, or
// <prefix>/share/kestrova when installed; the current directory as a last resort.
fs::path findProgramFolder(const std::string& requested) {
    std::error_code ec;
    if (!requested.empty()) return fs::absolute(requested, ec);
    const fs::path found = session::locateProgramFolder(QCoreApplication::applicationDirPath().toStdString());
    return found.empty() ? fs::current_path(ec) : found;
}

// Why an operation failed, beside the message the user sees: appended to the log file under
// the user's state folder and handed to Qt's message handler.
void startLog() {
    static base::LogFile file(base::defaultLogPath());
    if (!file.path().empty())
        base::addLogSink([](base::LogLevel level, const std::string& line) { file.write(level, line); });
    base::addLogSink([](base::LogLevel level, const std::string& line) {
        if (level == base::LogLevel::Info) qInfo("%s", line.c_str());
        else qWarning("%s", line.c_str());
    });
}

} // namespace

void configureApplication() {
    QApplication::setApplicationName(QString::fromLatin1(session::kProductName));
    QApplication::setApplicationVersion(QString::fromLatin1(session::kVersionText));
    // The command line is read before any window can exist: pictures need the window system.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    // The installed desktop entry and icon, so that a desktop shows the windows under them.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kestrova.Kestrova"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.kestrova.Kestrova"), QIcon(productLogo(64))));
    // Lists and grids scroll one row per wheel notch.
    QApplication::setWheelScrollLines(1);
}

int runKestrova(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<Options> options;
    std::string help;
    {
        // Read before any window exists, so that --help and --version need no display; the
        // help names the program as it was called.
        QCoreApplication reader(argc, argv);
        configureApplication();
        options = parseOptions(args, error);
        help = usageText();
    }
    if (!options) {
        std::fprintf(stderr, "kestrova: %s\n\n%s", error.c_str(), help.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(help.c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("%s %s\n", session::kProductName, session::kVersionText);
        return 0;
    }
    std::optional<session::OpenedFile> opened;
    if (!options->file.empty() && !(opened = session::openedFile(options->file, error))) {
        std::fprintf(stderr, "kestrova: %s\n", error.c_str());
        return 2;
    }

    QApplication application(argc, argv);
    configureApplication();
    startLog();

    std::error_code ec;
    const fs::path programFolder = findProgramFolder(options->programFolder);
    const UserFolders folders = userFolders();
    // Before the first window: every caption is read in the language at its making.
    startTranslations(programFolder, session::chooseSettingsFolder(programFolder, folders.config));
    const fs::path screenshot = options->screenshot.empty() ? fs::path() : fs::absolute(options->screenshot, ec);
    session::AppState state;
    // Without a key the food database check at "Log In" says what is wrong with the setting.
    session::readKeySetting(state, programFolder);
    auto splash = std::make_unique<FormSplash>(state, options->splashMs);
    splash->show();
    QApplication::processEvents();

    session::RunEnvironment env{programFolder, folders.home, folders.config,
                                options->today.value_or(base::localToday())};
    FormMain console(state, env);

    // The console follows the splash once its minimum time has passed.
    const auto showConsole = [&console, &splash, screenshot, opened] {
        splash->hide();
        splash.release()->deleteLater();
        console.show();
        if (opened) console.openAtStart(*opened);
        if (screenshot.empty()) return;
        QTimer::singleShot(400, &console, [&console, screenshot] {
            const bool saved = console.grab().save(QString::fromStdString(screenshot.string()), "PNG");
            if (!saved) std::fprintf(stderr, "kestrova: could not write %s\n", screenshot.c_str());
            QApplication::exit(saved ? 0 : 1);
        });
    };
    if (splash->canClose())
        showConsole();
    else
        QObject::connect(splash.get(), &FormSplash::minimumShown, &console, showConsole);
    return QApplication::exec();
}

} // namespace kestrova::gui
