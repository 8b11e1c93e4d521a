#pragma once
// Records every message a core operation shows and answers its questions from a script.

#include "base/Messages.h"

#include <deque>
#include <string>
#include <vector>

namespace kestrova::test {

struct ScriptedMessages : base::Messages {
    enum class Kind { Inform, Warn, Error, Ask };
    struct Entry {
        Kind kind;
        std::string text;
    };
    std::vector<Entry> shown;
    std::deque<bool> answers;  // Yes/No answers in order; No when exhausted

    void inform(const std::string& t) override { shown.push_back({Kind::Inform, t}); }
    void warn(const std::string& t) override { shown.push_back({Kind::Warn, t}); }
    void error(const std::string& t) override { shown.push_back({Kind::Error, t}); }
    bool ask(const std::string& t) override {
        shown.push_back({Kind::Ask, t});
        if (answers.empty()) return false;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& e : shown) out.push_back(e.text);
        return out;
    }
};

} // namespace kestrova::test
