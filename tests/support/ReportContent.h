#pragma once
// Reading a built report in tests: its fields by caption, its texts, its pies.

#include "reports/Report.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kestrova::test {

// Every field of the report (header and blocks) with the given caption, in order.
inline std::vector<reports::Field> fieldsCaptioned(const reports::Report& r, const std::string& caption) {
    std::vector<reports::Field> out;
    for (const auto& f : r.header)
        if (f.caption == caption) out.push_back(f);
    for (const auto& b : r.blocks)
        for (const auto& column : b.columns)
            for (const auto& item : column)
                if (const auto* f = std::get_if<reports::Field>(&item); f && f->caption == caption) out.push_back(*f);
    return out;
}

// The value of the first field of that caption; "<none>" when there is none.
inline std::string valueOf(const reports::Report& r, const std::string& caption) {
    const auto fields = fieldsCaptioned(r, caption);
    return fields.empty() ? std::string("<none>") : fields.front().value;
}

inline std::vector<std::string> textsOf(const reports::Report& r) { return reports::reportTexts(r); }

inline bool hasText(const reports::Report& r, const std::string& text) {
    const auto texts = textsOf(r);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The plain lines (Text items) of the report, in order.
inline std::vector<std::string> linesOf(const reports::Report& r) {
    std::vector<std::string> out;
    for (const auto& b : r.blocks)
        for (const auto& column : b.columns)
            for (const auto& item : column)
                if (const auto* t = std::get_if<reports::Text>(&item)) out.push_back(t->text);
    return out;
}

inline std::vector<reports::Pie> piesOf(const reports::Report& r) {
    std::vector<reports::Pie> out;
    for (const auto& b : r.blocks)
        for (const auto& column : b.columns)
            for (const auto& item : column)
                if (const auto* p = std::get_if<reports::Pie>(&item)) out.push_back(*p);
    return out;
}

// The header lines without a value (title lines under the "For:" line).
inline std::vector<std::string> headerLines(const reports::Report& r) {
    std::vector<std::string> out;
    for (const auto& f : r.header)
        if (f.value.empty()) out.push_back(f.caption);
    return out;
}

} // namespace kestrova::test
