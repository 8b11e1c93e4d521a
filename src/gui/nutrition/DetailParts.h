#pragma once
// Parts the recipe and meal plan views share: the list of stored portions with the current
// one's quantity, the change-quantity panel, the instructions text and the totals heading.

#include "nutrition/StoredPortions.h"

#include <QFrame>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kestrova::gui {

// A titled list of stored portions (ingredients or meal items), the text shown when it is
// empty, and the "Quantity:" line of the current row (or of totals).
class PortionListView : public QWidget {
    Q_OBJECT
public:
    // prefix names the controls ("Recipe", "Meal"); maxHeight is the list's largest height.
    PortionListView(const QString& prefix, int maxHeight, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    // The rows; the first is current. With none, `emptyText` shows and the list is 43 px.
    void setRows(std::vector<nutrition::StoredPortion> rows, const QString& emptyText);
    const std::vector<nutrition::StoredPortion>& rows() const { return rows_; }
    const nutrition::StoredPortion* current() const;
    int currentRow() const;

    // "Quantity:" units "X" portion "=" grams "g" "or" ounces "oz."; totals show 1 X the label.
    void showQuantity(const nutrition::StoredPortion& row);
    void showTotalsQuantity(const QString& label, double grams);
    void clearQuantity();
    void setListShown(bool on);

    QListWidget* list() const { return list_; }

signals:
    void currentChanged();

private:
    int maxHeight_;
    std::vector<nutrition::StoredPortion> rows_;
    QLabel* title_ = nullptr;
    QListWidget* list_ = nullptr;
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

} // namespace kestrova::gui
