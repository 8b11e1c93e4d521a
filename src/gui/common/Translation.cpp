/*
 * Finds the program's translation files, chooses a language from the setting, the desktop's
 * languages and those files, and installs Qt's and the program's translators for it.
 * startTranslations runs that chain once at start. The chosen language is kept in a function-local
 * static, which screenLanguage reads; it changes only when at least one of the program's files
 * loads.
 */
#include "gui/common/Translation.h"

#include "session/Settings.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace kestrova::gui {

namespace fs = std::filesystem;

fs::path translationsFolder(const fs::path& programFolder) { return programFolder / "translations"; }

QStringList availableLanguages(const fs::path& folder) {
    QStringList codes{QStringLiteral("en")};
    // The glob below also lets through other names, which this filters out. The pattern needs the
    // form kestrova_<letters>_<2–3 lowercase letters>.qm, so "kestrova_main_es.qm" and
    // "kestrova_help_es.qm" give "es" once.
    static const QRegularExpression name(QStringLiteral("^kestrova_[a-z]+_([a-z]{2,3})\\.qm$"));
    const QDir dir(QString::fromStdString(folder.string()));
    for (const QString& file : dir.entryList({QStringLiteral("kestrova_*.qm")}, QDir::Files, QDir::Name)) {
        const auto match = name.match(file);
        if (match.hasMatch() && !codes.contains(match.captured(1))) codes << match.captured(1);
    }
    return codes;
}

QString chooseLanguage(const QString& setting, const QStringList& desktopLanguages, const QStringList& available) {
    // An empty setting, or one naming a language without a file, falls through to the desktop's
    // languages.
    if (available.contains(setting)) return setting;
    for (const QString& desktop : desktopLanguages) {
        // "es-ES", "es_ES.UTF-8", "es": the language is what stands before the country.
        const QString code = desktop.section(QRegularExpression(QStringLiteral("[-_.@]")), 0, 0).toLower();
        if (available.contains(code)) return code;
    }
    return QStringLiteral("en");
}

namespace {
// The language of the screens since the last installTranslations: English until ours load.
QString& installed() {
    static QString language = QStringLiteral("en");
    return language;
}
} // namespace

QString screenLanguage() { return installed(); }

int installTranslations(const QString& language, const fs::path& folder) {
    // English is the captions' own language, so nothing loads and the recorded language is left
    // unchanged.
    if (language == QLatin1String("en")) return 0;
    auto* app = QCoreApplication::instance();
    auto* qt = new QTranslator(app);
    // A missing Qt translation is not an error: its translator is deleted, and it does not count
    // toward the returned number.
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    int loaded = 0;
    const QDir dir(QString::fromStdString(folder.string()));
    for (const QString& file :
         dir.entryList({QStringLiteral("kestrova_*_") + language + QStringLiteral(".qm")}, QDir::Files, QDir::Name)) {
        auto* ours = new QTranslator(app);
        if (ours->load(dir.filePath(file)) && QCoreApplication::installTranslator(ours)) {
            ++loaded;
        } else {
            delete ours;
        }
    }
    // With none of ours loaded, neither the default locale nor screenLanguage changes.
    if (loaded) {
        QLocale::setDefault(QLocale(language));
        installed() = language;
    }
    return loaded;
}

QString startTranslations(const fs::path& programFolder, const fs::path& settingsFolder) {
    const fs::path folder = translationsFolder(programFolder);
    const QString language = chooseLanguage(QString::fromStdString(session::readLanguageSetting(settingsFolder)),
                                            QLocale::system().uiLanguages(), availableLanguages(folder));
    installTranslations(language, folder);
    return language;
}

} // namespace kestrova::gui
