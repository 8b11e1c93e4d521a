#pragma once
// What the pages of the nutrition screen share while it is open: the logged-in user's foods,
// recipes and meal plans, the browser, the screen's intake recording, the selected meal, today,
// the display context and the print links' way to the report preview.

#include "base/Dates.h"
#include "gui/reports/FormPrintPreview.h"
#include "nutrition/Browser.h"
#include "nutrition/Intake.h"
#include "nutrition/MealPlans.h"
#include "nutrition/NutrientDisplay.h"
#include "session/FoodCollections.h"
#include "session/IntakeRecording.h"

#include <QDate>

#include <string>

namespace kestrova::gui {

struct NutritionContext {
    nutrition::Browser& browser;
    session::FoodCollections* foods;         // null when anonymous
    session::IntakeRecording* intake;        // null when anonymous
    std::string userName;
    nutrition::DisplayContext display;
    bool macroOnly = false;                  // the user shows macro-nutrients only
    base::CivilDate today;
    int mealCode = 1;                        // the meal both meal selectors show
    ReportOpener printing;

    QDate todayDate() const { return QDate(today.year, today.month, today.day); }
    double todayNumber() const { return base::dayNumber(today); }
    static double dayNumberOf(const QDate& d) { return base::dayNumber({d.year(), d.month(), d.day()}); }
    static QDate dateOf(double dayNumber) {
        const auto c = base::civilDate(dayNumber);
        return QDate(c.year, c.month, c.day);
    }
    const nutrition::Meal& meal() const { return nutrition::mealOf(mealCode); }
};

} // namespace kestrova::gui
