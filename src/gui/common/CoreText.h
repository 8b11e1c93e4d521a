#pragma once
// The one way a core text reaches the screen: its template through Qt's translation (the
// language loaded at start-up), then its arguments filled in as they are. A text the
// catalogue does not hold, such as a name, comes back unchanged.

#include "base/Messages.h"

#include <QString>
#include <string>

namespace kestrova::gui {

QString coreText(const base::Message& message);
// A fixed text of the catalogue, passed as a string.
QString coreText(const std::string& text);
QString coreText(const char* text);

} // namespace kestrova::gui
