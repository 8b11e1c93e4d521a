#pragma once
// The help texts: the user guide with the licence and disclaimer in "k_Info.khl", the questions
// and answers in "k_FAQ.khl". Each file is one formatted text (HTML) in which every section
// stands between a start and an end marker, each a plain word on its own line; a viewer loads
// the whole file and shows one section.

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace kestrova::shell {

inline constexpr const char* kGuideFileName = "k_Info.khl";
inline constexpr const char* kFaqFileName = "k_FAQ.khl";

// Which viewer asks: it decides the file, the marker prefix and the four error lines.
enum class HelpKind { Guide, Faq, Disclaimer };

const char* helpFileName(HelpKind kind);
// The file a viewer reads for a language ("es": "k_Info.es.khl"): the translated file when it is in
// the program folder, otherwise the English one. An empty or "en" language is English.
std::filesystem::path helpFilePath(const std::filesystem::path& programFolder, HelpKind kind,
                                   std::string_view language);
// "k_Info101Start" / "k_Info101End", "k_FAQ100Start", "k_Disc100Start".
std::string startMarker(HelpKind kind, int section);
std::string endMarker(HelpKind kind, int section);

// The four lines a viewer shows when its section cannot be found or its file not be read.
inline constexpr const char* kGuideErrorLines =
    "Could not retrieve the User Guide Contents -\nThe User Guide file could be corrupted.\n  \nPlease reinstall software.";
inline constexpr const char* kFaqErrorLines =
    "Could not retrieve the FAQ Contents -\nThe FAQ file could be corrupted.\n  \nPlease reinstall software.";
inline constexpr const char* kDisclaimerErrorLines =
    "Could not retrieve the Disclaimer Contents -\nThe Info file could be corrupted.\n  \nPlease reinstall software.";
// The disclaimer viewer says "Info file" only when the file itself fails; a missing section
// reads as the user guide's lines, since both live in the same file.
const char* sectionErrorLines(HelpKind kind);
const char* fileErrorLines(HelpKind kind);

// The text between the first start marker and the first end marker, without the marker lines
// themselves (the line break after the start marker and the one before the end marker go with
// their markers, "\n" or "\r\n"). Nothing when either marker is missing, or when the first end
// marker comes before the first start marker (the file is damaged).
bool extractSection(std::string_view text, std::string_view start, std::string_view end, std::string& section);

// What a viewer shows: the section, or the error lines (plain text).
struct HelpSection {
    bool found = false;
    std::string text;
};

// One help file, opened once when its viewer is made and kept open until the viewer goes;
// every request reads it again from its beginning.
class HelpFile {
public:
    HelpFile(const std::filesystem::path& programFolder, HelpKind kind, std::string_view language = {});
    HelpSection section(int number);

private:
    HelpKind kind_;
    std::ifstream in_;
};

// The user guide's list: caption and section number of each entry.
struct GuideChapter {
    const char* caption;
    int section;
};
inline constexpr std::array<GuideChapter, 22> kGuideChapters{{
    {"Quick Start - Exploring Kestrova", 100},
    {"Chapter 1: Introduction to Kestrova", 101},
    {"Chapter 2: The Help System", 102},
    {"Chapter 4: Design Philosophy", 104},
    {"Chapter 5: The User", 105},
    {"Chapter 6: Program Overview ", 106},
    {"Chapter 7: My Body", 107},
    {"Chapter 8: Body State History Recording", 108},
    {"Chapter 9: My Exercise", 109},
    {"Chapter 10: The Exercise Planner", 110},
    {"Chapter 11: Exercise History Recording", 111},
    {"Chapter 12: My Nutrition", 112},
    {"Chapter 13: Nutrients in Kestrova", 113},
    {"Chapter 14: The Customized Food List", 114},
    {"Chapter 15: Intake History Recording", 115},
    {"Chapter 16: My History", 116},
    {"Chapter 17: My Utilities", 117},
    {"Chapter 18: Report Previews and Printing", 118},
    {"Chapter 19: Viewing the Example Data", 119},
    {"Chapter 20: Fitness Testing and Evaluation", 120},
    {"Chapter 21: Emailing your Data", 121},
    {"References and Notes", 122},
}};
inline constexpr int kDisclaimerSection = 100;

// The question viewer's links: link number n (LabelQn) shows the answer in section 100 + n.
struct FaqQuestion {
    int number;
    const char* caption;
};
inline constexpr std::array<FaqQuestion, 20> kFaqQuestions{{
    {0, "1.  How does Kestrova help my nutrition and fitness?"},
    {1, "2.  How do I get started with Kestrova?"},
    {3, "4.  What happens when I change Settings and Preferences?"},
    {4, "5.  What is Nutrition Management in Kestrova context?"},
    {5, "6.  What is Body Management in Kestrova context?"},
    {6, "7.  How does the food database work?"},
    {7, "8.  How do I update Kestrova?"},
    {8, "9.  How does the Customized Food List work?"},
    {9, "10. How do Recipes in Kestrova work?"},
    {10, "11. How do Portion Units for food items in the database work?"},
    {11, "12. What are Daily Meal Plans in Kestrova and how do they work?"},
    {12, "13. How do I use the Exercise Planner?"},
    {13, "14. How do I keep track of what I eat and drink with Kestrova? "},
    {14, "15. How do I keep track of what is happening with my body?"},
    {15, "16. How do I keep track of my exercise and workouts?"},
    {16, "17. How do I view and analyze my recorded history?"},
    {17, "18. What is my Daily Energy Threshold and why do I need to know it?"},
    {18, "19. How does Kestrova calculate my Daily Energy Threshold?"},
    {19, "20. How do I use the Energy Expenditure and Body Fat Calculators?"},
    {20, "21. Can I use Kestrova data captured by someone else?"},
}};
inline constexpr int kFaqFirstSection = 100;

// The introduction beside the question links.
inline constexpr const char* kFaqIntroduction =
    "Welcome to Kestrova Frequently Asked Questions. Click a question to read its answer; the User Guide "
    "explains every screen step by step.";

// Document titles of the printed sections.
inline constexpr const char* kGuidePrintTitle = "Kestrova User Guide";
inline constexpr const char* kFaqPrintTitle = "Kestrova Frequently Asked Questions";
inline constexpr const char* kDisclaimerPrintTitle = "Kestrova License and Disclaimer";

} // namespace kestrova::shell
