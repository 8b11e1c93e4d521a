/*
 * Sets up the help screen for the disclaimer kind with its object names and captions, then shows
 * the fixed disclaimer section at once, so print and PDF are on only if that section is found.
 */
#include "gui/help/FormDisclaimer.h"

namespace kestrova::gui {

FormDisclaimer::FormDisclaimer(const HelpSource& source, QWidget* console)
    : HelpScreen(source, shell::HelpKind::Disclaimer,
                 {"TFormDisclaimer", QT_TRANSLATE_NOOP("Kestrova", "License and Disclaimer"), "RichEditDisclaimer", "AdvGlowButtonPrintDisclaimer",
                  QT_TRANSLATE_NOOP("Kestrova", "Print License and Disclaimer"), "AdvGlowButtonPdfDisclaimer", "AdvGlowButtonCloseDisclaimer",
                  QT_TRANSLATE_NOOP("Kestrova", "Close")},
                 console) {
    showSection(shell::kDisclaimerSection);
}

} // namespace kestrova::gui
