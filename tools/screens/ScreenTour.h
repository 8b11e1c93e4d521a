#pragma once
// A walk through every screen and page of the program as a user meets them: the console in
// each mode and with its panels, the user directory pages, the profile with every group in
// both unit systems, the body state page, the module screens and their pages, and the
// message boxes. It runs in folders of its own with a demonstration user, never touching the
// user's settings or files, and stops at each state so that a caller can look at it (the
// screen walker test checks it, `kestrova-screens` takes its picture).
//
// Every screen and page is reached through the buttons, as a user reaches it, so that the tour
// pictures only states a user can meet. The walk through a module's pages is a table
// (moduleWalks in ScreenTour.cpp); a page of a stacked widget that no walk has shown makes the
// tour fail, so that a page added later gets its walk.

#include <QString>

#include <filesystem>
#include <functional>
#include <string>

class QWidget;

namespace kestrova::gui {

struct TourStop {
    QString name;          // "console/welcome", "profile/imperial/Cardio", ...
    QWidget* window;       // shown and laid out
    bool fullSize = true;  // a screen of the console's size; false for message boxes
};

// Runs the tour; `visit` is called at every stop. `shipped` is the folder holding FDB.db0 and
// kestrova.conf. Message boxes are recorded, not shown, while the tour runs (questions are
// answered Yes). Returns false with the reason in `error` when the tour cannot start.
bool runScreenTour(const std::filesystem::path& shipped, const std::function<void(const TourStop&)>& visit,
                   std::string& error);

// A file name for a stop: "03-profile_imperial_cardio.png" for the third stop.
QString tourPictureName(int number, const QString& stopName);

// kestrova-screens DIR: a picture of every stop, and the layout problems found at each in
// DIR/problems.txt. Returns the program's exit code.
int saveScreenPictures(const std::filesystem::path& shipped, const std::filesystem::path& dir);

} // namespace kestrova::gui
