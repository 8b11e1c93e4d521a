/*
 * Describes the three kinds of data that a user file exchanges with an exchange file: the
 * customized food list, recipes and daily meal plans. Each kind is a constant store::ExchangeKind
 * holding its tables, the longest allowed name, and every prompt, warning and result text. Texts
 * that carry names or counts are functions that build the message from an ExchangeNames.
 * nutritionExchange picks the kind for an ExchangeItems value. The food list leaves its name
 * table, key and single-item entries null.
 */
#include "nutrition/NutritionExchange.h"

#include "nutrition/Collections.h"
#include "store/Exchange.h"

#include <string>

namespace kestrova::nutrition {

namespace {

using store::ExchangeNames;

// All three kinds share this warning. The embedded \n characters set where the text breaks into
// lines.
constexpr const char* kCreateTablesConnect =
    "Could not connect to the exchange file\nto create data tables. Rectify any operating \nsystem problems on your "
    "computer to\neliminate possible errors.";
// Every kind shares this text for a failed connection to the import source.
constexpr const char* kImportConnect =
    "Could not connect to the import source database - \nThe file could be corrupted or read-only.";

// ---- the customized food list ----

std::string foodListWritten(const ExchangeNames& n) {
    // Serves as both writtenOne and writtenAll of the food list, since that list has no
    // single-item form. n.count and n.user fill the start, and store::exchangeWrittenEnding
    // supplies the same ending that the recipe and plan texts use.
    return "All " + std::to_string(n.count) + " food items in the customized food list of your user file " + n.user +
           "\n" + store::exchangeWrittenEnding(n);
}
// n.sourceType and n.source name the kind of import file and the file itself. For example,
// sourceType "exchange" and source "Week" give "All customized food list items of exchange file
// Week".
std::string foodListConfirm(const ExchangeNames& n) {
    return "All customized food list items of " + n.sourceType + " file " + n.source + "\n" +
           "will be imported into the customized food list of user " + n.user + "." + "\n" + "\n" +
           "There is no undo - to reverse this process you will have to delete " + "\n" +
           "the imported food items manually afterwards." + "\n" + "\n" + "Do you wish to continue?";
}
// The food list's nothingAll text, for an import source whose list holds no items.
std::string foodListNothing(const ExchangeNames& n) {
    return "The customized food list of " + n.sourceType + " file " + n.source + "\n" +
           "is empty. There is nothing to import.";
}
// n.count gives the number of items imported. The question at the end makes the message a yes/no
// prompt.
std::string foodListImported(const ExchangeNames& n) {
    return std::to_string(n.count) + " Food items in the customized food list of " + n.sourceType + " file " +
           n.source + "\n" + "imported successfully." + "\n" + "\n" + "Do you wish to import another food list?";
}

// Food items sit in UserFoods alone, with no name table or key, so nameTable and key are null.
// Every single-item entry is null except readFailureOne and writeFailureOne, which repeat the
// all-items texts. Of the three kinds, only this one sets emptyListInformation. Its empty-list
// notes are empty strings rather than null, while its list-failure texts come from store. As
// importHelp says, an import appends without comparing items, so the same list imported twice
// gives each item twice.
constexpr store::ExchangeKind kFoodList{
    .nameTable = nullptr,
    .key = nullptr,
    .itemTable = "UserFoods",
    .maxName = kNameMaxLength,

    .emptyListInformation = "The customized food list in this user file \nis empty - Exchange file creation aborted.",
    .overwriteQuestion =
        "The exchange file name you typed is the same as that of an \nexchange file already existing in the "
        "destination folder.\n\nAll food item information contained in this exchange file \nwill be DELETED and "
        "OVERWRITTEN. Any other information which\nmay be present in the exchange file such as daily meal plans, \n"
        "recipes or exercise plans will be left unchanged and intact. \n\nDo you wish to continue?",
    .createTablesConnectWarning = kCreateTablesConnect,
    .sourceTableWarning = "Could not connect to the customized food list to \ncopy the data. Rectify any operating "
                          "system problems \non your computer to eliminate possible errors.",
    .writeFailureWarning =
        "Could not write the customized food list exchange file - \nYour user file may be corrupted.",
    .writtenOne = foodListWritten,
    .writtenAll = foodListWritten,

    .noDataWarning =
        "The exchange file you selected does not contain any\nfood item data. There is nothing to import.",
    .listFailureExchange = store::kUnreadableExchangeWarning,
    .listFailureUser = store::kImportSourceReadWarning,
    .emptyNoteExchange = "",
    .emptyNoteUser = "",

    .importConnectWarning = kImportConnect,
    .confirmOne = nullptr,
    .confirmAll = foodListConfirm,
    .nothingOne = nullptr,
    .nothingAll = foodListNothing,
    .clash = nullptr,
    .importedOne = nullptr,
    .importedAll = foodListImported,
    .noneImported = nullptr,
    .readFailureOne = "Could not read from the import source file - \nThe file could be corrupted.",
    .readFailureAll = "Could not read from the import source file - \nThe file could be corrupted.",
    .writeFailureOne = "Could not import the customized food list - \nThe file could be corrupted.",
    .writeFailureAll = "Could not import the customized food list - \nThe file could be corrupted.",

    .panelTitle = "Create a Customized Food List Exchange File",
    .panelItemPrompt = nullptr,
    .panelAllCheckBox = nullptr,
    .panelNamePrompt = "Type Name for Customized Food List Exchange File:",
    .panelEmptyList = nullptr,
    .importTitle = "Import Food Items into your Customized Food List",
    .importCloseCaption = "Close Food\nList Import",
    .importItemPrompt = nullptr,
    .importAllCheckBox = nullptr,
    .importHelp = "Every food item of the chosen source is added to your customized food list, after the items "
                  "it holds already. Items are not compared: importing the same list twice gives every item twice.",
};

// ---- recipes ----

std::string recipeWrittenOne(const ExchangeNames& n) {
    // n.item is the recipe's descriptive name; the ending is shared with the other written texts.
    return "Recipe " + n.item + "\n" + store::exchangeWrittenEnding(n);
}
// Names the user file rather than an item, since every recipe was written.
std::string recipeWrittenAll(const ExchangeNames& n) {
    return "All recipes in your user file " + n.user + "\n" + store::exchangeWrittenEnding(n);
}
// The confirmation warns that a recipe whose name is already in the user file is kept and the
// incoming one skipped.
std::string recipeConfirmOne(const ExchangeNames& n) {
    return "Recipe " + n.item + "\n" + "in " + n.sourceType + " file " + n.source + "\n" +
           "will be imported into your user file " + n.user + "." + "\n" + "\n" +
           "If a recipe with matching descriptive name" + "\n" + "is already in existence in your user file it " +
           "\n" + "WILL NOT be overwritten, to ensure protection " + "\n" + "of your data." + "\n" + "\n" +
           "Do you wish to continue?";
}
// The same text serves nothingOne and nothingAll, so it names only the source kind and file.
std::string recipeNothing(const ExchangeNames& n) {
    return "No recipes in " + n.sourceType + " file " + n.source + "." + "\n" + "\n" + "There is nothing to import.";
}
// n.item is the source recipe whose descriptive name matches one already in the user file; the
// message tells the user to rename or delete their own recipe to import it.
std::string recipeClash(const ExchangeNames& n) {
    return "A recipe with the same descriptive name " + n.item + "\n" + "is already in existence in your user file " +
           n.user + "." + "\n" + "\n" + "To protect your data this recipe will NOT be imported." + "\n" +
           "Rename or delete the recipe in your user file if you" + "\n" +
           "wish to import the one from the import source.";
}
// The question at the end lets the user go on importing further recipes.
std::string recipeImportedOne(const ExchangeNames& n) {
    return "Recipe " + n.item + "\n" + "from " + n.sourceType + " file " + n.source + "\n" + "imported successfully." +
           "\n" + "\n" + "Do you wish to import more recipes?";
}
// Confirmation for importing every recipe of a source; recipes whose names clash are again left
// out.
std::string recipeConfirmAll(const ExchangeNames& n) {
    return "All recipes in " + n.sourceType + " file " + n.source + "\n" + "will be imported into your user file " +
           n.user + "." + "\n" + "\n" + "Existing recipes in user file " + n.user + "\n" +
           "with descriptive names matching those in the import source " + "\n" +
           "will NOT be overwritten, to ensure protection of your data." + "\n" + "\n" + "Do you wish to continue?";
}
// n.count gives the number of recipes imported, which can be fewer than the source holds when some
// names clashed.
std::string recipeImportedAll(const ExchangeNames& n) {
    return std::to_string(n.count) + " Recipes from " + n.sourceType + " file " + n.source + "\n" +
           "imported successfully." + "\n" + "\n" + "Do you wish to import more recipes?";
}
// The all-recipes result when every source recipe clashed by name, so that nothing was imported.
std::string recipeNoneImported(const ExchangeNames& n) {
    return "No recipes from " + n.sourceType + " file " + n.source + "\n" + "were imported." + "\n" + "\n" +
           "Identical recipe descriptive names in your user file " + n.user + "\n" +
           "are already in existence for all recipes available" + "\n" +
           "from the import source file. Kestrova will not" + "\n" + "overwrite recipes with matching names in your" +
           "\n" + "user file, to ensure protection of your data." + "\n" + "\n" +
           "If you wish to import recipes with matching" + "\n" + "names from other sources, please rename those" +
           "\n" + "recipes in your user file first." + "\n" + "\n" +
           "Do you wish to import more recipes from other files?";
}

// Recipe names live in UserRecipeName and their ingredient rows in UserFoodComposition, linked by
// RecipeNo. Unlike the food list, every single-item text is set, and the read failures use store's
// shared warning. panelEmptyList uses the same wording as the meal plan kind. As importHelp says,
// a recipe comes with its method and all ingredients only when no user recipe has its name.
constexpr store::ExchangeKind kRecipes{
    .nameTable = "UserRecipeName",
    .key = "RecipeNo",
    .itemTable = "UserFoodComposition",
    .maxName = kNameMaxLength,

    .emptyListInformation = nullptr,
    .overwriteQuestion =
        "The exchange file name you typed is the same as that of an \nexchange file already existing in the "
        "destination folder.\n\nAll recipe information contained in this exchange file will be\nDELETED and "
        "OVERWRITTEN. Any other information which may \nbe present in the exchange file such as daily meal plans, "
        "food \nitems or exercise plans will be left unchanged and intact. \n\nDo you wish to continue?",
    .createTablesConnectWarning = kCreateTablesConnect,
    .sourceTableWarning = "Could not connect to the recipe table to \ncopy the data. Rectify any operating system "
                          "problems \non your computer to eliminate possible errors.",
    .writeFailureWarning = "Could not write the recipe exchange file - \nYour user file may be corrupted.",
    .writtenOne = recipeWrittenOne,
    .writtenAll = recipeWrittenAll,

    .noDataWarning =
        "The exchange file you selected does not contain any\nrecipe data. There is nothing to import.",
    .listFailureExchange = "Could not access the recipe information - \nThe exchange file may be corrupted.",
    .listFailureUser = "Could not access the recipe information - \nThe user file may be corrupted.",
    .emptyNoteExchange = "No recipes in selected exchange file.",
    .emptyNoteUser = "No recipes in selected user file.",

    .importConnectWarning = kImportConnect,
    .confirmOne = recipeConfirmOne,
    .confirmAll = recipeConfirmAll,
    .nothingOne = recipeNothing,
    .nothingAll = recipeNothing,
    .clash = recipeClash,
    .importedOne = recipeImportedOne,
    .importedAll = recipeImportedAll,
    .noneImported = recipeNoneImported,
    .readFailureOne = store::kImportSourceReadWarning,
    .readFailureAll = store::kImportSourceReadWarning,
    .writeFailureOne = "Could not import the recipe - \nThe file could be corrupted.",
    .writeFailureAll = "Could not import the recipes - \nThe file could be corrupted.",

    .panelTitle = "Create Recipe Exchange File",
    .panelItemPrompt = "Select Recipe to Copy to Exchange File:",
    .panelAllCheckBox = "Copy All Recipes to Exchange File",
    .panelNamePrompt = "Type Name for Recipe Exchange File:",
    .panelEmptyList = "No Recipes/Diet Plans found in this user file",
    .importTitle = "Import Recipes into your User File",
    .importCloseCaption = "Close Recipe\nImport",
    .importItemPrompt = "Select Recipe to Import:",
    .importAllCheckBox = "Import All Recipes",
    .importHelp = "A recipe is imported with its method and every ingredient only when your user file holds no "
                  "recipe of the same descriptive name: yours is never overwritten or merged. To import such a "
                  "recipe, first rename or delete the one in your user file.",
};

// ---- daily meal plans ----

std::string planWrittenOne(const ExchangeNames& n) {
    // n.item is the plan's descriptive name.
    return "Daily Meal Plan " + n.item + "\n" + store::exchangeWrittenEnding(n);
}
// Names the user file rather than an item, since every plan was written.
std::string planWrittenAll(const ExchangeNames& n) {
    return "All daily meal plans in your user file " + n.user + "\n" + store::exchangeWrittenEnding(n);
}
// Warns that a plan whose name is already in the user file is kept and the incoming one skipped.
std::string planConfirmOne(const ExchangeNames& n) {
    return "Daily meal plan " + n.item + "\n" + "in " + n.sourceType + " file " + n.source + "\n" +
           "will be imported into your user file " + n.user + "." + "\n" + "\n" +
           "If a daily meal plan with matching descriptive" + "\n" + "name is already in existence in your user file " +
           "\n" + "it WILL NOT be overwritten, to ensure protection " + "\n" + "of your data." + "\n" + "\n" +
           "Do you wish to continue?";
}
// Unlike recipes, plans have separate texts for nothingOne and nothingAll. This one breaks the
// line before the source name and leaves an empty line before the last sentence.
std::string planNothingOne(const ExchangeNames& n) {
    return "No meal plans in " + n.sourceType + " file " + "\n" + n.source + "." + "\n" + "\n" +
           "There is nothing to import.";
}
// n.item is the incoming plan whose name matches an existing plan in the user file.
std::string planClash(const ExchangeNames& n) {
    return "A daily meal plan with the same descriptive name " + n.item + "\n" +
           "is already in existence in your user file " + n.user + "." + "\n" + "\n" +
           "To protect your data this meal plan will NOT be imported." + "\n" +
           "Rename or delete the daily meal plan in your user file if " + "\n" +
           "you wish to import the one from the import source.";
}
// The question at the end lets the user go on importing further plans.
std::string planImportedOne(const ExchangeNames& n) {
    return "Daily meal plan " + n.item + "\n" + "from " + n.sourceType + " file " + n.source + "\n" +
           "imported successfully." + "\n" + "\n" + "Do you wish to import more meal plans?";
}
// Confirmation for importing every plan of a source; plans whose names clash are left out.
std::string planConfirmAll(const ExchangeNames& n) {
    return "All daily meal plans in " + n.sourceType + " file " + n.source + "\n" +
           "will be imported into your user file " + n.user + "." + "\n" + "\n" + "Existing daily meal plans in user file " +
           n.user + "\n" + "with descriptive names matching those in the import source " + "\n" +
           "will NOT be overwritten, to ensure protection of your data." + "\n" + "\n" + "Do you wish to continue?";
}
// The nothingAll text, with a single line break before its last sentence.
std::string planNothingAll(const ExchangeNames& n) {
    return "No daily meal plans in " + n.sourceType + " file " + n.source + "." + "\n" + "There is nothing to import.";
}
// n.count gives the number of plans imported, which can be fewer than the source holds when some
// names clashed.
std::string planImportedAll(const ExchangeNames& n) {
    return std::to_string(n.count) + " Daily meal plans from " + n.sourceType + " file " + n.source + "\n" +
           "imported successfully." + "\n" + "\n" + "Do you wish to import more daily meal plans?";
}
// The all-plans result when every source plan clashed by name, so that nothing was imported.
std::string planNoneImported(const ExchangeNames& n) {
    return "No meal plans from " + n.sourceType + " file " + n.source + "\n" + "were imported." + "\n" + "\n" +
           "Identical meal plan descriptive names in your user file " + n.user + "\n" +
           "are already in existence for all daily meal plans" + "\n" +
           "available from the import source file. Kestrova will" + "\n" +
           "not overwrite meal plans with matching names in your" + "\n" +
           "user file, to ensure protection of your data." + "\n" + "\n" +
           "If you wish to import daily meal plans with matching" + "\n" +
           "names from other sources, please rename those meal" + "\n" + "plans in your user file first." + "\n" +
           "\n" + "Do you wish to import more meal plans from other files?";
}

// Plan names live in UserMenuName and their meal items in UserFoodMenu, linked by MenuNo. It is
// laid out like the recipe kind, with every single-item text set. As importHelp says, a plan comes
// with its date setting and all items only when no user plan has its name.
constexpr store::ExchangeKind kMealPlans{
    .nameTable = "UserMenuName",
    .key = "MenuNo",
    .itemTable = "UserFoodMenu",
    .maxName = kNameMaxLength,

    .emptyListInformation = nullptr,
    .overwriteQuestion =
        "The exchange file name you typed is the same as that of an \nexchange file already existing in the "
        "destination folder.\n\nAll daily meal plan information contained in this exchange \nfile will be DELETED "
        "and OVERWRITTEN. Any other information \nwhich may be present in the exchange file such as recipes, \nfood "
        "items or exercise plans will be left unchanged and intact. \n\nDo you wish to continue?",
    .createTablesConnectWarning = kCreateTablesConnect,
    .sourceTableWarning = "Could not connect to the meal plan table to \ncopy the data. Rectify any operating system "
                          "problems \non your computer to eliminate possible errors.",
    .writeFailureWarning = "Could not write the meal plan exchange file - \nYour user file may be corrupted.",
    .writtenOne = planWrittenOne,
    .writtenAll = planWrittenAll,

    .noDataWarning =
        "The exchange file you selected does not contain any\ndaily meal plan data. There is nothing to import.",
    .listFailureExchange = "Could not access the meal plan information - \nThe exchange file may be corrupted.",
    .listFailureUser = "Could not access the meal plan information - \nThe user file may be corrupted.",
    .emptyNoteExchange = "No meal plans in selected exchange file.",
    .emptyNoteUser = "No meal plans in selected user file.",

    .importConnectWarning = kImportConnect,
    .confirmOne = planConfirmOne,
    .confirmAll = planConfirmAll,
    .nothingOne = planNothingOne,
    .nothingAll = planNothingAll,
    .clash = planClash,
    .importedOne = planImportedOne,
    .importedAll = planImportedAll,
    .noneImported = planNoneImported,
    .readFailureOne = store::kImportSourceReadWarning,
    .readFailureAll = store::kImportSourceReadWarning,
    .writeFailureOne = "Could not import the meal plan - \nThe file could be corrupted.",
    .writeFailureAll = "Could not import the meal plans - \nThe file could be corrupted.",

    .panelTitle = "Create Daily Meal Plan Exchange File",
    .panelItemPrompt = "Select Daily Meal Plan to Copy to Exchange File:",
    .panelAllCheckBox = "Copy All Daily Meal Plans to Exchange File",
    .panelNamePrompt = "Type Name for Daily Meal Plan Exchange File:",
    .panelEmptyList = "No Recipes/Diet Plans found in this user file",
    .importTitle = "Import Daily Meal Plans into your User File",
    .importCloseCaption = "Close Meal\nPlan Import",
    .importItemPrompt = "Select Daily Meal Plan to Import:",
    .importAllCheckBox = "Import All Daily Meal Plans",
    .importHelp = "A daily meal plan is imported with its date setting and every item only when your user file "
                  "holds no meal plan of the same descriptive name: yours is never overwritten or merged. To import "
                  "such a plan, first rename or delete the one in your user file.",
};

} // namespace

// MealPlans breaks out to the return after the switch, so every path returns a kind. A value
// outside the enum also gets the meal plan kind.
const store::ExchangeKind& nutritionExchange(ExchangeItems items) {
    switch (items) {
    case ExchangeItems::FoodList: return kFoodList;
    case ExchangeItems::Recipes: return kRecipes;
    case ExchangeItems::MealPlans: break;
    }
    return kMealPlans;
}

} // namespace kestrova::nutrition
