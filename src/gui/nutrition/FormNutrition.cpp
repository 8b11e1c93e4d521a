#include "gui/nutrition/FormNutrition.h"

#include "session/AppState.h"
#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "nutrition/FoodRows.h"
#include "nutrition/ReferenceDisplay.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"
#include "base/Numbers.h"

#include <QAbstractListModel>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFocusEvent>
#include <QFrame>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPieSeries>
#include <QPieSlice>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kestrova::gui {

namespace nu = nutrition;

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// "KCal_100g" -> "KCal": the stem names the controls of a nutrient.
QString nutrientKey(std::size_t i) {
    const std::string_view c = nu::kNutrientSet[i].per100gColumn;
    return qs(c.substr(0, c.size() - 5));
}

const QString kListStyle = QStringLiteral(
    "QListView { background: #ffffff; border: 1px solid #9fb3c2; font-size: 9pt; outline: none; }"
    "QListView::item { height: 18px; padding: 0px 4px; }"
    "QListView::item:selected { background: #2b7db5; color: #ffffff; }"
    "QListView:focus { border: 2px solid #2b7db5; }");

const QString kPanelStyle = QStringLiteral(
    "QLabel { font-size: 8pt; } QLineEdit { font-size: 8pt; padding: 0px 3px; border-radius: 2px; }"
    "QLabel[group=\"true\"] { font-size: 9pt; font-weight: bold; color: #12324a; }");

constexpr int kLeftX = 12;
constexpr int kLeftWidth = 330;
constexpr int kRightX = 352;
constexpr int kRightWidth = 588;
constexpr int kMainGroupMaxHeight = 439;

} // namespace

// The rows of the food item list: the items of the current source that the search keeps.
class FoodItemModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setRows(const std::vector<nu::FoodItem>* items, std::vector<std::size_t> rows) {
        beginResetModel();
        items_ = items;
        rows_ = std::move(rows);
        endResetModel();
    }
    void clear() { setRows(nullptr, {}); }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        const nu::FoodItem* it = item(index.row());
        if (!it || !index.isValid()) return {};
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return qs(it->description);
        return {};
    }
    const nu::FoodItem* item(int row) const {
        if (!items_ || row < 0 || row >= rowCount()) return nullptr;
        return &(*items_)[rows_[static_cast<std::size_t>(row)]];
    }

private:
    const std::vector<nu::FoodItem>* items_ = nullptr;
    std::vector<std::size_t> rows_;
};

// ---------------------------------------------------------------- construction

const nu::DietaryReferenceSet& FormNutrition::references() const {
    static const nu::DietaryReferenceSet none{};
    return user_ ? user_->references() : none;
}

