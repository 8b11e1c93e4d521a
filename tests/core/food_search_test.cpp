// The food list search: one word is the plain substring test, more words each match.

#include "nutrition/FoodSearch.h"
#include "base/Numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using kestrova::nutrition::FoodSearch;
namespace base = kestrova::base;

const std::vector<std::string> kRows = {
    "Rice, white, long-grain, regular, cooked",                  // 0
    "Rice, brown, medium-grain, cooked",                         // 1
    "Potatoes, french fried, frozen, oven heated",               // 2
    "McDONALD'S, french fries",                                  // 3
    "Chicken, broilers or fryers, breast, meat only, roasted",   // 4
    "Chicken, broilers or fryers, thigh, meat only, roasted",    // 5
    "Bread, whole-wheat, commercially prepared",                 // 6
    "Bread, white, commercially prepared",                       // 7
    "Crème fraîche",                                             // 8
    "CREME BRULEE, frozen",                                      // 9
    "Cherries, sweet, raw",                                      // 10
    "Tomatoes, red, ripe, raw",                                  // 11
    "Peppers, jalapeño, raw",                                    // 12
    "Egg, white, raw, fresh",                                    // 13
};

TEST(FoodSearchWords, EveryWordInAnyOrderWithoutRegardToCaseOrAccents) {
    const FoodSearch search(kRows);
    struct Case {
        const char* text;
        std::vector<std::size_t> kept;
    };
    const Case cases[] = {
        {"white rice", {0}},
        {"RICE white", {0}},
        {"rice brown cooked", {1}},
        {"rice white brown", {}},         // every word must match
        {"french fries", {2, 3}},         // "fries" also stands for "fried"
        {"french - fries", {2, 3}},       // a dash is no word
        {"chicken breast", {4}},
        {"roasted breast chicken", {4}},
        {"whole wheat bread", {6}},
        {"white bread", {7}},
        {"white egg", {13}},
        {"cherry raw", {10}},             // singular finds plural
        {"tomato red", {11}},
        {"tomatoes ripe", {11}},
        {"creme", {8, 9}},                // accents and case do not count, either way round
        {"CRÈME", {8, 9}},
        {"crème fraîche", {8}},
        {"fraiche creme", {8}},
        {"jalapeno raw", {12}},
        {"JALAPEÑO", {12}},
        {"chicken ", {4, 5}},             // the blank before the next word is typed
        {"   ", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(search.matches(c.text), c.kept) << c.text;
        for (std::size_t i = 0; i < kRows.size(); ++i)
            EXPECT_EQ(FoodSearch::matches(kRows[i], c.text),
                      std::find(c.kept.begin(), c.kept.end(), i) != c.kept.end())
                << c.text << " / " << kRows[i];
    }
}

TEST(FoodSearchWords, FoldDropsCaseAndAccentsOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"Crème brûlée", "CREME BRULEE"}, {"jalapeño", "JALAPENO"}, {"Œufs à la façon", "OEUFS A LA FACON"},
        {"Straße", "STRASSE"},            {"Æbleskiver", "AEBLESKIVER"}, {"Łódź", "LODZ"},
        {"5 µg × 2", "5 µG × 2"},         // no letter to fold: kept as written
        {"McDONALD'S, 100%", "MCDONALD'S, 100%"},
    };
    for (const auto& [text, folded] : cases) EXPECT_EQ(FoodSearch::fold(text), folded) << text;
}

// Whatever the old rule (the upper-cased text anywhere in the upper-cased description) found
// is still found; a text of fewer than two words finds exactly that.
TEST(FoodSearchWords, NothingTheSubstringTestFoundIsLost) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> pick(0, 9), length(1, 9);
    const std::string alphabet = "aBcAbC ,-s";
    auto text = [&] {
        std::string s(length(rng), ' ');
        for (auto& c : s) c = alphabet[pick(rng)];
        return s;
    };
    std::vector<std::string> rows(300);
    for (auto& r : rows) r = text() + text() + text();
    const FoodSearch search(rows);
    for (int k = 0; k < 300; ++k) {
        const std::string needle = text();
        const auto got = search.matches(needle);
        std::vector<std::size_t> substring;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (base::upper(rows[i]).find(base::upper(needle)) != std::string::npos) substring.push_back(i);
        EXPECT_TRUE(std::includes(got.begin(), got.end(), substring.begin(), substring.end())) << needle;
        // One word without blanks around it: exactly the substring test.
        const bool oneWord = needle.find(' ') == std::string::npos;
        if (oneWord) {
            EXPECT_EQ(got, substring) << needle;
        }
    }
}

} // namespace
