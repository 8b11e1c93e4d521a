#pragma once
// "Export Food Items to Other Applications" of the nutrition screen's options page: the
// self-captured items of the logged-in user's customized food list written to
// <NAME>_CUST_FOODLIST.TXT in the user-file location, with the confirmation, the progress panel
// over the screen and the done message. One call from the button:
//
//     connect(button, &QPushButton::clicked, this, [this] { exportCustomizedFoodList(this, user_); });

class QWidget;

namespace kestrova::session { class LoggedInUser; }

namespace kestrova::gui {

// True when the file was written. Nothing happens without a named user.
bool exportCustomizedFoodList(QWidget* screen, session::LoggedInUser* user);

} // namespace kestrova::gui
