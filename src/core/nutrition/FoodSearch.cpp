#include "nutrition/FoodSearch.h"

#include "base/Numbers.h"

#include <algorithm>
#include <functional>

namespace kestrova::nutrition {

void FoodSearch::assign(const std::vector<std::string>& descriptions) {
    upper_.clear();
    upper_.reserve(descriptions.size());
    for (const auto& d : descriptions) upper_.push_back(base::upper(d));
}

std::vector<std::size_t> FoodSearch::matches(std::string_view searchText) const {
    std::vector<std::size_t> out;
    out.reserve(upper_.size());
    if (searchText.empty()) {
        for (std::size_t i = 0; i < upper_.size(); ++i) out.push_back(i);
        return out;
    }
    const std::string needle = base::upper(searchText);
    const std::boyer_moore_horspool_searcher searcher(needle.begin(), needle.end());
    for (std::size_t i = 0; i < upper_.size(); ++i) {
        const std::string& hay = upper_[i];
        if (hay.size() >= needle.size() && std::search(hay.begin(), hay.end(), searcher) != hay.end())
            out.push_back(i);
    }
    return out;
}

bool FoodSearch::matches(std::string_view description, std::string_view searchText) {
    if (searchText.empty()) return true;
    return base::upper(description).find(base::upper(searchText)) != std::string::npos;
}

} // namespace kestrova::nutrition
