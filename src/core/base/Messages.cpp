/*
 * Builds text from an English template whose {name} placeholders are filled from named string
 * arguments or nested messages. The arg overloads collect arguments. render asks a caller-supplied
 * function for the template text, then substitutes placeholders, rendering nested messages
 * recursively with the same function and context. english() renders the template unchanged, and
 * both equality and stream output go through it.
 */
#include "base/Messages.h"

#include <ostream>

namespace kestrova::base {

Message::Message(const MessageTemplate& t, std::initializer_list<std::pair<const char*, std::string>> args)
    : template_(t.english) {
    for (const auto& [name, value] : args) arg(name, value);
}

Message& Message::arg(const char* name, std::string value) {
    args_.push_back({name, std::move(value), nullptr});
    return *this;
}

Message& Message::arg(const char* name, Message value) {
    return arg(name, std::vector<Message>{std::move(value)});
}

Message& Message::arg(const char* name, std::vector<Message> parts) {
    // A non-null parts pointer marks a nested-message argument; render checks it before the plain
    // value.
    args_.push_back({name, {}, std::make_shared<const std::vector<Message>>(std::move(parts))});
    return *this;
}

std::string Message::english() const {
    return render([](const char* english, void*) { return std::string(english); }, nullptr);
}

std::string Message::render(TemplateText textOf, void* context) const {
    const std::string text = textOf(template_.c_str(), context);
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        const std::size_t close = open == std::string::npos ? open : text.find('}', open);
        // Without a closing brace, substitution stops and the remainder is copied verbatim below.
        if (close == std::string::npos) break;
        const std::string_view name(text.data() + open + 1, close - open - 1);
        const Arg* found = nullptr;
        // No break, so the last argument with a duplicate name wins.
        for (const auto& a : args_)
            if (a.name == name) found = &a;
        // With "Hi {n}!" and n="Bo", this copies "Hi " and the output becomes "Hi Bo!".
        out.append(text, at, open - at);
        if (found && found->parts)
            for (const auto& part : *found->parts) out += part.render(textOf, context);
        else if (found)
            out += found->value;
        else
            out.append(text, open, close + 1 - open);  // not an argument: a brace of the text
        at = close + 1;
    }
    out.append(text, at, std::string::npos);
    return out;
}

bool operator==(const Message& message, std::string_view english) { return message.english() == english; }

std::ostream& operator<<(std::ostream& out, const Message& message) { return out << message.english(); }

} // namespace kestrova::base
