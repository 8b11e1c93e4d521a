#pragma once
// The computer's folders as a tree (folders only, names not editable), rooted at "/" with a
// button that brings the home folder into view, and LabelLocationPath showing the selected
// folder. One instance serves the copy and the location pages.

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
    QTreeView* view() const { return view_; }

signals:
    void folderSelected(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool settling_ = false;
    QFileSystemModel* model_;
    QTreeView* view_;
    QLabel* path_;
};

} // namespace kestrova::gui
