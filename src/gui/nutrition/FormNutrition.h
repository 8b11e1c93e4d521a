#pragma once
// The nutrition screen: options page, food database browser with the customized food list
// as a second source, the nutrients of a portion of the current item, and the dietary
// reference values page. Opened modally from the console's "My Nutrition".

#include "nutrition/Browser.h"
#include "nutrition/FoodSearch.h"
#include "nutrition/NutrientDisplay.h"
#include "nutrition/Portion.h"

#include <QDialog>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QChartView;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QPieSeries;

namespace kestrova::session { struct AppState; class LoggedInUser; }
namespace kestrova::store { class FoodDatabase; struct MainGroup; }

namespace kestrova::gui {

class LinkLabel;
class FoodItemModel;

class FormNutrition : public QDialog {
    Q_OBJECT
public:
    // Opens the food database and the edition's main groups. When that fails the error has
    // been shown and isUsable() is false: the screen is not to be shown.
    FormNutrition(session::AppState& state, QWidget* console);
    ~FormNutrition() override;

    bool isUsable() const { return usable_; }

    // Browser state, for the screen tests.
    nutrition::FocusArea focusArea() const { return focusArea_; }
    nutrition::ListSource listSource() const { return listSource_; }
    int browseLevel() const { return browseLevel_; }
    const nutrition::PortionNutrients* currentPortion() const { return current_ ? &*current_ : nullptr; }

private:
    // Options page.
    void AdvGlowButtonFoodDatabaseClick();
    void AdvGlowButtonDisplayRDAClick();
    void AdvGlowButtonCloseNutritionClick();
    void AdvGlowButtonCloseRDAClick();

    // Browser.
    void enterFoodDatabase();
    void AdvGlowButtonSelectClick();
    void AdvGlowButtonBackClick();
    void AdvGlowButtonCloseFoodDatabaseClick();
    bool SelectFoodMainGroup();
    bool SelectFoodSubGroup();
    bool SelectPersonalFoodList();
    void enterArea(nutrition::FocusArea area);
    void updateButtons();
    void EditSearchChange();
    void AdvGlowButtonClearSearchClick();
    void applySearch();
    void resetSearch();
    void itemRowChanged();
    void LabelCreditNoticeClick();
    void AdvGlowButtonViewIngredientsClick();
    void showIngredients(bool on);

    // Quantity and nutrients.
    void quantityEntered(nutrition::QuantityInput input);
    void AdvGlowButtonPer100gClick();
    void DoNutriCalcs();
    void showQuantity();
    void showNutrients(const nutrition::PortionNutrients& p);
    void clearNutrientFields();
    void setItemButtonsEnabled(bool on);
    const nutrition::FoodItem* currentItem() const;

    void showPage(QWidget* page, const QString& title);
    void setTitleMode(const QString& title);
    void closeScreen();

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* buildOptionsPage();
    QWidget* buildBrowserPage();
    QWidget* buildReferencePage();
    QFrame* buildMacroPanel(QWidget* parent);
    QFrame* buildMicroPanel(QWidget* parent);
    // One caption / read-only value / unit row of a nutrient panel.
    void addNutrientRow(QGridLayout* grid, QWidget* panel, std::size_t nutrient, int row, QSize box, int unitWidth);
    QPushButton* button(QWidget* parent, const char* name, const char* caption, const char* accent = "blue");
    void layoutBrowser();

    session::AppState& state_;
    bool usable_ = false;
    bool named_ = false;       // a named user is logged in
    bool macroOnly_ = false;   // the user shows macro-nutrients only
    std::shared_ptr<store::FoodDatabase> fdb_;
    session::LoggedInUser* user_ = nullptr;  // the named user, or none (anonymous)
    const nutrition::DietaryReferenceSet& references() const;
    std::vector<std::string> mainGroupNames_;
    std::map<std::string, std::pair<std::string, std::string>> credits_;  // key -> notice, address

    // Browser state.
    nutrition::ListSource listSource_ = nutrition::ListSource::FoodDatabase;
    nutrition::FocusArea focusArea_ = nutrition::FocusArea::MainGroups;
    int browseLevel_ = 0;
    std::string mainGroupName_, foodTable_, subGroupName_;
    int subGroupCount_ = 0;
    std::string creditNotice_, creditWebAddress_;
    bool showingIngredients_ = false;
    bool inQuantityEntry_ = false;
    std::vector<nutrition::FoodItem> dbItems_, customItems_;
    nutrition::FoodSearch dbSearch_, customSearch_;
    nutrition::PortionQuantity quantity_;
    std::optional<nutrition::PortionNutrients> current_;

    // Widgets.
    QLabel* labelTitle_ = nullptr;
    QLabel* labelMode_ = nullptr;
    QLabel* labelEdition_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QWidget* pageOptions_ = nullptr;
    QWidget* pageBrowser_ = nullptr;
    QWidget* pageReference_ = nullptr;

    QLabel* labelSelectionPrompt_ = nullptr;
    QLabel* labelSelectionName_ = nullptr;
    QLabel* labelMainGroups_ = nullptr;
    QListWidget* listMainGroups_ = nullptr;
    QListWidget* listCustomEntry_ = nullptr;
    QLabel* labelSubGroups_ = nullptr;
    QListWidget* listSubGroups_ = nullptr;
    QLabel* labelFoodItems_ = nullptr;
    QListView* listItems_ = nullptr;
    FoodItemModel* itemModel_ = nullptr;
    QLabel* labelCustomEmpty_ = nullptr;
    QLabel* labelItemDescription_ = nullptr;  // the current item's whole description
    QWidget* searchBox_ = nullptr;
    QLineEdit* editSearch_ = nullptr;
    QLabel* labelSearchActive_ = nullptr;
    LinkLabel* labelCredit_ = nullptr;
    QPushButton* buttonSelect_ = nullptr;
    QPushButton* buttonBack_ = nullptr;
    QPushButton* buttonViewIngredients_ = nullptr;

    QFrame* panelQuantity_ = nullptr;
    QLineEdit* editUnits_ = nullptr;
    QLineEdit* editGrams_ = nullptr;
    QLineEdit* editOunces_ = nullptr;
    QPushButton* buttonPer100g_ = nullptr;
    QLabel* labelPortionInfo_ = nullptr;

    QFrame* panelMacro_ = nullptr;
    QFrame* panelMicro_ = nullptr;
    QFrame* panelIngredients_ = nullptr;
    QPlainTextEdit* memoIngredients_ = nullptr;
    std::array<QLineEdit*, nutrition::kNutrientCount> nutrientValue_{};
    std::array<QLabel*, nutrition::kNutrientCount> nutrientUnit_{};
    QLineEdit* editGL_ = nullptr;
    QChartView* chartRatio_ = nullptr;
    QPieSeries* pieRatio_ = nullptr;
    QLabel* labelMacroZero_ = nullptr;
    QWidget* ratioBox_ = nullptr;
    std::array<QLabel*, 3> ratioLegend_{};
    QLabel* labelHelp_ = nullptr;

    QLabel* labelRdaName_ = nullptr;
    QLabel* labelRdaGender_ = nullptr;
    QLabel* labelRdaAge_ = nullptr;
    std::map<std::string, std::pair<QLineEdit*, QLabel*>> rdaRows_;
};

} // namespace kestrova::gui
