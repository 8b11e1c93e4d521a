#pragma once
// One colour per macro-nutrient in every chart, pie and report: net carbohydrate lime green,
// protein red, fat yellow, as the macro pies have them. Other series take the chart's own
// sequence.

#include <QColor>

#include <cstddef>
#include <string_view>

namespace kestrova::gui {

enum class Macro { NetCarb, Protein, Fat };
QColor macroColour(Macro macro);
// The colour of a chart's series `index`: a macro-nutrient's own colour for a series named after
// it ("Net Carbohydrate", "Protein", "Fat"), otherwise the chart's sequence, whose first colour
// stands out and whose next ones serve targets and references.
QColor seriesColour(std::string_view seriesName, std::size_t index);
// Whether a series is named after a macro-nutrient.
bool isMacroSeries(std::string_view seriesName);

} // namespace kestrova::gui
