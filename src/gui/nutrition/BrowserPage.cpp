/*
 * Shows the food browser page. A fixed-width left column holds lists (main groups, the customized
 * list entry, sub groups, foods found by the all-foods search, food items), two search boxes, the
 * quantity panel, the item actions and the navigation buttons. A right column holds help,
 * ingredients, the delete panel, a docked nutrient panel and print links. Browsing state lives in
 * the nu::Browser taken from the context: handlers call into it, then syncItemList redraws the
 * item rows and refresh shows or hides every part from browser_.view(). The two list models hold
 * no rows of their own and read the browser, so they are reset after each change. A zero-interval
 * timer reads the foods in slices while the first page shows.
 */
#include "gui/nutrition/BrowserPage.h"

#include "base/Log.h"
#include "base/Text.h"
#include "base/Numbers.h"
#include "gui/common/WebPage.h"
#include "gui/common/CoreText.h"
#include "gui/common/MessageBox.h"
#include "gui/common/RowsModel.h"
#include "gui/common/Widgets.h"
#include "gui/nutrition/ItemActions.h"
#include "gui/nutrition/NutrientPanel.h"
#include "nutrition/CustomFoods.h"
#include "nutrition/IntakeCopies.h"
#include "nutrition/Recipes.h"
#include "gui/nutrition/PageParts.h"
#include "reports/NutritionReports.h"
#include "session/PrintedReports.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

