/*
 * Reads a command's words in two steps. The constructor checks the operand count at once. The
 * builder calls then register flags, valued options, a handler for free words and a message for a
 * wrong last word. read walks the words after the operands and matches each one to an option by
 * its exact name, so every builder call must come before read.
 */
#include "Arguments.h"

#include "Tool.h"

namespace kestrova::cli {

Arguments::Arguments(const std::vector<std::string>& args, std::size_t operands, std::string missing)
    : args_(args), operands_(operands), missing_(std::move(missing)) {
    // With two operands, args must hold at least three words, the name and both operands; fewer
    // throws before any option is registered.
    if (args_.size() < operands_ + 1) wrongCount();
}

void Arguments::wrongCount() const {
    // An empty message means the command has none of its own, so the general usage is shown.
    if (missing_.empty()) throw UsageError(args_[0]);
    throw Failure(missing_);
}

Arguments& Arguments::flag(std::string name, std::function<void()> set) {
    options_.push_back({std::move(name), false, [set = std::move(set)](const std::string&) {
                            set();
                            return true;
                        }});
    return *this;
}

Arguments& Arguments::flag(std::string name, bool& set) {
    return flag(std::move(name), [&set] { set = true; });
}

Arguments& Arguments::option(std::string name, std::function<bool(const std::string&)> take) {
    options_.push_back({std::move(name), true, std::move(take)});
    return *this;
}

Arguments& Arguments::date(std::string name, std::optional<base::CivilDate>& out) {
    return option(std::move(name), [&out](const std::string& value) {
        base::CivilDate d;
        if (!base::parseIsoDate(value, d)) return false;
        out = d;
        return true;
    });
}

Arguments& Arguments::word(std::function<bool(const std::string&)> take) {
    word_ = std::move(take);
    return *this;
}

Arguments& Arguments::lastWordMeans(std::string message) {
    lastWord_ = std::move(message);
    return *this;
}

const Arguments::Option* Arguments::optionNamed(const std::string& name) const {
    for (const auto& o : options_)
        if (o.name == name) return &o;
    return nullptr;
}

void Arguments::read() const {
    // Extra words here count as a wrong number of words, not as a wrong option.
    if (options_.empty() && !word_) {
        if (args_.size() != operands_ + 1) wrongCount();
        return;
    }
    for (std::size_t i = operands_ + 1; i < args_.size(); ++i) {
        const std::string& a = args_[i];
        const bool last = i + 1 == args_.size();
        const Option* option = optionNamed(a);
        if (option && !option->hasValue) {
            option->take({});
            continue;
        }
        // A valued option given as the last word, or one whose take refuses the next word, falls
        // through to the errors below; the value is skipped only when it is taken.
        if (option && !last && option->take(args_[i + 1])) {
            ++i;
            continue;
        }
        // A word starting with "--" never reaches the word handler, so an unknown option cannot be
        // taken as a free word.
        if (!option && a.rfind("--", 0) != 0 && word_ && word_(a)) continue;
        if (last && !lastWord_.empty()) throw Failure(lastWord_);
        // Names the word and, when there is one, the word after it, e.g. "wrong option or value:
        // --from 2011-13-01".
        throw Failure("wrong option or value: " + a + (last ? "" : " " + args_[i + 1]));
    }
}

} // namespace kestrova::cli
