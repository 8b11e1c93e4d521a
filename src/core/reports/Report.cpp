/*
 * Implements the report model's building steps and its text extraction. Block::add is the one path
 * that text and field calls go through: it shortens the strings of Text, Field and TableRow items
 * to the lengths the screens show, and grows the block's column list as needed. Report::block
 * appends a new block and returns it for filling. previewTitle names the preview window for each
 * report kind, and reportTexts flattens a whole report into its non-blank strings in print order.
 */
#include "reports/Report.h"

#include "base/Text.h"

namespace kestrova::reports {

// IntakeDaily and IntakeGraphs share one title; a value outside the listed kinds falls through to
// the plain title.
const char* previewTitle(ReportKind kind) {
    switch (kind) {
    case ReportKind::UserProfile: return "Kestrova Print Preview - User Profile";
    case ReportKind::ProgramWeek: return "Kestrova Print Preview - Exercise Program Week";
    case ReportKind::ProgramDay: return "Kestrova Print Preview - Exercise Program Day";
    case ReportKind::FoodItem: return "Kestrova Print Preview - Food Item Details";
    case ReportKind::FoodList: return "Kestrova Print Preview - Customized Food List";
    case ReportKind::RecipeIngredient: return "Kestrova Print Preview - Recipe Ingredient Details";
    case ReportKind::MealItem: return "Kestrova Print Preview - Daily Meal Plan: Meal Item Details";
    case ReportKind::DietaryAllowances: return "Kestrova Print Preview - Recommended Dietary Allowances for Nutrients";
    case ReportKind::Recipe: return "Kestrova Print Preview - Recipe Details";
    case ReportKind::Meal: return "Kestrova Print Preview - Meal Details";
    case ReportKind::MealPlan: return "Kestrova Print Preview - Daily Meal Plan Details";
    case ReportKind::IntakeList: return "Kestrova Print Preview - Detailed Intake List";
    case ReportKind::IntakeFoodItem: return "Kestrova Print Preview - Consumed Food Item Details";
    case ReportKind::IntakeDaily:
    case ReportKind::IntakeGraphs: return "Kestrova Print Preview - Consolidated Daily Intake";
    case ReportKind::IntakeAverage: return "Kestrova Print Preview - Average Daily Intake";
    case ReportKind::BodyStateHistory: return "Kestrova Print Preview - Body State History";
    case ReportKind::BodyStateGraphs: return "Kestrova Print Preview - Body State History Profile Graphs";
    case ReportKind::BodyStateProgress: return "Kestrova Print Preview - Body State Change";
    case ReportKind::EnergyThreshold: return "Kestrova Print Preview - Daily Energy Threshold";
    case ReportKind::ExercisePeriod: return "Kestrova Print Preview - Exercise History Period";
    case ReportKind::ExerciseDay: return "Kestrova Print Preview - Exercise History Day";
    }
    return "Kestrova Print Preview";
}

namespace {
// A text as long as a list shows it; a paragraph of notes or instructions up to its own bound.
void shorten(std::string& text, std::size_t characters = base::kListTextCharacters) {
    // A character is at most four bytes: a shorter text needs no counting.
    if (text.size() > characters) text = base::startOfText(text, characters);
}
} // namespace

// Pie and LineChart items pass through unchanged. Note texts are limited to kNoteCharacters; other
// texts, field captions and values, and table cells are limited to the list length.
Block& Block::add(Item item, std::size_t column) {
    // However long a text of the file is, a report prints no more of it than the screens show.
    if (auto* t = std::get_if<Text>(&item)) {
        shorten(t->text, t->style == TextStyle::Note ? kNoteCharacters : base::kListTextCharacters);
    } else if (auto* f = std::get_if<Field>(&item)) {
        shorten(f->caption);
        shorten(f->value);
    } else if (auto* row = std::get_if<TableRow>(&item)) {
        for (auto& cell : row->cells) shorten(cell);
    }
    // A column beyond the current count grows the list: adding to column 1 of an empty block makes
    // two columns and leaves column 0 empty.
    if (columns.size() <= column) columns.resize(column + 1);
    columns[column].push_back(std::move(item));
    return *this;
}

Block& Block::text(std::string t, TextStyle style, int indent, std::size_t column) {
    return add(Text{std::move(t), style, indent}, column);
}

Block& Block::field(std::string caption, std::string value, StatusColour colour, int indent, std::size_t column) {
    return add(Field{std::move(caption), std::move(value), colour, indent}, column);
}

// A block with no columns at all also counts as empty.
bool Block::empty() const {
    for (const auto& c : columns)
        if (!c.empty()) return false;
    return true;
}

// The new block goes at the end, and keepWithNext is set on it before it is returned for filling.
Block& Report::block(bool keepWithNext) {
    blocks.emplace_back();
    blocks.back().keepWithNext = keepWithNext;
    return blocks.back();
}

std::string Report::documentTitle() const {
    std::string t;
    // Joins the trimmed, non-blank title lines with single blanks: {" DAILY MEAL ", "", "PLAN"}
    // gives "DAILY MEAL PLAN".
    for (const auto& line : title) t += base::trimmed(line).empty() ? "" : (t.empty() ? "" : " ") + base::trimmed(line);
    return t;
}

// Keeps the heading's style and indent, appending " (continued)" to its text.
Text continuedHeading(const Text& heading) { return {heading.text + " (continued)", heading.style, heading.indent}; }

std::string forLine(const std::string& userName) { return "For: " + base::upper(userName); }

// Order: title lines, the "For:" line, header captions and values, then each block column by
// column. Blank strings are skipped, but the others are kept untrimmed.
std::vector<std::string> reportTexts(const Report& report) {
    std::vector<std::string> out;
    auto add = [&](const std::string& s) {
        if (!base::trimmed(s).empty()) out.push_back(s);
    };
    for (const auto& t : report.title) add(t);
    add(report.forLine);
    for (const auto& f : report.header) {
        add(f.caption);
        add(f.value);
    }
    for (const auto& b : report.blocks)
        for (const auto& column : b.columns)
            for (const auto& item : column) {
                if (const auto* t = std::get_if<Text>(&item)) {
                    add(t->text);
                } else if (const auto* f = std::get_if<Field>(&item)) {
                    add(f->caption);
                    add(f->value);
                } else if (const auto* p = std::get_if<Pie>(&item)) {
                    add(p->caption);
                    // An empty pie contributes its empty text; its slice texts are added either
                    // way.
                    if (p->empty()) add(p->emptyText);
                    for (const auto& s : p->slices) add(s.text);
                } else if (const auto* row = std::get_if<TableRow>(&item)) {
                    for (const auto& cell : row->cells) add(cell);
                } else if (const auto* c = std::get_if<LineChart>(&item)) {
                    add(c->data.title);
                    // An empty chart gives only its title and kNoValuesNote, without the axis
                    // title or series names.
                    if (history::chartIsEmpty(c->data)) {
                        add(history::kNoValuesNote);
                        continue;
                    }
                    add(c->data.axisTitle);
                    for (const auto& s : c->data.series) add(s.name);
                }
            }
    return out;
}

} // namespace kestrova::reports
