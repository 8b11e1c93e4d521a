#pragma once
// A value of the user file as the tab-delimited exports write it.

#include "store/Database.h"

#include <string>

namespace kestrova::history {

// Nothing for null, whole numbers without a point, other numbers with up to 15 significant
// digits and no exponent, text as it is.
std::string exportField(const store::Value& value);

} // namespace kestrova::history
