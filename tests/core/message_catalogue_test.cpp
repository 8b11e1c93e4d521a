// The catalogue of the core's texts: messages assembled from a template and its arguments read
// exactly as the program's English, arguments are filled in once and never read as template
// text, and every template has its Spanish translation with the same arguments.

#include "base/MessageCatalogue.h"
#include "exercise/Planner.h"
#include "exercise/Programs.h"
#include "nutrition/IntakeCopies.h"
#include "nutrition/Recipes.h"
#include "support/FileText.h"
#include "users/UserDirectory.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace kestrova;
namespace t = base::text;

namespace {

// Collects the distinct argument names of a text, braces included, such as "{program}". As a set,
// it ignores how often and in what order they appear, so a translation may reorder its arguments.
std::set<std::string> argumentsOf(const std::string& text) {
    std::set<std::string> names;
    // An argument is a name of word characters in braces; "{per day}" holds a space and is not
    // one.
    static const std::regex kArgument(R"(\{\w+\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kArgument); it != std::sregex_iterator(); ++it)
        names.insert(it->str());
    return names;
}

// Decodes the five predefined XML entities of a .ts text so it compares with the catalogue's plain
// English.
std::string xmlText(std::string s) {
    // "&amp;" comes last so that an ampersand it produces is never read as the start of another
    // entity: "&amp;lt;" becomes "&lt;", not "<".
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    // Each search resumes one past the replaced spot, so the replacement just written is not
    // decoded a second time.
    for (const auto& [from, to] : entities)
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1))
            s.replace(at, std::string(from).size(), to);
    return s;
}

// One translated message: its decoded Spanish text, and whether its translation tag lacks
// type="unfinished".
struct Entry {
    std::string translation;
    bool finished;
};

// The messages of the core context in the Spanish .ts file, by English source.
std::map<std::string, Entry> spanishEntries() {
    const std::string ts = test::slurp(std::string(KESTROVA_SOURCE_DIR) + "/translations/kestrova_core_es.ts");
    std::map<std::string, Entry> out;
    // Group 1 is the source, group 2 matches only for an unfinished translation, and group 3 is
    // the translation. The lazy matches stop at the first closing tag.
    static const std::regex kMessage(
        R"(<message>\s*<source>([\s\S]*?)</source>\s*<translation( type="unfinished")?>([\s\S]*?)</translation>)");
    // Only the Core context is read; without it the map is empty, which the test below fails on.
    // If no closing tag follows, substr keeps the rest of the file.
    const std::size_t context = ts.find("<name>Core</name>");
    if (context == std::string::npos) return out;
    const std::size_t end = ts.find("</context>", context);
    const std::string core = ts.substr(context, end - context);
    // Keys and translations are both decoded; a later message with the same English overwrites an
    // earlier one in the map.
    for (auto it = std::sregex_iterator(core.begin(), core.end(), kMessage); it != std::sregex_iterator(); ++it)
        out[xmlText((*it)[1])] = {xmlText((*it)[3]), !(*it)[2].matched};
    return out;
}

} // namespace

