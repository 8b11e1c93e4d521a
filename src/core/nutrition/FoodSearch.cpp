#include "nutrition/FoodSearch.h"

#include "base/Text.h"

#include <algorithm>
#include <functional>

namespace kestrova::nutrition {

namespace {

// Base letters of U+00C0..U+017F (Latin-1 letters and Latin Extended-A): '.' keeps the
// character as it is (× and ÷), '*' is a letter written with two (see twoLetters).
constexpr std::string_view kLatinBase =
    "AAAAAA*CEEEEIIIIDNOOOOO.OUUUUY**AAAAAA*CEEEEIIIIDNOOOOO.OUUUUY*Y"
    "AAAAAACCCCCCCCDDDDEEEEEEEEEEGGGGGGGGHHHHIIIIIIIIII**JJKKKLLLLLLL"
    "LLLNNNNNNNNNOOOOOO**RRRRRRSSSSSSSSTTTTTTUUUUUUUUUUUUWWYYYZZZZZZS";

std::string_view twoLetters(char32_t cp) {
    switch (cp) {
    case 0xC6: case 0xE6: return "AE";
    case 0xDE: case 0xFE: return "TH";
    case 0xDF: return "SS";
    case 0x132: case 0x133: return "IJ";
    default: return "OE";  // U+0152, U+0153
    }
}

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

bool isLetterOrDigit(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80;  // folded: no lower case
}

// A typed word and, for an English noun, the shorter forms that its singular or plural also
// contains ("FRIES" -> "FRIE" is in "FRIED", "TOMATOES" -> "TOMATO", "CHERRY" -> "CHERRI"
// is in "CHERRIES"). A description holding any form holds the word.
std::vector<std::string> formsOf(const std::string& w) {
    const bool letters = std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    const std::size_t n = w.size();
    auto endsWith = [&](std::string_view tail) { return n >= tail.size() && w.compare(n - tail.size(), tail.size(), tail) == 0; };
    if (!letters || n < 4) return {w};
    if (endsWith("IES")) {
        std::vector<std::string> forms = {w.substr(0, n - 1)};
        if (n - 3 >= 3) forms.push_back(w.substr(0, n - 3) + "Y");
        return forms;
    }
    if (endsWith("ES") && n - 2 >= 4 &&
        (std::string_view("SXZO").find(w[n - 3]) != std::string_view::npos || endsWith("CHES") || endsWith("SHES")))
        return {w.substr(0, n - 2)};
    if (endsWith("S") && !endsWith("SS")) return {w.substr(0, n - 1)};
    if (endsWith("Y") && std::string_view("AEIOUY").find(w[n - 2]) == std::string_view::npos)
        return {w, w.substr(0, n - 1) + "I"};
    return {w};
}


// A search text made ready for scanning: the whole folded text and, when it has two or more
// words, each word's forms. Tokens without a letter or digit ("-", ",") are no words.
struct Query {
    std::string whole;
    std::vector<std::vector<std::string>> words;

    // Blanks around the text are no part of it: "chicken " while the next word is typed still
    // finds every chicken.
    explicit Query(std::string_view text) : whole(FoodSearch::fold(base::trimmed(text))) {
        std::vector<std::string> tokens;
        std::size_t i = 0;
        while (i < whole.size()) {
            while (i < whole.size() && (whole[i] == ' ' || whole[i] == '\t')) ++i;
            std::size_t j = i;
            while (j < whole.size() && whole[j] != ' ' && whole[j] != '\t') ++j;
            std::string token = whole.substr(i, j - i);
            if (std::any_of(token.begin(), token.end(), [](char c) { return isLetterOrDigit(static_cast<unsigned char>(c)); }))
                tokens.push_back(std::move(token));
            i = j;
        }
        if (tokens.size() < 2) return;  // one word: the plain substring test
        for (const auto& t : tokens) words.push_back(formsOf(t));
    }

    bool keeps(std::string_view folded) const {
        if (folded.find(whole) != std::string_view::npos) return true;
        if (words.empty()) return false;
        return std::all_of(words.begin(), words.end(), [&](const std::vector<std::string>& forms) {
            return std::any_of(forms.begin(), forms.end(),
                               [&](const std::string& f) { return folded.find(f) != std::string_view::npos; });
        });
    }
};

} // namespace

std::string FoodSearch::fold(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c));
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF && i + 1 < text.size() && isContinuation(static_cast<unsigned char>(text[i + 1]))) {
            const char32_t cp = (static_cast<char32_t>(c & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            if (cp >= 0xC0 && cp < 0xC0 + kLatinBase.size() && kLatinBase[cp - 0xC0] != '.') {
                const char base = kLatinBase[cp - 0xC0];
                if (base == '*') out += twoLetters(cp);
                else out.push_back(base);
                ++i;
                continue;
            }
        }
        // Any other character is kept as written, its continuation bytes with it.
        out.push_back(static_cast<char>(c));
        while (i + 1 < text.size() && isContinuation(static_cast<unsigned char>(text[i + 1]))) out.push_back(text[++i]);
    }
    return out;
}

void FoodSearch::assign(const std::vector<std::string>& descriptions) {
    folded_.clear();
    folded_.reserve(descriptions.size());
    for (const auto& d : descriptions) folded_.push_back(fold(d));
}

std::vector<std::size_t> FoodSearch::matches(std::string_view searchText) const {
    std::vector<std::size_t> out;
    out.reserve(folded_.size());
    if (searchText.empty()) {
        for (std::size_t i = 0; i < folded_.size(); ++i) out.push_back(i);
        return out;
    }
    const Query query(searchText);
    if (query.whole.empty()) {
        for (std::size_t i = 0; i < folded_.size(); ++i) out.push_back(i);
        return out;
    }
    if (query.words.empty()) {
        // One word, the common case while typing: one precomputed searcher for every row.
        const std::boyer_moore_horspool_searcher searcher(query.whole.begin(), query.whole.end());
        for (std::size_t i = 0; i < folded_.size(); ++i) {
            const std::string& hay = folded_[i];
            if (hay.size() >= query.whole.size() && std::search(hay.begin(), hay.end(), searcher) != hay.end())
                out.push_back(i);
        }
        return out;
    }
    for (std::size_t i = 0; i < folded_.size(); ++i)
        if (query.keeps(folded_[i])) out.push_back(i);
    return out;
}

bool FoodSearch::matches(std::string_view description, std::string_view searchText) {
    if (searchText.empty()) return true;
    return Query(searchText).keeps(fold(description));
}

} // namespace kestrova::nutrition
