#pragma once
// Opening a web page in the desktop's browser.

#include <QString>

#include <string_view>

class QWidget;

namespace kestrova::gui {

// Hands the address to the desktop only when it is an http or https address (an address from
// data must never start a program or open a file); otherwise, or when the desktop cannot open
// it, shows `failure` as an error. False then.
bool openWebPage(QWidget* parent, std::string_view address, const QString& failure);

} // namespace kestrova::gui
