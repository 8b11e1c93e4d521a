#pragma once
// The licence and disclaimer viewer.

#include "gui/help/HelpScreen.h"

namespace kestrova::gui {

class FormDisclaimer : public HelpScreen {
    Q_OBJECT
public:
    FormDisclaimer(const HelpSource& source, QWidget* console);
};

} // namespace kestrova::gui
