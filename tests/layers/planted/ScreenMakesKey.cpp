// Planted in a screen's place by the layer tests; must not compile: only the tool's header
// makes the key to the user's connection.
#include "session/LoggedInUser.h"

namespace kestrova::gui {

void plantedDelete(session::LoggedInUser& user) { user.database({}); }

} // namespace kestrova::gui
