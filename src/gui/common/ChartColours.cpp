#include "gui/common/ChartColours.h"

namespace kestrova::gui {

QColor macroColour(Macro macro) {
    switch (macro) {
    case Macro::NetCarb: return QColor("limegreen");
    case Macro::Protein: return QColor("red");
    case Macro::Fat: return QColor("yellow");
    }
    return {};
}

QColor seriesColour(std::string_view seriesName) {
    if (seriesName == "Net Carbohydrate") return macroColour(Macro::NetCarb);
    if (seriesName == "Protein") return macroColour(Macro::Protein);
    if (seriesName == "Fat") return macroColour(Macro::Fat);
    return {};
}

} // namespace kestrova::gui
