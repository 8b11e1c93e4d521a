// Planted in a screen's place by the layer tests; must not compile: without the tool's header
// a screen finds no way to the user's connection.
#include "session/LoggedInUser.h"

namespace kestrova::gui {

void plantedDelete(session::LoggedInUser& user) { userDatabase(user); }

} // namespace kestrova::gui
