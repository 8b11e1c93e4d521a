#pragma once
// One colour per macro-nutrient in every chart, pie and report: net carbohydrate lime green,
// protein red, fat yellow, as the macro pies have them. Other series take the chart's own
// sequence.

#include <QColor>

#include <string_view>

namespace kestrova::gui {

enum class Macro { NetCarb, Protein, Fat };
QColor macroColour(Macro macro);
// The colour of a chart series named after a macro-nutrient ("Net Carbohydrate", "Protein",
// "Fat"); an invalid colour for any other series.
QColor seriesColour(std::string_view seriesName);

} // namespace kestrova::gui
