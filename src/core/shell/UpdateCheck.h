#pragma once
// The update check: one form-encoded HTTP POST to the update address, which answers in three
// lines whether a newer release exists for this country edition, which version is the latest
// and where to download it. Nothing is ever downloaded or installed by the program itself.

#include "base/MessageCatalogue.h"
#include "shell/Transfer.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrova::shell {

inline constexpr const char* kUpdateConfirmation = base::text::kUpdateConfirmation.english;
inline constexpr const char* kUpdateChecking = "Contacting the Kestrova update server - please wait...";
inline constexpr const char* kUpdateConnectError = base::text::kUpdateConnectError.english;
inline constexpr const char* kUpdateCommunicateError = base::text::kUpdateCommunicateError.english;
inline constexpr const char* kUpdateDownloadError = base::text::kUpdateDownloadError.english;
inline constexpr const char* kNoUpdateAddress =
    "No update address is set for this installation, so Kestrova cannot\ncheck for newer releases.\n\nThe address "
    "is the line \"UpdateAddress=\" in the file kestrova.conf\nin the program folder; ask whoever installed "
    "Kestrova for it.";
inline constexpr const char* kBadUpdateAddress =
    "The update address set in kestrova.conf is not a web address\n(http or https), so Kestrova cannot check for "
    "newer releases.";

// "ed=1&installed_version=6.05"
std::string updateRequestBody(int countryEdition, double installedVersion);

// The answer of the update server.
struct UpdateReply {
    enum class Kind { UpToDate, Newer, Other, Unreadable };
    Kind kind = Kind::Unreadable;
    std::string latestVersion;    // line 2
    std::string downloadAddress;  // line 3
};
// Lines trimmed of outer blanks; line 1 a whole number (0 up to date, 1 newer, anything else
// Other). Unreadable when line 1 is no whole number or there are fewer than three lines.
UpdateReply parseUpdateReply(std::string_view body);

// The information for an installation that is up to date, and the question for a newer release
// (`installedLabel` is the console's version label).
std::string upToDateText(const std::string& latestVersion);
std::string newerVersionQuestion(const std::string& latestVersion, const std::string& installedLabel);

// The update address, the line "UpdateAddress=" of kestrova.conf in the program folder; empty
// when the file or the line is missing or holds no address.
std::string readUpdateAddress(const std::filesystem::path& programFolder);

// How long the server has to answer.
inline constexpr long kUpdateTimeoutMs = 20000;

// Posts the request to `address` (http or https; redirects only to such addresses) and returns
// the answer's body in `body`. Failed when the server cannot be reached, does not answer in
// time or answers with an HTTP error; `error` then holds the reason.
TransferResult postUpdateRequest(const std::string& address, const std::string& requestBody,
                                 const TransferControl& control, std::string& body, std::string& error,
                                 long timeoutMs = kUpdateTimeoutMs);

} // namespace kestrova::shell
