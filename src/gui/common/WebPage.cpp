/*
 * Opens an address taken from data in the desktop's browser after trimming it and checking it with
 * base::isWebAddress. Any refusal or failure is reported in an error box.
 */
#include "gui/common/WebPage.h"

#include "base/Text.h"
#include "base/WebAddress.h"
#include "gui/common/MessageBox.h"

#include <QDesktopServices>
#include <QUrl>

namespace kestrova::gui {

bool openWebPage(QWidget* parent, std::string_view address, const QString& failure) {
    const std::string trimmed = base::trimmed(address);
    if (base::isWebAddress(trimmed) && QDesktopServices::openUrl(QUrl(QString::fromStdString(trimmed), QUrl::StrictMode)))
        return true;
    MessageBox::error(parent, failure);
    return false;
}

} // namespace kestrova::gui