namespace kestrova::gui {

namespace nu = nutrition;
using nutrition_ui::str;

namespace {
// Fixed width of the left column, in pixels; the right column takes the rest of the row.
constexpr int kLeftWidth = 330;
// A slice of reading the foods leaves the screen answering at once.
constexpr std::chrono::milliseconds kFoodsReadSlice{6};

// The day to copy from, out of the last days with intake; nothing when cancelled.
std::optional<int> pickPreviousDay(QWidget* parent, const std::vector<nu::IntakeDay>& days, bool metric,
                                   double captureDay) {
    // Modal: exec() returns only after Copy, Cancel, a double-click or closing the dialog. Rows
    // are added in the order of days, so the current row indexes days directly. Row 0 is current
    // from the start; the caller makes that valid by never calling with an empty vector.
    // captureDay is cut to a whole day number for the prompt.
    QDialog dialog(parent);
    dialog.setObjectName("FormCopyPreviousDay");
    dialog.setWindowTitle(Tr::tr("Copy a Previous Day"));
    auto* v = new QVBoxLayout(&dialog);
    v->setSpacing(6);
    v->addWidget(makeLabel(&dialog, "LabelCopyDayPrompt",
                           Tr::tr("Pick a day: its food items are recorded again for %1.")
                               .arg(qs(nu::copyDateText(static_cast<int>(captureDay)))),
                           Role::Help, true));
    auto* list = new QListWidget(&dialog);
    list->setObjectName("ListCopyDays");
    for (const auto& d : days) list->addItem(qs(nu::intakeDayText(d, metric)));
    list->setCurrentRow(0);
    list->setMinimumSize(340, listHeightForRows(list, 12));
    v->addWidget(list, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    auto* ok = nutrition_ui::button(&dialog, "AdvGlowButtonCopyDayAccept", Tr::tr("Copy"), "green");
    auto* cancel = nutrition_ui::button(&dialog, "AdvGlowButtonCopyDayCancel", Tr::tr("Cancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    // Anything but acceptance, or acceptance with no current row, gives nothing.
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return std::nullopt;
    return days[static_cast<std::size_t>(list->currentRow())].day;
}
} // namespace

// The rows of the food item list: the browser's items that the search keeps.
class FoodItemModel : public QAbstractListModel {
public:
    // The model reads the browser through a reference and copies no rows. After the browser's rows
    // change, reset() must be called so that the views re-read them; syncItemList does this.
    FoodItemModel(const nu::Browser& browser, QObject* parent) : QAbstractListModel(parent), browser_(browser) {}
    void reset() {
        // Nothing happens between begin and end: the browser has already changed, and the pair
        // only tells attached views to drop and re-read every row.
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(browser_.rows().size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // An invalid index, or a row the browser has no item for, gives an empty value for every
        // role.
        const nu::FoodItem* it = index.isValid() ? browser_.itemAtRow(index.row()) : nullptr;
        if (!it) return {};
        // gatheredRow is non-null for rows gathered from the intake history; its count, place and
        // gone fields add how often the food was eaten and where it is listed.
        const nu::GatheredRow* g = browser_.gatheredRow(index.row());
        // With a count of 3, a description starting "Oats" shows as "Oats (3×)"; a count of 0, or
        // no gathered row, shows the description alone.
        if (role == Qt::DisplayRole) {
            const QString text = qs(base::startOfText(it->description));
            // Often Eaten says how often.
            return g && g->count > 0 ? QStringLiteral("%1 (%2\u00d7)").arg(text).arg(g->count) : text;
        }
        if (role == Qt::ToolTipRole) {
            const QString text = qs(base::startOfText(it->description, base::kTooltipTextCharacters));
            if (!g) return text;
            // The tooltip's second line is the gone text when there is one and the place
            // otherwise, as in the description label under the list.
            return text + "\n" + qs(g->gone.empty() ? g->place : g->gone);
        }
        // A food of the intake history that no list holds any more is greyed.
        if (role == Qt::ForegroundRole && g && !g->gone.empty())
            return QApplication::palette().color(QPalette::Disabled, QPalette::Text);
        return {};
    }

private:
    const nu::Browser& browser_;
};

// A found food is two lines, its description and where it is listed: each is cut at the list's
// width, which the rows never exceed, so the list never scrolls sideways. The description is
// cut as every list of the screen cuts its rows, keeping the words that tell it from its
// neighbours.
class FoundFoodDelegate : public ElidingItemDelegate {
public:
    using ElidingItemDelegate::ElidingItemDelegate;
    // The hint keeps the base size but never exceeds the viewport's width; outside an item view
    // the hint is left as computed.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize hint = QStyledItemDelegate::sizeHint(option, index);
        if (auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
            hint.setWidth(std::min(hint.width(), view->viewport()->width()));
        return hint;
    }

protected:
    // Runs each time a row is laid out or drawn, and rows with no display text or an empty
    // rectangle keep the base option. The text rectangle is the row's own, cut at the viewport's
    // right edge, minus the focus-frame margin plus one pixel on each side. Every line is cut to
    // that width.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!(option->features & QStyleOptionViewItem::HasDisplay) || option->rect.isEmpty()) return;
        option->features &= ~QStyleOptionViewItem::WrapText;
        QRect shown = option->rect;
        if (auto* view = qobject_cast<const QAbstractItemView*>(option->widget))
            shown.setRight(std::min(shown.right(), view->viewport()->width() - 1));
        const QStyle* style = option->widget ? option->widget->style() : QApplication::style();
        QStyleOptionViewItem measured = *option;
        measured.rect = shown;
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option->widget) + 1;
        const int width =
            style->subElementRect(QStyle::SE_ItemViewItemText, &measured, option->widget).width() - 2 * margin;
        const auto firstLine = [](const QModelIndex& i) { return i.data(Qt::DisplayRole).toString().section(u'\n', 0, 0); };
        // The delegate has turned the row's line break into a line separator.
        QStringList lines = option->text.split(QChar::LineSeparator);
        QList<int> differAt;
        // For the rows directly above and below, the length of the start that both first lines
        // share marks where this row first differs from that neighbour. "Apple, raw, with skin"
        // and "Apple, raw, without skin" share their first 16 characters, so 16 is added and
        // passed to elide.
        for (const int step : {-1, 1}) {
            // The first and last rows have only one neighbour; the missing sibling is invalid and
            // skipped.
            const QModelIndex n = index.siblingAtRow(index.row() + step);
            if (!n.isValid()) continue;
            const QString other = firstLine(n);
            int i = 0;
            while (i < lines[0].size() && i < other.size() && lines[0][i] == other[i]) ++i;
            // A neighbour with the same first line adds no position, since no character tells the
            // two apart.
            if (other != lines[0]) differAt << i;
        }
        lines[0] = elide(lines[0], differAt, option->fontMetrics, width);
        // Lines after the first, the place text, are simply cut at the right.
        for (qsizetype i = 1; i < lines.size(); ++i)
            lines[i] = option->fontMetrics.elidedText(lines[i], Qt::ElideRight, width);
        option->text = lines.join(QChar::LineSeparator);
    }
};

// The foods the first page's search found: each with the list and sub group it is in.
class FoundFoodModel : public QAbstractListModel {
public:
    // Like FoodItemModel, it reads the browser's found rows through a reference and needs reset()
    // after each search.
    FoundFoodModel(const nu::Browser& browser, QObject* parent) : QAbstractListModel(parent), browser_(browser) {}
    void reset() {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(browser_.foundRows().size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        const nu::PlacedFood* f = index.isValid() ? browser_.foundFood(index.row()) : nullptr;
        if (!f) return {};
        // A row cut at the list's width shows itself whole as its tooltip.
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return qs(base::startOfText(f->item.description)) + "\n    " + qs(nu::placeText(*f));
        return {};
    }

private:
    const nu::Browser& browser_;
};

// The timer is created stopped; refresh starts it only while the first page shows and the foods
// are not yet read.
BrowserPage::BrowserPage(NutritionContext& context, const std::vector<std::string>& mainGroups, QWidget* parent)
    : QWidget(parent), ctx_(context), browser_(context.browser), mainGroupNames_(mainGroups) {
    setObjectName("PageFoodDatabase");
    // The foods of the first page's search are read between events, a slice at a time, so that
    // the first keystroke finds them read.
    foodsReading_ = new QTimer(this);
    foodsReading_->setInterval(0);
    connect(foodsReading_, &QTimer::timeout, this, [this] {
        // Each timeout hands readFoods one slice and returns while it still reports Reading. Once
        // it reports anything else, foodsRead_ is set and the timer stops; refresh never restarts
        // it after that.
        if (browser_.readFoods(kFoodsReadSlice) == nu::Browser::FoodsRead::Reading) return;
        foodsRead_ = true;
        foodsReading_->stop();
    });
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(8, 4, 8, 4);
    h->setSpacing(10);
    h->addWidget(buildLeftColumn());
    h->addWidget(buildRightColumn(), 1);
    // Added after the column exists, in the order of mainGroupNames_; selectMainGroup relies on
    // list row i being name i.
    for (const auto& name : mainGroupNames_) mainGroups_->addItem(qs(name));
}

QWidget* BrowserPage::buildLeftColumn() {
    auto* column = new QWidget(this);
    column->setObjectName("PanelBrowserLists");
    column->setFixedWidth(kLeftWidth);
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    // Tight: with a mode open, a long description, its credit and a recording to undo, the
    // whole column has to fit the screen's height.
    v->setSpacing(2);

    // Both are empty until a group, the customized list or a found food is opened; refresh shows
    // them only when the view has a selection path.
    selectionPrompt_ = makeLabel(column, "LabelSelectionPrompt", QString());
    selectionName_ = nutrition_ui::makeTitle(column, "LabelSelectionName");
    // Prompt and name on one line when they fit; a long name wraps beside the prompt.
    auto* path = new QHBoxLayout();
    path->setSpacing(6);
    path->addWidget(selectionPrompt_, 0, Qt::AlignTop);
    path->addWidget(selectionName_, 1);
    v->addLayout(path);

    // Hovering or focusing a list makes it the one Select acts on; Enter selects; Escape goes
    // back from the sub groups and the item lists.
    auto keys = [this](QAbstractItemView* list, bool escapeGoesBack) {
        nutrition_ui::styleList(list);
        // Every ListKeys callback first makes the list's area current through enterArea, so the
        // Select or Back that follows acts on the list the key or pointer came from. Main groups
        // and the customized list entry pass false, so Escape there does nothing.
        new nutrition_ui::ListKeys(
            list, [this, list] { enterArea(areaOf(list)); },
            [this, list] {
                enterArea(areaOf(list));
                select();
            },
            [this, list, escapeGoesBack] {
                if (!escapeGoesBack) return;
                enterArea(areaOf(list));
                back();
            },
            [this, list] { enterArea(areaOf(list)); });
    };

    // One search over every food of the database and the customized list, before any group,
    // in the row of the list's title: the main groups keep their height.
    foodSearchBox_ = new QWidget(column);
    foodSearchBox_->setObjectName("PanelFoodSearch");
    auto* foodSearchRow = new QHBoxLayout(foodSearchBox_);
    foodSearchRow->setContentsMargins(0, 0, 0, 0);
    foodSearch_ = new QLineEdit(foodSearchBox_);
    foodSearch_->setObjectName("EditFoodSearch");
    foodSearch_->setPlaceholderText(Tr::tr("Search all foods"));
    foodSearch_->setToolTip(Tr::tr("Searches every food of the database and your customized food list; "
                                           "Enter opens the first one found"));
    foodSearch_->setClearButtonEnabled(true);
    foodSearchRow->addWidget(foodSearch_, 1);
    foundTitle_ = nutrition_ui::makeTitle(column, "LabelFoundFoods", Tr::tr("Foods Found"));
    foundModel_ = new FoundFoodModel(browser_, this);
    found_ = new QListView(column);
    found_->setObjectName("DBGridFoundFoods");
    found_->setModel(foundModel_);
    found_->setUniformItemSizes(true);
    found_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    found_->setTextElideMode(Qt::ElideRight);
    found_->setWordWrap(false);
    found_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    found_->setItemDelegate(new FoundFoodDelegate(found_));
    // Same callback order as in keys, without the first: Enter opens the current found food, and
    // Escape empties the all-foods search and puts focus back in it.
    new nutrition_ui::ListKeys(
        found_, {}, [this] { openFound(currentRow(found_)); },
        [this] {
            foodSearch_->clear();
            foodSearch_->setFocus();
        });
    connect(found_, &QListView::doubleClicked, this, [this](const QModelIndex& i) { openFound(i.row()); });
    // Each keystroke in the all-foods box runs a new search through foodSearchChanged.
    connect(foodSearch_, &QLineEdit::textChanged, this, [this] { foodSearchChanged(); });
    // Enter opens the first food found.
    connect(foodSearch_, &QLineEdit::returnPressed, this, [this] { openFound(0); });

    mainGroupsTitle_ = nutrition_ui::makeTitle(column, "LabelMainGroups", nu::kMainGroupsTitle);
    mainGroups_ = new QListWidget(column);
    mainGroups_->setObjectName("DBGridMainGroups");
    keys(mainGroups_, false);
    customEntry_ = new QListWidget(column);
    customEntry_->setObjectName("DBGridCustomFoodList");
    // A single fixed row, current from the start, so Select on this area has a row to act on.
    customEntry_->addItem(nu::kCustomListEntry);
    customEntry_->setCurrentRow(0);
    keys(customEntry_, false);
    // One row, shown whole: the room below goes to the main groups.
    customEntry_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    customEntry_->setFixedHeight(listHeightForRows(customEntry_, 1));
    // A caption keeps 3 px from a list beside it.
    auto* titleRow = new QHBoxLayout();
    // The row holds both the main-groups caption and the found-foods caption; refresh shows one or
    // the other, with the search box beside it.
    titleRow->setSpacing(6);
    titleRow->addWidget(mainGroupsTitle_);
    titleRow->addWidget(foundTitle_);
    titleRow->addWidget(foodSearchBox_, 1);
    // No taller than the title: the main groups keep every row.
    foodSearch_->setFixedHeight(std::max(mainGroupsTitle_->sizeHint().height(), 22));
    v->addLayout(titleRow);
    v->addSpacing(1);
    v->addWidget(found_, 1);
    v->addWidget(mainGroups_);
    v->addSpacing(6);
    v->addWidget(customEntry_);

    subGroupsTitle_ = nutrition_ui::makeTitle(column, "LabelSubGroups", nu::kSubGroupsTitle);
    subGroups_ = new QListWidget(column);
    subGroups_->setObjectName("DBGridSubGroups");
    // Sub groups pass true, so Escape from them goes back to the main groups.
    keys(subGroups_, true);
    v->addWidget(subGroupsTitle_);
    v->addSpacing(1);
    v->addWidget(subGroups_);

    itemsTitle_ = nutrition_ui::makeTitle(column, "LabelFoodItems");
    v->addWidget(itemsTitle_);
    // The search row is hidden in some modes: the caption then stands right over the list.
    v->addSpacing(1);

    searchBox_ = new QWidget(column);
    searchBox_->setObjectName("PanelSearch");
    auto* searchLayout = new QHBoxLayout(searchBox_);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    auto* searchPrompt = makeLabel(searchBox_, "LabelSearch", QStringLiteral("Search:"));
    search_ = new QLineEdit(searchBox_);
    search_->setObjectName("EditSearch");
    auto* clear = nutrition_ui::smallButton(searchBox_, "AdvGlowButtonClearSearch", Tr::tr("Clear"));
    // Shown whenever the item search box has text; setSearchSilently and searchChanged keep it in
    // step with the box.
    searchActive_ = makeLabel(searchBox_, "LabelSearchActive", nu::kSearchActive, Role::Alert);
    // The marker comes and goes beside the box; the box keeps its width, so typed text stays.
    keepPlaceWhenHidden(searchActive_);
    searchActive_->hide();
    searchLayout->addWidget(searchPrompt);
    searchLayout->addWidget(search_, 1);
    searchLayout->addWidget(clear);
    searchLayout->addWidget(searchActive_);
    v->addWidget(searchBox_);

    itemModel_ = new FoodItemModel(browser_, this);
    items_ = new QListView(column);
    items_->setObjectName("DBGridFoodItems");
    items_->setModel(itemModel_);
    items_->setUniformItemSizes(true);
    // Changes of the item list's current row reach itemRowChanged through the selection-model
    // connection made below.
    keys(items_, true);
    v->addWidget(items_);
    v->addSpacing(1);
    customEmpty_ = makeLabel(column, "LabelCustomListEmpty", nu::kCustomListEmpty, Role::Alert);
    v->addWidget(customEmpty_);
    // The list cuts long descriptions; the current one is always readable in full here.
    itemDescription_ = makeLabel(column, "LabelFoodItemDescription", QString(), Role::SmallStrong, true);
    v->addWidget(itemDescription_);
    // Its text is the current item's credit notice, set in showCurrentItem; a click opens the
    // credit's web address.
    credit_ = new LinkLabel("LabelCreditNotice", QString(), column);
    credit_->setWordWrap(true);
    setRole(credit_, Role::SmallNote);
    v->addWidget(credit_);
    quantityPanel_ = buildQuantityPanel(column);
    v->addWidget(quantityPanel_);
    actions_ = new ItemActions(column);
    v->addWidget(actions_);
    // The room the lists leave (the food items take all of it).
    v->addStretch();

    auto* nav = new QHBoxLayout();
    nav->setSpacing(3);
    // updateButtons replaces these captions from the view as the browser moves between areas, and
    // an empty caption hides the button.
    select_ = nutrition_ui::button(column, "AdvGlowButtonSelect", Tr::tr("Go To Picked\nMain Group"), "green");
    back_ = nutrition_ui::button(column, "AdvGlowButtonBack", Tr::tr("Go Back To\nMain Groups"));
    auto* close = nutrition_ui::button(column, "AdvGlowButtonCloseFoodDatabase", Tr::tr("Close Food\nDatabase"), "red");
    for (auto* b : {select_, back_, close}) {
        setRole(b, Role::Compact);
        setButtonHeight(b, 44);
        b->setFixedSize(108, 44);
    }
    // Each keeps its place whether or not the others show.
    auto* selectSlot = new QWidget(column);
    selectSlot->setFixedSize(108, 44);
    // Reparented into a fixed-size slot: when the button hides, the slot still takes its 108 by 44
    // pixels in the row.
    select_->setParent(selectSlot);
    auto* backSlot = new QWidget(column);
    backSlot->setFixedSize(108, 44);
    back_->setParent(backSlot);
    nav->addWidget(selectSlot);
    nav->addWidget(backSlot);
    nav->addWidget(close);
    nav->addStretch();
    v->addLayout(nav);

    connect(select_, &QPushButton::clicked, this, [this] { select(); });
    connect(back_, &QPushButton::clicked, this, [this] { back(); });
    connect(close, &QPushButton::clicked, this, &BrowserPage::closeRequested);
    // A double-click on a list enters that list's area before selecting, so Select acts on the
    // clicked list even if another list had the pick.
    auto dbl = [this](QListWidget* list, nu::FocusArea area) {
        connect(list, &QListWidget::doubleClicked, this, [this, area] {
            enterArea(area);
            select();
        });
    };
    dbl(mainGroups_, nu::FocusArea::MainGroups);
    dbl(customEntry_, nu::FocusArea::CustomListEntry);
    dbl(subGroups_, nu::FocusArea::SubGroups);
    // Also fires while syncItemList rebuilds the rows and sets the row; itemRowChanged ignores
    // those changes through syncing_.
    connect(items_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { itemRowChanged(current.isValid() ? current.row() : -1); });
    connect(search_, &QLineEdit::textChanged, this, [this] { searchChanged(); });
    connect(clear, &QPushButton::clicked, this, [this] { clearSearch(); });
    connect(credit_, &LinkLabel::clicked, this, [this] { creditClicked(); });
    connect(actions_->viewIngredients, &QPushButton::clicked, this, [this] { toggleIngredients(); });
    connect(actions_->record, &QPushButton::clicked, this, [this] { recordIntake(); });
    connect(actions_->undo, &QPushButton::clicked, this, [this] { undoIntake(); });
    connect(actions_->copyDay, &QPushButton::clicked, this, [this] { copyPreviousDay(); });
    connect(actions_->copyToList, &QPushButton::clicked, this, [this] { copyToList(); });
    connect(actions_->addToRecipe, &QPushButton::clicked, this, [this] { addToRecipe(); });
    connect(actions_->addToPlan, &QPushButton::clicked, this, [this] { addToMealPlan(); });
    connect(actions_->goToRecipe, &QPushButton::clicked, this, &BrowserPage::goToRecipeRequested);
    connect(actions_->goToPlan, &QPushButton::clicked, this, &BrowserPage::goToMealPlanRequested);
    connect(actions_->capture, &QPushButton::clicked, this, [this] { emit captureRequested(false); });
    // Modify asks for a capture of the current item, and only when there is one; Capture asks for
    // a new item.
    connect(actions_->modify, &QPushButton::clicked, this, [this] {
        if (browser_.currentItem()) emit captureRequested(true);
    });
    connect(actions_->deleteItems, &QPushButton::clicked, this, [this] { setDeleteMode(true); });
    // The context's meal code is stored before the signal, so receivers that read ctx_ see the new
    // code.
    connect(actions_->copyMeal, &QComboBox::currentIndexChanged, this, [this] {
        ctx_.mealCode = actions_->meal();
        emit mealChanged(ctx_.mealCode);
    });
    // A new intake date hides Undo, and hideUndo makes the recorder forget the browser's last
    // recording.
    connect(actions_->intakeDate, &QDateEdit::dateChanged, this, [this] { hideUndo(); });
    return column;
}

// Three entries share one grid row, each bound to its QuantityInput; the portion info line sits
// under the grid.
QWidget* BrowserPage::buildQuantityPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName("PanelQuantity");
    panel->setProperty("panel", true);
    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(8, 4, 8, 4);
    outer->setSpacing(3);
    auto* q = new QGridLayout();
    q->setContentsMargins(0, 0, 0, 0);
    q->setHorizontalSpacing(4);
    q->setVerticalSpacing(4);
    outer->addLayout(q);
    auto* specify = makeLabel(panel, "LabelSpecifyQuantity", Tr::tr("Specify Quantity:"), Role::Strong);
    q->addWidget(specify, 0, 0, 1, 4);
    auto input = [&](const char* name, nu::QuantityInput which) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(name);
        e->setFixedWidth(54);
        e->setAlignment(Qt::AlignRight);
        // A text the user did not change is the quantity shown rounded: reading it back would
        // change the quantity (62.5 g shown as 63).
        new nutrition_ui::EntryKeys(e, [this, e, which](bool) {
            if (e->isModified()) quantityEntered(which);
        });
        return e;
    };
    auto unitLabel = [&](const char* name, const QString& text) {
        auto* l = new QLabel(text, panel);
        l->setObjectName(name);
        return l;
    };
    units_ = input("EditPortionUnits", nu::QuantityInput::Units);
    grams_ = input("EditGrams", nu::QuantityInput::Grams);
    ounces_ = input("EditOunces", nu::QuantityInput::Ounces);
    q->addWidget(units_, 1, 0);
    q->addWidget(unitLabel("LabelPortionUnits", Tr::tr("Portion Units")), 1, 1);
    q->addWidget(grams_, 1, 2);
    q->addWidget(unitLabel("LabelGrams", "g"), 1, 3);
    q->addWidget(ounces_, 1, 4);
    q->addWidget(unitLabel("LabelOunces", "oz."), 1, 5);
    per100g_ = nutrition_ui::smallButton(panel, "AdvGlowButtonPer100g", Tr::tr("per 100g"));
    // Row 0, columns 4 to 6, right-aligned beside the caption; column 6 takes the spare width.
    q->addWidget(per100g_, 0, 4, 1, 3, Qt::AlignRight);
    q->setColumnStretch(6, 1);
    portionInfo_ = makeLabel(panel, "LabelPortionUnit", QString(), Role::SmallNote, true);
    // Outside the grid: a box layout gives a wrapped label the height its lines need.
    outer->addWidget(portionInfo_);
    // Sets grams to 100 and enters it as if typed. It is ignored while the entries are disabled,
    // which refresh does when the item has no portion.
    connect(per100g_, &QPushButton::clicked, this, [this] {
        if (!grams_->isEnabled()) return;
        grams_->setText(QStringLiteral("100"));
        quantityEntered(nu::QuantityInput::Grams);
    });
    return panel;
}

// Help, ingredients and the delete panel stack above a stretch, with the print links at the
// bottom. The ingredients take the spare height. takeNutrientPanel later docks the nutrient panel
// into this same layout.
QWidget* BrowserPage::buildRightColumn() {
    auto* column = new QWidget(this);
    column->setObjectName("PanelBrowserDetails");
    rightLayout_ = new QVBoxLayout(column);
    rightLayout_->setContentsMargins(0, 0, 0, 0);
    rightLayout_->setSpacing(6);

    helpBox_ = new QWidget(column);
    helpBox_->setObjectName("PanelHelp");
    auto* helpLayout = new QVBoxLayout(helpBox_);
    helpLayout->setContentsMargins(20, 32, 20, 32);
    help_ = makeLabel(helpBox_, "LabelHelp", QString(), Role::Help, true);
    help_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    helpLayout->addWidget(help_);
    rightLayout_->addWidget(helpBox_);

    ingredientsPanel_ = new QFrame(column);
    ingredientsPanel_->setObjectName("PanelIngredients");
    ingredientsPanel_->setProperty("panel", true);
    auto* ing = new QVBoxLayout(ingredientsPanel_);
    auto* ingTitle = nutrition_ui::makeTitle(ingredientsPanel_, "LabelIngredients", nu::kIngredientsTitle);
    ingredients_ = new QPlainTextEdit(ingredientsPanel_);
    ingredients_->setObjectName("MemoIngredients");
    ingredients_->setReadOnly(true);
    ing->addWidget(ingTitle);
    ing->addWidget(ingredients_, 1);
    rightLayout_->addWidget(ingredientsPanel_, 1);
    deletePanel_ = buildDeletePanel(column);
    rightLayout_->addWidget(deletePanel_);
    rightLayout_->addStretch();

    auto* prints = new QWidget(column);
    prints->setObjectName("PanelBrowserPrintLinks");
    auto* row = new QHBoxLayout(prints);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(24);
    printItem_ = new LinkLabel("LabelPrintFoodItem", Tr::tr("Food Item Print Preview"), prints);
    printList_ = new LinkLabel("LabelPrintFoodList", Tr::tr("Food List Print Preview"), prints);
    row->addStretch();
    row->addWidget(printItem_);
    row->addWidget(printList_);
    rightLayout_->addWidget(prints);
    connect(printItem_, &LinkLabel::clicked, this, &BrowserPage::LabelPrintFoodItemClick);
    connect(printList_, &LinkLabel::clicked, this, &BrowserPage::LabelPrintFoodListClick);
    return column;
}

// Delete runs deleteSelected on the item list's selected rows; Close leaves delete mode.
QWidget* BrowserPage::buildDeletePanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName("PanelDeleteFoodItems");
    panel->setProperty("panel", true);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(16, 12, 16, 12);
    v->setSpacing(10);
    v->addWidget(nutrition_ui::makeTitle(panel, "LabelDeleteFoodItems", nu::kDeletePanelTitle));
    auto* help = makeLabel(panel, "LabelDeleteHelp",
                           Tr::tr("Click on each food item you want to delete; a second click takes it out "
                                          "of the selection again. Shift with the arrow keys selects a run of "
                                          "items.\n\nThen press \"Delete Selected Food Items\". Deleted items "
                                          "cannot be restored; recipes, meal plans and intake history keep their "
                                          "own copies."),
                           Role::Help, true);
    v->addWidget(help);
    auto* row = new QHBoxLayout();
    auto* final = nutrition_ui::button(panel, "AdvGlowButtonDeleteFinal", Tr::tr("Delete Selected\nFood Items"), "red");
    auto* cancel = nutrition_ui::button(panel, "AdvGlowButtonDeleteCancel", Tr::tr("Close\nDelete"));
    for (auto* b : {final, cancel}) b->setFixedSize(150, 50);
    row->addWidget(final);
    row->addWidget(cancel);
    row->addStretch();
    v->addLayout(row);
    connect(final, &QPushButton::clicked, this, [this] { deleteSelected(); });
    connect(cancel, &QPushButton::clicked, this, [this] { setDeleteMode(false); });
    return panel;
}

// nutrients_ keeps pointing at the shared panel, so every use of it on this page first checks
// isAncestorOf(nutrients_).
void BrowserPage::takeNutrientPanel(NutrientPanel* panel) {
    nutrients_ = panel;
    panel->dockInto(rightLayout_, 1);
}

// ---------------------------------------------------------------- navigation

void BrowserPage::showEntered() {
    // Each entry starts over: Undo is hidden, the intake date goes back to today, both searches
    // are emptied and the sub groups are cleared. The date and the all-foods box are changed with
    // their signals blocked, so neither hideUndo nor foodSearchChanged runs again from them.
    hideUndo();
    actions_->intakeDate->blockSignals(true);
    actions_->intakeDate->setDate(ctx_.todayDate());
    actions_->intakeDate->blockSignals(false);
    setSearchSilently(QString());
    foodSearch_->blockSignals(true);
    foodSearch_->clear();
    foodSearch_->blockSignals(false);
    // Reset so that the found list re-reads the browser's found rows.
    foundModel_->reset();
    subGroups_->clear();
    syncItemList();
    // The list may already have a current row without showing it selected (a focus-in sets
    // one); Select acts on that row, so it must be the highlighted one.
    if (mainGroups_->count() > 0)
        mainGroups_->setCurrentRow(std::max(mainGroups_->currentRow(), 0), QItemSelectionModel::ClearAndSelect);
    refresh();
    mainGroups_->setFocus();
    // Done last, so the pick highlight and the buttons follow the main-groups area.
    enterArea(nu::FocusArea::MainGroups);
}

// Any view other than the three group lists is the item list. Its area depends on whether the
// browser shows the customized list or the database.
nu::FocusArea BrowserPage::areaOf(const QAbstractItemView* list) const {
    if (list == mainGroups_) return nu::FocusArea::MainGroups;
    if (list == customEntry_) return nu::FocusArea::CustomListEntry;
    if (list == subGroups_) return nu::FocusArea::SubGroups;
    return browser_.listSource() == nu::ListSource::CustomList ? nu::FocusArea::CustomItems : nu::FocusArea::FoodItems;
}

// Redraws from the browser's state without resetting it, and focuses the list of the area the
// browser is in; both item areas focus the item list.
void BrowserPage::showAgain() {
    syncItemList();
    refresh();
    switch (browser_.focusArea()) {
    case nu::FocusArea::MainGroups: mainGroups_->setFocus(); break;
    case nu::FocusArea::CustomListEntry: customEntry_->setFocus(); break;
    case nu::FocusArea::SubGroups: subGroups_->setFocus(); break;
    default: items_->setFocus(); break;
    }
}

// Acts only while the customized list is shown. On failure the warning shows and the display stays
// as it was. On success the search box shows the browser's search text again and the rows are
// resynced.
void BrowserPage::reloadCustomList() {
    if (browser_.listSource() != nu::ListSource::CustomList) return;
    if (!browser_.reloadCustomList()) {
        MessageBox::warning(this, coreText(nu::kCustomListFailure));
        return;
    }
    setSearchSilently(qs(browser_.searchText()));
    syncItemList();
}

void BrowserPage::setMeal(int code) { actions_->setMeal(code); }

void BrowserPage::hideUndo() {
    // ctx_.intake may be null; the Undo button is hidden either way.
    if (ctx_.intake) ctx_.intake->forget(nu::IntakeRecorder::Place::Browser);
    actions_->setUndoShown(false);
}

void BrowserPage::enterArea(nu::FocusArea area) {
    // The browser's area changes first, because showPickedList and updateButtons both read it.
    browser_.enterArea(area);
    showPickedList();
    updateButtons();
}

// The list Select acts on shows its current row filled; the others only outline theirs.
void BrowserPage::showPickedList() {
    // setListPicked fills the current row of the list whose area is the browser's, and only
    // outlines it in the other three.
    for (QAbstractItemView* list : std::initializer_list<QAbstractItemView*>{mainGroups_, customEntry_, subGroups_, items_})
        setListPicked(list, areaOf(list) == browser_.focusArea());
}

// Every main group when the column has room for them; otherwise as many as fit, with a scroll bar.
void BrowserPage::fitMainGroups() {
    // Adds up the height of everything else in the column. That covers the layout margins, each
    // spacer's hint and each shown item's height, using heightForWidth at the column's width for
    // wrapped labels. It adds one spacing between each pair of shown items, the main groups
    // included; hidden items add neither height nor spacing. What is left is the most the main
    // groups may take, and kEmptyListHeight is the least. A 700 px column with 520 px used leaves
    // at most 180 px. Before the column has a height, nothing is done.
    QWidget* column = mainGroups_->parentWidget();
    QLayout* layout = column->layout();
    if (!layout || column->height() <= 0) return;
    int used = layout->contentsMargins().top() + layout->contentsMargins().bottom();
    int shown = 0;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == mainGroups_) {
            ++shown;
            continue;
        }
        if (item->spacerItem()) {
            used += item->sizeHint().height();
            continue;
        }
        if (item->isEmpty()) continue;
        ++shown;
        used += item->hasHeightForWidth() ? item->heightForWidth(column->width()) : item->sizeHint().height();
    }
    used += layout->spacing() * std::max(0, shown - 1);
    fitListHeight(mainGroups_, kEmptyListHeight, column->height() - used);
}

