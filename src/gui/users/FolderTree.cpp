/*
 * Shows the computer's folders as a tree over a QFileSystemModel and reports the current folder
 * through folderSelected and the path label. select() decides whether the tree starts at the home
 * folder or at "/", expands down to the folder and makes it current; the two buttons switch the
 * starting point. select() sets settling_, and the first mouse press, wheel turn or key press in
 * the tree clears it. Until then, rows arriving later from the model's background loading keep the
 * selected folder centred.
 */
#include "gui/users/FolderTree.h"

#include "gui/common/Widgets.h"

#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace kestrova::gui {

FolderTree::FolderTree(QWidget* parent) : QWidget(parent) {
    setObjectName("PanelFolders");
    model_ = new QFileSystemModel(this);
    // Directories and drives only, without "." and "..": files never show, and hidden folders stay
    // out because QDir::Hidden is not in the filter.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setReadOnly(true);
    // The model loads from "/"; which part the view shows is set separately by showFrom.
    model_->setRootPath(QStringLiteral("/"));

    view_ = new QTreeView(this);
    view_->setObjectName("FolderTree");
    view_->setModel(model_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setHeaderHidden(true);
    for (int c = 1; c < model_->columnCount(); ++c) view_->hideColumn(c);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* home = makeGlowButton(this, "AdvGlowButtonHomeFolder", Tr::tr("Home Folder"));
    home->setAutoDefault(false);
    connect(home, &QPushButton::clicked, this, [this] {
        // Cleared before select(): the home folder lies within itself, so select() leaves the flag
        // off and the tree starts at home.
        wholeComputer_ = false;
        select(QDir::homePath().toStdString());
    });
    auto* computer = makeGlowButton(this, "AdvGlowButtonWholeComputer", Tr::tr("Whole Computer"));
    computer->setAutoDefault(false);
    connect(computer, &QPushButton::clicked, this, [this] {
        // The current folder is kept and the tree shows from "/"; with nothing selected, "/"
        // itself is selected.
        const std::filesystem::path current = selected();
        wholeComputer_ = true;
        select(current.empty() ? std::filesystem::path("/") : current);
    });

    path_ = new QLabel(this);
    path_->setObjectName("LabelLocationPath");
    path_->setWordWrap(true);
    path_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->addWidget(path_, 1);
    top->addWidget(home);
    top->addWidget(computer);
    layout->addLayout(top);
    layout->addWidget(view_, 1);

    // Folders load in the background: until the user works in the tree, every arrival of
    // rows keeps the selected folder in view.
    auto keepInView = [this] {
        if (settling_)
            QTimer::singleShot(0, view_, [this] { view_->scrollTo(view_->currentIndex(), QAbstractItemView::PositionAtCenter); });
    };
    showFrom(QDir::homePath());
    connect(model_, &QFileSystemModel::directoryLoaded, this, keepInView);
    connect(model_, &QFileSystemModel::rowsInserted, this, keepInView);
    connect(model_, &QFileSystemModel::layoutChanged, this, keepInView);
    // Mouse presses and wheel turns reach the viewport and key presses reach the view, so both are
    // watched.
    view_->viewport()->installEventFilter(this);
    view_->installEventFilter(this);
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                const QString p = model_->filePath(current);
                path_->setText(p);
                emit folderSelected(p);
            });
}

void FolderTree::showFrom(const QString& root) {
    // "/" is shown as the one item of the tree; the home folder shows its own folders.
    const QModelIndex index = model_->index(root);
    view_->setRootIndex(root == QLatin1String("/") ? index.parent() : index);
}

QString FolderTree::treeRoot() const {
    const QModelIndex root = view_->rootIndex();
    // When the tree shows from "/", the root index is invalid, so it reads back as "/".
    return root.isValid() ? model_->filePath(root) : QStringLiteral("/");
}

void FolderTree::select(const std::filesystem::path& folder) {
    // Normalised first, so "/home/u/a/../b" is looked up as "/home/u/b". A path the model does not
    // know gives an invalid index, and the call changes nothing.
    const QString path = QString::fromStdString(folder.lexically_normal().string());
    const QModelIndex index = model_->index(path);
    if (!index.isValid()) return;
    // A folder outside the home folder needs the whole computer in view.
    const QString home = QDir::homePath();
    // The "/" after home keeps a sibling such as "/home/user2" from passing as inside
    // "/home/user". Once set, the flag stays on until the Home Folder button clears it.
    if (path != home && !path.startsWith(home + QLatin1Char('/'))) wholeComputer_ = true;
    showFrom(wholeComputer_ ? QStringLiteral("/") : home);
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent()) view_->expand(p);
    if (view_->currentIndex() == index) {
        // Selecting the same folder again still tells the pages (the list of a folder may
        // have changed since).
        path_->setText(model_->filePath(index));
        emit folderSelected(model_->filePath(index));
    }
    view_->setCurrentIndex(index);
    view_->scrollTo(index, QAbstractItemView::PositionAtCenter);
    // From here until the user works in the tree, each batch of loaded rows re-centres the current
    // folder.
    settling_ = true;
    // Once the tree has its final size on the page just shown.
    QTimer::singleShot(0, view_, [this] { view_->scrollTo(view_->currentIndex(), QAbstractItemView::PositionAtCenter); });
}

bool FolderTree::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress: settling_ = false; break;
    default: break;
    }
    // The event is never consumed: the tree still handles it after the flag is cleared.
    return QWidget::eventFilter(watched, event);
}

std::filesystem::path FolderTree::selected() const {
    const QModelIndex index = view_->currentIndex();
    if (!index.isValid()) return {};
    return model_->filePath(index).toStdString();
}

} // namespace kestrova::gui
