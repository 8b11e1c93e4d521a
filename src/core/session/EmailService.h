#pragma once
// What the console's e-mail panel may read and change of the run: the user-file location,
// whose user and exchange files it lists and attaches by path (the logged-in user keeps its
// own connection to its file), who is logged in, and the three e-mail settings, changed
// through one named call. The panel receives this instead of the run itself.

#include "session/AppState.h"
#include "session/Settings.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrova::session {

class EmailService {
public:
    explicit EmailService(AppState& state) : state_(state) {}

    // The outgoing mail server and the two addresses, as last kept.
    const ProgramSettings& settings() const { return state_.settings; }
    const std::filesystem::path& userFileLocation() const { return state_.userFileLocation; }
    // The name of the named user logged in; empty when nobody is, or an anonymous user.
    std::string namedUser() const { return state_.user ? state_.user->name() : std::string(); }

    // UsrSMTP, UsrEMF or UsrEMT: see changeMailSetting in Settings.h.
    void changeSetting(SettingFile f, std::string_view text) { changeMailSetting(state_, f, text); }

private:
    AppState& state_;
};

} // namespace kestrova::session