FormNutrition::FormNutrition(session::AppState& state, QWidget* console) : QDialog(console), state_(state) {
    setObjectName("TFormNutrition");
    user_ = state_.user.get();
    named_ = user_ != nullptr;
    macroOnly_ = named_ && user_->display()[users::DisplayPref::Nutri] == 1;

    QVBoxLayout* root = nullptr;
    QHBoxLayout* headerLayout = beginModuleScreen(this, state_, root);
    labelTitle_ = new QLabel(headerLayout->parentWidget());
    labelTitle_->setObjectName("LabelTitle");
    labelTitle_->setStyleSheet("font-size: 17pt; font-weight: bold;");
    labelMode_ = new QLabel(headerLayout->parentWidget());
    labelMode_->setObjectName("LabelMode");
    labelMode_->setStyleSheet("font-size: 17pt; font-weight: bold; color: #ffd84a;");
    labelMode_->hide();
    labelEdition_ = new QLabel(headerLayout->parentWidget());
    labelEdition_->setObjectName("LabelEdition");
    labelEdition_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labelEdition_->setStyleSheet("font-size: 9pt;");
    if (state_.countryEdition != 0)
        labelEdition_->setText(QStringLiteral("Edition: ") + qs(store::editionName(state_.countryEdition)) +
                               QStringLiteral("\nVersion: ") + qs(state_.foodDbVersion.version));
    headerLayout->addWidget(labelTitle_);
    headerLayout->addWidget(labelMode_);
    headerLayout->addStretch();
    headerLayout->addWidget(labelEdition_);

    pages_ = new QStackedWidget(this);
    pages_->setObjectName("PageControlNutrition");
    root->addWidget(pages_, 1);
    pageOptions_ = buildOptionsPage();
    pageBrowser_ = buildBrowserPage();
    pageReference_ = buildReferencePage();
    pages_->addWidget(pageOptions_);
    pages_->addWidget(pageBrowser_);
    pages_->addWidget(pageReference_);

    // Enter in an input must never press a button of the screen.
    for (auto* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    trackFullSizeScreen(this, state_);

    try {
        // The run's food database, opened once at the log-in preparation.
        fdb_ = state_.foodDatabase;
        if (!fdb_) throw store::DbError("the food database is not open");
        for (const auto& g : fdb_->mainGroups(state_.countryEdition)) mainGroupNames_.push_back(g.name);
    } catch (const std::exception&) {
        fdb_.reset();
        MessageBox::error(this, nu::kScreenOpenFailure);
        return;
    }
    for (const auto& name : mainGroupNames_) listMainGroups_->addItem(qs(name));
    usable_ = true;

    quantity_ = {1, 0};
    if (named_) {
        showPage(pageOptions_, nu::kOptionsTitle);
    } else {
        enterFoodDatabase();
    }
}

FormNutrition::~FormNutrition() = default;

QPushButton* FormNutrition::button(QWidget* parent, const char* name, const char* caption, const char* accent) {
    return makeGlowButton(parent, name, QString::fromUtf8(caption), accent);
}

QWidget* FormNutrition::buildOptionsPage() {
    auto* page = new QWidget(this);
    page->setObjectName("PageOptions");
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(90, 30, 90, 30);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(16);

    auto* heading = new QLabel(nu::kOptionsTitle, page);
    heading->setObjectName("LabelNutritionOptions");
    heading->setProperty("heading", true);
    heading->setAlignment(Qt::AlignCenter);
    grid->addWidget(heading, 0, 0, 1, 3);

    auto big = [&](const char* name, const char* caption, const char* accent = "blue") {
        auto* b = button(page, name, caption, accent);
        b->setMinimumHeight(72);
        return b;
    };
    auto wide = [&](const char* name, const char* caption) {
        auto* b = button(page, name, caption);
        b->setMinimumHeight(40);
        return b;
    };
    auto* foodDb = big("AdvGlowButtonFoodDatabase", "My Food\nDatabase", "green");
    grid->addWidget(foodDb, 1, 0);
    // Recipes, meal plans, exchange and export arrive with their own features.
    auto* recipes = big("AdvGlowButtonRecipes", "My Recipes", "green");
    auto* plans = big("AdvGlowButtonMealPlans", "My Daily\nMeal Plans", "green");
    grid->addWidget(recipes, 1, 1);
    grid->addWidget(plans, 1, 2);
    auto* rda = wide("AdvGlowButtonDisplayRDA", "Display RDAs for Nutrients");
    grid->addWidget(rda, 2, 0, 1, 3);
    auto* import = wide("AdvGlowButtonImportFoodList", "Import Food Items into your Customized Food List");
    auto* exchange = wide("AdvGlowButtonFoodListExchange", "Create a Customized Food List Exchange File");
    auto* exportList = wide("AdvGlowButtonExportFoodList", "Export Food Items to Other Applications");
    grid->addWidget(import, 3, 0, 1, 3);
    grid->addWidget(exchange, 4, 0, 1, 3);
    grid->addWidget(exportList, 5, 0, 1, 3);
    for (auto* later : {recipes, plans, import, exchange, exportList}) later->hide();
    auto* close = big("AdvGlowButtonCloseNutrition", "Close\nMy Nutrition", "red");
    grid->addWidget(close, 6, 1);
    grid->setRowStretch(7, 1);

    connect(foodDb, &QPushButton::clicked, this, [this] { AdvGlowButtonFoodDatabaseClick(); });
    connect(rda, &QPushButton::clicked, this, [this] { AdvGlowButtonDisplayRDAClick(); });
    connect(close, &QPushButton::clicked, this, [this] { AdvGlowButtonCloseNutritionClick(); });
    return page;
}

QWidget* FormNutrition::buildBrowserPage() {
    auto* page = new QWidget(this);
    page->setObjectName("PageFoodDatabase");

    labelSelectionPrompt_ = new QLabel(page);
    labelSelectionPrompt_->setObjectName("LabelSelectionPrompt");
    labelSelectionName_ = new QLabel(page);
    labelSelectionName_->setObjectName("LabelSelectionName");
    labelSelectionName_->setStyleSheet("font-weight: bold; color: #12324a;");

    auto makeTitle = [&](const char* name, const QString& text) {
        auto* l = new QLabel(text, page);
        l->setObjectName(name);
        l->setStyleSheet("font-weight: bold; color: #12324a;");
        l->setWordWrap(true);
        return l;
    };
    auto watch = [&](QAbstractItemView* v) {
        v->setStyleSheet(kListStyle);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->setSelectionMode(QAbstractItemView::SingleSelection);
        v->setMouseTracking(true);
        v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Many descriptions share a long start; keep both ends readable.
        v->setTextElideMode(Qt::ElideMiddle);
        v->installEventFilter(this);
        v->viewport()->installEventFilter(this);
    };

    labelMainGroups_ = makeTitle("LabelMainGroups", nu::kMainGroupsTitle);
    listMainGroups_ = new QListWidget(page);
    listMainGroups_->setObjectName("DBGridMainGroups");
    watch(listMainGroups_);
    listCustomEntry_ = new QListWidget(page);
    listCustomEntry_->setObjectName("DBGridCustomFoodList");
    listCustomEntry_->addItem(nu::kCustomListEntry);
    listCustomEntry_->setCurrentRow(0);
    watch(listCustomEntry_);

    labelSubGroups_ = makeTitle("LabelSubGroups", nu::kSubGroupsTitle);
    listSubGroups_ = new QListWidget(page);
    listSubGroups_->setObjectName("DBGridSubGroups");
    watch(listSubGroups_);

    labelFoodItems_ = makeTitle("LabelFoodItems", QString());
    itemModel_ = new FoodItemModel(this);
    listItems_ = new QListView(page);
    listItems_->setObjectName("DBGridFoodItems");
    listItems_->setModel(itemModel_);
    listItems_->setUniformItemSizes(true);
    watch(listItems_);
    labelCustomEmpty_ = new QLabel(nu::kCustomListEmpty, page);
    labelCustomEmpty_->setObjectName("LabelCustomListEmpty");
    labelCustomEmpty_->setStyleSheet("color: #c7414a; font-weight: bold;");
    // The list elides long descriptions; the current one is always readable in full here.
    labelItemDescription_ = new QLabel(page);
    labelItemDescription_->setObjectName("LabelFoodItemDescription");
    labelItemDescription_->setWordWrap(true);
    labelItemDescription_->setTextFormat(Qt::PlainText);
    labelItemDescription_->setStyleSheet("font-size: 8pt; font-weight: bold; color: #12324a;");

    searchBox_ = new QWidget(page);
    searchBox_->setObjectName("PanelSearch");
    auto* searchLayout = new QHBoxLayout(searchBox_);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    auto* searchPrompt = new QLabel(QStringLiteral("Search:"), searchBox_);
    searchPrompt->setObjectName("LabelSearch");
    editSearch_ = new QLineEdit(searchBox_);
    editSearch_->setObjectName("EditSearch");
    auto* clear = button(searchBox_, "AdvGlowButtonClearSearch", "Clear");
    clear->setStyleSheet("min-height: 18px; padding: 2px 10px;");
    labelSearchActive_ = new QLabel(nu::kSearchActive, searchBox_);
    labelSearchActive_->setObjectName("LabelSearchActive");
    labelSearchActive_->setStyleSheet("color: #d3202e; font-weight: bold;");
    labelSearchActive_->hide();
    searchLayout->addWidget(searchPrompt);
    searchLayout->addWidget(editSearch_, 1);
    searchLayout->addWidget(clear);
    searchLayout->addWidget(labelSearchActive_);

    labelCredit_ = new LinkLabel("LabelCreditNotice", QString(), page);
    labelCredit_->setWordWrap(true);
    labelCredit_->setStyleSheet("font-size: 8pt;");

    panelQuantity_ = new QFrame(page);
    panelQuantity_->setObjectName("PanelQuantity");
    panelQuantity_->setProperty("panel", true);
    auto* q = new QGridLayout(panelQuantity_);
    q->setContentsMargins(8, 6, 8, 6);
    q->setHorizontalSpacing(4);
    q->setVerticalSpacing(4);
    auto* specify = new QLabel(QStringLiteral("Specify Quantity:"), panelQuantity_);
    specify->setObjectName("LabelSpecifyQuantity");
    specify->setStyleSheet("font-weight: bold;");
    q->addWidget(specify, 0, 0, 1, 7);
    auto input = [&](const char* name) {
        auto* e = new QLineEdit(panelQuantity_);
        e->setObjectName(name);
        e->setFixedWidth(54);
        e->setAlignment(Qt::AlignRight);
        e->installEventFilter(this);
        return e;
    };
    auto unitLabel = [&](const char* name, const QString& text) {
        auto* l = new QLabel(text, panelQuantity_);
        l->setObjectName(name);
        return l;
    };
    editUnits_ = input("EditPortionUnits");
    editGrams_ = input("EditGrams");
    editOunces_ = input("EditOunces");
    q->addWidget(editUnits_, 1, 0);
    q->addWidget(unitLabel("LabelPortionUnits", "Portion Units"), 1, 1);
    q->addWidget(editGrams_, 1, 2);
    q->addWidget(unitLabel("LabelGrams", "g"), 1, 3);
    q->addWidget(editOunces_, 1, 4);
    q->addWidget(unitLabel("LabelOunces", "oz."), 1, 5);
    buttonPer100g_ = button(panelQuantity_, "AdvGlowButtonPer100g", "per 100g");
    buttonPer100g_->setStyleSheet("min-height: 18px; padding: 2px 8px;");
    q->addWidget(buttonPer100g_, 2, 0, 1, 2, Qt::AlignLeft);
    q->setColumnStretch(6, 1);
    labelPortionInfo_ = new QLabel(panelQuantity_);
    labelPortionInfo_->setObjectName("LabelPortionUnit");
    labelPortionInfo_->setWordWrap(true);
    labelPortionInfo_->setStyleSheet("font-size: 8pt; color: #44525e;");
    q->addWidget(labelPortionInfo_, 3, 0, 1, 7);

    buttonViewIngredients_ = button(page, "AdvGlowButtonViewIngredients", nu::kViewIngredients);

    buttonSelect_ = button(page, "AdvGlowButtonSelect", "Go To Picked\nMain Group", "green");
    buttonBack_ = button(page, "AdvGlowButtonBack", "Go Back To\nMain Groups");
    auto* close = button(page, "AdvGlowButtonCloseFoodDatabase", "Close Food\nDatabase", "red");
    for (auto* b : {buttonSelect_, buttonBack_, close}) b->setStyleSheet("padding: 4px 4px;");
    buttonSelect_->setGeometry(kLeftX, 552, 108, 56);
    buttonBack_->setGeometry(kLeftX + 111, 552, 108, 56);
    close->setGeometry(kLeftX + 222, 552, 108, 56);

    panelMacro_ = buildMacroPanel(page);
    panelMicro_ = buildMicroPanel(page);
    panelMacro_->setGeometry(kRightX, 8, kRightWidth, 196);
    panelMicro_->setGeometry(kRightX, 210, kRightWidth, 404);

    labelHelp_ = new QLabel(page);
    labelHelp_->setObjectName("LabelHelp");
    labelHelp_->setWordWrap(true);
    labelHelp_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelHelp_->setStyleSheet("color: #1d3f8a; font-size: 10pt;");
    labelHelp_->setGeometry(kRightX + 20, 40, kRightWidth - 60, 200);

    panelIngredients_ = new QFrame(page);
    panelIngredients_->setObjectName("PanelIngredients");
    panelIngredients_->setProperty("panel", true);
    auto* ing = new QVBoxLayout(panelIngredients_);
    auto* ingTitle = new QLabel(nu::kIngredientsTitle, panelIngredients_);
    ingTitle->setObjectName("LabelIngredients");
    ingTitle->setStyleSheet("font-weight: bold; color: #12324a;");
    memoIngredients_ = new QPlainTextEdit(panelIngredients_);
    memoIngredients_->setObjectName("MemoIngredients");
    memoIngredients_->setReadOnly(true);
    ing->addWidget(ingTitle);
    ing->addWidget(memoIngredients_, 1);
    panelIngredients_->setGeometry(kRightX, 8, kRightWidth, 606);
    panelIngredients_->hide();

    connect(buttonSelect_, &QPushButton::clicked, this, [this] { AdvGlowButtonSelectClick(); });
    connect(buttonBack_, &QPushButton::clicked, this, [this] { AdvGlowButtonBackClick(); });
    connect(close, &QPushButton::clicked, this, [this] { AdvGlowButtonCloseFoodDatabaseClick(); });
    connect(listMainGroups_, &QListWidget::doubleClicked, this, [this] {
        enterArea(nu::FocusArea::MainGroups);
        AdvGlowButtonSelectClick();
    });
    connect(listCustomEntry_, &QListWidget::doubleClicked, this, [this] {
        enterArea(nu::FocusArea::CustomListEntry);
        AdvGlowButtonSelectClick();
    });
    connect(listSubGroups_, &QListWidget::doubleClicked, this, [this] {
        enterArea(nu::FocusArea::SubGroups);
        AdvGlowButtonSelectClick();
    });
    connect(listItems_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { itemRowChanged(); });
    connect(editSearch_, &QLineEdit::textChanged, this, [this] { EditSearchChange(); });
    connect(clear, &QPushButton::clicked, this, [this] { AdvGlowButtonClearSearchClick(); });
    connect(labelCredit_, &LinkLabel::clicked, this, [this] { LabelCreditNoticeClick(); });
    connect(buttonPer100g_, &QPushButton::clicked, this, [this] { AdvGlowButtonPer100gClick(); });
    connect(buttonViewIngredients_, &QPushButton::clicked, this, [this] { AdvGlowButtonViewIngredientsClick(); });
    return page;
}

namespace {
// A value box that only shows: right-aligned, never takes the focus.
QLineEdit* readOnlyValueBox(QWidget* parent, const QString& name, QSize size) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFixedSize(size);
    box->setAlignment(Qt::AlignRight);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}
} // namespace

