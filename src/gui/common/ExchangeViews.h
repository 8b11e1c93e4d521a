#pragma once
// The exchange views every module with an exchanged kind shows: the exchange-file panel that
// writes the user's items of a kind into an exchange file, and the import view that takes
// them from an exchange file or another user's file. One kind per widget; the exercise screen
// holds the programs' pair, the nutrition screen a pair for the food list, recipes and daily
// meal plans. The texts are the kind's; the work is the user's exchange service.
//
// Controls are named after the kind's key K ("ActivityPlan", "FoodList", "Recipe",
// "MealPlan"): ListBoxExchangeK, CheckBoxExchangeKAll, EditExchangeKName, ProgressBarExchangeK,
// AdvGlowButtonExchangeKAccept / ...Close on the panel; AdvGlowButtonImportKFromExchangeFile /
// ...FromOtherUser, ListBoxImportKSource, ListBoxImportKItems, CheckBoxImportKAll,
// ProgressBarImportK, AdvGlowButtonImportKAccept / ...Close on the import view. The exercise
// screen's Accept buttons keep their own names, AdvGlowButtonStandaloneActivityPlanAccept
// and AdvGlowButtonImportOtherUserAccept.

#include "session/ExchangeFiles.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace kestrova::gui {

// The key that names a kind's controls.
QString exchangeControlKey(session::ExchangeItems items);

// One item of a list or all of them, as the panel and the import view of a kind with names offer.
struct ItemChoice {
    ItemChoice() = default;
    // Adds the controls to `v`, named "ListBox" + prefix + list and so on; `changed` runs on every
    // change of the choice.
    ItemChoice(QWidget* box, QVBoxLayout* v, const QString& prefix, const QString& list, const QString& prompt,
               const QString& allCaption, const std::function<void()>& changed);
    QString picked() const;
    bool allChecked() const;

    QListWidget* list = nullptr;
    QLabel* empty = nullptr;
    QCheckBox* all = nullptr;
};

class ExchangePanel : public QWidget {
    Q_OBJECT
public:
    ExchangePanel(session::ExchangeItems items, session::ExchangeFiles& exchange, QWidget* parent);

    // The panel's title, for the screen's title line.
    QString title() const;
    // Each opening: the user's items listed afresh, nothing picked, the name box empty.
    void start();

signals:
    // "Close File Create".
    void closed();

private:
    void updateAccept();
    void acceptClicked();

    session::ExchangeItems items_;
    const session::ExchangeKind& kind_;
    session::ExchangeFiles& exchange_;
    bool listEmpty_ = true;

    ItemChoice choice_;
    QLineEdit* name_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* accept_ = nullptr;
};

class ImportView : public QWidget {
    Q_OBJECT
public:
    // `heading`: the view shows its title itself (a screen without a title line for it).
    ImportView(session::ExchangeItems items, session::ExchangeFiles& exchange, bool heading, QWidget* parent);

    QString title() const;
    // Each opening: exchange files as the source, listed afresh, nothing picked.
    void start();
    // The same with the location's exchange file `exchangeFile` picked, as a click picks it.
    void start(const QString& exchangeFile);

signals:
    // The close button, or No to "import more?".
    void closed();

private:
    using SourceType = session::ExchangeFiles::SourceType;

    void chooseSourceType(SourceType type);
    void sourcePicked();
    void showItems();
    // Nothing picked: no source, no item, "all" clear, Accept off, the bar reset.
    void clearSelections();
    void updateAccept();
    void acceptClicked();

    session::ExchangeItems items_;
    const session::ExchangeKind& kind_;
    session::ExchangeFiles& exchange_;
    SourceType type_ = SourceType::ExchangeFile;
    std::optional<session::ExchangeFiles::Source> source_;

    QPushButton* fromExchange_ = nullptr;
    QPushButton* fromUser_ = nullptr;
    QLabel* sourcePrompt_ = nullptr;
    QListWidget* sources_ = nullptr;
    QLabel* sourceNote_ = nullptr;
    ItemChoice choice_;
    QProgressBar* progress_ = nullptr;
    QPushButton* accept_ = nullptr;
};

} // namespace kestrova::gui
