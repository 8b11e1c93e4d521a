// kestrova-screens: a picture of every screen and page of the program, taken with a
// demonstration user in temporary folders, and the layout problems found on each.

#include "app/Application.h"
#include "gui/common/Translation.h"
#include "screens/ScreenTour.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    QApplication application(argc, argv);
    kestrova::gui::configureApplication();
    QApplication::setApplicationName(QStringLiteral("kestrova-screens"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Saves a picture of every screen and page of Kestrova into DIR, with a demonstration user in\n"
        "temporary folders (nothing of yours is read or written), and lists in DIR/problems.txt what\n"
        "the layout checks find."));
    parser.addHelpOption();
    const QCommandLineOption programFolder(
        QStringLiteral("program-folder"),
        QStringLiteral("Folder holding FDB.db0, the help texts and kestrova.conf (default: the folder of this program)."),
        QStringLiteral("DIR"));
    parser.addOption(programFolder);
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("Folder for the pictures."));
    parser.process(application);
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "kestrova-screens: one folder for the pictures is needed\n\n%s",
                     qPrintable(parser.helpText()));
        return 2;
    }

    std::error_code ec;
    const fs::path shipped = parser.isSet(programFolder)
                                 ? fs::absolute(parser.value(programFolder).toStdString(), ec)
                                 : fs::path(QCoreApplication::applicationDirPath().toStdString());
    // The desktop's language, as the program speaks it without a setting of its own.
    kestrova::gui::startTranslations(shipped, {});
    const fs::path pictures = fs::absolute(parser.positionalArguments().front().toStdString(), ec);
    return kestrova::gui::saveScreenPictures(shipped, pictures);
}