void FormNutrition::addNutrientRow(QGridLayout* grid, QWidget* panel, std::size_t i, int row, QSize box,
                                   int unitWidth) {
    auto* caption = new QLabel(qs(nu::kNutrientSet[i].caption), panel);
    caption->setObjectName("Label" + nutrientKey(i));
    auto* value = readOnlyValueBox(panel, "Edit" + nutrientKey(i), box);
    auto* unit = new QLabel(qs(nu::kNutrientSet[i].unit), panel);
    unit->setObjectName("Label" + nutrientKey(i) + "Unit");
    unit->setMinimumWidth(unitWidth);
    grid->addWidget(caption, row, 0);
    grid->addWidget(value, row, 1);
    grid->addWidget(unit, row, 2);
    nutrientValue_[i] = value;
    nutrientUnit_[i] = unit;
}

QFrame* FormNutrition::buildMacroPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName("PanelMacroNutrients");
    panel->setProperty("panel", true);
    panel->setStyleSheet(kPanelStyle);
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(10, 6, 6, 6);
    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(6);
    int row = 0;
    for (std::size_t i = nu::Energy; i <= nu::Water; ++i) addNutrientRow(grid, panel, i, row++, QSize(58, 18), 92);
    nutrientUnit_[nu::Energy]->setText(nu::energyLabel(state_.settings.metric));

    auto* glCaption = new QLabel(nu::kGlycemicLoadCaption, panel);
    glCaption->setObjectName("LabelGL");
    editGL_ = readOnlyValueBox(panel, "EditGL", QSize(58, 18));
    grid->addWidget(glCaption, row, 0);
    grid->addWidget(editGL_, row++, 1);
    auto* glNote = new QLabel(nu::kGlycemicLoadNote, panel);
    glNote->setObjectName("LabelGLNote");
    glNote->setStyleSheet("color: #44525e;");
    grid->addWidget(glNote, row++, 0, 1, 3);
    grid->setRowStretch(row, 1);
    h->addLayout(grid);

    // The ratio side keeps its width whether the chart or the zero note is shown.
    auto* ratioSide = new QWidget(panel);
    ratioSide->setFixedWidth(300);
    auto* right = new QVBoxLayout(ratioSide);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    auto* ratioTitle = new QLabel(nu::kEnergyRatioTitle, panel);
    ratioTitle->setObjectName("LabelEnergyRatio");
    ratioTitle->setProperty("group", true);
    ratioTitle->setAlignment(Qt::AlignCenter);
    right->addWidget(ratioTitle);

    pieRatio_ = new QPieSeries();
    pieRatio_->setObjectName("SeriesEnergyRatio");
    pieRatio_->setPieSize(0.96);
    auto* chart = new QChart();
    chart->addSeries(pieRatio_);
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->legend()->hide();
    chartRatio_ = new QChartView(chart, panel);
    chartRatio_->setObjectName("ChartEnergyRatio");
    chartRatio_->setRenderHint(QPainter::Antialiasing);
    chartRatio_->setFixedSize(150, 150);
    chartRatio_->setStyleSheet("background: transparent;");
    // The slice texts beside the pie, each with its colour.
    auto* pieRow = new QHBoxLayout();
    pieRow->setSpacing(6);
    pieRow->addWidget(chartRatio_);
    auto* legend = new QVBoxLayout();
    legend->setSpacing(4);
    legend->addStretch();
    const char* legendNames[] = {"LabelRatioNetCarb", "LabelRatioProtein", "LabelRatioFat"};
    const char* legendColours[] = {"limegreen", "red", "yellow"};
    for (int i = 0; i < 3; ++i) {
        auto* row = new QHBoxLayout();
        row->setSpacing(5);
        auto* swatch = new QFrame(panel);
        swatch->setFixedSize(12, 12);
        swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #5a6670;")
                                  .arg(QString::fromLatin1(legendColours[i])));
        auto* l = new QLabel(panel);
        l->setObjectName(legendNames[i]);
        row->addWidget(swatch);
        row->addWidget(l, 1);
        legend->addLayout(row);
        ratioLegend_[static_cast<std::size_t>(i)] = l;
    }
    legend->addStretch();
    pieRow->addLayout(legend);
    ratioBox_ = new QWidget(panel);
    ratioBox_->setObjectName("PanelEnergyRatio");
    ratioBox_->setLayout(pieRow);
    pieRow->setContentsMargins(0, 0, 0, 0);
    right->addWidget(ratioBox_);
    labelMacroZero_ = new QLabel(nu::kMacroZeroText, panel);
    labelMacroZero_->setObjectName("LabelMacroZero");
    labelMacroZero_->setAlignment(Qt::AlignCenter);
    labelMacroZero_->setStyleSheet("font-size: 10pt; font-weight: bold; color: #c7414a;");
    labelMacroZero_->hide();
    right->addWidget(labelMacroZero_);
    right->addStretch();
    h->addStretch();
    h->addWidget(ratioSide);
    return panel;
}

