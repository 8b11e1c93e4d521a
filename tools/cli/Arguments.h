#pragma once
// The one parser of the commands' words: operands first, in their places, then options in any
// order. Whatever a command does not accept is "wrong option or value", with the word after it.

#include "base/Dates.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrova::cli {

// Words that fit no way of calling the command: the general usage is shown (exit code 2).
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Arguments {
public:
    // `args` from the command's name on. The `operands` words after the name are taken by
    // place, whatever they look like; fewer is a Failure saying `missing`, or a UsageError when
    // `missing` is empty.
    Arguments(const std::vector<std::string>& args, std::size_t operands, std::string missing);

    // Operand i, counted from the word after the command's name.
    const std::string& operator[](std::size_t i) const { return args_[i + 1]; }

    Arguments& flag(std::string name, std::function<void()> set);
    Arguments& flag(std::string name, bool& set);
    // An option with a value; `take` returns false for a value it refuses.
    Arguments& option(std::string name, std::function<bool(const std::string&)> take);
    Arguments& date(std::string name, std::optional<base::CivilDate>& out);
    // A word among the options that does not start with "--"; `take` returns false when it takes
    // no more of them.
    Arguments& word(std::function<bool(const std::string&)> take);
    // What a wrong last word means to this command, instead of "wrong option or value".
    Arguments& lastWordMeans(std::string message);

    // Reads the options. A command without any takes exactly its operands.
    void read() const;

private:
    struct Option {
        std::string name;
        bool hasValue;
        std::function<bool(const std::string&)> take;
    };
    const Option* optionNamed(const std::string& name) const;
    [[noreturn]] void wrongCount() const;

    const std::vector<std::string>& args_;
    std::size_t operands_;
    std::string missing_;
    std::vector<Option> options_;
    std::function<bool(const std::string&)> word_;
    std::string lastWord_;
};

} // namespace kestrova::cli
