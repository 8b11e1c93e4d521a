/*
 * Defines how exercise programs take part in the shared exchange code: one constant
 * store::ExchangeKind names the tables, the key column and the name limit, and supplies every
 * warning, prompt and panel caption. Fixed texts are string literals. Texts that name a program,
 * file or count are functions that build the message from a store::ExchangeNames (item, user,
 * source, sourceType, count). programExchange hands out the one constant, so every caller shares
 * the same table and texts.
 */
#include "exercise/ProgramExchange.h"

#include "exercise/Programs.h"
#include "store/Exchange.h"

#include <string>

namespace kestrova::exercise {

namespace {

using store::ExchangeNames;

// Names the written program by n.item, then appends the shared ending that
// store::exchangeWrittenEnding builds from the same names.
std::string writtenOne(const ExchangeNames& n) {
    return "Weekly Exercise Program " + n.item + "\n" + store::exchangeWrittenEnding(n);
}
// Same as writtenOne, but names the whole user file (n.user) instead of one program, for a copy of
// all programs.
std::string writtenAll(const ExchangeNames& n) {
    return "All Exercise Programs in your user file " + n.user + "\n" + store::exchangeWrittenEnding(n);
}
// Confirmation before importing one program. It names the item, the source's type and file, and
// the destination user file. It also promises that a program with the same name is not
// overwritten.
std::string confirmOne(const ExchangeNames& n) {
    return "Exercise Program " + n.item + "\n" + "in " + n.sourceType + " file " + n.source + "\n" +
           "will be imported into your user file " + n.user + "." + "\n" + "\n" +
           "If an Exercise Program with matching descriptive name is already " + "\n" +
           "in existence in your user file it WILL NOT be overwritten, to " + "\n" + "ensure protection of your data." +
           "\n" + "\n" + "Do you wish to continue?";
}
// Confirmation for importing every program of the source; the no-overwrite promise covers all of
// them.
std::string confirmAll(const ExchangeNames& n) {
    return "All Exercise Programs in " + n.sourceType + " file " + n.source + "\n" +
           "will be imported into your user file " + n.user + "." + "\n" + "\n" +
           "Existing Exercise Programs in your user file with descriptive names " + "\n" +
           "matching those in the import source WILL NOT be overwritten, to " + "\n" + "ensure protection of your data." +
           "\n" + "\n" + "Do you wish to continue?";
}
// Differs from nothingAll only in breaking the line before the source file name.
std::string nothingOne(const ExchangeNames& n) {
    return "No Exercise Programs in " + n.sourceType + " file " + "\n" + n.source + "." + "\n" + "\n" +
           "There is nothing to import.";
}
std::string nothingAll(const ExchangeNames& n) {
    return "No Exercise Programs in " + n.sourceType + " file " + n.source + "." + "\n" + "\n" +
           "There is nothing to import.";
}
// Shown when n.item already names a program in the user file; that program is skipped rather than
// merged or replaced.
std::string clash(const ExchangeNames& n) {
    return "An Exercise Program with the same descriptive name " + n.item + "\n" +
           "is already in existence in your user file " + n.user + "." + "\n" + "\n" +
           "To protect your data this Exercise Program will NOT be imported." + "\n" +
           "Rename or delete the Exercise Program in your user file if you" + "\n" +
           "wish to import the one from the import source.";
}
// Success text for one program; it ends with a question so the reply can lead to another import.
std::string importedOne(const ExchangeNames& n) {
    return "Exercise Program " + n.item + "\n" + "from " + n.sourceType + " file " + n.source + "\n" +
           "imported successfully." + "\n" + "\n" + "Do you wish to import more Exercise Programs?";
}
// Counts via std::to_string(n.count): a count of 3 gives "3 Exercise Programs from …", with no
// singular form for a count of 1.
std::string importedAll(const ExchangeNames& n) {
    return std::to_string(n.count) + " Exercise Programs from " + n.sourceType + " file " + n.source +
           " imported successfully." + "\n" + "\n" + "Do you wish to import more Exercise Programs?";
}
// Shown when every program in the source clashed by name with one in the user file, so nothing was
// imported.
std::string noneImported(const ExchangeNames& n) {
    return "No Exercise Programs from " + n.sourceType + " file " + n.source + " were imported." + "\n" + "\n" +
           "Identical Exercise Program descriptive names in your user file " + n.user + "\n" +
           "are already in existence for all Exercise Programs available from " + "\n" +
           "the import source file. Kestrova will not overwrite Exercise Programs " + "\n" +
           "with matching names in your user file, to ensure protection of your data." + "\n" + "\n" +
           "If you wish to import Exercise Programs with matching names from other " + "\n" +
           "sources, please rename those Exercise Programs in your user file first." + "\n" + "\n" +
           "Do you wish to import more Exercise Programs from other files?";
}

// Designated initializers must follow the declaration order of ExchangeKind's fields, so a new
// field has to be inserted at its declared place here. nameTable/key/itemTable tie
// UserActivityWeekName rows to UserActivityPlan rows through WeekNo. emptyListInformation holds no
// text. readFailureOne reuses the shared store constant, while readFailureAll has its own wording.
constexpr store::ExchangeKind kPrograms{
    .nameTable = "UserActivityWeekName",
    .key = "WeekNo",
    .itemTable = "UserActivityPlan",
    .maxName = kMaxProgramName,

    .emptyListInformation = nullptr,
    .overwriteQuestion =
        "The exchange file name you typed is the same as that of an \nexchange file already existing in the "
        "destination folder.\n\nAll exercise program information contained in this exchange file \nwill be DELETED "
        "and OVERWRITTEN. Any other information which \nmay be present in the exchange file such as daily meal\n"
        "plans, food items or recipes will be left unchanged and intact.\n\nDo you wish to continue?",
    .createTablesConnectWarning = "Could not connect to the exchange\nfile to create data tables.",
    .sourceTableWarning = "Could not connect to the Exercise Program table to \ncopy the data. Rectify any operating "
                          "system problems \non your computer to eliminate possible errors.",
    .writeFailureWarning = "Could not write the Exercise Program exchange file - \nYour user file may be corrupted.",
    .writtenOne = writtenOne,
    .writtenAll = writtenAll,

    .noDataWarning = "The exchange file you selected does not contain\nany exercise data. There is nothing to import.",
    .listFailureExchange = "Could not access the Exercise Program table - \nThe exchange file may be corrupted.",
    .listFailureUser = "Could not access the Exercise Program table - \nThe user file may be corrupted.",
    .emptyNoteExchange = "No Exercise Programs in selected exchange file",
    .emptyNoteUser = "No Exercise Programs in selected user file",

    .importConnectWarning = "Could not connect to the import source - \nThe file could be corrupted or read-only.",
    .confirmOne = confirmOne,
    .confirmAll = confirmAll,
    .nothingOne = nothingOne,
    .nothingAll = nothingAll,
    .clash = clash,
    .importedOne = importedOne,
    .importedAll = importedAll,
    .noneImported = noneImported,
    .readFailureOne = store::kImportSourceReadWarning,
    .readFailureAll = "Could not read the import source - \nThe file could be corrupted.",
    .writeFailureOne = "Could not import the Exercise Program - \nThe file could be corrupted.",
    .writeFailureAll = "Could not import the Exercise Programs - \nThe file could be corrupted.",

    .panelTitle = "Create Exercise Program Exchange File",
    .panelItemPrompt = "Select Exercise Program to Copy to Exchange File:",
    .panelAllCheckBox = "Copy All Exercise Programs to Exchange File",
    .panelNamePrompt = "Type a Descriptive Name for the Exercise Program Exchange File:",
    .panelEmptyList = "No exercise programs found in this user file",
    .importTitle = "Import Exercise Programs into your User File",
    .importCloseCaption = "Close \nImport",
    .importItemPrompt = "Select Exercise Program to Import:",
    .importAllCheckBox = "Import All Exercise Programs",
    .importHelp =
        "An Exercise Program is imported only when your user file holds no Exercise Program of the same "
        "descriptive name: yours is never overwritten or merged. To import such a program, first rename or "
        "delete the one in your user file.",
};

} // namespace

// The constant has static storage duration, so the returned reference stays valid for the whole
// run.
const store::ExchangeKind& programExchange() { return kPrograms; }

} // namespace kestrova::exercise
