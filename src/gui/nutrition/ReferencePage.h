#pragma once
// The dietary reference values page: the user's name, gender and age, and the reference value
// of each nutrient with its unit, grouped as energy and macro-nutrients, fatty acids, vitamins
// and minerals.

#include "nutrition/DietaryReferences.h"

#include <QWidget>

#include <map>
#include <string>
#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrova::gui {

class ReferencePage : public QWidget {
    Q_OBJECT
public:
    ReferencePage(const nutrition::DietaryReferenceSet& layout, bool metric, QWidget* parent = nullptr);

    // Fills the page for a user (name, gender 1 male / 2 female, age in years).
    void fill(const std::string& name, int gender, double age, const nutrition::DietaryReferenceSet& references,
              bool metric);

signals:
    void closeRequested();
    // "RDA Print Preview".
    void printRequested();

private:
    QLabel* name_ = nullptr;
    QLabel* gender_ = nullptr;
    QLabel* age_ = nullptr;
    std::map<std::string, std::pair<QLineEdit*, QLabel*>> rows_;
};

} // namespace kestrova::gui
