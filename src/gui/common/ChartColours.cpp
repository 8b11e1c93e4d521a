/*
 * Maps chart series to colours. The three macro series names always get their macroColour whatever
 * their index; every other series takes the four-colour sequence by index.
 */
#include "gui/common/ChartColours.h"

#include <iterator>

namespace kestrova::gui {

QColor macroColour(Macro macro) {
    switch (macro) {
    case Macro::NetCarb: return QColor("limegreen");
    case Macro::Protein: return QColor("red");
    case Macro::Fat: return QColor("yellow");
    }
    return {};
}

bool isMacroSeries(std::string_view seriesName) {
    return seriesName == "Net Carbohydrate" || seriesName == "Protein" || seriesName == "Fat";
}

QColor seriesColour(std::string_view seriesName, std::size_t index) {
    if (seriesName == "Net Carbohydrate") return macroColour(Macro::NetCarb);
    if (seriesName == "Protein") return macroColour(Macro::Protein);
    if (seriesName == "Fat") return macroColour(Macro::Fat);
    static const QColor sequence[] = {QColor("#1d6497"), QColor("#2e9e48"), QColor("#d3202e"), QColor("#c98a00")};
    // The index wraps, so series 5 takes the second colour.
    return sequence[index % std::size(sequence)];
}

} // namespace kestrova::gui
