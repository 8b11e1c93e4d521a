#pragma once
// setButtonHeight() lives with the rest of the look in the common widgets; screens that
// include this header get it from there.

#include "gui/common/Widgets.h"