QFrame* FormNutrition::buildMicroPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName("PanelMicroNutrients");
    panel->setProperty("panel", true);
    panel->setStyleSheet(kPanelStyle);
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(10, 6, 10, 6);
    h->setSpacing(14);

    auto column = [&](std::initializer_list<std::tuple<const char*, const char*, std::size_t, std::size_t>> groups) {
        auto* grid = new QGridLayout();
        grid->setVerticalSpacing(1);
        grid->setHorizontalSpacing(5);
        int row = 0;
        for (const auto& [name, title, first, last] : groups) {
            auto* heading = new QLabel(title, panel);
            heading->setObjectName(name);
            heading->setProperty("group", true);
            grid->addWidget(heading, row++, 0, 1, 3);
            for (std::size_t i = first; i <= last; ++i) addNutrientRow(grid, panel, i, row++, QSize(48, 17), 90);
        }
        grid->setRowStretch(row, 1);
        return grid;
    };
    h->addLayout(column({{"LabelVitamins", "Vitamins:", nu::VitaminAIU, nu::LuteinZeaxanthin}}));
    h->addLayout(column({{"LabelFattyAcids", "Fatty Acids:", nu::Saturated, nu::ALA},
                         {"LabelMinerals", "Minerals:", nu::Sodium, nu::Manganese}}));
    return panel;
}

