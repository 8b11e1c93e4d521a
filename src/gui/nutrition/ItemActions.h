#pragma once
// The panels under the browser's item list: intake recording with its date and Undo, the copy
// panel of the current mode (customized list, recipe, meal plan), the way back to the open
// recipe or meal plan, and the customized list's item buttons. Shows what the browser's view
// says; the browser page acts on the buttons.

#include "nutrition/Browser.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace kestrova::gui {

class ItemActions : public QWidget {
    Q_OBJECT
public:
    explicit ItemActions(QWidget* parent = nullptr);

    // Shows and enables the parts the view names; `openName` is the open recipe or plan.
    void update(const nutrition::BrowserView& view, nutrition::BrowserMode mode, const std::string& openName,
                bool hasRows, bool hasItem);
    void setUndoShown(bool on);
    void setMeal(int code);
    int meal() const;

    QDateEdit* intakeDate = nullptr;
    QPushButton* record = nullptr;
    QPushButton* undo = nullptr;
    QPushButton* copyDay = nullptr;
    QPushButton* copyToList = nullptr;
    QPushButton* addToRecipe = nullptr;
    QPushButton* addToPlan = nullptr;
    QComboBox* copyMeal = nullptr;
    QPushButton* goToRecipe = nullptr;
    QPushButton* goToPlan = nullptr;
    QPushButton* capture = nullptr;
    QPushButton* modify = nullptr;
    QPushButton* deleteItems = nullptr;
    QPushButton* viewIngredients = nullptr;

signals:
    void mealChanged(int code);

private:
    QWidget* intakePanel_ = nullptr;
    QWidget* copyPanel_ = nullptr;
    QWidget* recipeCopy_ = nullptr;
    QWidget* planCopy_ = nullptr;
    QLabel* recipeName_ = nullptr;
    QLabel* planName_ = nullptr;
    QWidget* customButtons_ = nullptr;
};

} // namespace kestrova::gui
