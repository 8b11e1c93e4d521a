#pragma once
// The search box of the food item lists. Texts are compared folded: upper case, accents off
// ("crème" and "CREME" are the same). A search text with fewer than two words keeps a row
// when it occurs anywhere in the row's description: the plain substring test. Two or more
// words keep a row when the whole text occurs in it, or when every word does, in any order,
// a word also standing for its singular or plural ("white rice" finds "Rice, white, ...",
// "french fries" finds "Potatoes, french fried"). Blanks around the text do not count; an
// empty search keeps every row.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::nutrition {

class FoodSearch {
public:
    FoodSearch() = default;
    explicit FoodSearch(const std::vector<std::string>& descriptions) { assign(descriptions); }

    // The descriptions are folded once here, so that each keystroke only scans.
    void assign(const std::vector<std::string>& descriptions);
    // The same with descriptions already folded by fold().
    void assignFolded(std::vector<std::string> folded) { folded_ = std::move(folded); }
    std::size_t size() const { return folded_.size(); }

    // Positions (in list order) of the rows the search text keeps.
    std::vector<std::size_t> matches(std::string_view searchText) const;

    static bool matches(std::string_view description, std::string_view searchText);

    // Upper case without accents, letter by letter (UTF-8 in and out).
    static std::string fold(std::string_view text);

private:
    std::vector<std::string> folded_;
};

} // namespace kestrova::nutrition
