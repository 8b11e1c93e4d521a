#pragma once
// The profile page of the user directory screen: key parameters, the parameter groups with
// the health indicators, activity level and energy estimate, target macro-nutrient ratio and
// target intake.

#include <QWidget>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;
class QVBoxLayout;

namespace kestrova::session { struct RunSettings; class LoginSession; }
namespace kestrova::users { struct UserProfile; }

namespace kestrova::gui {

class EntryBoxes;
class ParameterGroups;
class RadioGroup;

class ProfilePage : public QWidget {
    Q_OBJECT
public:
    // Why the page is shown: it decides the accept caption and the help heading.
    enum class Purpose { NewUser, LogIn, EditProfile };

    ProfilePage(const session::RunSettings& run, QWidget* parent = nullptr);

    // Fills the page from the session's profile.
    void open(session::LoginSession& session, Purpose purpose);
    // Reads every typed or emptied box before a save; false after a warning.
    bool commit();
    // The blood pressure pair was refused: both boxes emptied, Cardio open, systolic focused.
    void bloodPressureCleared();

    ParameterGroups* groups() const { return groups_; }
    QPushButton* acceptButton() const { return accept_; }
    QPushButton* closeButton() const { return close_; }

signals:
    void acceptClicked();
    void closeClicked();
    // "User Profile Print Preview".
    void printClicked();

private slots:
    void RadioGroupActivityLevelClick(int index);
    void RadioGroupUserDietClick(int index);
    void AdvGlowButtonRatioAcceptClick();
    void AdvGlowButtonRatioCancelClick();
    void AdvGlowButtonRatioChangeClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildKey();
    QWidget* buildTargets();
    void showKeyBoxes(bool load);
    // force: overwrite every box (load, a new choice); else spare partners typed in but not read.
    void put(QLineEdit* edit, const std::string& text, bool force);
    void showActivityEnergy(bool force);
    void showTargetEnergy(bool force);
    void showShares(bool force);
    void setRatioPanel(int dietCode, bool editing);
    void enterFrom(QLineEdit* edit);
    QLineEdit* preferredEnergy(QLineEdit* kcal, QLineEdit* kj) const;

    const session::RunSettings& run_;
    session::LoginSession* session_ = nullptr;
    users::UserProfile* profile_ = nullptr;
    EntryBoxes* boxes_ = nullptr;

    QLabel* helpHeading_ = nullptr;
    QGroupBox* key_ = nullptr;
    QLineEdit* name_ = nullptr;
    RadioGroup* gender_ = nullptr;
    QLineEdit* age_ = nullptr;
    QLineEdit* metres_ = nullptr;
    QLineEdit* feet_ = nullptr;
    QLineEdit* inches_ = nullptr;
    ParameterGroups* groups_ = nullptr;

    RadioGroup* activity_ = nullptr;
    QWidget* activityEnergy_ = nullptr;
    QLineEdit* activityKcal_ = nullptr;
    QLineEdit* activityKj_ = nullptr;
    RadioGroup* diet_ = nullptr;
    QWidget* ratioPanel_ = nullptr;
    QLineEdit* carb_ = nullptr;
    QLineEdit* prot_ = nullptr;
    QLineEdit* fat_ = nullptr;
    QPushButton* ratioAccept_ = nullptr;
    QPushButton* ratioCancel_ = nullptr;
    QPushButton* ratioChange_ = nullptr;
    QGroupBox* target_ = nullptr;
    QLineEdit* energyKcal_ = nullptr;
    QLineEdit* energyKj_ = nullptr;
    QPushButton* accept_ = nullptr;
    QPushButton* close_ = nullptr;
    QVBoxLayout* targetsHelp_ = nullptr;  // the help, the free height, the print link and the buttons
};

} // namespace kestrova::gui
