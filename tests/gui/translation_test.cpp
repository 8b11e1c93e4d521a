// The program in another language: which language a run speaks, where the choice is kept,
// which translation files are loaded, and a Spanish walk through every screen in which
// nothing is cut and no caption is left in English.

#include "gui/common/Translation.h"
#include "shell/HelpText.h"
#include "screens/LayoutChecks.h"
#include "screens/ScreenTour.h"
#include "session/Settings.h"
#include "gui/common/RadioGroup.h"
#include "support/BuiltProgram.h"
#include "support/ConsoleRun.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

using namespace kestrova;
namespace fs = std::filesystem;

namespace {

const fs::path kBuiltProgram = KESTROVA_PROGRAM_DIR;

std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

QString simplified(QString text) { return text.replace(QLatin1Char('&'), QString()).simplified(); }

// The texts the core gives the screens, as written in its sources: their translation is the
// core catalogue's business, not the screens'.
QStringList coreTexts() {
    static const QRegularExpression literal(QStringLiteral(R"lit("((?:[^"\\]|\\.)*)")lit"));
    QStringList texts;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(KESTROVA_SOURCE_DIR) / "src" / "core")) {
        if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp") continue;
        const QString source = QString::fromStdString(fileText(entry.path()));
        for (auto it = literal.globalMatch(source); it.hasNext();) {
            QString text = it.next().captured(1);
            text.replace(QStringLiteral("\\n"), QStringLiteral("\n")).replace(QStringLiteral("\\\""), QStringLiteral("\""));
            text = simplified(text);
            if (text.size() >= 3) texts << text;
        }
    }
    texts.removeDuplicates();
    return texts;
}

// Whether every English word of a caption stands inside a text the core gave it.
bool fromCore(const QString& caption, const QStringList& core) {
    const QString text = simplified(caption);
    for (auto it = gui::englishWords().globalMatch(text); it.hasNext();) {
        const auto word = it.next();
        bool covered = false;
        for (const QString& c : core) {
            if (!c.contains(word.captured())) continue;
            for (qsizetype at = text.indexOf(c); at >= 0 && !covered; at = text.indexOf(c, at + 1))
                covered = at <= word.capturedStart() && word.capturedEnd() <= at + c.size();
            if (covered) break;
        }
        if (!covered) return false;
    }
    return true;
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(test::useBuiltProgram()); }

    // The setting wins when it names a shipped language; otherwise the first desktop language
    // that is shipped, whatever its country or encoding; otherwise English.
    void languageFollowsTheSettingThenTheDesktop_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("chosen");
        const QStringList spanishDesktop{"es-ES", "en-US"};
        QTest::newRow("desktop Spanish") << "" << spanishDesktop << "es";
        QTest::newRow("setting English over a Spanish desktop") << "en" << spanishDesktop << "en";
        QTest::newRow("setting Spanish over an English desktop") << "es" << QStringList{"en-US"} << "es";
        QTest::newRow("setting of an unshipped language") << "fr" << spanishDesktop << "es";
        QTest::newRow("second desktop language shipped") << "" << QStringList{"de-DE", "es_MX.UTF-8"} << "es";
        QTest::newRow("desktop as LANG writes it") << "" << QStringList{"es_AR.UTF-8@euro"} << "es";
        QTest::newRow("nothing shipped asked for") << "" << QStringList{"de-DE", "fr-FR"} << "en";
        QTest::newRow("C locale") << "" << QStringList{"C"} << "en";
    }
    void languageFollowsTheSettingThenTheDesktop() {
        QFETCH(QString, setting);
        QFETCH(QStringList, desktop);
        QFETCH(QString, chosen);
        QCOMPARE(gui::chooseLanguage(setting, desktop, {"en", "es"}), chosen);
    }

    // "UsrLang.ksf" of the settings folder holds the choice as one line; damaged content reads
    // as "follow the desktop", and nothing is written without a settings folder.
    void languageIsKeptInTheSettingsFolder() {
        QTemporaryDir dir;
        const fs::path folder = dir.path().toStdString();
        QCOMPARE(session::readLanguageSetting(folder), std::string());
        QVERIFY(session::writeLanguageSetting(folder, "es"));
        QCOMPARE(fileText(folder / "UsrLang.ksf"), std::string("es\n"));
        QCOMPARE(session::readLanguageSetting(folder), std::string("es"));
        QVERIFY(session::writeLanguageSetting(folder, ""));
        QCOMPARE(session::readLanguageSetting(folder), std::string());
        QVERIFY(!session::writeLanguageSetting(folder, "../x"));
        QVERIFY(!session::writeLanguageSetting({}, "es"));
        for (const char* damaged : {"Español\n", "ES\n", "e\n", "span\n", "es es\n"}) {
            std::ofstream(folder / "UsrLang.ksf", std::ios::binary) << damaged;
            QCOMPARE(session::readLanguageSetting(folder), std::string());
        }
        std::ofstream(folder / "UsrLang.ksf", std::ios::binary) << " en \r\n";
        QCOMPARE(session::readLanguageSetting(folder), std::string("en"));
    }

    // "Language" on the program settings: System, English, Español, the choice written at once
    // to the settings folder and shown again by the next console.
    void consoleKeepsTheLanguageChosen() {
        fs::path settings;
        {
            test::ConsoleRun run;
            run.start();
            settings = run.state.settingsFolder;
            auto* group = run.find<gui::RadioGroup>("RadioGroupLanguage");
            QVERIFY(group);
            QCOMPARE(group->title(), QString("Language"));
            QCOMPARE(group->count(), 3);
            QCOMPARE(group->button(0)->text(), QString("System"));
            QCOMPARE(group->button(1)->text(), QString("English"));
            QCOMPARE(group->button(2)->text(), QString("Español"));
            QCOMPARE(group->itemIndex(), 0);
            group->button(2)->click();
            QCOMPARE(fileText(settings / "UsrLang.ksf"), std::string("es\n"));
            group->button(0)->click();
            QCOMPARE(fileText(settings / "UsrLang.ksf"), std::string("\n"));
            group->button(1)->click();
            QCOMPARE(session::readLanguageSetting(settings), std::string("en"));
            test::ConsoleRun again;
            fs::copy_file(settings / "UsrLang.ksf", again.program / "UsrLang.ksf");
            again.start();
            QCOMPARE(again.find<gui::RadioGroup>("RadioGroupLanguage")->itemIndex(), 1);
        }
    }

    // The build ships the Spanish file of the screens, and only English and the languages of
    // kestrova_<part>_<language>.qm files count as shipped.
    void shippedLanguagesAreThoseOfTheFiles() {
        const fs::path folder = gui::translationsFolder(kBuiltProgram);
        QVERIFY(fs::exists(folder / "kestrova_gui_es.qm"));
        QVERIFY(gui::availableLanguages(folder).contains("es"));
        QTemporaryDir dir;
        for (const char* name : {"kestrova_gui_de.qm", "kestrova_core_de.qm", "kestrova_gui_fr.txt", "other_it.qm",
                                 "kestrova_pt.qm"})
            std::ofstream(fs::path(dir.path().toStdString()) / name) << "x";
        QCOMPARE(gui::availableLanguages(dir.path().toStdString()), (QStringList{"en", "de"}));
    }

    // English needs no translation: nothing is loaded and every caption stays as written.
    void englishLoadsNothing() {
        QCOMPARE(gui::installTranslations("en", gui::translationsFolder(kBuiltProgram)), 0);
        QCOMPARE(gui::Tr::tr("Close"), QString("Close"));
        QCOMPARE(QLocale().language(), QLocale::system().language());
        QCOMPARE(gui::screenLanguage(), QString("en"));
    }

    // Every part of the language is loaded (the screens' file and any other part beside it),
    // none of another language, and the dates shown follow the language.
    void spanishLoadsEveryPartOfItsLanguage() {
        QTemporaryDir dir;
        const QString built = QString::fromStdString((gui::translationsFolder(kBuiltProgram) / "kestrova_gui_es.qm").string());
        QVERIFY(QFile::copy(built, dir.filePath("kestrova_gui_es.qm")));
        QVERIFY(QFile::copy(built, dir.filePath("kestrova_more_es.qm")));
        QVERIFY(QFile::copy(built, dir.filePath("kestrova_gui_pt.qm")));
        QCOMPARE(gui::installTranslations("es", dir.path().toStdString()), 2);
        QCOMPARE(gui::Tr::tr("Close"), QString("Cerrar"));
        QCOMPARE(gui::Tr::tr("Copy a Previous Day"), QString("Copiar un día anterior"));
        // Qt's own dialogs speak the language too.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancelar"));
        QCOMPARE(QLocale().toString(QDate(2026, 12, 14), "d MMMM yyyy"), QString("14 diciembre 2026"));
        // The help viewers read the guide and the answers of the screens' language.
        QCOMPARE(gui::screenLanguage(), QString("es"));
        for (const auto kind : {shell::HelpKind::Guide, shell::HelpKind::Faq})
            QVERIFY(shell::helpFilePath(kBuiltProgram, kind, gui::screenLanguage().toStdString()).filename().string().find(".es.") !=
                    std::string::npos);
    }

    // The whole tour in Spanish: every screen keeps its size, nothing is cut or overlaps with
    // the longer texts, and no caption is left in English.
    void spanishTourFitsAndSpeaksSpanish() {
        QVERIFY(gui::installTranslations("es", gui::translationsFolder(kBuiltProgram)) > 0);
        QStringList problems, english;
        int stops = 0;
        std::string error;
        const bool ok = gui::runScreenTour(
            kBuiltProgram,
            [&](const gui::TourStop& s) {
                ++stops;
                for (const QString& p : gui::layoutProblems(s.window)) problems << s.name + ": " + p;
                for (const QString& e : gui::englishCaptions(s.window)) english << s.name + ": " + e;
            },
            error);
        QVERIFY2(ok, error.c_str());
        QVERIFY(stops > 60);
        QVERIFY2(problems.isEmpty(), qPrintable("\n" + problems.join("\n")));
        // The screens' own captions are all Spanish; what the core gives them waits for its
        // catalogue and is only listed.
        const QStringList core = coreTexts();
        QStringList screens, fromTheCore;
        for (const QString& e : english) (fromCore(e.section(QStringLiteral(": "), 2), core) ? fromTheCore : screens) << e;
        screens.removeDuplicates();
        fromTheCore.removeDuplicates();
        if (!fromTheCore.isEmpty())
            qInfo("%d captions given by the core are still English, as the first: %s",
                  static_cast<int>(fromTheCore.size()), qPrintable(fromTheCore.first()));
        QVERIFY2(screens.isEmpty(), qPrintable("\n" + screens.join("\n")));
    }

    // The check finds an English caption wherever a user reads one, and leaves Spanish alone.
    void englishCaptionsAreFound() {
        QWidget w;
        w.setWindowTitle("Historial de ingesta");
        auto* english = new QLabel("Close the Recipe", &w);
        english->setObjectName("LabelEnglish");
        english->move(0, 0);
        auto* spanish = new QLabel("Cerrar la receta", &w);
        spanish->setObjectName("LabelSpanish");
        spanish->move(0, 30);
        auto* hidden = new QLabel("Delete", &w);
        hidden->hide();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(gui::englishCaptions(&w), QStringList{"LabelEnglish: Close the Recipe"});
    }

    // A caption counts as the core's only when each of its English words stands in a text of
    // the core: a screen's own English word beside a core text is still found.
    void coreTextsAreToldApart_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("core");
        QTest::newRow("core text whole") << "Day 1 - Monday" << true;
        QTest::newRow("core text with a value") << "Exercise List for DAY 1 - MONDAY" << true;
        QTest::newRow("screen word beside a core text") << "Close Day 1 - Monday" << false;
        QTest::newRow("screen caption") << "Close Detailed Body State" << false;
        QTest::newRow("no English word") << "Cerrar" << true;
    }
    void coreTextsAreToldApart() {
        QFETCH(QString, caption);
        QFETCH(bool, core);
        static const QStringList texts = coreTexts();
        QCOMPARE(fromCore(caption, texts), core);
    }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
