#include "gui/help/FormDisclaimer.h"

namespace kestrova::gui {

FormDisclaimer::FormDisclaimer(const HelpSource& source, QWidget* console)
    : HelpScreen(source, shell::HelpKind::Disclaimer,
                 {"TFormDisclaimer", "License and Disclaimer", "RichEditDisclaimer", "AdvGlowButtonPrintDisclaimer",
                  "Print License and Disclaimer", "AdvGlowButtonPdfDisclaimer", "AdvGlowButtonCloseDisclaimer",
                  "Close"},
                 console) {
    showSection(shell::kDisclaimerSection);
}

} // namespace kestrova::gui
