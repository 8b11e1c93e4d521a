#pragma once
// The fitness assessment: three reference web sites for fitness tests, and the update of one
// fitness parameter of the profile with a test result.

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace kestrova::session { struct RunSettings; class ProfileStore; }

namespace kestrova::gui {

class FitnessPage : public QWidget {
    Q_OBJECT
public:
    FitnessPage(const session::RunSettings& run, session::ProfileStore& profile, QWidget* parent);

    // The selector in the unit setting's texts, the first parameter chosen, the box empty.
    void start();

signals:
    void closeClicked();

private:
    void openSite(std::size_t index);
    void AdvGlowButtonFitnessUpdateClick();

    const session::RunSettings& run_;
    session::ProfileStore& profile_;
    QComboBox* parameter_ = nullptr;
    QLineEdit* value_ = nullptr;
};

} // namespace kestrova::gui
