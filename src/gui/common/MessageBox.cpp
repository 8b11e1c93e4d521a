#include "gui/common/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace kestrova::gui {

namespace {
bool gTestMode = false;
std::deque<bool> gAnswers;
std::deque<MessageBox::Shown> gShown;

bool show(QWidget* parent, MessageBox::Kind kind, const QString& text) {
    if (gTestMode) {
        gShown.push_back({kind, text});
        if (kind != MessageBox::Kind::Question) return true;
        if (gAnswers.empty()) return false;
        bool yes = gAnswers.front();
        gAnswers.pop_front();
        return yes;
    }
    const QString title = QApplication::applicationDisplayName().isEmpty() ? QStringLiteral("Kestrova")
                                                                            : QApplication::applicationDisplayName();
    switch (kind) {
    case MessageBox::Kind::Information: QMessageBox::information(parent, title, text); return true;
    case MessageBox::Kind::Warning: QMessageBox::warning(parent, title, text); return true;
    case MessageBox::Kind::Error: QMessageBox::critical(parent, title, text); return true;
    case MessageBox::Kind::Question:
        return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
               QMessageBox::Yes;
    }
    return false;
}
} // namespace

void MessageBox::information(QWidget* p, const QString& t) { show(p, Kind::Information, t); }
void MessageBox::warning(QWidget* p, const QString& t) { show(p, Kind::Warning, t); }
void MessageBox::error(QWidget* p, const QString& t) { show(p, Kind::Error, t); }
bool MessageBox::question(QWidget* p, const QString& t) { return show(p, Kind::Question, t); }

void MessageBox::setTestMode(bool on) {
    gTestMode = on;
    gAnswers.clear();
    gShown.clear();
}
bool MessageBox::testMode() { return gTestMode; }
void MessageBox::queueAnswer(bool yes) { gAnswers.push_back(yes); }
const std::deque<MessageBox::Shown>& MessageBox::shown() { return gShown; }
QStringList MessageBox::shownTexts() {
    QStringList l;
    for (const auto& s : gShown) l << s.text;
    return l;
}
void MessageBox::clearShown() { gShown.clear(); }

void BoxMessages::inform(const std::string& t) { MessageBox::information(parent_, QString::fromStdString(t)); }
void BoxMessages::warn(const std::string& t) { MessageBox::warning(parent_, QString::fromStdString(t)); }
void BoxMessages::error(const std::string& t) { MessageBox::error(parent_, QString::fromStdString(t)); }
bool BoxMessages::ask(const std::string& t) { return MessageBox::question(parent_, QString::fromStdString(t)); }

} // namespace kestrova::gui
