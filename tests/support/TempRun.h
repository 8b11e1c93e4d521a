#pragma once
// A run of the program in temporary folders, fresh for each test: a program folder that also
// holds the settings, a user-file folder, and a default user folder under a home folder;
// today is 5 Sep 2011 and message boxes are recorded instead of shown.

#include "gui/common/MessageBox.h"
#include "session/AppState.h"

#include <QObject>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace kestrova::test {

class TempRunTest : public QObject {
protected:
    std::unique_ptr<QTemporaryDir> tmp_;
    std::filesystem::path root_, program_, users_;
    std::unique_ptr<session::AppState> state_;

    std::filesystem::path userFile(const std::string& name) const { return users_ / (name + ".kvu"); }

    void startRun() {
        tmp_ = std::make_unique<QTemporaryDir>();
        root_ = tmp_->path().toStdString();
        program_ = root_ / "program";
        users_ = root_ / "users";
        std::filesystem::create_directories(program_);
        std::filesystem::create_directories(users_);
        state_ = std::make_unique<session::AppState>();
        state_->programFolder = program_;
        state_->settingsFolder = program_;
        state_->userFileLocation = users_;
        state_->defaultUserFolder = root_ / "home" / "Kestrova" / "Users";
        state_->today = {2011, 9, 5};
        gui::MessageBox::setTestMode(true);
    }

    // Leaves the folders a test may have made current, and ends the session.
    void endRun() {
        std::error_code ec;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
        state_.reset();
    }
};

} // namespace kestrova::test
