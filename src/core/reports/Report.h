#pragma once
// The content of a printed report as plain data, built from the same results the screens show
// and read by the page drawing, the PDF writer and the tests alike. A report is the page
// header that every page repeats (title, the "For:" line, the date or the period) and a list
// of blocks in reading order. A page break cuts a block only between its items, and a page
// that begins inside a group repeats the group's heading; a block may hold columns side by
// side (the nutrient section). Every text, colour and chart series is final here: drawing
// only places it.

#include "history/ChartData.h"
#include "history/Status.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kestrova::reports {

using history::StatusColour;

enum class ReportKind {
    UserProfile,
    ProgramWeek,
    ProgramDay,
    FoodItem,
    FoodList,
    RecipeIngredient,
    MealItem,
    DietaryAllowances,
    Recipe,
    Meal,
    MealPlan,
    IntakeList,
    IntakeFoodItem,
    IntakeDaily,
    IntakeGraphs,
    IntakeAverage,
    BodyStateHistory,
    BodyStateGraphs,
    BodyStateProgress,
    EnergyThreshold,
    ExercisePeriod,
    ExerciseDay,
};

// The caption of the preview window that shows a report ("Kestrova Print Preview - User Profile").
const char* previewTitle(ReportKind kind);

enum class TextStyle {
    Heading,      // a section heading in capitals or bold
    Subheading,   // a group inside a section ("Vitamins:", "Torso -")
    Body,         // a plain line
    Strong,       // a line that names what follows (an item's description)
    Note,         // a paragraph in small print; wraps to the width of its column
};

struct Text {
    std::string text;
    TextStyle style = TextStyle::Body;
    int indent = 0;   // steps of one indentation
};

// A caption with its value beside it. A value with a status colour is printed on that colour
// (green and red with white text; highlight plain with a frame).
struct Field {
    std::string caption;
    std::string value;
    StatusColour colour = StatusColour::None;
    int indent = 0;
};

// A macro-nutrient energy ratio pie: net carbohydrate (green), protein (red), fat (yellow), in
// this order. Without slices the empty text is printed in the chart's place.
struct PieSlice {
    std::string text;
    double percent = 0;
};
struct Pie {
    std::string caption;
    std::vector<PieSlice> slices;
    std::string emptyText;
    bool empty() const { return slices.empty(); }
};

// A line chart over dated points; a point whose value was not recorded is left out of its line
// (see history::ChartData). A chart without a single recorded value prints as its title over
// history::kNoValuesNote, with neither axes nor legend.
struct LineChart {
    history::ChartData data;
};

// A row of a table: cells side by side, each taking its share of the column's width, in small
// print. A header row prints its cells bold; a colour is that of the last cell (a status).
struct TableRow {
    std::vector<std::string> cells;
    std::vector<double> shares;
    bool header = false;
    StatusColour colour = StatusColour::None;
};

using Item = std::variant<Text, Field, Pie, LineChart, TableRow>;

// How much of a paragraph of notes or instructions a report prints (some pages); every other
// text of the file prints as long as a list shows it (base::kListTextCharacters). Block::add
// shortens longer texts, with "…" at the end.
inline constexpr std::size_t kNoteCharacters = 20000;

struct Block {
    std::vector<std::vector<Item>> columns{1};
    // The share of the width each column takes; empty: equal shares.
    std::vector<double> shares;
    bool keepWithNext = false;   // a heading stays on the page of what follows it
    bool newPage = false;        // starts a page of its own (the chart pages)
    // The heading of the group the block belongs to (the day of a dated list) as a page that
    // begins in the block repeats it (continuedHeading).
    std::optional<Text> continued;

    Block& add(Item item, std::size_t column = 0);
    Block& text(std::string text, TextStyle style = TextStyle::Body, int indent = 0, std::size_t column = 0);
    Block& field(std::string caption, std::string value, StatusColour colour = StatusColour::None, int indent = 0,
                 std::size_t column = 0);
    bool empty() const;
};

struct Report {
    ReportKind kind = ReportKind::UserProfile;
    std::vector<std::string> title;   // in capitals, one or two lines
    std::string forLine;              // "For: ANNA"
    std::vector<Field> header;        // "Date:", or the period: "From:", "To:", "Calendar Days:", "Data Days:"
    std::vector<Block> blocks;

    // Appends an empty block and returns it.
    Block& block(bool keepWithNext = false);
    // The report title in one line (the PDF's document title).
    std::string documentTitle() const;
};

// The heading a page repeats when a group runs on to it: the group's own heading followed by
// " (continued)".
Text continuedHeading(const Text& heading);

// "For: " + the name in capitals.
std::string forLine(const std::string& userName);

// Every text of a report in reading order: the header (title lines, the "For:" line, each
// header caption and value), then each block column by column (a field's caption and value, a
// pie's caption and its slice texts or empty text, a chart's title, axis title and series
// names or, without values, its note, a table row's cells). The printed pages hold every one
// of these texts.
std::vector<std::string> reportTexts(const Report& report);

} // namespace kestrova::reports