TEST(MessageCatalogue, AssembledMessagesReadAsTheProgramsEnglish) {
    struct Case {
        base::Message message;
        std::string english;
    };
    // Each case pairs a message built from a template and named arguments with the exact English
    // it must yield, spaces and line breaks included.
    const std::vector<Case> cases{
        {{t::kProgramCopiedQuestion, {{"program", "LEGS"}, {"name", "LEGS 2"}}},
         "Exercise Program LEGS\nsuccessfully copied to LEGS 2.\n\nDo you wish to copy another Exercise Program?"},
        {{t::kDayCopiedQuestion,
          {{"day", "DAY 1 - MONDAY"}, {"program", "A"}, {"targetDay", "DAY 3 - WEDNESDAY"}, {"target", "B"}}},
         "DAY 1 - MONDAY\nof Exercise Program A\nsuccessfully copied to DAY 3 - WEDNESDAY\nin Exercise Program B.\n\n"
         "Do you wish to copy another day?"},
        {{t::kMealItemAdded, {{"meal", "LUNCH"}, {"plan", "WEEKDAY"}}},
         "Currently selected food item \nadded to LUNCH\nin  WEEKDAY."},
        {{t::kDeleteUserFailedWarning, {{"user", "ANN"}}},
         "Could not delete user  ANN -\nThis could indicate a possible problem with \nuser permissions in your "
         "operating system."},
        // A list of catalogued lines, and an optional line left empty.
        {base::Message(t::kExerciseRefusal).arg("reasons", std::vector<base::Message>{t::kSetsExceedLine, t::kRepsExceedLine}),
         "This exercise cannot be saved because:    \n--- Minimum Sets exceed Maximum Sets   \n--- Minimum Reps "
         "exceed Maximum Reps   \n\nPlease correct before continuing.   "},
        {base::Message(t::kExerciseRecordedNext, {{"date", "05 Sep 2026"}}).arg("updated", std::vector<base::Message>{}),
         "Currently selected exercise added to\nexercise history records for 05 Sep 2026.\n\nThe next exercise in the "
         "daily sequence has \nautomatically been selected to be recorded next."},
        {base::Message(t::kExerciseRecordedNext, {{"date", "05 Sep 2026"}})
             .arg("updated", std::vector<base::Message>{t::kProgramAlsoUpdatedLine}),
         "Currently selected exercise added to\nexercise history records for 05 Sep 2026.\nThe Exercise Program has "
         "also been updated.\n\nThe next exercise in the daily sequence has \nautomatically been selected to be "
         "recorded next."},
        // The functions that assemble them.
        {nutrition::copyConfirmation(1, 46270), "1 intake item will be copied to Sat, 05 Sep 2026."},
        {nutrition::copyDone(3, 46270), "3 intake items were copied to Sat, 05 Sep 2026."},
        {nutrition::checkComposite({"", "cup", 0})->first,
         "This entry cannot be saved because:\n\n--- Food Description cannot be empty\n--- Portion Weight cannot be "
         "zero\n\n\nPlease enter the appropriate information."},
        {exercise::duplicateNameMessage(" Core "),
         "There is already an Exercise Program with the \ndescriptive name  CORE \nin existence - \n\nPlease choose "
         "another name."},
        // A name that looks like an argument is a name: filled in once, never read again.
        {{t::kRecipeCopiedQuestion, {{"source", "{name}"}, {"name", "SOUP {source}"}}},
         "Recipe {name}\nsuccessfully copied to SOUP {source}.\n\nDo you wish to copy another recipe?"},
        // A brace of a text that is no argument stays as it is.
        {base::Message(std::string("Totals {per day} and {")), "Totals {per day} and {"},
    };
    // The "{name}" and "{source}" values show that english() fills each argument once and does not
    // read a filled value again as template text.
    for (const auto& c : cases) EXPECT_EQ(c.message.english(), c.english);
}

TEST(MessageCatalogue, EveryTemplateHasACompleteSpanishTranslationWithItsArguments) {
    const auto spanish = spanishEntries();
    // An empty map means the file or its Core context was not found, and every check below would
    // then pass on nothing.
    ASSERT_FALSE(spanish.empty()) << "no messages of the Core context in the .ts file";
    std::set<std::string> catalogued;
    // Each catalogued template needs a finished, non-empty Spanish entry that differs from its
    // English and uses the same argument names.
    for (const base::MessageTemplate* m : t::catalogue()) {
        const std::string english = m->english;
        catalogued.insert(english);
        const auto found = spanish.find(english);
        if (found == spanish.end()) {
            ADD_FAILURE() << "no Spanish entry for: " << english;
            continue;
        }
        EXPECT_TRUE(found->second.finished) << english;
        EXPECT_FALSE(found->second.translation.empty()) << english;
        // A translation equal to its source counts as untranslated.
        EXPECT_NE(found->second.translation, english) << english;
        EXPECT_EQ(argumentsOf(found->second.translation), argumentsOf(english)) << english;
    }
    // The other way round: a text lupdate found in the catalogue but missing from its list.
    for (const auto& [english, entry] : spanish) EXPECT_TRUE(catalogued.count(english)) << english;
}