void BrowserPage::resizeEvent(QResizeEvent* e) {
    // The base handler runs first; the main groups are then refitted to the new height, but only
    // while they would be shown.
    QWidget::resizeEvent(e);
    if (mainGroups_->isVisibleTo(this)) fitMainGroups();
}

void BrowserPage::select() {
    // While the found foods show, Select opens the current found food whatever the area.
    if (browser_.view().found) {
        openFound(currentRow(found_));
        return;
    }
    switch (browser_.focusArea()) {
    case nu::FocusArea::MainGroups: selectMainGroup(); return;
    case nu::FocusArea::SubGroups: selectSubGroup(); return;
    case nu::FocusArea::CustomListEntry: selectCustomList(); return;
    case nu::FocusArea::FoodItems:
    // An item area has nothing deeper to open, so Select only moves focus to the item list.
    case nu::FocusArea::CustomItems: items_->setFocus(); return;
    }
}

void BrowserPage::selectMainGroup() {
    // The list row indexes mainGroupNames_. An out-of-range row, or a browser failure, shows the
    // warning and changes nothing.
    const int row = mainGroups_->currentRow();
    if (row < 0 || row >= static_cast<int>(mainGroupNames_.size()) ||
        !browser_.selectMainGroup(mainGroupNames_[static_cast<std::size_t>(row)])) {
        MessageBox::warning(this, coreText(nu::kFoodListFailure));
        return;
    }
    subGroups_->clear();
    // The user's own two groups head the list; the group's own sub groups follow, the first of
    // them current.
    const auto eaten = browser_.eatenGroups();
    for (const auto& n : eaten) subGroups_->addItem(qs(n));
    for (const auto& n : browser_.subGroups()) subGroups_->addItem(qs(n));
    // The current row is the first of the group's own sub groups, at the index equal to the number
    // of eaten groups. With 2 eaten groups and 5 own sub groups there are 7 rows and row 2 is
    // current. With no own sub groups, min keeps it on the last row, row 1.
    if (subGroups_->count() > 0) subGroups_->setCurrentRow(std::min(static_cast<int>(eaten.size()), subGroups_->count() - 1));
    selectionPrompt_->setText(nu::kSelectedMainGroupPrompt);
    selectionName_->setText(qs(browser_.mainGroupName()));
    refresh();
    subGroups_->setFocus();
    enterArea(nu::FocusArea::SubGroups);
}

