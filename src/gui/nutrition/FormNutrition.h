#pragma once
// The nutrition screen: options page, food database browser with the customized food list
// as a second source, the nutrients of a portion of the current item, and the dietary
// reference values page. Opened modally from the console's "My Nutrition". The screen holds
// the pages and moves between them; each page is its own widget and the browser's state is
// core nutrition::Browser.

#include "nutrition/Browser.h"
#include "nutrition/Portion.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QStackedWidget;

namespace kestrova::session { struct AppState; class LoggedInUser; }
namespace kestrova::store { class FoodDatabase; }

namespace kestrova::gui {

class BrowserPage;
class NutrientPanel;
class OptionsPage;
class ReferencePage;

class FormNutrition : public QDialog {
    Q_OBJECT
public:
    // Opens the food database and the edition's main groups. When that fails the error has
    // been shown and isUsable() is false: the screen is not to be shown.
    FormNutrition(session::AppState& state, QWidget* console);
    ~FormNutrition() override;

    bool isUsable() const { return usable_; }

    // Browser state, for the screen tests.
    nutrition::FocusArea focusArea() const { return browser_->focusArea(); }
    nutrition::ListSource listSource() const { return browser_->listSource(); }
    int browseLevel() const { return browser_->browseLevel(); }
    const nutrition::PortionNutrients* currentPortion() const { return browser_->portion(); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void showPage(QWidget* page, const QString& title);
    void enterFoodDatabase();
    void closeFoodDatabase();
    void showReferences();
    void closeScreen();

    session::AppState& state_;
    bool usable_ = false;
    session::LoggedInUser* user_ = nullptr;  // the named user, or none (anonymous)
    std::shared_ptr<store::FoodDatabase> fdb_;
    std::unique_ptr<nutrition::Browser> browser_;

    QLabel* labelTitle_ = nullptr;
    QLabel* labelMode_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    OptionsPage* options_ = nullptr;
    BrowserPage* browserPage_ = nullptr;
    ReferencePage* references_ = nullptr;
    NutrientPanel* nutrients_ = nullptr;
};

} // namespace kestrova::gui
