#pragma once
// The screens' texts in the user's language. Tr::tr marks a caption for translation; every
// screen shares the one context, so a caption has one translation wherever it stands.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <filesystem>

namespace kestrova::gui {

class Tr {
    Q_DECLARE_TR_FUNCTIONS(Kestrova)
};

// The languages the settings panel offers: the code kept in the language setting (empty:
// follow the desktop) and the name shown, each language in its own words.
struct LanguageChoice {
    const char* code;
    const char* name;  // empty: "System", a caption translated as the others
};
inline constexpr LanguageChoice kLanguageChoices[] = {{"", ""}, {"en", "English"}, {"es", "Español"}};

// Where the program keeps its translations: the folder "translations" of the program folder.
std::filesystem::path translationsFolder(const std::filesystem::path& programFolder);
// The language codes of the program's translations in the folder (from every
// kestrova_<part>_<code>.qm), English always among them.
QStringList availableLanguages(const std::filesystem::path& folder);
// The language the screens speak: the setting when it names an available language, else the
// first of the desktop's languages (as "es-ES" or "es_ES") that is available, else English.
QString chooseLanguage(const QString& setting, const QStringList& desktopLanguages, const QStringList& available);
// Installs Qt's own translations and every kestrova_*_<language>.qm of the folder, and makes
// the language's locale the default for dates shown; English installs nothing. Returns the
// number of our translation files loaded.
int installTranslations(const QString& language, const std::filesystem::path& folder);
// The language the screens speak: "en" until installTranslations loaded one of ours. The help
// viewers read the guide of this language.
QString screenLanguage();
// The whole start: the setting of the settings folder, the desktop's languages, installed.
QString startTranslations(const std::filesystem::path& programFolder, const std::filesystem::path& settingsFolder);

} // namespace kestrova::gui