void BrowserPage::selectSubGroup() {
    auto* current = subGroups_->currentItem();
    // The browser gets the row's text. No current row, or a browser failure, shows the warning and
    // leaves the sub groups shown.
    if (!current || !browser_.selectSubGroup(str(current->text()))) {
        MessageBox::warning(this, coreText(nu::kFoodListFailure));
        return;
    }
    // A new list starts unfiltered; the box is emptied without running searchChanged.
    setSearchSilently(QString());
    syncItemList();
    refresh();
    items_->setFocus();
    enterArea(nu::FocusArea::FoodItems);
}

void BrowserPage::selectCustomList() {
    // Returns without a message while browser_.named() is false.
    if (!browser_.named()) return;
    if (!browser_.selectCustomList()) {
        MessageBox::warning(this, coreText(nu::kCustomListFailure));
        return;
    }
    selectionPrompt_->setText(nu::kCustomListForPrompt);
    selectionName_->setText(qs(ctx_.userName));
    setSearchSilently(QString());
    syncItemList();
    refresh();
    items_->setFocus();
    enterArea(nu::FocusArea::CustomItems);
}

void BrowserPage::back() {
    // The browser decides where Back leads, and if its area is unchanged nothing else happens.
    // Otherwise the page is redrawn for the area that was left, and focus goes to the list Back
    // returns to.
    const nu::FocusArea from = browser_.focusArea();
    browser_.back();
    if (browser_.focusArea() == from) return;
    setSearchSilently(QString());
    switch (from) {
    case nu::FocusArea::SubGroups:
        subGroups_->clear();
        refresh();
        mainGroups_->setFocus();
        break;
    case nu::FocusArea::FoodItems:
        syncItemList();
        refresh();
        // Browse level 0 is the first page: these items were opened from the found foods, so Back
        // returns to that list.
        if (browser_.browseLevel() == 0) {
            // Back to the foods found on the first page.
            foundModel_->reset();
            found_->setFocus();
        } else {
            subGroups_->setFocus();
        }
        break;
    case nu::FocusArea::CustomItems:
        syncItemList();
        refresh();
        customEntry_->setCurrentRow(0);
        customEntry_->setFocus();
        break;
    default:
        break;
    }
    updateButtons();
}

