#pragma once
// The page of the import dialog for an intake file of no export we know: the file's columns
// beside ours (the date and the order of its parts, description, portion, energy and its unit,
// every nutrient), and the first rows as they will be stored with these columns.

#include "history/HistoryImport.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QTableWidget;

namespace kestrova::gui {

class ImportMappingPage : public QWidget {
    Q_OBJECT
public:
    explicit ImportMappingPage(QWidget* parent);

    // The file's columns offered in every choice, and the mapping chosen to begin with.
    void setColumns(const std::vector<std::string>& header, const history::ColumnMapping& mapping);
    history::ColumnMapping mapping() const;
    // The first rows as read with the mapping now chosen, or why it cannot be used.
    void showSample(const history::ImportPlan& sample);

signals:
    void mappingChanged();

private:
    std::vector<QComboBox*> columns_;   // one per mapping target
    QComboBox* dateOrder_;
    QComboBox* energyUnit_;
    QTableWidget* sample_;
    QLabel* problem_;
    bool filling_ = false;
};

} // namespace kestrova::gui
