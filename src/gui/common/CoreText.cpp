/*
 * Renders core messages as QString. render fills the template through translatedTemplate, which
 * translates it in base::kMessageContext and ignores its null context pointer; plain strings
 * become a Message first.
 */
#include "gui/common/CoreText.h"

#include <QCoreApplication>

namespace kestrova::gui {

namespace {
std::string translatedTemplate(const char* english, void*) {
    return QCoreApplication::translate(base::kMessageContext, english).toStdString();
}
} // namespace

QString coreText(const base::Message& message) {
    return QString::fromStdString(message.render(&translatedTemplate, nullptr));
}

QString coreText(const std::string& text) { return coreText(base::Message(text)); }

QString coreText(const char* text) { return coreText(base::Message(text)); }

} // namespace kestrova::gui