// ---------------------------------------------------------------- items and search

// Shows the browser's rows and current row without acting on the view's own signals.
void BrowserPage::syncItemList() {
    // While syncing_ is set, itemRowChanged ignores the current-row changes the view reports, so
    // they cannot overwrite the browser's current row. showCurrentItem runs once afterwards
    // instead. When the browser has no current row, none is set in the view.
    syncing_ = true;
    itemModel_->reset();
    if (browser_.currentRow() >= 0) items_->setCurrentIndex(itemModel_->index(browser_.currentRow()));
    syncing_ = false;
    showCurrentItem();
}

void BrowserPage::itemRowChanged(int row) {
    // Ignored while syncing and in delete mode, where clicks build the multi-selection and do not
    // change the current item.
    if (syncing_ || browser_.deleteMode()) return;
    // Moving to another item hides Undo before the browser's current row changes.
    hideUndo();
    browser_.setCurrentRow(row);
    showCurrentItem();
}

void BrowserPage::showCurrentItem() {
    const nu::FoodItem* item = browser_.currentItem();
    // With no current item, every detail is emptied and the page is redrawn.
    if (!item) {
        itemDescription_->clear();
        ingredients_->clear();
        for (auto* e : {units_, grams_, ounces_}) e->clear();
        portionInfo_->clear();
        if (nutrients_ && isAncestorOf(nutrients_)) nutrients_->clear();
        refresh();
        return;
    }
    credit_->setText(qs(browser_.creditNotice()));
    QString description = qs(base::startOfText(item->description));
    if (const nu::GatheredRow* g = browser_.gatheredRow(browser_.currentRow()))
        description += "\n" + qs(g->gone.empty() ? g->place : g->gone);
    itemDescription_->setText(description);
    // Most descriptions take one or two lines: the list above keeps its height between them.
    keepLinesHigh(itemDescription_, 2);
    // Replaced only when it differs, so showing the same item again keeps the text and its scroll
    // position as they are.
    if (ingredients_->toPlainText() != qs(item->composition)) ingredients_->setPlainText(qs(item->composition));
    showQuantity();
    if (!browser_.portion()) {
        // A food of the intake history that no list holds any more has no unit and no quantity.
        for (auto* e : {units_, grams_, ounces_}) e->clear();
        portionInfo_->clear();
        if (nutrients_ && isAncestorOf(nutrients_)) nutrients_->clear();
    }
    if (const nu::PortionNutrients* p = browser_.portion()) {
        // The portion's nutrients are shown with nu::energyRatio of the portion and per-100 g
        // values, and only while this page holds the panel.
        portionInfo_->setText(qs(nu::portionUnitLine(item->portion)));
        if (nutrients_ && isAncestorOf(nutrients_))
            nutrients_->showValues(p->portion, nu::energyRatio(p->portion, p->per100g), ctx_.display);
    }
    refresh();
}

