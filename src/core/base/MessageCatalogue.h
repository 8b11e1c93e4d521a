/*
 * Declares every text the core shows as an inline constexpr MessageTemplate whose English is
 * wrapped in QT_TRANSLATE_NOOP with the context "Core". lupdate extracts the text, while the
 * program keeps the English literal. Texts without braces are passed on as they are; the others
 * name their arguments in braces. catalogue() returns pointers to the templates so checks can see
 * that each one has its translations. A translation is found by its context and its exact English,
 * so any edit to a text, even to its spaces, cuts it off from the translations it already has.
 */
#pragma once
// Every text the core shows a person, in one place. A text without {arguments} is passed on as
// it is; a template with arguments is filled through base::Message. The English is the program's
// own text; each is marked for lupdate so the screens can show it translated.

#include "base/Messages.h"

#include <span>

namespace kestrova::base::text {

// exercise/Planner.h
inline constexpr MessageTemplate kAddFailedWarning{QT_TRANSLATE_NOOP("Core",
    "Could not save the new Exercise\nThe user file could be read-only - \n(Maybe copied from CD?)\nor the disk may be full.")};
// Same wording as kAddFailedWarning except "changed" for "new". The split inside "may be" only
// divides the C++ literal, because adjacent literals join with no break between them.
inline constexpr MessageTemplate kModifyFailedWarning{QT_TRANSLATE_NOOP("Core",
    "Could not save the changed Exercise\nThe user file could be read-only - \n(Maybe copied from CD?)\nor the disk may "
    "be full.")};
// Differs from kDeleteDayFailedWarning only in "exercise." against "exercises.", and it ends at
// the parenthesis, without the disk-full clause of the save texts.
inline constexpr MessageTemplate kDeleteFailedWarning{QT_TRANSLATE_NOOP("Core",
    "Could not delete the exercise.\nThe user file could be read-only - \n(Maybe copied from CD?).")};
inline constexpr MessageTemplate kDeleteDayFailedWarning{QT_TRANSLATE_NOOP("Core",
    "Could not delete the exercises.\nThe user file could be read-only - \n(Maybe copied from CD?).")};

// exercise/Programs.h
inline constexpr MessageTemplate kProgramListWarning{QT_TRANSLATE_NOOP("Core",
    "Could not access the Exercise Program information - \nThe user file may be corrupted.")};
// Differs from kProgramListWarning only by the article "the", so lupdate keeps two entries, and
// each is translated on its own.
inline constexpr MessageTemplate kProgramAccessWarning{QT_TRANSLATE_NOOP("Core",
    "Could not access Exercise Program information - \nThe user file may be corrupted.")};
// Takes no arguments, like every text in this section, so the program being copied is not named.
inline constexpr MessageTemplate kCopyProgramWarning{QT_TRANSLATE_NOOP("Core",
    "Could not copy the Exercise Program - \nThe user file may be corrupted.")};
inline constexpr MessageTemplate kCopyDayWarning{QT_TRANSLATE_NOOP("Core", "Could not copy the day - \nThe user file may be corrupted.")};
// The trailing space is part of the source text, and so part of the key its translation is found
// by.
inline constexpr MessageTemplate kPlannerFileError{QT_TRANSLATE_NOOP("Core", "Could not open Exercise Planner file. ")};
// This text and the two after it differ only by "new" or "copied", and each needs its own
// translation.
inline constexpr MessageTemplate kEmptyNameWarning{QT_TRANSLATE_NOOP("Core", "The Exercise Program name cannot be empty.")};
inline constexpr MessageTemplate kEmptyNewNameWarning{QT_TRANSLATE_NOOP("Core", "The new Exercise Program name cannot be empty.")};
inline constexpr MessageTemplate kEmptyCopyNameWarning{QT_TRANSLATE_NOOP("Core", "The copied Exercise Program name cannot be empty.")};
// The line break falls in mid-sentence after a space. A translation brings its own break, since
// the text is shown with its breaks as written.
inline constexpr MessageTemplate kSameDayWarning{QT_TRANSLATE_NOOP("Core", "You cannot copy the same day in \none Exercise Program onto itself.")};

// exercise/Recording.h
inline constexpr MessageTemplate kHistoryTableWarning{QT_TRANSLATE_NOOP("Core", "Could not open exercise history table. ")};
// Differs from kPlannerFileError only by "table" for "file", and it has the same trailing space.
inline constexpr MessageTemplate kPlannerTableError{QT_TRANSLATE_NOOP("Core", "Could not open Exercise Planner table. ")};
// The second line begins in lowercase as a continuation of the first, and the text ends with a
// space.
inline constexpr MessageTemplate kPlanUpdateWarning{QT_TRANSLATE_NOOP("Core",
    "Could not update the Exercise Program - \nthere could be a problem with the user file. ")};
// Close to kIntakeEntryDeleteWarning further down, but it names exercise history instead of intake
// history.
inline constexpr MessageTemplate kUndoFailedWarning{QT_TRANSLATE_NOOP("Core", "Could not delete exercise history entry in the database.")};
// Same two-line layout as kLastEntryRemoved, which names intake history where this one names
// exercise history.
inline constexpr MessageTemplate kUndoneMessage{QT_TRANSLATE_NOOP("Core", "Last entry removed from \nexercise history records.")};
// A yes/no question: the paragraph after the blank line is what the user's answer replies to.
inline constexpr MessageTemplate kDuplicateQuestion{QT_TRANSLATE_NOOP("Core",
    "The currently selected exercise has already\nbeen recorded for the selected recording date.\n\nDo you wish to "
    "record an additional instance \nof this exercise?")};

// exercise/Reference.h
inline constexpr MessageTemplate kReferenceSiteFailure{QT_TRANSLATE_NOOP("Core",
    "Could not connect to the exercise reference web site.\nPlease check your Internet connection, web \nbrowser "
    "and system setup.")};

// exercise/Values.h
inline constexpr MessageTemplate kNumbersOnlyWarning{QT_TRANSLATE_NOOP("Core", "Invalid entry - only numbers allowed here.")};
// Narrower than kNumbersOnlyWarning. kNoDecimalsWarning below carries the same meaning on two
// lines with the added "(no decimals)".
inline constexpr MessageTemplate kWholeNumbersWarning{QT_TRANSLATE_NOOP("Core", "Invalid entry - only whole numbers allowed here.")};
inline constexpr MessageTemplate kNoDecimalsWarning{QT_TRANSLATE_NOOP("Core", "Invalid entry - only whole numbers\n(no decimals) allowed here.")};

// history/BodyStateHistory.h
inline constexpr MessageTemplate kBodyStateHistoryFailure{QT_TRANSLATE_NOOP("Core", "Could not open body state history table. ")};

// history/EnergyThreshold.h
inline constexpr MessageTemplate kInsufficientDataWarning{QT_TRANSLATE_NOOP("Core",
    "Insufficient data or zero values\nfound. This operation cannot be performed\nfor the time period "
    "selected.\n\nCheck the records to make sure the\nvalues are valid.")};

// history/IntakeHistory.h
inline constexpr MessageTemplate kIntakeTableFailure{QT_TRANSLATE_NOOP("Core", "Could not open intake history table. ")};

// history/Periods.h
inline constexpr MessageTemplate kLastZeroDays{QT_TRANSLATE_NOOP("Core",
    "Cannot display information for the last zero days.\n\nPlease select a valid number.")};
// Two paragraphs split by a blank line: the fault first, then what to do. The date texts that
// follow use the same layout.
inline constexpr MessageTemplate kStartLaterThanEnd{QT_TRANSLATE_NOOP("Core",
    "The Start date cannot be later\nthan the End date.\n\nPlease select appropriate dates.")};
// Mirror of kStartLaterThanEnd, worded from the End date's side.
inline constexpr MessageTemplate kEndEarlierThanStart{QT_TRANSLATE_NOOP("Core",
    "The End date cannot be earlier\nthan the Start date.\n\nPlease select appropriate dates.")};
// Here and in kBothPostdate the user is asked to choose again, while the three texts after them
// announce an adjustment instead.
inline constexpr MessageTemplate kBothPredate{QT_TRANSLATE_NOOP("Core",
    "Both your selected Start and End dates predate\nthe period of available information.\n\n"
    "Please select dates within the available range.")};
// Mirror of kBothPredate for dates that both lie after the available period.
inline constexpr MessageTemplate kBothPostdate{QT_TRANSLATE_NOOP("Core",
    "Both your selected Start and End dates postdate\nthe period of available information.\n\n"
    "Please select dates within the available range.")};
// Both ends lie outside, one on each side. kStartAdjusted and kEndAdjusted cover each end alone.
inline constexpr MessageTemplate kBothAdjusted{QT_TRANSLATE_NOOP("Core",
    "Your selected Start date predates, and End date postdates,\nthe period of available information.\n\n"
    "Your selected dates will be adjusted to the start and \nend dates of the full period of available "
    "information.")};
// Announces a change rather than asking for one; no date is an argument, so the adjusted value is
// not shown.
inline constexpr MessageTemplate kStartAdjusted{QT_TRANSLATE_NOOP("Core",
    "Your selected Start date predates the\nperiod of available information.\n\nYour Start date will be adjusted "
    "to the start date\nof the period of available information.")};
// Mirror of kStartAdjusted for the End date.
inline constexpr MessageTemplate kEndAdjusted{QT_TRANSLATE_NOOP("Core",
    "Your selected End date postdates the\nperiod of available information.\n\nYour End date will be adjusted to "
    "the end date\nof the period of available information.")};

// nutrition/Browser.h
inline constexpr MessageTemplate kFoodListFailure{QT_TRANSLATE_NOOP("Core",
    "Could not access food information - \nThe database could be corrupted.")};
// Same first line as kFoodListFailure; the second line names the user's customized list instead of
// the database.
inline constexpr MessageTemplate kCustomListFailure{QT_TRANSLATE_NOOP("Core",
    "Could not access food information - \nThe user customized food list could be corrupted.")};
// Shares its last two lines with kReferenceSiteFailure and kWebSiteError, but the first lines
// differ, so all three are separate source texts.
inline constexpr MessageTemplate kWebSiteFailure{QT_TRANSLATE_NOOP("Core",
    "Could not connect to the food company web site.\nPlease check your Internet connection, web \nbrowser and "
    "system setup.")};
// Similar to kFoodDatabaseCorrupted, yet the wording differs, so neither can reuse the other's
// translation.
inline constexpr MessageTemplate kScreenOpenFailure{QT_TRANSLATE_NOOP("Core", "Database corrupted - \nPlease reinstall software.")};

// nutrition/CustomFoods.h
inline constexpr MessageTemplate kCopyWriteFailure{QT_TRANSLATE_NOOP("Core",
    "Could not access customized food list - \nThe database could be corrupted.")};
// A confirmation with no argument: the item that was added is not named.
inline constexpr MessageTemplate kCopiedToList{QT_TRANSLATE_NOOP("Core", "Currently selected food item \nadded to customized food list.")};
// The food texts say "user files" in the plural, where the exercise texts above say "user file".
inline constexpr MessageTemplate kSaveNewFailure{QT_TRANSLATE_NOOP("Core",
    "Could not save the new food item\nThe user files could be read-only - \n(Maybe copied from CD?)\nor the disk "
    "may be full.")};
// Differs from kSaveNewFailure only by "changed"; as before, the split literal joins into "the
// disk".
inline constexpr MessageTemplate kSaveChangedFailure{QT_TRANSLATE_NOOP("Core",
    "Could not save the changed food item\nThe user files could be read-only - \n(Maybe copied from CD?)\nor the "
    "disk may be full.")};
// A fixed explanation of why only the name is editable. It has no argument, so the food item is
// not named.
inline constexpr MessageTemplate kCompositeWarning{QT_TRANSLATE_NOOP("Core",
    "This is a composite food item created and saved\nfrom a recipe in Kestrova.\nOnly the descriptive name is "
    "editable in order\nto maintain the data integrity of this food item.\n\nTo change portion values or any "
    "nutrients, you\nneed to go back to the original recipe and make\nthe changes there.")};
// Its second paragraph tells how a selection is made. The text takes no arguments.
inline constexpr MessageTemplate kNothingSelected{QT_TRANSLATE_NOOP("Core",
    "You have not selected any food items to be deleted.\n\nTo select, click on a food item. Selection is indicated "
    "\nby a dot mark on the left, next to the selected food item.")};
// The "item/s" wording covers one item or many, so one text serves any count.
inline constexpr MessageTemplate kDeleteFoodsFailure{QT_TRANSLATE_NOOP("Core",
    "Could not delete the food item/s\nThe user files could be read-only - \n(Maybe copied from CD?).")};

// nutrition/IntakeCopies.h
inline constexpr MessageTemplate kCopyFailure{QT_TRANSLATE_NOOP("Core",
    "Could not copy the intake items.\nThe user file could be read-only - \n(Maybe copied from CD?).")};

// nutrition/MealPlans.h
inline constexpr MessageTemplate kPlanAccessFailure{QT_TRANSLATE_NOOP("Core",
    "Could not access meal plan information - \nThe user file may be corrupted.")};
// Differs from kPlanAccessFailure by a double space before the break and by the missing final
// period, so it is its own source text.
inline constexpr MessageTemplate kPlanItemsFailure{QT_TRANSLATE_NOOP("Core",
    "Could not access meal plan information -  \nThe user file may be corrupted")};
// Ends with a space. kPlanReloadFailure differs from it only by "table" for "file".
inline constexpr MessageTemplate kPlanDateFailure{QT_TRANSLATE_NOOP("Core", "Could not open meal plan file. ")};
// One line, with neither a break nor a trailing space, unlike the texts around it.
inline constexpr MessageTemplate kPlanTotalsFailure{QT_TRANSLATE_NOOP("Core", "Could not calculate the totals.")};
inline constexpr MessageTemplate kPlanReloadFailure{QT_TRANSLATE_NOOP("Core", "Could not open meal plan table. ")};

// nutrition/Portion.h
inline constexpr MessageTemplate kZeroQuantityWarning{QT_TRANSLATE_NOOP("Core", "The quantity you specify cannot be zero.")};

// nutrition/Recipes.h
inline constexpr MessageTemplate kRecipeAccessFailure{QT_TRANSLATE_NOOP("Core",
    "Could not access recipe information - \nThe user file may be corrupted.")};
// Differs from kRecipeAccessFailure only by the double space before the line break.
inline constexpr MessageTemplate kRecipeIngredientsFailure{QT_TRANSLATE_NOOP("Core",
    "Could not access recipe information -  \nThe user file may be corrupted.")};
// A two-line confirmation that names no recipe, so it takes no arguments.
inline constexpr MessageTemplate kRecipeSavedAsComposite{QT_TRANSLATE_NOOP("Core", "Recipe saved as a composite food item\nin the customized food list.")};

// nutrition/StoredPortions.h
inline constexpr MessageTemplate kQuantityZeroWarning{QT_TRANSLATE_NOOP("Core", "The value you specify cannot be zero or empty.")};

// reports/HistoryReports.h
inline constexpr MessageTemplate kDailyTotalsFailure{QT_TRANSLATE_NOOP("Core", "Could not open Intake Monitoring file. ")};
// Like kDailyTotalsFailure, it ends with a space that belongs to the source text.
inline constexpr MessageTemplate kBodyStateFailure{QT_TRANSLATE_NOOP("Core", "Could not open body state monitoring file. ")};

// session/ProfileStore.h
inline constexpr MessageTemplate kSettingChangeFailed{QT_TRANSLATE_NOOP("Core", "Could not change the setting - \nThe user file may be corrupted.")};

// session/Session.h
inline constexpr MessageTemplate kFoodDatabaseCorrupted{QT_TRANSLATE_NOOP("Core", "Food Database corrupted - \nPlease reinstall Kestrova.")};
// Opens with the two lines of kFoodDatabaseCorrupted and adds a paragraph about the database key
// in the configuration file. Being one text, it is translated as a whole.
inline constexpr MessageTemplate kKeyDoesNotOpen{QT_TRANSLATE_NOOP("Core",
    "Food Database corrupted - \nPlease reinstall Kestrova.\n\nIf the food database is intact, the database key\n"
    "set in kestrova.conf is wrong.")};
// Two lines with no argument and no advice.
inline constexpr MessageTemplate kCompactionFailed{QT_TRANSLATE_NOOP("Core", "Automatic database compaction\ncould not be performed.")};

// shell/Mail.h
inline constexpr MessageTemplate kServerMissing{QT_TRANSLATE_NOOP("Core",
    "Your ISP outgoing server host name is not specified.\n\nPlease specify a valid SMTP server host name else\n"
    "your messsage cannot be sent.")};
// Each of the three missing-value texts ends with a paragraph that asks for a valid value.
inline constexpr MessageTemplate kRecipientMissing{QT_TRANSLATE_NOOP("Core",
    "The destination email address is not specified.\n\nPlease specify a valid email address.")};
// Its closing paragraph also says why a return address is needed; kSenderInvalid repeats it word
// for word.
inline constexpr MessageTemplate kSenderMissing{QT_TRANSLATE_NOOP("Core",
    "Your own email address is not specified.\n\nPlease specify a valid return email address\nfor the recipient "
    "to be able to reply.")};
// The refused host name is not repeated back. The text only says what kind of content is refused,
// and it ends with the same paragraph as kServerMissing.
inline constexpr MessageTemplate kServerInvalid{QT_TRANSLATE_NOOP("Core",
    "Your ISP outgoing server host name is not valid: it holds a character\nor a port no server name "
    "can have.\n\nPlease specify a valid SMTP server host name else\nyour messsage cannot be sent.")};
// Ends with the same paragraph as kRecipientMissing; only the first paragraph tells the two texts
// apart.
inline constexpr MessageTemplate kRecipientInvalid{QT_TRANSLATE_NOOP("Core",
    "The destination email address holds a line break or another\ncontrol character.\n\nPlease specify a "
    "valid email address.")};
// Repeats kRecipientInvalid's first paragraph for the sender's address and ends like
// kSenderMissing.
inline constexpr MessageTemplate kSenderInvalid{QT_TRANSLATE_NOOP("Core",
    "Your own email address holds a line break or another\ncontrol character.\n\nPlease specify a valid return "
    "email address\nfor the recipient to be able to reply.")};
// The longest text here: one literal split over many C++ lines that join with no separator. Each
// piece keeps its own edge spaces, and every line break is an explicit "\n".
inline constexpr MessageTemplate kSendFailed{QT_TRANSLATE_NOOP("Core",
    "An error was encountered while attempting to send the email.\n\nPlease verify that your Internet connection "
    "is active, make\nsure the outgoing SMTP server host name is correctly specified,\nand also check that the "
    "destination email address you supplied \nis valid and free from typing errors. If everything is correct\nbut "
    "this error persists, the SMTP host server may be temporarily\nunavailable or offline.\n\nIMPORTANT - PLEASE "
    "READ THIS: \nIf your computer accesses the Internet from behind a corporate \nfirewall, or if you have very "
    "high security settings on your \nsystem or firewall software, there is a good chance that this \nwill BLOCK "
    "programs such as Kestrova to send direct emails and \nattachments, and you will receive error messages every "
    "time you \ntry to use this feature. This is something you will have to sort\nout on your side, either by "
    "modifying your security settings or \ngetting help from your system administrator.")};

// shell/UpdateCheck.h
inline constexpr MessageTemplate kUpdateConfirmation{QT_TRANSLATE_NOOP("Core",
    "To check for available newer releases of Kestrova\nyou must have Internet access and your Internet\n"
    "connection must be active at this time. If not,\nconnect to the Internet before continuing.\n\n"
    "Do you wish to continue?")};
// The text that follows is the same apart from its first line, so a change to the shared lines has
// to be made in both.
inline constexpr MessageTemplate kUpdateConnectError{QT_TRANSLATE_NOOP("Core",
    "Could not connect to the web site - please check your\nInternet connection. If your connection is OK, the "
    "web\nsite may be temporarily unavailable.")};
// Differs from kUpdateConnectError only in its opening words.
inline constexpr MessageTemplate kUpdateCommunicateError{QT_TRANSLATE_NOOP("Core",
    "Could not communicate with server - please check your\nInternet connection. If your connection is OK, the "
    "web\nsite may be temporarily unavailable.")};
// Its second and third lines read close to the other web-site texts, but the line breaks fall at
// other places.
inline constexpr MessageTemplate kUpdateDownloadError{QT_TRANSLATE_NOOP("Core",
    "Could not connect to the Kestrova web site to download.\nPlease check your Internet connection, web browser "
    "and\nsystem setup.")};

// store/Exchange.h
inline constexpr MessageTemplate kEmptyExchangeNameWarning{QT_TRANSLATE_NOOP("Core", "Exchange file name cannot be empty.")};
// Among the exchange texts, only this one suggests another name. It takes no argument, so the name
// that failed is not shown.
inline constexpr MessageTemplate kCreateExchangeWarning{QT_TRANSLATE_NOOP("Core",
    "Could not create the exchange file - this could be\nindicative of a variety of possible problems including\n"
    "a file name your operating system does not like (maybe \ncontaining unusual characters or punctuation?), a "
    "full\nhard disk or operating system permission settings.\n\nTry a different descriptive file name if the one "
    "you\nspecified looks suspect.")};
// Speaks of opening the file to check its structure; it is set apart from
// kUnreadableExchangeWarning and kNotAnExchangeFileWarning below.
inline constexpr MessageTemplate kOpenExchangeWarning{QT_TRANSLATE_NOOP("Core",
    "Could not open the exchange file to verify its \nstructure. The exchange file could be corrupted.")};
// Two lines; the first ends with a space before the break.
inline constexpr MessageTemplate kWriteExchangeWarning{QT_TRANSLATE_NOOP("Core",
    "Could not write to the exchange file. \nThe file could be read-only or corrupted.")};
// Shares its last four lines with kCreateTablesWarning, kReconnectError and the other "not a usual
// error" texts. Each stays a separate source text because its first line differs.
inline constexpr MessageTemplate kCreateExchangeTableWarning{QT_TRANSLATE_NOOP("Core",
    "Could not create the data table in the exchange file - \nThis is not a usual error and could indicate a "
    "variety\nof problems ranging from space on your hard disk or user \npermissions in your operating system.\n"
    "Please rectify any external problems and try running\nKestrova again.")};
// kConnectOtherUserWarning differs from this text only by naming the other user's database instead
// of the exchange file.
inline constexpr MessageTemplate kConnectExchangeWarning{QT_TRANSLATE_NOOP("Core",
    "Could not connect to the exchange file - \nThe file could be corrupted or read-only.")};
inline constexpr MessageTemplate kConnectOtherUserWarning{QT_TRANSLATE_NOOP("Core",
    "Could not connect to the other user database - \nThe file could be corrupted or read-only.")};
// One of the three texts about an unusable exchange file, along with kOpenExchangeWarning and
// kNotAnExchangeFileWarning, each with its own wording.
inline constexpr MessageTemplate kUnreadableExchangeWarning{QT_TRANSLATE_NOOP("Core", "The exchange file could not be read.\nThe file could be corrupted.")};
// Names no file, only "the import source".
inline constexpr MessageTemplate kImportSourceReadWarning{QT_TRANSLATE_NOOP("Core",
    "Could not read from the import source - \nThe file could be corrupted.")};
// The only text in this section that says the data cannot be imported.
inline constexpr MessageTemplate kNotAnExchangeFileWarning{QT_TRANSLATE_NOOP("Core", "Not a valid Kestrova exchange file - \nCannot import the data.")};

// store/UserFile.h
inline constexpr MessageTemplate kUserFileInUse{QT_TRANSLATE_NOOP("Core",
    "This user file is in use by another copy of\nKestrova or by kestrova-cli.\n\n"
    "Please close it there and try again.")};

// store/UserFileConversion.h
inline constexpr MessageTemplate kConvertedMessage{QT_TRANSLATE_NOOP("Core", "User file converted from a\nprevious version of Kestrova.")};
// One line and no advice, shorter than most warnings.
inline constexpr MessageTemplate kConversionFailedWarning{QT_TRANSLATE_NOOP("Core", "The user file may be corrupted.")};

// store/UserIndexes.h
inline constexpr MessageTemplate kPreparingHistoryNote{QT_TRANSLATE_NOOP("Core",
    "Kestrova is preparing the history in this user file\nfor quick analyses. This is done once and\n"
    "may take a few seconds.")};

// store/UserSchema.h
inline constexpr MessageTemplate kCreateFileWarning{QT_TRANSLATE_NOOP("Core",
    "Could not create the user database - \nPlease make sure there are no illegal characters such as \n"
    "quotes (\") or a piping character (|) in the user name.\nUse only letters, numbers and spaces in the user "
    "name.\n\nThis type of error could also indicate a variety of other \nproblems ranging from space on your hard "
    "disk to user \npermissions in your operating system.\n\nPlease rectify any problems and try again.")};
// Its three lines after the first ask the user to fix problems with the operating system; no
// argument is taken.
inline constexpr MessageTemplate kConnectWarning{QT_TRANSLATE_NOOP("Core",
    "Could not connect to the user database\nto create the tables. Rectify any operating \nsystem problems on your "
    "computer to\neliminate possible errors.")};
// The tail from "This is not a usual error" onward recurs word for word in several later texts.
inline constexpr MessageTemplate kCreateTablesWarning{QT_TRANSLATE_NOOP("Core",
    "Could not create the tables in the user database - \nThis is not a usual error and could indicate a variety\n"
    "of problems ranging from space on your hard disk or user \npermissions in your operating system.\nPlease "
    "rectify any external problems and try running\nKestrova again.")};

// users/Diet.h
inline constexpr MessageTemplate kShareTooLargeWarning{QT_TRANSLATE_NOOP("Core", "Invalid entry - cannot be greater than 100.")};
// Both share texts ask for a sum of exactly 100%; kSharesShortWarning swaps "exceed" for "less
// than".
inline constexpr MessageTemplate kSharesExceedWarning{QT_TRANSLATE_NOOP("Core",
    "Total added percentages carbohydrates, protein\nand fat exceed 100% - Please adjust values\nto add up to 100% "
    "exactly.")};
// Mirror of kSharesExceedWarning for a total below 100%.
inline constexpr MessageTemplate kSharesShortWarning{QT_TRANSLATE_NOOP("Core",
    "Total added percentages carbohydrates, protein\nand fat less than 100% - Please adjust values\nto add up to "
    "100% exactly.")};

// users/ProfileStore.h
inline constexpr MessageTemplate kOpenUserFileWarning{QT_TRANSLATE_NOOP("Core", "Could not open the user file - \nThe file could be corrupted.")};
// Begins with a full sentence ending in a period, where the other "not a usual error" texts end
// their first line with a dash.
inline constexpr MessageTemplate kReconnectError{QT_TRANSLATE_NOOP("Core",
    "Could not reconnect to the user database.\nThis is not a usual error and could indicate a variety\nof problems "
    "ranging from space on your hard disk or user \npermissions in your operating system.\nPlease rectify any "
    "external problems and try running\nKestrova again.")};
// kUpdateAccessWarning says the same, except that its last line reads "is set to read-only".
inline constexpr MessageTemplate kAccessError{QT_TRANSLATE_NOOP("Core",
    "Could not access the user database.\nThe database could be corrupted\nor is read-only.")};
// Ends with the shared "not a usual error" tail; the first line names the Personal Info being
// written.
inline constexpr MessageTemplate kWriteProfileError{QT_TRANSLATE_NOOP("Core",
    "Could not write user Personal Info in the database - \nThis is not a usual error and could indicate a "
    "variety\nof problems ranging from space on your hard disk or user \npermissions in your operating "
    "system.\nPlease rectify any external problems and try running\nKestrova again.")};
// One line, with no argument and no advice.
inline constexpr MessageTemplate kDeleteRecordsWarning{QT_TRANSLATE_NOOP("Core", "Error - could not delete records.")};
// Differs from kBodyStateHistoryFailure by "file" for "table", and it ends with a space.
inline constexpr MessageTemplate kOpenHistoryWarning{QT_TRANSLATE_NOOP("Core", "Could not open body state history file. ")};
// Same layout as kWriteProfileError, with the body state history named in the first line.
inline constexpr MessageTemplate kWriteHistoryWarning{QT_TRANSLATE_NOOP("Core",
    "Could not write body state history info in the database - \nThis is not a usual error and could indicate a "
    "variety\nof problems ranging from space on your hard disk or user \npermissions in your operating "
    "system.\nPlease rectify any external problems and try running\nKestrova again.")};

// users/UserDirectory.h
inline constexpr MessageTemplate kEmptyUserNameWarning{QT_TRANSLATE_NOOP("Core", "User name cannot be empty.")};
// Takes no argument, so the name that already exists is not shown.
inline constexpr MessageTemplate kUserExistsWarning{QT_TRANSLATE_NOOP("Core", "User name already exists - \nPlease choose another name.")};
// Its last three lines recur in kCreateFolderWarning, which has a different first line.
inline constexpr MessageTemplate kInvalidUserNameWarning{QT_TRANSLATE_NOOP("Core",
    "User name invalid - \nBest to use only letters, numbers and spaces.\nIf the problem persists, this could "
    "indicate\na possible problem with user permissions in\nyour operating system, or a full hard disk.")};
// One line, in the same form as kEmptyUserNameWarning.
inline constexpr MessageTemplate kEmptyFolderNameWarning{QT_TRANSLATE_NOOP("Core", "New folder name cannot be empty.")};
// The first line ends with a space before the break, and the rest matches kInvalidUserNameWarning.
inline constexpr MessageTemplate kCreateFolderWarning{QT_TRANSLATE_NOOP("Core",
    "Could not create new folder \nBest to use only letters, numbers and spaces.\nIf the problem persists, this "
    "could indicate\na possible problem with user permissions in\nyour operating system, or a full hard disk.")};
// One line, no argument.
inline constexpr MessageTemplate kRootFolderWarning{QT_TRANSLATE_NOOP("Core", "The root folder cannot be removed.")};

// users/UserProfile.h
inline constexpr MessageTemplate kInchesTooLargeWarning{QT_TRANSLATE_NOOP("Core", "Invalid entry - must be less than 12.")};
// A fixed text with no argument, so the limit that was passed is not stated.
inline constexpr MessageTemplate kValueTooHighWarning{QT_TRANSLATE_NOOP("Core", "Invalid entry - value too high.")};

// utilities/BodyFat.h
inline constexpr MessageTemplate kBodyFatZeroWarning{QT_TRANSLATE_NOOP("Core",
    "Current user weight and/or age is zero - body fat calculation\nequations require your gender, body weight and "
    "age for correct\nexecution.\n\nPlease enter your current body weight and/or age by clicking the\n<My Body> "
    "button on the Main Console, and thereafter click \n<View or Modify User Profile>. ")};

// utilities/Energy.h
inline constexpr MessageTemplate kEnergyTableError{QT_TRANSLATE_NOOP("Core", "Could not open energy table - \nThe database could be corrupted.")};
// Its closing paragraph matches kBodyFatZeroWarning in meaning but not in spacing or line breaks,
// so each is translated separately.
inline constexpr MessageTemplate kEnergyWeightZeroWarning{QT_TRANSLATE_NOOP("Core",
    "Current user weight is zero - energy expenditure is\nproportional to user weight and Kestrova needs your\n"
    "correct body weight to calculate and display energy\nexpenditure values.\n\nPlease enter your current body "
    "weight by clicking the\n<My Body> button on the Main Console, and thereafter \nclick <View or Modify User "
    "Profile>.")};

// utilities/Fitness.h
inline constexpr MessageTemplate kWebSiteError{QT_TRANSLATE_NOOP("Core",
    "Could not connect to the web site.\nPlease check your Internet connection, web \nbrowser and system setup.")};

// utilities/ProfileUpdate.h
inline constexpr MessageTemplate kUpdateAccessWarning{QT_TRANSLATE_NOOP("Core",
    "Could not access the user database.\nThe database could be corrupted\nor is set to read-only.")};

// Exercise programs
inline constexpr MessageTemplate kDuplicateProgramWarning{QT_TRANSLATE_NOOP("Core",
    "There is already an Exercise Program with the \ndescriptive name {name}\nin existence - \n\nPlease choose another name.")};
// Takes {program}, while kRecipeCreated and kMealPlanCreated take {name} for the same role.
inline constexpr MessageTemplate kProgramCreated{QT_TRANSLATE_NOOP("Core",
    "Exercise Program {program}\nsuccessfully created!")};
// Takes {program} for the old name and {name} for the new one; the recipe and meal plan texts use
// {source} and {name}.
inline constexpr MessageTemplate kProgramRenamedQuestion{QT_TRANSLATE_NOOP("Core",
    "Exercise Program {program}\nsuccessfully renamed to {name}.\n\nDo you wish to rename another Exercise Program?")};
// Same arguments as kProgramRenamedQuestion: {program} is copied to {name}.
inline constexpr MessageTemplate kProgramCopiedQuestion{QT_TRANSLATE_NOOP("Core",
    "Exercise Program {program}\nsuccessfully copied to {name}.\n\nDo you wish to copy another Exercise Program?")};
// Takes {day} and {program}. The text reports that there is nothing to copy and asks no question.
inline constexpr MessageTemplate kDayEmptyNothingToCopy{QT_TRANSLATE_NOOP("Core",
    "The day {day}\nin Exercise Program {program}\ndoes not contain any exercises.\n\nThere is nothing to copy.")};
// Takes four arguments: {day} and {program} for the source, {targetDay} and {target} for the
// destination.
inline constexpr MessageTemplate kDayCopiedQuestion{QT_TRANSLATE_NOOP("Core",
    "{day}\nof Exercise Program {program}\nsuccessfully copied to {targetDay}\nin Exercise Program {target}.\n\nDo you wish to copy another day?")};
// A yes/no question that takes {program}; its second line warns that there is no undo.
inline constexpr MessageTemplate kDeleteProgramQuestion{QT_TRANSLATE_NOOP("Core",
    "Exercise Program {program}\nwill be permanently deleted. There is no undo afterwards.\n\nAre you sure you want to do this?")};
// Takes {program}. The blank line comes after "deleted. ", with a space before the break.
inline constexpr MessageTemplate kProgramDeletedQuestion{QT_TRANSLATE_NOOP("Core",
    "Exercise Program {program}\nsuccessfully deleted. \n\nDo you wish to delete another Exercise Program?")};

// Exercise planner
inline constexpr MessageTemplate kExerciseDescriptionEmptyLine{QT_TRANSLATE_NOOP("Core",
    "--- The Exercise description is empty\n")};
// The "---" lines each end with their own line break, so several placed one after another stay one
// per line. This one and kRepsExceedLine pad with three spaces before the break.
inline constexpr MessageTemplate kSetsExceedLine{QT_TRANSLATE_NOOP("Core",
    "--- Minimum Sets exceed Maximum Sets   \n")};
// Same form as kSetsExceedLine, with Reps for Sets.
inline constexpr MessageTemplate kRepsExceedLine{QT_TRANSLATE_NOOP("Core",
    "--- Minimum Reps exceed Maximum Reps   \n")};
// Takes {reasons}, which sits on its own line between the heading and the closing line. Both of
// those end in spaces that belong to the text.
inline constexpr MessageTemplate kExerciseRefusal{QT_TRANSLATE_NOOP("Core",
    "This exercise cannot be saved because:    \n{reasons}\nPlease correct before continuing.   ")};
// Takes {day}; a yes/no question.
inline constexpr MessageTemplate kRemoveExerciseQuestion{QT_TRANSLATE_NOOP("Core",
    "The currently selected exercise will be removed from\nthe list for {day}.\n\nAre you sure you want to do this?")};
// Takes {day}. It is the whole-list form of kRemoveExerciseQuestion.
inline constexpr MessageTemplate kRemoveAllExercisesQuestion{QT_TRANSLATE_NOOP("Core",
    "All the exercises will be removed from\nthe list for {day}, clearing the list.\n\nAre you sure you want to do this?")};

// Exercise recording
inline constexpr MessageTemplate kProgramAlsoUpdatedLine{QT_TRANSLATE_NOOP("Core",
    "The Exercise Program has also been updated.\n")};
// Takes {date} and {updated}. {updated} fills a line of its own, between the date line and the
// note about the next exercise.
inline constexpr MessageTemplate kExerciseRecordedNext{QT_TRANSLATE_NOOP("Core",
    "Currently selected exercise added to\nexercise history records for {date}.\n{updated}\nThe next exercise in the daily sequence has \nautomatically been selected to be recorded next.")};
// Takes {date}, {updated} and {day}, and ends with a yes/no question about leaving the session.
inline constexpr MessageTemplate kExerciseRecordedLast{QT_TRANSLATE_NOOP("Core",
    "Currently selected exercise added to\nexercise history records for {date}.\n{updated}\nYou have recorded the last exercise in the daily \nexercise sequence for {day}.\n\nDo you wish to exit this recording session now?")};

// User directory
inline constexpr MessageTemplate kUserCopiedQuestion{QT_TRANSLATE_NOOP("Core",
    "User {user}\nhas been successfully copied to\n{name}.\n\nDo you wish to copy another user?")};
// Takes {user}, with two spaces before it. The listed items are indented with six spaces, and that
// indent is part of the text.
inline constexpr MessageTemplate kDeleteUserQuestion{QT_TRANSLATE_NOOP("Core",
    "User  {user}\nwill be permanently deleted.\n\nAll information including:\n      Personal Profile Details\n      Customized Food List\n      Recipes\n      Meal Plans\n      Exercise Plans\n      Intake history\n      Body state history and\n      Exercise history\nfor this user will be erased.\n\nAre you sure you want to do this?")};
// Takes {folder}, the place where the name clashed.
inline constexpr MessageTemplate kFolderExistsWarning{QT_TRANSLATE_NOOP("Core",
    "Folder name already exists in\n{folder}.\n\nPlease choose another name.")};

// User file location
inline constexpr MessageTemplate kDeleteUserFailedWarning{QT_TRANSLATE_NOOP("Core",
    "Could not delete user  {user} -\nThis could indicate a possible problem with \nuser permissions in your operating system.")};
// Takes {user}; a yes/no question about deleting another user.
inline constexpr MessageTemplate kUserDeletedQuestion{QT_TRANSLATE_NOOP("Core",
    "User {user}\nhas been successfully deleted.\n\nDo you wish to delete another user?")};
// Takes {folder}. A plain confirmation with no question.
inline constexpr MessageTemplate kLocationSetMessage{QT_TRANSLATE_NOOP("Core",
    "Default user file location set to\n{folder}.")};
// Takes {folder}. It asks before deleting and states that only an empty folder goes.
inline constexpr MessageTemplate kDeleteFolderQuestion{QT_TRANSLATE_NOOP("Core",
    "The selected folder\n{folder}\nwill be deleted only if it is empty - \n\nDo you want to proceed?")};
// Takes {folder}, on the last line after "Cannot delete".
inline constexpr MessageTemplate kDeleteFolderFailedWarning{QT_TRANSLATE_NOOP("Core",
    "Folder not empty, or\noperating system permission refusal.\n\nCannot delete\n{folder}.")};

// Intake recording
inline constexpr MessageTemplate kIntakeFileOpenWarning{QT_TRANSLATE_NOOP("Core",
    "Could not open intake history file. ")};
// Shares the "not a usual error" tail. kIntakeWriteTableWarning differs from it only by "to the
// table" for "in the database".
inline constexpr MessageTemplate kIntakeWriteDatabaseWarning{QT_TRANSLATE_NOOP("Core",
    "Could not write intake history info in the database - \nThis is not a usual error and could indicate a variety\nof problems ranging from space on your hard disk or user \npermissions in your operating system.\nPlease rectify any external problems and try running\nKestrova again.")};
inline constexpr MessageTemplate kIntakeWriteTableWarning{QT_TRANSLATE_NOOP("Core",
    "Could not write intake history info to the table - \nThis is not a usual error and could indicate a variety\nof problems ranging from space on your hard disk or user \npermissions in your operating system.\nPlease rectify any external problems and try running\nKestrova again.")};
// Takes {date}. kMealItemRecorded differs from it only by "meal" for "food".
inline constexpr MessageTemplate kFoodItemRecorded{QT_TRANSLATE_NOOP("Core",
    "Currently selected food item added to\nintake history records for {date}.")};
inline constexpr MessageTemplate kMealItemRecorded{QT_TRANSLATE_NOOP("Core",
    "Currently selected meal item added to\nintake history records for {date}.")};
// Takes {meal} and {plan}. kMealEmptyNothingToCopy differs from it only in the last word.
inline constexpr MessageTemplate kMealEmptyNothingToRecord{QT_TRANSLATE_NOOP("Core",
    "The meal {meal}\nin meal plan {plan}\ndoes not contain any food items.\n\nThere is nothing to record.")};
// Takes {date} and reports a whole meal, where kMealItemRecorded reports a single item.
inline constexpr MessageTemplate kMealRecorded{QT_TRANSLATE_NOOP("Core",
    "Currently selected meal added to\nintake history records for {date}.")};
// Takes {date}. It reports that there is nothing to record, without a question.
inline constexpr MessageTemplate kNoIntakeNothingToRecord{QT_TRANSLATE_NOOP("Core",
    "There is no intake recorded for {date}.\n\nThere is nothing to record.")};
// Plural of kIntakeEntryDeleteWarning: "entries" against "entry".
inline constexpr MessageTemplate kIntakeEntriesDeleteWarning{QT_TRANSLATE_NOOP("Core",
    "Could not delete intake history entries in the database.")};
inline constexpr MessageTemplate kIntakeEntryDeleteWarning{QT_TRANSLATE_NOOP("Core",
    "Could not delete intake history entry in the database.")};
// Three undo confirmations share one layout and differ only in what was removed: a meal, copied
// entries, or one entry.
inline constexpr MessageTemplate kLastMealRemoved{QT_TRANSLATE_NOOP("Core",
    "Last meal entries removed from \nintake history records.")};
inline constexpr MessageTemplate kLastCopiedRemoved{QT_TRANSLATE_NOOP("Core",
    "Last copied entries removed from \nintake history records.")};
inline constexpr MessageTemplate kLastEntryRemoved{QT_TRANSLATE_NOOP("Core",
    "Last entry removed from \nintake history records.")};
// The singular texts have "item" and "was" fixed in their wording, so the plural choice lies in
// picking this template or kCopyManyConfirmation.
inline constexpr MessageTemplate kCopyOneConfirmation{QT_TRANSLATE_NOOP("Core",
    "{count} intake item will be copied to {date}.")};
// Takes {count} and {date}, with "items" always plural.
inline constexpr MessageTemplate kCopyManyConfirmation{QT_TRANSLATE_NOOP("Core",
    "{count} intake items will be copied to {date}.")};
// Past-tense partner of kCopyOneConfirmation, with the same arguments.
inline constexpr MessageTemplate kCopiedOne{QT_TRANSLATE_NOOP("Core",
    "{count} intake item was copied to {date}.")};
// Past-tense partner of kCopyManyConfirmation.
inline constexpr MessageTemplate kCopiedMany{QT_TRANSLATE_NOOP("Core",
    "{count} intake items were copied to {date}.")};

// Daily meal plans
inline constexpr MessageTemplate kMealPlanRecordsWarning{QT_TRANSLATE_NOOP("Core",
    "Could not open meal plan records. ")};
// Ends with the shared "not a usual error" tail; the first line names the meal plan table.
inline constexpr MessageTemplate kMealPlanAddFailure{QT_TRANSLATE_NOOP("Core",
    "Could not write food item to the meal plan table - \nThis is not a usual error and could indicate a variety\nof problems ranging from space on your hard disk or user \npermissions in your operating system.\nPlease rectify any external problems and try running\nKestrova again.")};
// Takes {meal} and {plan}, with two spaces after "in".
inline constexpr MessageTemplate kMealItemAdded{QT_TRANSLATE_NOOP("Core",
    "Currently selected food item \nadded to {meal}\nin  {plan}.")};
// Takes {meal} and {plan}, again with two spaces before {plan}; a yes/no question.
inline constexpr MessageTemplate kDeleteMealItemQuestion{QT_TRANSLATE_NOOP("Core",
    "The currently selected meal item will be deleted\nfrom the Meal {meal} on  {plan}.\n\nAre you sure you want to do this?")};
// Singular partner of kDeleteMealItemsWarning.
inline constexpr MessageTemplate kDeleteMealItemWarning{QT_TRANSLATE_NOOP("Core",
    "Could not delete the meal item.\nThe user file could be read-only - \n(Maybe copied from CD?).")};
// The all-items form of kDeleteMealItemQuestion, with the same two arguments.
inline constexpr MessageTemplate kDeleteMealItemsQuestion{QT_TRANSLATE_NOOP("Core",
    "All meal item entries will be deleted\nfrom the Meal {meal} on  {plan}.\n\nAre you sure you want to do this?")};
inline constexpr MessageTemplate kDeleteMealItemsWarning{QT_TRANSLATE_NOOP("Core",
    "Could not delete the meal items.\nThe user file could be read-only - \n(Maybe copied from CD?).")};
// Same two-line form as kSameDayWarning, with a break after "in " in mid-sentence.
inline constexpr MessageTemplate kSameMealWarning{QT_TRANSLATE_NOOP("Core",
    "You cannot copy the same meal in \none daily meal plan onto itself.")};
// Takes {meal} and {plan}; the same as kMealEmptyNothingToRecord up to the last word.
inline constexpr MessageTemplate kMealEmptyNothingToCopy{QT_TRANSLATE_NOOP("Core",
    "The meal {meal}\nin meal plan {plan}\ndoes not contain any food items.\n\nThere is nothing to copy.")};
// No argument, so the meal that failed is not named.
inline constexpr MessageTemplate kCopyMealWarning{QT_TRANSLATE_NOOP("Core",
    "Could not copy the meal - \nThe user file may be corrupted.")};
// Takes {meal} and {plan} for the source, {targetMeal} and {targetPlan} for the destination, and
// ends with a yes/no question.
inline constexpr MessageTemplate kMealCopiedQuestion{QT_TRANSLATE_NOOP("Core",
    "Meal {meal}\nof meal plan {plan}\nsuccessfully copied to meal {targetMeal}\nin meal plan {targetPlan}.\n\nDo you wish to copy another meal?")};

// Recipes
inline constexpr MessageTemplate kRecipeRecordsWarning{QT_TRANSLATE_NOOP("Core",
    "Could not open recipe records. ")};
// Same tail as kMealPlanAddFailure; the first line names the recipe table.
inline constexpr MessageTemplate kRecipeAddFailure{QT_TRANSLATE_NOOP("Core",
    "Could not write food item in the recipe table - \nThis is not a usual error and could indicate a variety\nof problems ranging from space on your hard disk or user \npermissions in your operating system.\nPlease rectify any external problems and try running\nKestrova again.")};
// Takes no argument, so the recipe is not named, unlike kMealItemAdded.
inline constexpr MessageTemplate kIngredientAdded{QT_TRANSLATE_NOOP("Core",
    "Currently selected food item \nadded to recipe.")};
// Takes {recipe}; a yes/no question.
inline constexpr MessageTemplate kRemoveIngredientQuestion{QT_TRANSLATE_NOOP("Core",
    "The currently selected ingredient will be\nremoved from {recipe}.\n\nAre you sure you want to do this?")};
inline constexpr MessageTemplate kDeleteIngredientWarning{QT_TRANSLATE_NOOP("Core",
    "Could not delete the ingredient.\nThe user file could be read-only - \n(Maybe copied from CD?).")};
// Takes {recipe}. It is the whole-list form of kRemoveIngredientQuestion.
inline constexpr MessageTemplate kRemoveIngredientsQuestion{QT_TRANSLATE_NOOP("Core",
    "All ingredients will be removed\nfrom {recipe}.\n\nAre you sure you want to do this?")};
inline constexpr MessageTemplate kDeleteIngredientsWarning{QT_TRANSLATE_NOOP("Core",
    "Could not delete the ingredients.\nThe user file could be read-only - \n(Maybe copied from CD?).")};
// One line, no argument.
inline constexpr MessageTemplate kCombineFailure{QT_TRANSLATE_NOOP("Core",
    "Could not combine the food items.")};
// Same "---" form as the exercise lines, each ending with its own line break;
// kPortionUnitEmptyLine and kPortionWeightZeroLine follow the same layout.
inline constexpr MessageTemplate kDescriptionEmptyLine{QT_TRANSLATE_NOOP("Core",
    "--- Food Description cannot be empty\n")};
inline constexpr MessageTemplate kPortionUnitEmptyLine{QT_TRANSLATE_NOOP("Core",
    "--- Portion Unit cannot be empty\n")};
inline constexpr MessageTemplate kPortionWeightZeroLine{QT_TRANSLATE_NOOP("Core",
    "--- Portion Weight cannot be zero\n")};
// Takes {reasons}, set off by a blank line on each side, unlike kExerciseRefusal.
inline constexpr MessageTemplate kCompositeRefusal{QT_TRANSLATE_NOOP("Core",
    "This entry cannot be saved because:\n\n{reasons}\n\nPlease enter the appropriate information.")};
inline constexpr MessageTemplate kRecipeIngredientsAccessWarning{QT_TRANSLATE_NOOP("Core",
    "Could not access the recipe ingredients.")};
// Ends with a space that is part of its source text.
inline constexpr MessageTemplate kSaveRecipeWarning{QT_TRANSLATE_NOOP("Core",
    "Could not save recipe. ")};

// Customized food list
inline constexpr MessageTemplate kMacroTotalTooLargeLine{QT_TRANSLATE_NOOP("Core",
    "--- Combined values for macro-nutrients \n    expressed in grams per 100g sample\n    cannot exceed a total of 100g.\n")};
// Same "---" layout as kMacroTotalTooLargeLine, whose continuation lines are indented four spaces
// to line up after "--- ".
inline constexpr MessageTemplate kWeightPerUnitZeroLine{QT_TRANSLATE_NOOP("Core",
    "--- Food weight per Portion Unit cannot be zero\n")};
// Takes {count}; "items" is always plural in the text.
inline constexpr MessageTemplate kDeleteFoodsQuestion{QT_TRANSLATE_NOOP("Core",
    "You have selected {count} food items in the list to be\npermanently deleted. There is no undo afterwards.\n\nAre you sure you want to do this?")};
// Takes {count}. Only a single line break comes before its question, not the blank line of the
// other questions.
inline constexpr MessageTemplate kFoodsDeletedQuestion{QT_TRANSLATE_NOOP("Core",
    "{count} Food items successfully deleted.\nDo you wish to delete more food items?")};

// Recipes and meal plans
inline constexpr MessageTemplate kRecipeListFailure{QT_TRANSLATE_NOOP("Core",
    "Could not access the recipe information - \nThe user file may be corrupted.")};
// A note, not a warning; kNoMealPlansNote has the same form for meal plans.
inline constexpr MessageTemplate kNoRecipesNote{QT_TRANSLATE_NOOP("Core",
    "The list is empty - there are no recipes in this user file.")};
// The three recipe-name texts differ only by "copied" or "new".
inline constexpr MessageTemplate kEmptyRecipeNameWarning{QT_TRANSLATE_NOOP("Core",
    "The recipe name cannot be empty.")};
inline constexpr MessageTemplate kEmptyCopiedRecipeNameWarning{QT_TRANSLATE_NOOP("Core",
    "The copied recipe name cannot be empty.")};
inline constexpr MessageTemplate kEmptyNewRecipeNameWarning{QT_TRANSLATE_NOOP("Core",
    "The new recipe name cannot be empty.")};
// No argument. kCopyMealWarning has the same layout.
inline constexpr MessageTemplate kCopyRecipeFailure{QT_TRANSLATE_NOOP("Core",
    "Could not copy the recipe - \nThe user file may be corrupted.")};
inline constexpr MessageTemplate kRecipeTableWarning{QT_TRANSLATE_NOOP("Core",
    "Could not open recipe table. ")};
// kSaveMealItemFailure differs from it only by "food item" for "ingredient".
inline constexpr MessageTemplate kSaveIngredientFailure{QT_TRANSLATE_NOOP("Core",
    "Could not save the modified ingredient - \nThe user file could be read-only\nor the disk may be full.")};
// Takes {name}. kMealPlanExistsWarning and kDuplicateProgramWarning have the same layout.
inline constexpr MessageTemplate kRecipeExistsWarning{QT_TRANSLATE_NOOP("Core",
    "There is already a recipe with the \ndescriptive name {name}\nin existence - \n\nPlease choose another name.")};
// Takes {name}, where kProgramCreated takes {program}.
inline constexpr MessageTemplate kRecipeCreated{QT_TRANSLATE_NOOP("Core",
    "Recipe {name}\nsuccessfully created!")};
// Takes {source} and {name}: the recipe copied and the name of the copy.
inline constexpr MessageTemplate kRecipeCopiedQuestion{QT_TRANSLATE_NOOP("Core",
    "Recipe {source}\nsuccessfully copied to {name}.\n\nDo you wish to copy another recipe?")};
// Same arguments as kRecipeCopiedQuestion: {source} is the old name, {name} the new one.
inline constexpr MessageTemplate kRecipeRenamedQuestion{QT_TRANSLATE_NOOP("Core",
    "Recipe {source}\nsuccessfully renamed to {name}.\n\nDo you wish to rename another recipe?")};
// Takes {name}; a yes/no question whose second line warns that there is no undo.
inline constexpr MessageTemplate kDeleteRecipeQuestion{QT_TRANSLATE_NOOP("Core",
    "Recipe {name}\nwill be permanently deleted. There is no undo afterwards.\n\nAre you sure you want to do this?")};
// Takes {name}, with the same spacing before the break as kProgramDeletedQuestion.
inline constexpr MessageTemplate kRecipeDeletedQuestion{QT_TRANSLATE_NOOP("Core",
    "Recipe {name}\nsuccessfully deleted. \n\nDo you wish to delete another recipe?")};
// Differs from kPlanAccessFailure only by the article "the".
inline constexpr MessageTemplate kMealPlanListFailure{QT_TRANSLATE_NOOP("Core",
    "Could not access the meal plan information - \nThe user file may be corrupted.")};
// Same form as kNoRecipesNote, naming daily meal plans.
inline constexpr MessageTemplate kNoMealPlansNote{QT_TRANSLATE_NOOP("Core",
    "The list is empty - there are no daily meal plans in this user file.")};
// The three meal-plan name texts differ only by "copied" or "new".
inline constexpr MessageTemplate kEmptyMealPlanNameWarning{QT_TRANSLATE_NOOP("Core",
    "The meal plan name cannot be empty.")};
inline constexpr MessageTemplate kEmptyCopiedMealPlanNameWarning{QT_TRANSLATE_NOOP("Core",
    "The copied meal plan name cannot be empty.")};
inline constexpr MessageTemplate kEmptyNewMealPlanNameWarning{QT_TRANSLATE_NOOP("Core",
    "The new meal plan name cannot be empty.")};
// Shares all but the first words with kSaveIngredientFailure.
inline constexpr MessageTemplate kSaveMealItemFailure{QT_TRANSLATE_NOOP("Core",
    "Could not save the modified food item - \nThe user file could be read-only\nor the disk may be full.")};
// Takes {name}, in the layout of kRecipeExistsWarning.
inline constexpr MessageTemplate kMealPlanExistsWarning{QT_TRANSLATE_NOOP("Core",
    "There is already a meal plan with the \ndescriptive name {name}\nin existence - \n\nPlease choose another name.")};
// Takes {name}; "Meal Plan" is capitalised here and in the texts below.
inline constexpr MessageTemplate kMealPlanCreated{QT_TRANSLATE_NOOP("Core",
    "Meal Plan {name}\nsuccessfully created!")};
// Takes {source} and {name}, like kRecipeCopiedQuestion.
inline constexpr MessageTemplate kMealPlanCopiedQuestion{QT_TRANSLATE_NOOP("Core",
    "Meal Plan {source}\nsuccessfully copied to {name}.\n\nDo you wish to copy another meal plan?")};
// Takes {source} and {name}, like kRecipeRenamedQuestion.
inline constexpr MessageTemplate kMealPlanRenamedQuestion{QT_TRANSLATE_NOOP("Core",
    "Meal Plan {source}\nsuccessfully renamed to {name}.\n\nDo you wish to rename another meal plan?")};
// Takes {name}; a yes/no question that warns there is no undo.
inline constexpr MessageTemplate kDeleteMealPlanQuestion{QT_TRANSLATE_NOOP("Core",
    "Meal Plan {name}\nwill be permanently deleted. There is no undo afterwards.\n\nAre you sure you want to do this?")};
// Takes {name}; it asks whether to delete another meal plan.
inline constexpr MessageTemplate kMealPlanDeletedQuestion{QT_TRANSLATE_NOOP("Core",
    "Meal Plan {name}\nsuccessfully deleted. \n\nDo you wish to delete another meal plan?")};

//@ASSEMBLED@

// Every template above, for the checks that each has its translations.
std::span<const MessageTemplate* const> catalogue();

} // namespace kestrova::base::text
