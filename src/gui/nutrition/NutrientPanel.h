#pragma once
// The nutrients of a portion or of totals: the macro panel (energy, macro-nutrients, the
// glycemic load and the energy ratio chart) and the micro panel (fatty acids, vitamins,
// minerals). One panel serves the browser, the recipe and the meal plan views; the page
// being shown takes it into its layout.

#include "nutrition/NutrientDisplay.h"

#include <QWidget>

#include <array>

class QBoxLayout;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace kestrova::gui {

class MacroPie;

class NutrientPanel : public QWidget {
    Q_OBJECT
public:
    NutrientPanel(bool metric, QWidget* parent = nullptr);

    // Shows values with their labels (context: unit system and the user's references).
    void showValues(const nutrition::NutrientValues& values, const nutrition::EnergyRatio& ratio,
                    const nutrition::DisplayContext& context);
    // Empty fields and plain unit labels.
    void clear();
    void setMicroShown(bool on);

    // Moves the panel into a page's layout at `index`.
    void dockInto(QBoxLayout* layout, int index, int stretch = 0);

    QFrame* macroPanel() const { return macro_; }
    QFrame* microPanel() const { return micro_; }

private:
    QFrame* buildMacroPanel();
    QFrame* buildMicroPanel();
    void addNutrientRow(QGridLayout* grid, QWidget* panel, std::size_t nutrient, int row, int boxWidth, int unitWidth);

    bool metric_;
    QFrame* macro_ = nullptr;
    QFrame* micro_ = nullptr;
    std::array<QLineEdit*, nutrition::kNutrientCount> value_{};
    std::array<QLabel*, nutrition::kNutrientCount> unit_{};
    QLineEdit* editGL_ = nullptr;
    MacroPie* pie_ = nullptr;
};

} // namespace kestrova::gui
