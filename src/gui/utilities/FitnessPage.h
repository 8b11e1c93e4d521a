#pragma once
// The fitness assessment: three reference web sites for fitness tests, and the update of one
// fitness parameter of the profile with a test result.

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace kestrova::session { struct AppState; }

namespace kestrova::gui {

class FitnessPage : public QWidget {
    Q_OBJECT
public:
    FitnessPage(session::AppState& state, QWidget* parent);

    // The selector in the unit setting's texts, the first parameter chosen, the box empty.
    void start();

signals:
    void closeClicked();

private:
    void openSite(std::size_t index);
    void AdvGlowButtonFitnessUpdateClick();

    session::AppState& state_;
    QComboBox* parameter_ = nullptr;
    QLineEdit* value_ = nullptr;
};

} // namespace kestrova::gui
