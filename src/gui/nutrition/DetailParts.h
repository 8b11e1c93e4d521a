#pragma once
// Parts the recipe and meal plan views share: the list of stored portions with the current
// one's quantity, the change-quantity panel, the instructions text, the totals heading and the
// details page both views are built on.

#include "gui/common/RowsModel.h"
#include "gui/nutrition/NutritionContext.h"
#include "nutrition/Collections.h"
#include "nutrition/StoredPortions.h"

#include <QFrame>
#include <QWidget>

#include <optional>
#include <vector>

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace kestrova::base { class Messages; }

namespace kestrova::gui {

class LinkLabel;
class NutrientPanel;

// A titled list of stored portions (ingredients or meal items), the text shown when it is
// empty, and the "Quantity:" line of the current row (or of totals).
class PortionListView : public QWidget {
    Q_OBJECT
public:
    // prefix names the controls ("Recipe", "Meal"); a list with rows is never lower than
    // maxHeight or its rows (it takes the free height of its column).
    PortionListView(const QString& prefix, int maxHeight, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    // The rows; the first is current. With none, `emptyText` shows and the list is 43 px.
    void setRows(std::vector<nutrition::StoredPortion> rows, const QString& emptyText);
    const std::vector<nutrition::StoredPortion>& rows() const;
    const nutrition::StoredPortion* current() const;
    int currentRow() const;
    void setCurrentRow(int row);

    // "Quantity:" units "X" portion "=" grams "g" "or" ounces "oz."; totals show 1 X the label.
    void showQuantity(const nutrition::StoredPortion& row);
    void showTotalsQuantity(const QString& label, double grams);
    void clearQuantity();
    void setListShown(bool on);

    QListView* list() const { return list_; }

signals:
    void currentChanged();

private:
    int maxHeight_;
    RowsModel<nutrition::StoredPortion>* rows_ = nullptr;
    QLabel* title_ = nullptr;
    QListView* list_ = nullptr;
    QLabel* empty_ = nullptr;
    QLabel* description_ = nullptr;
    QWidget* quantity_ = nullptr;
    QLabel* units_ = nullptr;
    QLabel* portion_ = nullptr;
    QLabel* grams_ = nullptr;
    QLabel* ounces_ = nullptr;
};

// "Change Recipe Ingredient Quantity" / "Change Meal Item Quantity".
class ChangeQuantityPanel : public QFrame {
    Q_OBJECT
public:
    ChangeQuantityPanel(const QString& prefix, const QString& title, const QString& selectedLabel,
                        QWidget* parent = nullptr);

    void open(const nutrition::StoredPortion& row);

signals:
    // Accept with the new weight in grams.
    void accepted(double grams);
    void closed();

private:
    bool inputLeft(nutrition::QuantityInput input);
    void showPending();
    QLineEdit* edit(nutrition::QuantityInput input) const;

    std::optional<nutrition::QuantityChange> change_;
    bool handling_ = false;
    QLabel* description_ = nullptr;
    QLabel* stored_ = nullptr;
    QLabel* storedWeight_ = nullptr;
    QLabel* unitLabel_ = nullptr;
    QLineEdit* units_ = nullptr;
    QLineEdit* grams_ = nullptr;
    QLineEdit* ounces_ = nullptr;
};

// The instructions of a recipe or plan: a plain text saved when it is left.
class InstructionsPanel : public QFrame {
    Q_OBJECT
public:
    InstructionsPanel(const QString& prefix, const QString& title, QWidget* parent = nullptr);
    void setText(const QString& text);
    QPlainTextEdit* editor() const { return edit_; }

signals:
    void left(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* edit_ = nullptr;
};

// Heading, title and close button of a totals view.
class TotalsHeader : public QFrame {
    Q_OBJECT
public:
    TotalsHeader(const QString& prefix, QWidget* parent = nullptr);
    void showTotals(const QString& title, const QString& heading, const QString& closeCaption);
    QPushButton* closeButton() const { return close_; }

private:
    QLabel* title_ = nullptr;
    QLabel* heading_ = nullptr;
    QPushButton* close_ = nullptr;
};

// The details view of an open recipe or meal plan: on the left its selector, the stored
// portions, the item buttons, the change-quantity panel, go-to and close; on the right the
// nutrients of the current row or of the totals, or the instructions in their place. A view
// says what its rows are and adds its own controls in the order it builds them:
// the constructor, the view's selectors, addListAndButtons(), its totals buttons,
// addItemButtons(), its other controls, finishColumns().
class DetailsPage : public QWidget {
    Q_OBJECT
public:
    void takeNutrientPanel(NutrientPanel* panel);

signals:
    void goToFoodDatabase();
    // The mode was closed (the user confirmed).
    void modeClosed();

public:
    // What tells the two views apart in the shared parts.
    struct Look {
        const char* key;              // "Recipe", "MealPlan": names of the page, its panels and buttons
        const char* parts;            // "Recipe", "Meal": names of the list, the totals heading, the change panel
        const char* title;            // "Recipe", "Meal Plan": in the instruction texts and the close question
        const char* whatCloses;       // "recipe", "daily meal plan": in the close question
        const char* closeCaption;
        int margin;                   // above and below the columns
        int spacing;                  // between the parts of the left column
        int listHeight;               // the least height of a list with rows (see rowStepHeight)
        int buttonsTop;               // above the item buttons
        const char* deleteOneName;
        const char* deleteOneCaption;
        const char* deleteAllName;
        const char* deleteAllCaption;
        const char* changeName;
        const char* changeTitle;      // of the change-quantity panel
        const char* changeSelected;   // its "Selected ..." caption
        nutrition::Collection collection;
    };

protected:
    DetailsPage(NutritionContext& context, const Look& look, QWidget* parent);

