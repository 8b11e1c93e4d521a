#pragma once
// The options page of recipes or of daily meal plans and its operation pages: open, create,
// copy, rename and delete (and, for meal plans, the copy of one meal). One set of pages per
// kind; each page lists the names, takes a typed name and reports through the core's messages.

#include "nutrition/Collections.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QWidget;

namespace kestrova::session { class FoodCollections; }

namespace kestrova::gui {

// One operation page: a list of names (not for Create), a name input (Create, Copy, Rename),
// Accept and its close button.
struct NamePage {
    QWidget* page = nullptr;
    QString title;
    QListWidget* list = nullptr;
    QLabel* empty = nullptr;
    QLineEdit* name = nullptr;
    QProgressBar* progress = nullptr;   // Copy: counts the copied rows
    QPushButton* accept = nullptr;
};

class CollectionPages : public QObject {
    Q_OBJECT
public:
    enum Op { Open, Create, Copy, Rename, Delete, OpCount };

    CollectionPages(nutrition::Collection kind, session::FoodCollections* foods, double today, QWidget* pageParent);

    QWidget* optionsPage() const { return options_; }
    QString optionsTitle() const;
    std::vector<QWidget*> pages() const;
    const NamePage& page(Op op) const { return pages_[op]; }
    QWidget* mealCopyPage() const { return mealCopy_; }

signals:
    // Show a page with its title in the header.
    void showRequested(QWidget* page, const QString& title);
    // Open a recipe or plan (after Open's Accept or a successful Create).
    void openRequested(const std::string& name);
    // "Close Recipes" / "Close Daily Meal Plans".
    void closeRequested();
    // "Import Recipes into your User File" / "Create Recipe Exchange File" (and the meal
    // plans' pair).
    void importRequested();
    void exchangeRequested();

private:
    void buildOptions(QWidget* parent);
    void buildPage(Op op, QWidget* parent);
    void buildMealCopy(QWidget* parent);
    void showOp(Op op);
    // Fills every list; false after the list failure warning.
    bool fillLists();
    void accept(Op op);
    void backToOptions();

    nutrition::Collection kind_;
    session::FoodCollections* foods_;
    double today_;
    QWidget* options_ = nullptr;
    std::array<NamePage, OpCount> pages_{};
    QButtonGroup* copyOption_ = nullptr;
    QWidget* mealCopy_ = nullptr;
    std::array<QComboBox*, 4> mealCopyBoxes_{};   // from plan, from meal, to plan, to meal
    QProgressBar* mealCopyProgress_ = nullptr;
    QPushButton* mealCopyAccept_ = nullptr;
};

} // namespace kestrova::gui
