#pragma once
// The macro-nutrient energy ratio pie (net carbohydrate in lime green, protein in red, fat in
// yellow) with its heading and a legend of the slice texts, or a text in place of the pie
// (macro-nutrients zero, no target ratio). The nutrition panels and the history pages use it.

#include "nutrition/NutrientDisplay.h"

#include <QFrame>
#include <QString>

#include <array>
#include <optional>

class QChartView;
class QLabel;
class QPieSeries;

namespace kestrova::gui {

class MacroPie : public QFrame {
public:
    // The object names of its parts.
    struct Names {
        QString frame;
        QString title;
        QString chart;
        QString box;                     // the pie with its legend
        std::array<QString, 3> legend;   // net carbohydrate, protein, fat
        QString text;                    // the text in place of the pie
    };
    // "LabelTitle<name>", "Chart<name>", "Label<name>NetCarb", ..., "LabelZero<name>".
    static Names namedAfter(const QString& name);

    // size: the pie's square in pixels.
    MacroPie(QWidget* parent, const Names& names, const QString& title, int size);

    void showSlices(const std::array<nutrition::RatioSlice, 3>& slices);
    // The ratio's slices, or `zeroText` when its macro-nutrients are zero (the not-available text
    // when its values give no ratio).
    void showRatio(const nutrition::EnergyRatio& ratio, bool metric, const QString& zeroText);
    void showText(const QString& text);
    // Neither pie nor text.
    void clear();

    QPieSeries* series() const { return series_; }
    QLabel* textLabel() const { return text_; }

private:
    QPieSeries* series_;
    QChartView* view_;
    QWidget* box_;
    std::array<QLabel*, 3> legend_{};
    std::array<QFrame*, 3> swatches_{};
    QLabel* text_;
    // The slices on show: the same ones again leave the chart as it is, unpainted.
    std::optional<std::array<nutrition::RatioSlice, 3>> shown_;
};

} // namespace kestrova::gui
