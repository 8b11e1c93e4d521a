/*
 * Builds the options page as a three-column grid of glow buttons and turns each button's click
 * into one of the page's own signals, so whatever holds the page decides what each choice opens.
 * The heading spans the top row and the three collection buttons share the next row. The four wide
 * actions take a row each across all three columns, and the close button sits alone in the middle
 * column. The page keeps no state after construction.
 */
#include "gui/nutrition/OptionsPage.h"

#include "gui/common/Widgets.h"
#include "gui/nutrition/PageParts.h"
#include "nutrition/Browser.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace kestrova::gui {

OptionsPage::OptionsPage(QWidget* parent) : QWidget(parent) {
    setObjectName("PageOptions");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(90, 30, 90, 30);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(16);

    auto* heading = makeLabel(this, "LabelNutritionOptions", nutrition::kOptionsTitle, Role::Heading);
    heading->setAlignment(Qt::AlignCenter);
    grid->addWidget(heading, 0, 0, 1, 3);

    // Tall 72 px buttons for the main choices. The accent defaults to blue, but every call here
    // passes green or red.
    auto big = [&](const char* name, const QString& caption, const char* accent = "blue") {
        auto* b = nutrition_ui::button(this, name, caption, accent);
        setButtonHeight(b, 72);
        return b;
    };
    // Shorter 40 px buttons in the default accent, each placed across all three columns of its
    // row.
    auto wide = [&](const char* name, const QString& caption) {
        auto* b = nutrition_ui::button(this, name, caption);
        setButtonHeight(b, 40);
        return b;
    };
    auto* foodDb = big("AdvGlowButtonFoodDatabase", Tr::tr("My Food\nDatabase"), "green");
    auto* recipes = big("AdvGlowButtonRecipes", Tr::tr("My Recipes"), "green");
    auto* plans = big("AdvGlowButtonMealPlans", Tr::tr("My Daily\nMeal Plans"), "green");
    grid->addWidget(foodDb, 1, 0);
    grid->addWidget(recipes, 1, 1);
    grid->addWidget(plans, 1, 2);
    auto* rda = wide("AdvGlowButtonDisplayRDA", Tr::tr("Display RDAs for Nutrients"));
    grid->addWidget(rda, 2, 0, 1, 3);
    auto* import = wide("AdvGlowButtonImportFoodList", Tr::tr("Import Food Items into your Customized Food List"));
    auto* exchange = wide("AdvGlowButtonFoodListExchange", Tr::tr("Create a Customized Food List Exchange File"));
    auto* exportList = wide("AdvGlowButtonExportFoodList", Tr::tr("Export Food Items to Other Applications"));
    grid->addWidget(import, 3, 0, 1, 3);
    grid->addWidget(exchange, 4, 0, 1, 3);
    grid->addWidget(exportList, 5, 0, 1, 3);
    auto* close = big("AdvGlowButtonCloseNutrition", Tr::tr("Close\nMy Nutrition"), "red");
    grid->addWidget(close, 6, 1);
    // The empty row under the close button takes all spare height, so the buttons stay packed
    // under the heading when the page grows taller.
    grid->setRowStretch(7, 1);

    // Each click is forwarded straight to a signal with no work of its own; connecting signal to
    // signal keeps the page free of handlers.
    connect(foodDb, &QPushButton::clicked, this, &OptionsPage::foodDatabaseRequested);
    connect(recipes, &QPushButton::clicked, this, &OptionsPage::recipesRequested);
    connect(plans, &QPushButton::clicked, this, &OptionsPage::mealPlansRequested);
    connect(rda, &QPushButton::clicked, this, &OptionsPage::referencesRequested);
    connect(import, &QPushButton::clicked, this, &OptionsPage::importRequested);
    connect(exchange, &QPushButton::clicked, this, &OptionsPage::exchangeRequested);
    connect(exportList, &QPushButton::clicked, this, &OptionsPage::exportRequested);
    connect(close, &QPushButton::clicked, this, &OptionsPage::closeRequested);
}

} // namespace kestrova::gui
