#pragma once
// The one way screens show messages: warning, error, information and Yes/No question.
// Tests record every message and pre-answer questions. A message keeps its own line breaks
// (the box is as wide as its longest line); one taller than the screen scrolls while its
// buttons stay in view.

#include "base/Messages.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <string>

class QDialog;
class QWidget;

namespace kestrova::gui {

class MessageBox {
public:
    enum class Kind { Information, Warning, Error, Question };
    struct Shown {
        Kind kind;
        QString text;
    };

    static void information(QWidget* parent, const QString& text);
    static void warning(QWidget* parent, const QString& text);
    static void error(QWidget* parent, const QString& text);
    static bool question(QWidget* parent, const QString& text);  // true for Yes

    // The box a message is shown in, built and sized but not shown (pictures and tests);
    // accepted means OK or Yes. The caller owns it.
    static QDialog* createDialog(QWidget* parent, Kind kind, const QString& text);

    // Test hook: while enabled no box is shown; every message is recorded and questions
    // take the queued answers (No when the queue is empty).
    static void setTestMode(bool on);
    static bool testMode();
    static void queueAnswer(bool yes);
    static const std::deque<Shown>& shown();
    static QStringList shownTexts();
    static void clearShown();
};

// The core message interface shown through message boxes over a parent screen.
class BoxMessages : public base::Messages {
public:
    explicit BoxMessages(QWidget* parent = nullptr) : parent_(parent) {}
    using base::Messages::ask;
    using base::Messages::error;
    using base::Messages::inform;
    using base::Messages::warn;
    void inform(const std::string& text) override;
    void warn(const std::string& text) override;
    void error(const std::string& text) override;
    bool ask(const std::string& text) override;
    void inform(const base::Message& message) override;
    void warn(const base::Message& message) override;
    void error(const base::Message& message) override;
    bool ask(const base::Message& message) override;
private:
    QWidget* parent_;
};

} // namespace kestrova::gui
