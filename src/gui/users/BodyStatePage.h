#pragma once
// The body state page of the user directory screen: the body state values in the units of
// the settings, the recording date, "Accept && Save" and "Close".

#include "base/Dates.h"

#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrova::session { struct RunSettings; class LoginSession; }

namespace kestrova::gui {

class EntryBoxes;
class ParameterGroups;

class BodyStatePage : public QWidget {
    Q_OBJECT
public:
    BodyStatePage(const session::RunSettings& run, QWidget* parent = nullptr);

    // Fills the page from the session's pending body state; the picker starts at `date`.
    void open(session::LoginSession& session, const base::CivilDate& date);
    bool commit();
    base::CivilDate recordingDate() const;
    // The blood pressure pair was refused: both boxes emptied, Cardio open, systolic focused.
    void bloodPressureCleared();

    ParameterGroups* groups() const { return groups_; }
    QPushButton* closeButton() const { return close_; }

signals:
    void acceptClicked();
    void closeClicked();

private:
    const session::RunSettings& run_;
    EntryBoxes* boxes_ = nullptr;
    ParameterGroups* groups_ = nullptr;
    QDateEdit* date_ = nullptr;
    QPushButton* accept_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace kestrova::gui
