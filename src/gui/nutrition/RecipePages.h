#pragma once
// The recipe details view (ingredients, their nutrients, quantity changes, instructions,
// totals) and the page that saves a recipe as a composite food item.

#include "gui/nutrition/DetailParts.h"

#include <QWidget>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrova::gui {

class RecipeDetailsPage : public DetailsPage {
    Q_OBJECT
public:
    RecipeDetailsPage(NutritionContext& context, QWidget* parent = nullptr);

    // Shows the open recipe (the browser's open name); false after a failure warning.
    bool showRecipe();

signals:
    void compositeRequested();

private:
    bool showOpen() override { return showRecipe(); }
    std::optional<std::vector<nutrition::StoredPortion>> readRows(base::Messages& messages) override;
    QString emptyText() const override;
    bool deleteRow(std::int64_t recNo, base::Messages& messages) override;
    bool deleteRows(base::Messages& messages) override;
    void updateOwnButtons(bool hasRows, const nutrition::StoredPortion* row, bool idle) override;
    void showTotals();
    void LabelPrintRecipeFoodItemClick();
    void LabelPrintRecipeClick();

    QLabel* name_ = nullptr;
    LinkLabel* printIngredient_ = nullptr;
    LinkLabel* printRecipe_ = nullptr;
    QPushButton* totalsButton_ = nullptr;
    QPushButton* composite_ = nullptr;
};

// "Save Recipe as a Composite Food Item".
class CompositePage : public QWidget {
    Q_OBJECT
public:
    CompositePage(NutritionContext& context, QWidget* parent = nullptr);
    // Empty inputs for the open recipe.
    void start();

signals:
    // After a save (saved) or "Close Composite".
    void closed(bool saved);

private:
    void gramsLeft();
    void ouncesLeft();
    void accept();

    NutritionContext& ctx_;
    double grams_ = 0;
    QLabel* recipe_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* unit_ = nullptr;
    QLineEdit* gramsEdit_ = nullptr;
    QLineEdit* ouncesEdit_ = nullptr;
};

} // namespace kestrova::gui
