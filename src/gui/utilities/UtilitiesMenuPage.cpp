/*
 * Lays out the utilities menu on one grid and turns its button clicks into the page's own signals.
 * The three utilities come from one table of button name, caption, help label name and help text,
 * and the loop lays out one row for each entry. The signals are then wired by position in that
 * table, so reordering tools changes which signal each button raises. Texts are marked for
 * translation in the table and translated when the widgets are made.
 */
#include "gui/utilities/UtilitiesMenuPage.h"

#include "gui/common/Widgets.h"
#include "gui/utilities/PageParts.h"
#include "session/LoggedInUser.h"
#include "session/Session.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace kestrova::gui {

using namespace utilities_pages;

UtilitiesMenuPage::UtilitiesMenuPage(const session::LoggedInUser& user, QWidget* parent) : QWidget(parent) {
    setObjectName("PageUtilities");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(90, 28, 90, 28);
    grid->setHorizontalSpacing(28);
    grid->setVerticalSpacing(18);

    auto* who = caption(qs(session::userLabel(user)), this, "LabelUtilitiesUser");
    setRole(who, Role::Strong);
    // Spans both columns, above the button column and the help column.
    grid->addWidget(who, 0, 0, 1, 2);
    auto* prompt = heading(Tr::tr("Choose a utility to work with"), this, "LabelUtilitiesPrompt");
    grid->addWidget(prompt, 1, 0, 1, 2);

    struct Tool {
        const char* button;
        const char* caption;
        const char* helpName;
        const char* help;
    };
    const Tool tools[] = {
        {"AdvGlowButtonCalcBodyFat", QT_TRANSLATE_NOOP("Kestrova", "Body Fat Calculator"), "LabelHelpBodyFat",
         QT_TRANSLATE_NOOP("Kestrova", "Click to open the utility for calculating your body fat percentage and lean muscle weight, based on "
         "skinfold measurements.")},
        {"AdvGlowButtonEnergyExpend", QT_TRANSLATE_NOOP("Kestrova", "Energy Expenditure\nCalculator"), "LabelHelpEnergyExpend",
         QT_TRANSLATE_NOOP("Kestrova", "Click to open the utility for calculating energy expenditure for a range of physical activities "
         "specifically for your body weight.")},
        {"AdvGlowButtonFitnessAssessment", QT_TRANSLATE_NOOP("Kestrova", "Fitness Assessment"), "LabelHelpFitness",
         QT_TRANSLATE_NOOP("Kestrova", "Click to open a fitness assessment utility which provides links to free online fitness performance "
         "testing information and tools. ")},
    };
    // Holds one button per entry of tools, so its size has to match the table's three entries.
    QPushButton* buttons[3]{};
    // Tool rows start below the user label in row 0 and the prompt in row 1.
    int row = 2;
    // row advances together with i, so after the three tools it is 5: the note takes row 5, the
    // close button row 6, and row ends at 7.
    for (std::size_t i = 0; i < std::size(tools); ++i, ++row) {
        auto* b = makeGlowButton(this, tools[i].button, Tr::tr(tools[i].caption), "green");
        b->setMinimumSize(230, 64);
        buttons[i] = b;
        grid->addWidget(b, row, 0);
        auto* help = new QLabel(Tr::tr(tools[i].help), this);
        help->setObjectName(tools[i].helpName);
        help->setWordWrap(true);
        grid->addWidget(help, row, 1);
    }
    auto* info = note(
        Tr::tr("PLEASE NOTE: The body fat and energy expenditure calculators work with the age, gender and body weight "
        "of your User Profile, so please make sure these are accurate and up to date. The fitness assessment "
        "links open web sites and need an Internet connection."),
        this, "LabelUtilitiesNote");
    grid->addWidget(info, row++, 0, 1, 2);
    auto* close = makeGlowButton(this, "AdvGlowButtonCloseUtilities", Tr::tr("Close\nUtilities"), "red");
    close->setMinimumSize(230, 56);
    grid->addWidget(close, row++, 0, 1, 2, Qt::AlignHCenter);
    // Column 1 holds the word-wrapped help texts, so it takes the spare width.
    grid->setColumnStretch(1, 1);
    // row is 7 here, an empty row below the close button that takes the spare height and keeps the
    // content at the top.
    grid->setRowStretch(row, 1);

    // Index 0 is the body fat entry and index 1 the energy entry, following the order of tools
    // rather than the order of the signals in the header.
    connect(buttons[0], &QPushButton::clicked, this, &UtilitiesMenuPage::bodyFatClicked);
    connect(buttons[1], &QPushButton::clicked, this, &UtilitiesMenuPage::energyClicked);
    connect(buttons[2], &QPushButton::clicked, this, &UtilitiesMenuPage::fitnessClicked);
    connect(close, &QPushButton::clicked, this, &UtilitiesMenuPage::closeClicked);
}

} // namespace kestrova::gui