QWidget* FormNutrition::buildReferencePage() {
    auto* page = new QWidget(this);
    page->setObjectName("PageRDA");
    page->setStyleSheet("QLabel { font-size: 9pt; } QLineEdit { font-size: 9pt; padding: 0px 3px; }"
                        "QLabel[group=\"true\"] { font-size: 10pt; font-weight: bold; color: #12324a; }");
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(20, 8, 20, 8);
    v->setSpacing(6);

    auto* heading = new QLabel(nu::kReferenceHeading, page);
    heading->setObjectName("LabelRDAHeading");
    heading->setProperty("heading", true);
    v->addWidget(heading);

    auto* who = new QHBoxLayout();
    who->setSpacing(8);
    auto add = [&](const char* name, const QString& text, bool bold = false) {
        auto* l = new QLabel(text, page);
        l->setObjectName(name);
        if (bold) l->setStyleSheet("font-weight: bold;");
        who->addWidget(l);
        return l;
    };
    add("LabelRDAValuesFor", "Values For:")->setProperty("group", true);
    add("LabelRDANamePrompt", "Name:");
    labelRdaName_ = add("LabelRDAName", QString(), true);
    add("LabelRDAGenderPrompt", "Gender:");
    labelRdaGender_ = add("LabelRDAGender", QString(), true);
    add("LabelRDAAgePrompt", "Age:");
    labelRdaAge_ = add("LabelRDAAge", QString(), true);
    add("LabelRDAYears", "years");
    who->addStretch();
    v->addLayout(who);

    auto* columns = new QHBoxLayout();
    columns->setSpacing(24);
    std::map<nu::ReferenceGroup, QGridLayout*> grids;
    std::map<nu::ReferenceGroup, int> gridRows;
    auto* left = new QVBoxLayout();
    auto* middle = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    const std::pair<nu::ReferenceGroup, QVBoxLayout*> placement[] = {
        {nu::ReferenceGroup::EnergyMacro, left},
        {nu::ReferenceGroup::FattyAcids, left},
        {nu::ReferenceGroup::Vitamins, middle},
        {nu::ReferenceGroup::Minerals, right},
    };
    const char* groupNames[] = {"LabelRDAEnergyMacro", "LabelRDAFattyAcids", "LabelRDAVitamins", "LabelRDAMinerals"};
    int g = 0;
    for (auto [group, column] : placement) {
        auto* title = new QLabel(nu::referenceGroupTitle(group), page);
        title->setObjectName(groupNames[g++]);
        title->setProperty("group", true);
        title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        column->addWidget(title);
        auto* grid = new QGridLayout();
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setVerticalSpacing(2);
        grid->setHorizontalSpacing(6);
        column->addLayout(grid);
        column->addSpacing(10);
        grids[group] = grid;
    }
    // A column would otherwise inherit the 24 px between columns as the gap under each title.
    for (auto* c : {left, middle, right}) {
        c->setSpacing(4);
        c->addStretch();
    }
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right);
    columns->addStretch();
    v->addLayout(columns);

    // The rows are created once; their texts are filled when the page is shown.
    for (const auto& row : nu::referenceRows(references(), state_.settings.metric)) {
        QGridLayout* grid = grids[row.group];
        const int r = gridRows[row.group]++;
        const QString key = qs(row.key);
        auto* caption = new QLabel(qs(row.caption), page);
        caption->setObjectName("LabelRDA" + key);
        auto* value = new QLineEdit(page);
        value->setObjectName("EditRDA" + key);
        value->setReadOnly(true);
        value->setFocusPolicy(Qt::NoFocus);
        value->setFixedSize(60, 20);
        value->setAlignment(Qt::AlignRight);
        auto* unit = new QLabel(page);
        unit->setObjectName("LabelRDA" + key + "Unit");
        grid->addWidget(caption, r, 0);
        grid->addWidget(value, r, 1);
        grid->addWidget(unit, r, 2);
        rdaRows_[row.key] = {value, unit};
    }

    v->addStretch();
    // The text carries its own line breaks; a small font keeps them the only ones.
    auto* notes = new QLabel(nu::kReferenceNotes, page);
    notes->setObjectName("LabelRDANotes");
    notes->setStyleSheet("font-size: 7pt; color: #1d3f8a;");
    v->addWidget(notes);

    auto* close = button(page, "AdvGlowButtonCloseRDA", "Close", "red");
    close->setFixedWidth(160);
    auto* bottom = new QHBoxLayout();
    bottom->addStretch();
    bottom->addWidget(close);
    v->addLayout(bottom);
    connect(close, &QPushButton::clicked, this, [this] { AdvGlowButtonCloseRDAClick(); });
    return page;
}

// ---------------------------------------------------------------- pages

void FormNutrition::showPage(QWidget* page, const QString& title) {
    pages_->setCurrentWidget(page);
    setTitleMode(title);
}

void FormNutrition::setTitleMode(const QString& title) {
    labelTitle_->setText(title);
    labelMode_->hide();
    if (auto* header = labelTitle_->parentWidget(); header && header->layout()) header->layout()->activate();
}

void FormNutrition::AdvGlowButtonFoodDatabaseClick() { enterFoodDatabase(); }

void FormNutrition::AdvGlowButtonDisplayRDAClick() {
    const bool metric = state_.settings.metric;
    labelRdaName_->setText(qs(user_ ? user_->name() : std::string(session::kAnonymousName)));
    labelRdaGender_->setText(nu::genderText(user_ ? user_->profile().gender : 0));
    labelRdaAge_->setText(QString::number(
        static_cast<long long>(std::trunc(user_ ? user_->profile()[users::ProfileValue::Age] : 0))));
    for (const auto& row : nu::referenceRows(references(), metric)) {
        auto [value, unit] = rdaRows_.at(row.key);
        value->setText(qs(row.value));
        unit->setText(qs(row.label));
    }
    showPage(pageReference_, nu::kReferencePageTitle);
}

void FormNutrition::AdvGlowButtonCloseRDAClick() { showPage(pageOptions_, nu::kOptionsTitle); }

void FormNutrition::AdvGlowButtonCloseNutritionClick() { closeScreen(); }

void FormNutrition::closeScreen() {
    dbItems_.clear();
    customItems_.clear();
    itemModel_->clear();
    fdb_.reset();
    done(QDialog::Accepted);
}

void FormNutrition::keyPressEvent(QKeyEvent* e) {
    // Escape goes back inside the lists only; it never closes the screen.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void FormNutrition::closeEvent(QCloseEvent* e) {
    itemModel_->clear();
    fdb_.reset();
    QDialog::closeEvent(e);
}

// ---------------------------------------------------------------- browser

void FormNutrition::enterFoodDatabase() {
    quantity_ = {1, 0};
    showingIngredients_ = false;
    listSource_ = nu::ListSource::FoodDatabase;
    browseLevel_ = 0;
    current_.reset();
    dbItems_.clear();
    customItems_.clear();
    itemModel_->clear();
    subGroupCount_ = 0;
    listSubGroups_->clear();
    resetSearch();
    creditNotice_.clear();
    creditWebAddress_.clear();
    clearNutrientFields();
    showPage(pageBrowser_, named_ ? nu::kFoodDatabaseTitle : nu::kFoodDatabaseAnonymousTitle);
    // The list may already have a current row without showing it selected (a focus-in sets
    // one); Select acts on that row, so it must be the highlighted one.
    if (listMainGroups_->count() > 0)
        listMainGroups_->setCurrentRow(std::max(listMainGroups_->currentRow(), 0), QItemSelectionModel::ClearAndSelect);
    layoutBrowser();
    listMainGroups_->setFocus();
    enterArea(nu::FocusArea::MainGroups);
}