void BrowserPage::showQuantity() {
    // setText clears each entry's modified flag, so an entry the user then leaves without typing
    // is not read back by the EntryKeys callback.
    const auto t = nu::quantityTexts(browser_.quantity());
    units_->setText(qs(t.units));
    grams_->setText(qs(t.grams));
    ounces_->setText(qs(t.ounces));
}

void BrowserPage::quantityEntered(nu::QuantityInput input) {
    // Does nothing without a current item, and returns at once if called again while an entry is
    // still being handled.
    if (!browser_.currentItem() || inQuantityEntry_) return;
    inQuantityEntry_ = true;
    QLineEdit* edit = input == nu::QuantityInput::Units   ? units_
                      : input == nu::QuantityInput::Grams ? grams_
                                                          : ounces_;
    hideUndo();
    // The browser parses the text. showQuantity then puts the resulting quantity in all three
    // boxes before any warning shows, and focus returns to the entry when the browser asks for it.
    const auto entry = browser_.enterQuantity(input, str(edit->text()));
    showQuantity();
    if (entry.warning) MessageBox::warning(this, coreText(*entry.warning));
    if (entry.refocus) edit->setFocus();
    showCurrentItem();
    inQuantityEntry_ = false;
}

void BrowserPage::setSearchSilently(const QString& text) {
    // The browser's search text is not touched; only the box and the marker change.
    search_->blockSignals(true);
    search_->setText(text);
    search_->blockSignals(false);
    searchActive_->setVisible(!text.isEmpty());
}

