#include "shell/HelpText.h"


namespace kestrova::shell {

namespace {

const char* markerPrefix(HelpKind kind) {
    switch (kind) {
    case HelpKind::Guide: return "k_Info";
    case HelpKind::Faq: return "k_FAQ";
    case HelpKind::Disclaimer: return "k_Disc";
    }
    return "";
}

std::string marker(HelpKind kind, int section, const char* end) {
    return markerPrefix(kind) + std::to_string(section) + end;
}

} // namespace

const char* helpFileName(HelpKind kind) { return kind == HelpKind::Faq ? kFaqFileName : kGuideFileName; }

std::filesystem::path helpFilePath(const std::filesystem::path& programFolder, HelpKind kind,
                                   std::string_view language) {
    const std::filesystem::path english = programFolder / helpFileName(kind);
    // Only a plain language code names a file: nothing typed elsewhere can lead out of the folder.
    const bool plainCode = language.size() >= 2 && language.size() <= 3 &&
                           language.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
    if (!plainCode || language == "en") return english;
    std::filesystem::path translated = english;
    translated.replace_extension(std::string(language) + english.extension().string());
    std::error_code ec;
    return std::filesystem::is_regular_file(translated, ec) ? translated : english;
}

std::string startMarker(HelpKind kind, int section) { return marker(kind, section, "Start"); }
std::string endMarker(HelpKind kind, int section) { return marker(kind, section, "End"); }

const char* sectionErrorLines(HelpKind kind) { return kind == HelpKind::Faq ? kFaqErrorLines : kGuideErrorLines; }

const char* fileErrorLines(HelpKind kind) {
    switch (kind) {
    case HelpKind::Guide: return kGuideErrorLines;
    case HelpKind::Faq: return kFaqErrorLines;
    case HelpKind::Disclaimer: return kDisclaimerErrorLines;
    }
    return kGuideErrorLines;
}

bool extractSection(std::string_view text, std::string_view start, std::string_view end, std::string& section) {
    const std::size_t s = text.find(start);
    const std::size_t e = text.find(end);
    if (s == std::string_view::npos || e == std::string_view::npos) return false;
    std::size_t from = s + start.size();
    // The marker's own line break goes with it, whichever convention the file was saved in.
    if (from < text.size() && text[from] == '\r') ++from;
    if (from < text.size() && text[from] == '\n') ++from;
    std::size_t to = e;
    if (to > 0 && text[to - 1] == '\n') --to;
    if (to > 0 && text[to - 1] == '\r') --to;
    // An end marker before its start marker, or inside the start marker's line: a damaged file.
    if (e < s + start.size()) return false;
    // Directly on the next line: an empty section, both markers sharing the one line break.
    section.assign(to > from ? text.substr(from, to - from) : std::string_view());
    return true;
}

HelpFile::HelpFile(const std::filesystem::path& programFolder, HelpKind kind, std::string_view language)
    : kind_(kind), in_(helpFilePath(programFolder, kind, language), std::ios::binary) {}

HelpSection HelpFile::section(int number) {
    if (!in_.is_open()) return {false, fileErrorLines(kind_)};
    // The whole file, from its beginning, at every request.
    in_.clear();
    std::string whole;
    if (in_.seekg(0, std::ios::end)) {
        const std::streamoff size = in_.tellg();
        if (size >= 0 && in_.seekg(0)) {
            whole.resize(static_cast<std::size_t>(size));
            in_.read(whole.data(), size);
        }
    }
    if (!in_ || in_.gcount() != static_cast<std::streamsize>(whole.size())) return {false, fileErrorLines(kind_)};
    HelpSection result;
    result.found = extractSection(whole, startMarker(kind_, number), endMarker(kind_, number), result.text);
    if (!result.found) result.text = sectionErrorLines(kind_);
    return result;
}

} // namespace kestrova::shell