// Places the parts of the left column that the current level shows.
void FormNutrition::layoutBrowser() {
    const bool custom = listSource_ == nu::ListSource::CustomList;
    const bool level0 = browseLevel_ == 0;
    const bool subGroups = browseLevel_ == 1 && !custom;
    const bool items = browseLevel_ == 2 || (browseLevel_ == 1 && custom);

    labelSelectionPrompt_->setVisible(!level0);
    labelSelectionName_->setVisible(!level0);
    labelMainGroups_->setVisible(level0);
    listMainGroups_->setVisible(level0);
    listCustomEntry_->setVisible(level0 && named_);
    labelSubGroups_->setVisible(subGroups);
    listSubGroups_->setVisible(subGroups);
    labelFoodItems_->setVisible(items);
    listItems_->setVisible(items);
    searchBox_->setVisible(items);
    labelCustomEmpty_->setVisible(items && custom && customItems_.empty());
    panelQuantity_->setVisible(items);
    buttonViewIngredients_->setVisible(items && custom);
    panelIngredients_->setVisible(items && showingIngredients_);
    panelMacro_->setVisible(items && !showingIngredients_);
    panelMicro_->setVisible(items && !showingIngredients_ && !macroOnly_);
    const bool creditShown = items && !custom && !base::trimmed(creditNotice_).empty();
    const bool descriptionShown = items && !labelItemDescription_->text().trimmed().isEmpty();
    labelHelp_->setVisible(!items);
    labelCredit_->setVisible(creditShown);
    labelItemDescription_->setVisible(descriptionShown);
    // Heights of wrapped texts follow their lines, so long names and portion units are never cut.
    pageBrowser_->ensurePolished();
    auto textHeight = [](QLabel* label, int minimum) { return std::max(minimum, label->heightForWidth(kLeftWidth)); };

    int y = 8;
    if (!level0) {
        labelSelectionPrompt_->setGeometry(kLeftX, y, kLeftWidth, 20);
        labelSelectionName_->setGeometry(kLeftX, y + 20, kLeftWidth, 22);
        y += 50;
    }
    if (level0) {
        labelMainGroups_->setGeometry(kLeftX, y, kLeftWidth, 22);
        y += 24;
        const int h = std::min(listMainGroups_->count() * nu::kListRowHeight + 25, kMainGroupMaxHeight);
        listMainGroups_->setGeometry(kLeftX, y, kLeftWidth, h);
        y += h + 10;
        listCustomEntry_->setGeometry(kLeftX, y, kLeftWidth, 43);
        return;
    }
    if (subGroups) {
        labelSubGroups_->setGeometry(kLeftX, y, kLeftWidth, 22);
        y += 24;
        listSubGroups_->setGeometry(kLeftX, y, kLeftWidth, nu::subGroupListHeight(subGroupCount_));
        return;
    }
    const int titleHeight = textHeight(labelFoodItems_, 40);
    labelFoodItems_->setGeometry(kLeftX, y, kLeftWidth, titleHeight);
    y += titleHeight + 2;
    searchBox_->setGeometry(kLeftX, y, kLeftWidth, 30);
    y += 34;
    const int h = custom && customItems_.empty() ? 43 : nu::itemListHeight(itemModel_->rowCount());
    listItems_->setGeometry(kLeftX, y, kLeftWidth, h);
    y += h + 2;
    if (labelCustomEmpty_->isVisibleTo(pageBrowser_)) {
        labelCustomEmpty_->setGeometry(kLeftX, y, kLeftWidth, 20);
        y += 22;
    }
    if (descriptionShown) {
        const int dh = textHeight(labelItemDescription_, 14);
        labelItemDescription_->setGeometry(kLeftX, y, kLeftWidth, dh);
        y += dh + 3;
    }
    if (creditShown) {
        const int ch = textHeight(labelCredit_, 14);
        labelCredit_->setGeometry(kLeftX, y, kLeftWidth, ch);
        y += ch + 4;
    } else {
        y += 4;
    }
    const int qh = std::max(124, panelQuantity_->heightForWidth(kLeftWidth));
    panelQuantity_->setGeometry(kLeftX, y, kLeftWidth, qh);
    y += qh + 8;
    buttonViewIngredients_->setGeometry(kLeftX, y, 190, 40);
}

void FormNutrition::enterArea(nu::FocusArea area) {
    focusArea_ = area;
    updateButtons();
}

void FormNutrition::updateButtons() {
    const std::string select = nu::selectCaption(focusArea_);
    const std::string back = nu::backCaption(focusArea_, false);
    buttonSelect_->setVisible(!select.empty());
    if (!select.empty()) buttonSelect_->setText(qs(select));
    buttonBack_->setVisible(!back.empty());
    if (!back.empty()) buttonBack_->setText(qs(back));
    switch (focusArea_) {
    case nu::FocusArea::MainGroups:
        labelHelp_->setText(QStringLiteral("Pick a food main group, then press Enter, double-click it or use the "
                                           "button below to see its sub groups."));
        break;
    case nu::FocusArea::CustomListEntry:
        labelHelp_->setText(QStringLiteral("Your customized food list holds the food items you copied, captured or "
                                           "saved from recipes. Press Enter or double-click to open it."));
        break;
    case nu::FocusArea::SubGroups:
        labelHelp_->setText(QStringLiteral("Pick a sub group to list its food items; \"-- All Sub Groups --\" "
                                           "lists every item of the main group. Escape goes back."));
        break;
    default:
        break;
    }
}

void FormNutrition::AdvGlowButtonSelectClick() {
    switch (focusArea_) {
    case nu::FocusArea::MainGroups:
        if (!SelectFoodMainGroup()) {
            MessageBox::warning(this, nu::kFoodListFailure);
            return;
        }
        browseLevel_ = 1;
        listSource_ = nu::ListSource::FoodDatabase;
        labelSelectionPrompt_->setText(nu::kSelectedMainGroupPrompt);
        labelSelectionName_->setText(qs(mainGroupName_));
        layoutBrowser();
        listSubGroups_->setFocus();
        enterArea(nu::FocusArea::SubGroups);
        return;
    case nu::FocusArea::SubGroups:
        if (!SelectFoodSubGroup()) {
            MessageBox::warning(this, nu::kFoodListFailure);
            return;
        }
        browseLevel_ = 2;
        showingIngredients_ = false;
        labelFoodItems_->setText(qs(nu::subGroupItemsTitle(subGroupName_)));
        resetSearch();
        for (auto* e : {editUnits_, editGrams_, editOunces_}) e->setEnabled(true);
        buttonPer100g_->setEnabled(true);
        applySearch();
        layoutBrowser();
        listItems_->setFocus();
        enterArea(nu::FocusArea::FoodItems);
        return;
    case nu::FocusArea::CustomListEntry:
        if (!SelectPersonalFoodList()) {
            MessageBox::warning(this, nu::kCustomListFailure);
            return;
        }
        browseLevel_ = 1;
        listSource_ = nu::ListSource::CustomList;
        showingIngredients_ = false;
        buttonViewIngredients_->setText(nu::kViewIngredients);
        labelSelectionPrompt_->setText(nu::kCustomListForPrompt);
        labelSelectionName_->setText(qs(user_->name()));
        labelFoodItems_->setText(nu::kCustomListTitle);
        resetSearch();
        creditNotice_.clear();
        creditWebAddress_.clear();
        applySearch();
        if (customItems_.empty()) {
            clearNutrientFields();
            setItemButtonsEnabled(false);
        }
        layoutBrowser();
        listItems_->setFocus();
        enterArea(nu::FocusArea::CustomItems);
        return;
    case nu::FocusArea::FoodItems:
    case nu::FocusArea::CustomItems:
        listItems_->setFocus();
        return;
    }
}