void BrowserPage::searchChanged() {
    searchActive_->setVisible(!search_->text().isEmpty());
    // The browser filters its rows by the new text, and syncItemList redraws them with the
    // browser's current row.
    browser_.setSearchText(str(search_->text()));
    syncItemList();
}

void BrowserPage::foodSearchChanged() {
    // A failed search warns and leaves the found list as it was. Otherwise the first found food
    // becomes current, so Select and Enter have a row to open.
    if (!browser_.setFoodSearch(str(foodSearch_->text()))) {
        MessageBox::warning(this, coreText(nu::kFoodListFailure));
        return;
    }
    foundModel_->reset();
    if (!browser_.foundRows().empty()) setCurrentRow(found_, 0);
    refresh();
}

void BrowserPage::openFound(int row) {
    // Nothing changes when the browser cannot open the row. Otherwise the typed search becomes the
    // selection name, and the opened items show unfiltered.
    if (!browser_.openFound(row)) return;
    selectionPrompt_->setText(Tr::tr("Found in all foods:"));
    selectionName_->setText(foodSearch_->text());
    setSearchSilently(QString());
    syncItemList();
    refresh();
    items_->setFocus();
    enterArea(nu::FocusArea::FoodItems);
}

void BrowserPage::clearSearch() {
    // clear() emits textChanged, so searchChanged drops the filter before focus moves to the
    // items.
    search_->clear();
    items_->setFocus();
}

void BrowserPage::creditClicked() {
    // An address made only of blanks counts as none.
    const std::string address = base::trimmed(browser_.creditWebAddress());
    if (address.empty()) return;
    openWebPage(this, address, coreText(nu::kWebSiteFailure));
}

void BrowserPage::toggleIngredients() {
    // Hides Undo, then reloads the ingredients text from the current item, if there is one, before
    // refresh shows or hides the panel.
    hideUndo();
    browser_.setShowingIngredients(!browser_.showingIngredients());
    if (const nu::FoodItem* item = browser_.currentItem()) ingredients_->setPlainText(qs(item->composition));
    refresh();
}

// ---------------------------------------------------------------- intake and copies

void BrowserPage::recordIntake() {
    // Nothing is recorded without a stored portion of the current item or without ctx_.foods. The
    // day is the intake date's day number, and Undo shows only when the recording was made.
    const auto portion = browser_.currentStoredPortion();
    if (!portion || !ctx_.foods) return;
    BoxMessages messages(this);
    const bool done = ctx_.intake->recordItem(nu::IntakeRecorder::Place::Browser, *portion,
                                             NutritionContext::dayNumberOf(actions_->intakeDate->date()), messages);
    actions_->setUndoShown(done);
    items_->setFocus();
}

void BrowserPage::undoIntake() {
    if (!ctx_.foods) return;
    BoxMessages messages(this);
    ctx_.intake->undo(nu::IntakeRecorder::Place::Browser, messages);
    // Undo stays shown only while the recorder can still undo something at the browser's place.
    actions_->setUndoShown(ctx_.intake->canUndo(nu::IntakeRecorder::Place::Browser));
}

void BrowserPage::copyPreviousDay() {
    if (!ctx_.intake) return;
    // The intake date as a day number; the days offered for copying lie before it.
    const double day = NutritionContext::dayNumberOf(actions_->intakeDate->date());
    hideUndo();
    std::vector<nu::IntakeDay> days;
    try {
        // daysToCopy may throw; if it does, the cause is logged and a warning shows instead of the
        // dialog.
        days = ctx_.intake->daysToCopy(static_cast<int>(day));
    } catch (const std::exception& cause) {
        base::logCause(cause);
        MessageBox::warning(this, Tr::tr("Could not open intake history file. "));
        return;
    }
    // With no earlier day that has intake, the user is told so and no dialog opens, which also
    // keeps pickPreviousDay from getting an empty list.
    if (days.empty()) {
        MessageBox::information(this, Tr::tr("No intake is recorded before %1.\n\nThere is no day to copy.")
                                          .arg(qs(nu::copyDateText(static_cast<int>(day)))));
        return;
    }
    const auto from = pickPreviousDay(this, days, ctx_.display.metric, day);
    if (!from) return;
    BoxMessages messages(this);
    // The picked day's items are recorded again for the intake date, and Undo shows if that
    // succeeded.
    actions_->setUndoShown(ctx_.intake->recordDay(*from, day, messages));
}

void BrowserPage::copyToList() {
    const nu::FoodItem* item = browser_.currentItem();
    // Items already in the customized list are not copied to it again.
    if (!item || !ctx_.foods || browser_.customAt(browser_.currentRow())) return;
    hideUndo();
    BoxMessages messages(this);
    ctx_.foods->copyToCustomList(*item, messages);
}

void BrowserPage::addToRecipe() {
    const auto portion = browser_.currentStoredPortion();
    // Only in Recipe mode; the portion is added to the recipe the browser has open.
    if (!portion || !ctx_.foods || browser_.mode() != nu::BrowserMode::Recipe) return;
    hideUndo();
    BoxMessages messages(this);
    ctx_.foods->addIngredient(browser_.openName(), *portion, messages);
}

void BrowserPage::addToMealPlan() {
    const auto portion = browser_.currentStoredPortion();
    // Only in MealPlan mode; the portion goes to the open plan under the context's current meal.
    if (!portion || !ctx_.foods || browser_.mode() != nu::BrowserMode::MealPlan) return;
    hideUndo();
    BoxMessages messages(this);
    ctx_.foods->addMealItem(browser_.openName(), ctx_.meal(), *portion, messages);
}

// ---------------------------------------------------------------- deleting customized items

void BrowserPage::setDeleteMode(bool on) {
    // Acts only on the customized list. The selection is cleared both on entering and on leaving
    // delete mode, and refresh switches the item list to multi-selection while it is on.
    if (browser_.listSource() != nu::ListSource::CustomList) return;
    hideUndo();
    browser_.setDeleteMode(on);
    items_->clearSelection();
    refresh();
    if (!on) {
        // The list as it now stands, its first row current.
        browser_.setSearchText(browser_.searchText());
        syncItemList();
    }
    items_->setFocus();
}

void BrowserPage::deleteSelected() {
    // Collects the record numbers of the selected rows; a row the browser has no item for is
    // skipped.
    std::vector<std::int64_t> recNos;
    for (const QModelIndex& index : items_->selectionModel()->selectedRows())
        if (const nu::FoodItem* item = browser_.itemAtRow(index.row())) recNos.push_back(item->recNo);
    BoxMessages messages(this);
    const auto outcome = ctx_.foods->deleteFoods(recNos, messages);
    // Any outcome other than the two that deleted something leaves the page as it is.
    if (outcome != nu::DeleteOutcome::DeletedStay && outcome != nu::DeleteOutcome::DeletedLeave) return;
    if (!browser_.reloadCustomList()) MessageBox::warning(this, coreText(nu::kCustomListFailure));
    syncItemList();
    items_->clearSelection();
    // DeletedLeave ends delete mode; DeletedStay keeps it on for more deletions.
    if (outcome == nu::DeleteOutcome::DeletedLeave) setDeleteMode(false);
    else refresh();
}

