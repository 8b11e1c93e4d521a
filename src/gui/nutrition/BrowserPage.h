#pragma once
// The food database browser page: main groups, sub groups and food items (or the customized
// food list), the search box, the credit notice, the quantity of the current item, and the
// shared nutrient panel. Navigation state lives in nutrition::Browser; this page reads input
// into it and shows what its view says.

#include "nutrition/Browser.h"
#include "nutrition/NutrientDisplay.h"

#include <QWidget>

#include <string>
#include <vector>

class QAbstractItemView;
class QBoxLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kestrova::gui {

class LinkLabel;
class NutrientPanel;
class FoodItemModel;

class BrowserPage : public QWidget {
    Q_OBJECT
public:
    BrowserPage(nutrition::Browser& browser, const std::vector<std::string>& mainGroups,
                nutrition::DisplayContext context, std::string userName, QWidget* parent = nullptr);

    // After browser.enter(): the main groups, the first (or the last picked) one current.
    void showEntered();
    // Takes the shared nutrient panel into this page's layout.
    void takeNutrientPanel(NutrientPanel* panel);
    // Draws every part from the browser's state.
    void refresh();

signals:
    void closeRequested();

private:
    QWidget* buildLeftColumn();
    QWidget* buildQuantityPanel(QWidget* parent);
    QWidget* buildRightColumn();

    nutrition::FocusArea areaOf(const QAbstractItemView* list) const;
    void enterArea(nutrition::FocusArea area);
    void select();
    void back();
    void selectMainGroup();
    void selectSubGroup();
    void selectCustomList();
    void focusListOfArea();
    void syncItemList();
    void itemRowChanged(int row);
    void showCurrentItem();
    void showQuantity();
    void quantityEntered(nutrition::QuantityInput input);
    void searchChanged();
    void clearSearch();
    void setSearchSilently(const QString& text);
    void creditClicked();
    void toggleIngredients();
    void updateButtons();

    nutrition::Browser& browser_;
    std::vector<std::string> mainGroupNames_;
    nutrition::DisplayContext context_;
    std::string userName_;
    NutrientPanel* nutrients_ = nullptr;
    bool syncing_ = false;
    bool inQuantityEntry_ = false;

    QBoxLayout* rightLayout_ = nullptr;
    QLabel* selectionPrompt_ = nullptr;
    QLabel* selectionName_ = nullptr;
    QLabel* mainGroupsTitle_ = nullptr;
    QListWidget* mainGroups_ = nullptr;
    QListWidget* customEntry_ = nullptr;
    QLabel* subGroupsTitle_ = nullptr;
    QListWidget* subGroups_ = nullptr;
    QLabel* itemsTitle_ = nullptr;
    QWidget* searchBox_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* searchActive_ = nullptr;
    QListView* items_ = nullptr;
    FoodItemModel* itemModel_ = nullptr;
    QLabel* customEmpty_ = nullptr;
    QLabel* itemDescription_ = nullptr;
    LinkLabel* credit_ = nullptr;
    QWidget* quantityPanel_ = nullptr;
    QLineEdit* units_ = nullptr;
    QLineEdit* grams_ = nullptr;
    QLineEdit* ounces_ = nullptr;
    QPushButton* per100g_ = nullptr;
    QLabel* portionInfo_ = nullptr;
    QPushButton* viewIngredients_ = nullptr;
    QPushButton* select_ = nullptr;
    QPushButton* back_ = nullptr;
    QLabel* help_ = nullptr;
    QFrame* ingredientsPanel_ = nullptr;
    QPlainTextEdit* ingredients_ = nullptr;
};

} // namespace kestrova::gui
