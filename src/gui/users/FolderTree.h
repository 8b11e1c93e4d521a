#pragma once
// The computer's folders as a tree (folders only, hidden ones left out, names not editable),
// and LabelLocationPath showing the selected folder. The tree starts at the home folder when
// the selected folder lies in it, so that a user meets their own folders first and not the
// system's; "Whole Computer" shows every folder from "/" and "Home Folder" goes back. One
// instance serves the copy and the location pages.

#include <QWidget>
#include <filesystem>

class QFileSystemModel;
class QLabel;
class QTreeView;

namespace kestrova::gui {

class FolderTree : public QWidget {
    Q_OBJECT
public:
    explicit FolderTree(QWidget* parent = nullptr);

    // Expands the tree down to the folder and selects it.
    void select(const std::filesystem::path& folder);
    std::filesystem::path selected() const;
    // The folder the tree starts at: the home folder or "/".
    QString treeRoot() const;
    QTreeView* view() const { return view_; }

signals:
    void folderSelected(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFrom(const QString& root);
    bool settling_ = false;
    bool wholeComputer_ = false;
    QFileSystemModel* model_;
    QTreeView* view_;
    QLabel* path_;
};

} // namespace kestrova::gui
