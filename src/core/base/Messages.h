#pragma once
// The four kinds of message the program shows. Core operations report through this
// interface, so the screens show real message boxes and tests script the answers.

#include <string>

namespace kestrova::base {

class Messages {
public:
    virtual ~Messages() = default;
    virtual void inform(const std::string& text) = 0;
    virtual void warn(const std::string& text) = 0;
    virtual void error(const std::string& text) = 0;
    // Yes/No question; true for Yes.
    virtual bool ask(const std::string& text) = 0;
};

} // namespace kestrova::base
