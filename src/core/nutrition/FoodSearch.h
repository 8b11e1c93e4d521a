#pragma once
// The search box of the food item lists: a row is kept when the search text, upper-cased,
// occurs anywhere in its upper-cased description. An empty search keeps every row.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::nutrition {

class FoodSearch {
public:
    FoodSearch() = default;
    explicit FoodSearch(const std::vector<std::string>& descriptions) { assign(descriptions); }

    // The descriptions are upper-cased once here, so that each keystroke only scans.
    void assign(const std::vector<std::string>& descriptions);
    std::size_t size() const { return upper_.size(); }

    // Positions (in list order) of the rows the search text keeps.
    std::vector<std::size_t> matches(std::string_view searchText) const;

    static bool matches(std::string_view description, std::string_view searchText);

private:
    std::vector<std::string> upper_;
};

} // namespace kestrova::nutrition