bool FormNutrition::SelectFoodMainGroup() {
    const int row = listMainGroups_->currentRow();
    if (!fdb_ || row < 0 || row >= static_cast<int>(mainGroupNames_.size())) return false;
    const std::string& name = mainGroupNames_[static_cast<std::size_t>(row)];
    // A name outside the fixed mapping has no table of its own: listing the table of the
    // group picked before would show its foods under the wrong name. The table stays as it
    // was and the failure is reported like any list that cannot be read.
    const auto table = store::foodTableFor(name, state_.countryEdition);
    if (!table) return false;
    try {
        const auto names = fdb_->subGroups(*table);
        mainGroupName_ = name;
        foodTable_ = std::string(*table);
        listSubGroups_->clear();
        for (const auto& n : names) listSubGroups_->addItem(qs(n));
        subGroupCount_ = static_cast<int>(names.size());
        if (subGroupCount_ > 0) listSubGroups_->setCurrentRow(0);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool FormNutrition::SelectFoodSubGroup() {
    auto* current = listSubGroups_->currentItem();
    if (!fdb_ || !current) return false;
    const std::string name = current->text().toStdString();
    try {
        dbItems_ = nutrition::foodItems(*fdb_, foodTable_, name);
    } catch (const std::exception&) {
        return false;
    }
    subGroupName_ = name;
    std::vector<std::string> descriptions;
    descriptions.reserve(dbItems_.size());
    for (const auto& item : dbItems_) descriptions.push_back(item.description);
    dbSearch_.assign(descriptions);
    listSource_ = nu::ListSource::FoodDatabase;
    return true;
}

bool FormNutrition::SelectPersonalFoodList() {
    try {
        customItems_ = nu::readCustomFoodList(user_->db());
    } catch (const std::exception&) {
        return false;
    }
    std::vector<std::string> descriptions;
    descriptions.reserve(customItems_.size());
    for (const auto& item : customItems_) descriptions.push_back(item.description);
    customSearch_.assign(descriptions);
    return true;
}

// Empties the search box without running the filter (the list it filtered is going away).
void FormNutrition::resetSearch() {
    editSearch_->blockSignals(true);
    editSearch_->clear();
    editSearch_->blockSignals(false);
    labelSearchActive_->hide();
}

void FormNutrition::AdvGlowButtonBackClick() {
    switch (focusArea_) {
    case nu::FocusArea::SubGroups:
        listSubGroups_->clear();
        subGroupCount_ = 0;
        creditNotice_.clear();
        creditWebAddress_.clear();
        resetSearch();
        browseLevel_ = 0;
        layoutBrowser();
        listMainGroups_->setFocus();
        enterArea(nu::FocusArea::MainGroups);
        return;
    case nu::FocusArea::FoodItems:
        dbItems_.clear();
        itemModel_->clear();
        current_.reset();
        creditNotice_.clear();
        creditWebAddress_.clear();
        resetSearch();
        browseLevel_ = 1;
        layoutBrowser();
        listSubGroups_->setFocus();
        enterArea(nu::FocusArea::SubGroups);
        return;
    case nu::FocusArea::CustomItems:
        customItems_.clear();
        itemModel_->clear();
        current_.reset();
        showingIngredients_ = false;
        resetSearch();
        listSource_ = nu::ListSource::FoodDatabase;
        browseLevel_ = 0;
        layoutBrowser();
        listCustomEntry_->setCurrentRow(0);
        listCustomEntry_->setFocus();
        enterArea(nu::FocusArea::CustomListEntry);
        return;
    case nu::FocusArea::MainGroups:
    case nu::FocusArea::CustomListEntry:
        return;
    }
}

void FormNutrition::AdvGlowButtonCloseFoodDatabaseClick() {
    quantity_ = {1, 0};
    showingIngredients_ = false;
    dbItems_.clear();
    customItems_.clear();
    itemModel_->clear();
    current_.reset();
    listSubGroups_->clear();
    subGroupCount_ = 0;
    browseLevel_ = 0;
    listSource_ = nu::ListSource::FoodDatabase;
    if (!named_) {
        closeScreen();
        return;
    }
    showPage(pageOptions_, nu::kOptionsTitle);
}

// ---------------------------------------------------------------- search

void FormNutrition::EditSearchChange() {
    labelSearchActive_->setVisible(!editSearch_->text().isEmpty());
    applySearch();
    layoutBrowser();
}

void FormNutrition::AdvGlowButtonClearSearchClick() {
    editSearch_->clear();
    listItems_->setFocus();
}

// Shows the rows of the current source that the search text keeps and makes the first current.
void FormNutrition::applySearch() {
    const std::string text = editSearch_->text().toStdString();
    if (listSource_ == nu::ListSource::CustomList)
        itemModel_->setRows(&customItems_, customSearch_.matches(text));
    else
        itemModel_->setRows(&dbItems_, dbSearch_.matches(text));
    if (itemModel_->rowCount() > 0)
        listItems_->setCurrentIndex(itemModel_->index(0));
    else
        itemRowChanged();
}

// ---------------------------------------------------------------- current item

const nu::FoodItem* FormNutrition::currentItem() const {
    const QModelIndex index = listItems_->currentIndex();
    return index.isValid() ? itemModel_->item(index.row()) : nullptr;
}

void FormNutrition::itemRowChanged() {
    const nu::FoodItem* item = currentItem();
    quantity_ = {1, 0};
    if (!item) {
        current_.reset();
        labelItemDescription_->clear();
        clearNutrientFields();
        setItemButtonsEnabled(false);
        creditNotice_.clear();
        creditWebAddress_.clear();
        layoutBrowser();
        return;
    }
    creditNotice_.clear();
    creditWebAddress_.clear();
    if (listSource_ == nu::ListSource::FoodDatabase && fdb_ && !item->credit.empty()) {
        auto cached = credits_.find(item->credit);
        if (cached == credits_.end()) {
            try {
                const auto credit = fdb_->credit(item->credit);
                cached = credits_.emplace(item->credit, credit ? std::make_pair(credit->notice, credit->webAddress)
                                                               : std::make_pair(std::string(), std::string()))
                             .first;
            } catch (const std::exception&) {
                return;  // the display keeps its previous contents
            }
        }
        creditNotice_ = cached->second.first;
        creditWebAddress_ = cached->second.second;
    }
    labelCredit_->setText(qs(creditNotice_));
    labelItemDescription_->setText(qs(item->description));
    memoIngredients_->setPlainText(qs(item->composition));
    setItemButtonsEnabled(item->hasDescription());
    DoNutriCalcs();
    layoutBrowser();
}

void FormNutrition::setItemButtonsEnabled(bool on) {
    buttonViewIngredients_->setEnabled(on || showingIngredients_);
    for (auto* e : {editUnits_, editGrams_, editOunces_}) e->setEnabled(currentItem() != nullptr);
    buttonPer100g_->setEnabled(currentItem() != nullptr);
}

void FormNutrition::LabelCreditNoticeClick() {
    const std::string address = base::trimmed(creditWebAddress_);
    if (address.empty()) return;
    // Only web pages: an address from data must never start a program or open a file.
    if (!nu::isWebAddress(address) || !QDesktopServices::openUrl(QUrl(qs(address), QUrl::StrictMode)))
        MessageBox::error(this, nu::kWebSiteFailure);
}

void FormNutrition::AdvGlowButtonViewIngredientsClick() { showIngredients(!showingIngredients_); }

void FormNutrition::showIngredients(bool on) {
    showingIngredients_ = on;
    buttonViewIngredients_->setText(on ? nu::kHideIngredients : nu::kViewIngredients);
    if (const nu::FoodItem* item = currentItem()) memoIngredients_->setPlainText(qs(item->composition));
    layoutBrowser();
}

// ---------------------------------------------------------------- quantity and nutrients

bool FormNutrition::eventFilter(QObject* watched, QEvent* event) {
    // Lists: hovering focuses, focusing sets the area, Enter selects, Escape goes back.
    QAbstractItemView* list = nullptr;
    for (QAbstractItemView* v : std::initializer_list<QAbstractItemView*>{listMainGroups_, listCustomEntry_,
                                                                          listSubGroups_, listItems_})
        if (v && (watched == v || watched == v->viewport())) list = v;
    if (list) {
        auto areaOf = [&]() {
            if (list == listMainGroups_) return nu::FocusArea::MainGroups;
            if (list == listCustomEntry_) return nu::FocusArea::CustomListEntry;
            if (list == listSubGroups_) return nu::FocusArea::SubGroups;
            return listSource_ == nu::ListSource::CustomList ? nu::FocusArea::CustomItems : nu::FocusArea::FoodItems;
        };
        switch (event->type()) {
        case QEvent::Enter:
            if (list->isVisible() && list->isEnabled()) list->setFocus(Qt::MouseFocusReason);
            enterArea(areaOf());
            break;
        case QEvent::FocusIn:
            if (watched == list) enterArea(areaOf());
            break;
        case QEvent::KeyPress: {
            if (watched != list) break;
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                enterArea(areaOf());
                AdvGlowButtonSelectClick();
                return true;
            }
            if (key == Qt::Key_Escape) {
                const auto area = areaOf();
                if (area == nu::FocusArea::SubGroups || area == nu::FocusArea::FoodItems ||
                    area == nu::FocusArea::CustomItems) {
                    enterArea(area);
                    AdvGlowButtonBackClick();
                }
                return true;
            }
            break;
        }
        default:
            break;
        }
        return QDialog::eventFilter(watched, event);
    }

    // Quantity inputs act when left or on Enter.
    const std::pair<QLineEdit*, nu::QuantityInput> inputs[] = {
        {editUnits_, nu::QuantityInput::Units},
        {editGrams_, nu::QuantityInput::Grams},
        {editOunces_, nu::QuantityInput::Ounces},
    };
    for (auto [edit, input] : inputs) {
        if (watched != edit) continue;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                quantityEntered(input);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Switching windows (a message box, another program) is not leaving the input.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) quantityEntered(input);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FormNutrition::quantityEntered(nu::QuantityInput input) {
    const nu::FoodItem* item = currentItem();
    if (!item || inQuantityEntry_) return;
    inQuantityEntry_ = true;
    QLineEdit* edit = input == nu::QuantityInput::Units   ? editUnits_
                      : input == nu::QuantityInput::Grams ? editGrams_
                                                          : editOunces_;
    const auto entry = nu::enterQuantity(input, edit->text().toStdString(), item->portion);
    quantity_ = entry.quantity;
    showQuantity();
    if (entry.warning) MessageBox::warning(this, qs(*entry.warning));
    if (entry.refocus) edit->setFocus();
    DoNutriCalcs();
    inQuantityEntry_ = false;
}

void FormNutrition::AdvGlowButtonPer100gClick() {
    if (!editGrams_->isEnabled()) return;
    editGrams_->setText(QStringLiteral("100"));
    quantityEntered(nu::QuantityInput::Grams);
}

void FormNutrition::showQuantity() {
    const auto t = nu::quantityTexts(quantity_);
    editUnits_->setText(qs(t.units));
    editGrams_->setText(qs(t.grams));
    editOunces_->setText(qs(t.ounces));
}

// The portion nutrients of the current item for the current quantity (one unit on a new item).
void FormNutrition::DoNutriCalcs() {
    const nu::FoodItem* item = currentItem();
    if (!item) return;
    if (quantity_.grams <= 0) quantity_ = nu::quantityOfUnits(item->portion, quantity_.units);
    current_ = nu::computePortion(*item, quantity_);
    quantity_ = current_->quantity;
    showQuantity();
    const auto unitWeight = nu::unitWeightTexts(item->portion);
    const QString unit = qs(item->portion.unit);
    labelPortionInfo_->setText(QStringLiteral("Portion Unit for this Food Item: ") + unit + QStringLiteral("  (") +
                               qs(unitWeight.grams) + QStringLiteral("g / ") + qs(unitWeight.ounces) +
                               QStringLiteral(" oz. per ") + unit + QStringLiteral(")"));
    showNutrients(*current_);
}

void FormNutrition::showNutrients(const nu::PortionNutrients& p) {
    const nu::DisplayContext context{state_.settings.metric, named_ ? &user_->references() : nullptr};
    const auto lines = nu::nutrientLines(p.portion, context);
    for (std::size_t i = 0; i < nu::kNutrientCount; ++i) {
        nutrientValue_[i]->setText(qs(lines[i].value));
        nutrientUnit_[i]->setText(qs(lines[i].label));
    }
    editGL_->setText(qs(nu::glycemicLoadText(p.portion.glycemicLoad)));

    const auto ratio = nu::energyRatio(p.portion, p.per100g);
    pieRatio_->clear();
    ratioBox_->setVisible(!ratio.zero);
    labelMacroZero_->setVisible(ratio.zero);
    if (ratio.zero) return;
    const QColor colours[] = {QColor("limegreen"), QColor(Qt::red), QColor(Qt::yellow)};
    const auto slices = nu::ratioSlices(ratio, state_.settings.metric);
    for (std::size_t i = 0; i < slices.size(); ++i) {
        auto* slice = pieRatio_->append(qs(slices[i].text), slices[i].percent);
        slice->setColor(colours[i]);
        slice->setBorderColor(QColor("#5a6670"));
        ratioLegend_[i]->setText(qs(slices[i].text));
    }
}

void FormNutrition::clearNutrientFields() {
    for (auto* e : {editUnits_, editGrams_, editOunces_}) e->clear();
    labelPortionInfo_->clear();
    for (std::size_t i = 0; i < nu::kNutrientCount; ++i) {
        nutrientValue_[i]->clear();
        nutrientUnit_[i]->setText(qs(nu::kNutrientSet[i].unit));
    }
    nutrientUnit_[nu::Energy]->setText(nu::energyLabel(state_.settings.metric));
    editGL_->clear();
    pieRatio_->clear();
    ratioBox_->hide();
    labelMacroZero_->hide();
    memoIngredients_->clear();
}

} // namespace kestrova::gui
