#pragma once
// The four kinds of message the program shows. Core operations report through this
// interface, so the screens show real message boxes and tests script the answers.
//
// A message is either a fixed English text of the catalogue (MessageCatalogue.h), passed as a
// string, or a catalogued template with named arguments ({name}), passed as a Message. The
// English stays the program's own text; the screens translate the template and then fill in
// the arguments, so a name a person typed is never translated.

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The mark Qt's lupdate extracts texts by. The core never includes Qt, so it is the plain text.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace kestrova::base {

// The translation context of every catalogued text.
inline constexpr const char* kMessageContext = "Core";

// One English text of the catalogue; {name} marks where an argument goes.
struct MessageTemplate {
    const char* english;
};

class Message {
public:
    // A template's text given for the template itself: English, or its translation.
    using TemplateText = std::string (*)(const char* english, void* context);

    Message(const MessageTemplate& t) : template_(t.english) {}
    // A catalogued text (or a text that is none) without arguments.
    Message(const char* text) : template_(text) {}
    explicit Message(std::string text) : template_(std::move(text)) {}
    Message(const MessageTemplate& t, std::initializer_list<std::pair<const char*, std::string>> args);

    // The argument `name`: a value given by a person or the data, shown as it is.
    Message& arg(const char* name, std::string value);
    // The argument `name`: another message, translated with this one.
    Message& arg(const char* name, Message value);
    // The argument `name`: messages one after the other (lines of a list).
    Message& arg(const char* name, std::vector<Message> parts);

    const std::string& templateText() const { return template_; }
    // The program's own text.
    std::string english() const;
    // The text with every template (this one and those of its message arguments) given by
    // textOf, then the arguments filled in.
    std::string render(TemplateText textOf, void* context) const;

private:
    struct Arg {
        std::string name;
        std::string value;
        std::shared_ptr<const std::vector<Message>> parts;  // when the value is made of messages
    };
    std::string template_;
    std::vector<Arg> args_;
};

// A message compares and prints as its English: the text the program shows untranslated.
bool operator==(const Message& message, std::string_view english);
std::ostream& operator<<(std::ostream& out, const Message& message);

class Messages {
public:
    virtual ~Messages() = default;
    virtual void inform(const std::string& text) = 0;
    virtual void warn(const std::string& text) = 0;
    virtual void error(const std::string& text) = 0;
    // Yes/No question; true for Yes.
    virtual bool ask(const std::string& text) = 0;

    // A message with arguments. Shown in English unless a screen translates it.
    virtual void inform(const Message& m) { inform(m.english()); }
    virtual void warn(const Message& m) { warn(m.english()); }
    virtual void error(const Message& m) { error(m.english()); }
    virtual bool ask(const Message& m) { return ask(m.english()); }
    // A fixed text, as a string; spelt out so that a literal picks neither overload above.
    void inform(const char* text) { inform(std::string(text)); }
    void warn(const char* text) { warn(std::string(text)); }
    void error(const char* text) { error(std::string(text)); }
    bool ask(const char* text) { return ask(std::string(text)); }
};

} // namespace kestrova::base
