/*
 * Runs the online check for a newer release. It builds the form body from the edition and
 * installed version, posts it to the address read from the configuration file, and takes the reply
 * into a bounded buffer. It then parses that reply, a whole number and two lines, and gives the
 * texts for an installation that is up to date or one with a newer release available.
 * postUpdateRequest leaves the body empty unless the transfer succeeded, so parseUpdateReply then
 * returns its default reply.
 */
#include "shell/UpdateCheck.h"

#include "base/ConfigFile.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/WebAddress.h"
#include "shell/CurlEasy.h"

#include <memory>
#include <vector>

namespace kestrova::shell {

std::string updateRequestBody(int countryEdition, double installedVersion) {
    // The form fields are edition then installed version, with the version given two decimals.
    return "ed=" + std::to_string(countryEdition) + "&" + "installed_version=" + base::fixed(installedVersion, 2);
}

UpdateReply parseUpdateReply(std::string_view body) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    // Splits on LF and trims each line. A trailing LF adds no empty last line, because the loop
    // stops when from passes the end. Empty lines in the middle are kept, so they still count
    // toward the three lines.
    while (from < body.size()) {
        std::size_t end = body.find('\n', from);
        if (end == std::string_view::npos) end = body.size();
        lines.push_back(base::trimmed(body.substr(from, end - from)));
        from = end + 1;
    }
    UpdateReply reply;
    // Fewer than three lines leaves the reply as default-constructed. Lines after the third are
    // ignored.
    if (lines.size() < 3) return reply;
    const auto number = base::parseWhole(lines[0]);
    // An empty line would read as 0: it is no answer.
    if (lines[0].empty() || !number) return reply;
    // 0 means up to date and 1 means newer. Any other number is Other. For example,
    // "1\n5.10\n<download address>" gives Newer, latest version "5.10" and that address.
    reply.kind = *number == 0 ? UpdateReply::Kind::UpToDate
               : *number == 1 ? UpdateReply::Kind::Newer
                              : UpdateReply::Kind::Other;
    reply.latestVersion = lines[1];
    reply.downloadAddress = lines[2];
    return reply;
}

std::string upToDateText(const std::string& latestVersion) {
    return "The latest available Kestrova release matching your \ninstalled country edition and type, is Version " +
           latestVersion + "." + "\n\n" + "Your installation is up to date.";
}

std::string newerVersionQuestion(const std::string& latestVersion, const std::string& installedLabel) {
    return "The latest available Kestrova release matching your installed \ncountry edition and type, is Version " +
           latestVersion + "." + "\n" + "Your current installation is " + installedLabel + "." + "\n\n" +
           "You can download the newer version now, if you wish." + "\n" +
           "Kestrova will invoke your Internet browser and start the download." + "\n" +
           "Choose the SAVE option to download the install file, save it to a " + "\n" +
           "suitable location on your computer storage media, and run it afterwards" + "\n" +
           "to update Kestrova to the latest release." + "\n\n" +
           "PLEASE NOTE: After downloading, you will have to uninstall your " + "\n" +
           "current software first before installing the update. Uninstalling " + "\n" +
           "Kestrova WILL NOT delete any user files or data." + "\n\n" +
           "Do you wish to download the newer version now?";
}

std::string readUpdateAddress(const std::filesystem::path& programFolder) {
    std::string value;
    // A missing file, a missing key or any other result besides Found gives an empty address.
    if (base::readConfigValue(programFolder / base::kConfigFileName, "UpdateAddress", value) != base::ConfigRead::Found)
        return {};
    return value;
}

namespace {

size_t collect(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    // A version answer is three short lines; anything huge is no answer of an update server.
    if (body->size() + size * count > 64 * 1024) return 0;
    body->append(data, size * count);
    return size * count;
}

} // namespace

TransferResult postUpdateRequest(const std::string& address, const std::string& requestBody,
                                 const TransferControl& control, std::string& body, std::string& error,
                                 long timeoutMs) {
    // Cleared first so that any early return leaves no stale reply behind.
    body.clear();
    if (!base::isWebAddress(address)) {
        error = "the update address is not an http or https address";
        return TransferResult::Failed;
    }
    CurlEasy curl(control);
    // The trimmed address is used, after isWebAddress has checked the untrimmed one.
    const std::string url = base::trimmed(address);
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded"), &curl_slist_free_all);
    if (curl.valid()) {
        CURL* h = curl.get();
        curl_easy_setopt(h, CURLOPT_URL, url.c_str());
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(h, CURLOPT_MAXREDIRS, 3L);
        // A redirect keeps the POST and its body.
        curl_easy_setopt(h, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
        // libcurl does not copy POSTFIELDS. requestBody is the caller's string and outlives
        // perform.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, requestBody.c_str());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(requestBody.size()));
        // An HTTP status of 400 or above then fails the transfer instead of being parsed as a
        // reply.
        curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs);
        // Connecting gets at most 10 seconds, or the whole time-out if that is shorter.
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, 10000L));
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &collect);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(h, CURLOPT_USERAGENT, "Kestrova");
    }
    control.report("Contacting " + url + "...");
    const TransferResult result = curl.perform(error);
    // A failed or cancelled transfer may have collected part of a reply. It is dropped, so callers
    // only ever parse a complete one.
    if (result != TransferResult::Done) body.clear();
    return result;
}

} // namespace kestrova::shell
