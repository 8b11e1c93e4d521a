#pragma once
// The utilities view: the logged-in user, one button and one line of help per utility, a note
// on what the utilities rely on, and "Close\nUtilities".

#include <QWidget>

namespace kestrova::session { class LoggedInUser; }

namespace kestrova::gui {

class UtilitiesMenuPage : public QWidget {
    Q_OBJECT
public:
    UtilitiesMenuPage(const session::LoggedInUser& user, QWidget* parent);

signals:
    void bodyFatClicked();
    void energyClicked();
    void fitnessClicked();
    void closeClicked();
};

} // namespace kestrova::gui
