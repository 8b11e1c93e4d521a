#pragma once
// The build's program folder as screen tests use it: its key setting loaded, its food database
// built, and message boxes recorded instead of shown.

#include "gui/common/MessageBox.h"
#include "store/Database.h"

#include <QtGlobal>

#include <filesystem>

namespace kestrova::test {

inline bool useBuiltProgram() {
    const std::filesystem::path program = KESTROVA_PROGRAM_DIR;
    if (!store::loadKeySetting(program)) {
        qWarning("no key setting in the build's program folder");
        return false;
    }
    if (!std::filesystem::exists(program / "FDB.db0")) {
        qWarning("the food database has not been built");
        return false;
    }
    gui::MessageBox::setTestMode(true);
    return true;
}

} // namespace kestrova::test
