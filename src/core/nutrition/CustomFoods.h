#pragma once
// The customized food list (UserFoods): copies of food database items, items captured by
// hand and composite items saved from recipes. The capture record and the rules of its
// inputs, saving new and changed items, and deleting several items at once.

#include "base/MessageCatalogue.h"
#include "nutrition/NutrientValues.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::base { class Messages; }
namespace kestrova::store { class Database; }

namespace kestrova::nutrition {

inline constexpr const char* kCopyWriteFailure = base::text::kCopyWriteFailure.english;
inline constexpr const char* kCopiedToList = base::text::kCopiedToList.english;
inline constexpr const char* kCopyToListCaption = "Copy this Food Item to My Customized Food List";

inline constexpr const char* kCaptureNewTitle = "Capture Details of New Food Item";
inline constexpr const char* kCaptureModifyTitle = "Modify Details of Food Item";
inline constexpr const char* kCaptureHeading = "IMPORTANT! Enter all nutrient values per 100g";
inline constexpr const char* kSaveNewFailure = base::text::kSaveNewFailure.english;
inline constexpr const char* kSaveChangedFailure = base::text::kSaveChangedFailure.english;
inline constexpr const char* kCompositeWarning = base::text::kCompositeWarning.english;

inline constexpr const char* kDeletePanelTitle = "Delete Food Items from the Customized Food List";
inline constexpr const char* kNothingSelected = base::text::kNothingSelected.english;
inline constexpr const char* kDeleteFoodsFailure = base::text::kDeleteFoodsFailure.english;

// The longest description typed into an input; a stored longer one is never cut.
inline constexpr int kDescriptionMaxLength = 120;
inline constexpr int kPortionUnitMaxLength = 30;

// Composite when "Composite" begins within the first 10 characters of the composition.
bool isComposite(std::string_view composition);

// The next RecNo of UserFoods: the last in RecNo order + 1, or 1.
std::int64_t nextFoodRecNo(store::Database& db);

// Appends a UserFoods row for a food database item (each copy a new row); reports the result.
bool copyToCustomList(store::Database& db, const FoodItem& item, base::Messages& messages);

// ---------------------------------------------------------------- the capture record

struct CaptureRecord {
    std::string description;
    std::int64_t ndbNo = 0;
    double gi = 0;
    NutrientValues per100g;      // energy in kcal; kJ is derived
    std::string portionUnit;
    double gramsPerUnit = 0;
    std::string composition;
    bool composite = false;
};

// The current customized item, to modify.
CaptureRecord captureOf(const FoodItem& item);
// Appends the item to UserFoods under the next record number (inside the caller's transaction
// where it is part of a larger change).
void appendFood(store::Database& db, const CaptureRecord& record);

// The inputs: the 44 nutrients by their index in the nutrient set (energy as kcal), then these.
enum CaptureInput : int {
    kCaptureKj = static_cast<int>(kNutrientCount),
    kCaptureGI,
    kCaptureDescription,
    kCapturePortionUnit,
    kCaptureGrams,
    kCaptureOunces,
    kCaptureInputCount
};

bool isNumericCaptureInput(int input);
// Decimals a numeric input is shown with (GI: 1, or 0 when the record is loaded).
int captureDecimals(int input, bool loading = false);
// "Calories (kCal)/100g", "kJ/100g", "g/100g", "mg/100g", "mcg/100g", "IU/100g", "GI (Glycemic Index)".
std::string captureUnitLabel(int input);
// The input Enter moves to; none for the grams and ounces inputs.
std::optional<int> captureNext(int input);
// The text an input shows for the record.
std::string captureText(const CaptureRecord& record, int input, bool loading = false);

struct CaptureEntry {
    std::optional<std::string> warning;  // not a number
    bool refocus = false;                // the input is cleared and gets the focus back
    std::vector<int> changed;            // inputs whose text follows the record anew
};
// An input left with its text. Blank counts as 0 (texts: blank leaves the record as it was),
// a negative number as its absolute value; kcal and kJ, grams and ounces follow each other.
CaptureEntry enterCapture(CaptureRecord& record, int input, std::string_view text);

// On saving, inputs left empty count as 0 (numbers) or empty text.
void applyEmptyInputs(CaptureRecord& record, const std::vector<int>& emptyInputs);

struct CaptureProblem {
    base::Message message;
    int focus;   // the input that gets the focus
};
// The problems of a record, in the Part's message, or none when it can be saved.
std::optional<CaptureProblem> checkCapture(const CaptureRecord& record);

// Saves a new item (NDB_No 0, a single item's composition) or changes the row of `recNo` in
// place (NDB_No kept, a composite item's composition kept). Each checks first; false after a
// message.
bool saveNewFood(store::Database& db, const CaptureRecord& record, base::Messages& messages);
bool saveChangedFood(store::Database& db, std::int64_t recNo, const CaptureRecord& record,
                     base::Messages& messages);

// ---------------------------------------------------------------- deleting

enum class DeleteOutcome { NothingSelected, Declined, Failed, DeletedStay, DeletedLeave };
// Asks, deletes every row of `recNos` together, then asks whether to delete more.
DeleteOutcome deleteFoods(store::Database& db, const std::vector<std::int64_t>& recNos, base::Messages& messages);

} // namespace kestrova::nutrition