// ---------------------------------------------------------------- print links

void BrowserPage::LabelPrintFoodItemClick() {
    const nu::FoodItem* item = browser_.currentItem();
    const nu::PortionNutrients* portion = browser_.portion();
    // Needs a current item with a portion and an enabled link. The report is told whether the item
    // comes from the customized list or the database, and whether ingredients are showing.
    if (!item || !portion || !printItem_->isEnabled()) return;
    hideUndo();
    const auto source = browser_.customAt(browser_.currentRow()) ? nu::ListSource::CustomList : nu::ListSource::FoodDatabase;
    ctx_.printing.open(this, reports::foodItemReport(*item, *portion, source,
                                                     browser_.showingIngredients(), ctx_.printing.reportUser()));
}

void BrowserPage::LabelPrintFoodListClick() {
    session::PrintedReports* printed = ctx_.printing.reports();
    // ctx_.printing.reports() may be null; in that case, or while the link is disabled, nothing
    // opens.
    if (!printed || !printList_->isEnabled()) return;
    hideUndo();
    BoxMessages messages(this);
    ctx_.printing.open(this, printed->foodListReport(browser_.showingIngredients(), ctx_.printing.reportUser(),
                                                     messages));
}

// ---------------------------------------------------------------- drawing

void BrowserPage::updateButtons() {
    const nu::BrowserView v = browser_.view();
    // An empty caption in the view hides its button; a non-empty one replaces the button's text.
    select_->setVisible(!v.selectCaption.empty());
    if (!v.selectCaption.empty()) select_->setText(qs(v.selectCaption));
    back_->setVisible(!v.backCaption.empty());
    if (!v.backCaption.empty()) back_->setText(qs(v.backCaption));
    // While the found foods show, their help replaces any area's help.
    if (v.found) {
        // Two lines at most: the box beside the list keeps the height of the other help texts.
        help_->setText(browser_.foundRows().empty()
                           ? Tr::tr("No food's description has every word typed. Fewer or shorter words "
                                    "find more; an empty search box shows the main groups again.")
                           : Tr::tr("Foods whose description has every word typed, each with its list and "
                                    "sub group. Pick one, then press Enter, double-click it or use the "
                                    "button below."));
        return;
    }
    switch (browser_.focusArea()) {
    case nu::FocusArea::MainGroups:
        help_->setText(Tr::tr("Pick a food main group, then press Enter, double-click it or use the "
                                      "button below to see its sub groups."));
        break;
    case nu::FocusArea::CustomListEntry:
        help_->setText(Tr::tr("Your customized food list holds the food items you copied, captured or "
                                      "saved from recipes. Press Enter or double-click to open it."));
        break;
    case nu::FocusArea::SubGroups:
        help_->setText(Tr::tr("Pick a sub group to list its food items; \"%1\" "
                                      "lists every item of the main group. Escape goes back.")
                           .arg(qs(browser_.subGroupPlaceholder())));
        break;
    // The item areas leave the help text as it was.
    default:
        break;
    }
}

void BrowserPage::refresh() {
    // Every part's visibility comes from a single browser_.view(), so after any handler the page
    // matches the browser.
    const nu::BrowserView v = browser_.view();
    selectionPrompt_->setVisible(v.selectionPath);
    selectionName_->setVisible(v.selectionPath);
    foodSearchBox_->setVisible(v.foodSearch);
    foundTitle_->setVisible(v.found);
    found_->setVisible(v.found);
    mainGroupsTitle_->setVisible(v.mainGroups);
    mainGroups_->setVisible(v.mainGroups);
    customEntry_->setVisible(v.customEntry);
    subGroupsTitle_->setVisible(v.subGroups);
    subGroups_->setVisible(v.subGroups);
    // Every sub group up to 23 rows; 439 pixels were the screen's room for them.
    subGroups_->setFixedHeight(
        rowStepHeight(static_cast<int>(browser_.subGroups().size() + browser_.eatenGroups().size()), kListFrame, 439));
    itemsTitle_->setVisible(v.items);
    itemsTitle_->setText(qs(v.itemsTitle));
    items_->setVisible(v.items);
    // The free height of the column, never less than five rows (or all there are); one row
    // when the list is empty.
    const int rows = static_cast<int>(browser_.rows().size());
    fillFreeHeight(items_, rows > 0, rowStepHeight(rows, kEmptyListHeight, 115));
    searchBox_->setVisible(v.search);
    customEmpty_->setVisible(v.customEmpty);
    const bool hasItem = browser_.currentItem() != nullptr;
    const bool hasPortion = browser_.portion() != nullptr;
    // The description shows only when items are listed, there is a current item and its text is
    // not blank.
    itemDescription_->setVisible(v.items && hasItem && !itemDescription_->text().trimmed().isEmpty());
    credit_->setVisible(v.credit);
    quantityPanel_->setVisible(v.items && v.quantity);
    // Without a portion, the quantity entries and the per 100g button cannot be used.
    for (auto* e : {units_, grams_, ounces_}) e->setEnabled(hasPortion);
    per100g_->setEnabled(hasPortion);
    portionInfo_->setVisible(!portionInfo_->text().isEmpty());
    actions_->update(v, browser_.mode(), browser_.openName(), !browser_.sourceItems().empty(), hasItem);
    actions_->viewIngredients->setText(browser_.showingIngredients() ? nu::kHideIngredients : nu::kViewIngredients);
    // While the ingredients show, the toggle stays enabled so they can be hidden again.
    actions_->viewIngredients->setEnabled(v.itemButtonsEnabled || browser_.showingIngredients());
    deletePanel_->setVisible(v.deletePanel);
    printItem_->setVisible(v.items);
    printItem_->setEnabled(v.itemButtonsEnabled);
    printList_->setVisible(v.listPrint);
    printList_->setEnabled(v.listPrintEnabled);
    // In delete mode, clicks add rows to a selection and take them out again; otherwise only one
    // row is selected at a time.
    items_->setSelectionMode(browser_.deleteMode() ? QAbstractItemView::MultiSelection
                                                   : QAbstractItemView::SingleSelection);
    helpBox_->setVisible(v.help);
    // The foods are read only while the first page, whose search needs them, shows: a
    // keystroke in a sub group's search never waits for a slice.
    if (v.foodSearch && !foodsRead_) {
        if (!foodsReading_->isActive()) foodsReading_->start();
    } else {
        foodsReading_->stop();
    }
    ingredientsPanel_->setVisible(v.ingredients);
    // The shared panel is drawn here only while this page holds it.
    if (nutrients_ && isAncestorOf(nutrients_)) {
        nutrients_->setVisible(v.nutrients);
        nutrients_->setMicroShown(v.microNutrients);
        if (!hasItem) nutrients_->clear();
    }
    // With every other part of the column shown or hidden as it will be; only while they show.
    if (v.mainGroups) fitMainGroups();
    // Last, because both read the area and the view after everything above has been set.
    showPickedList();
    updateButtons();
}

} // namespace kestrova::gui