    // The title, the list and the item buttons' panel with the instructions button on top;
    // the grid takes the view's own buttons.
    QGridLayout* addListAndButtons();
    // Delete one, delete all (on `deleteRow`) and change quantity (right of the first totals
    // button), then the change-quantity panel.
    void addItemButtons(QGridLayout* grid, int deleteRow);
    // Go-to and close at the column's foot, the right column and the shared wiring.
    void finishColumns();
    // A print link in the row at the foot of the right column (after finishColumns()); the
    // view enables it and opens its report.
    LinkLabel* addPrintLink(const char* name, const QString& caption);
    // The instructions as the box shows them (printed as shown).
    std::string instructionsText() const;

    // The open collection (re)read; false after a warning.
    virtual bool showOpen() = 0;
    virtual std::optional<std::vector<nutrition::StoredPortion>> readRows(base::Messages& messages) = 0;
    virtual QString emptyText() const = 0;
    virtual bool deleteRow(std::int64_t recNo, base::Messages& messages) = 0;
    virtual bool deleteRows(base::Messages& messages) = 0;
    // The view's own controls after the shared ones (`idle`: no totals, no instructions).
    virtual void updateOwnButtons(bool hasRows, const nutrition::StoredPortion* row, bool idle) = 0;
    // What the view does when the user moves on (a recording's Undo goes).
    virtual void dropUndo() {}
    virtual void totalsClosed() { showCurrent(); }

    // An opened collection: its name, selector and instructions, no totals, no change.
    void opened(const std::string& name, const std::string& method);
    void reload(std::int64_t keepRecNo = 0);
    void showCurrent();
    void showTotalsOf(const nutrition::PortionTotals& totals, const QString& title, const QString& heading,
                      const QString& closeCaption, const QString& quantityLabel);
    void updateButtons();

    NutritionContext& ctx_;
    QVBoxLayout* column_ = nullptr;   // the left column
    QWidget* left_ = nullptr;
    QComboBox* selector_ = nullptr;   // the open collection's name; the view makes it
    PortionListView* list_ = nullptr;
    QWidget* buttons_ = nullptr;
    bool totals_ = false;
    bool instructions_ = false;
    bool changing_ = false;
    bool loading_ = false;

private:
    void fillSelector();
    void closeTotals();
    void setInstructionsShown(bool on);
    void changeAccepted(double grams);

    Look look_;
    NutrientPanel* nutrients_ = nullptr;
    QBoxLayout* rightLayout_ = nullptr;
    QWidget* printLinks_ = nullptr;
    TotalsHeader* totalsHeader_ = nullptr;
    QPushButton* viewInstructions_ = nullptr;
    QPushButton* deleteOne_ = nullptr;
    QPushButton* deleteAll_ = nullptr;
    QPushButton* change_ = nullptr;
    ChangeQuantityPanel* changePanel_ = nullptr;
    InstructionsPanel* instructionsPanel_ = nullptr;
};

} // namespace kestrova::gui
