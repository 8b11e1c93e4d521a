#pragma once
// A titled group of radio buttons with one item index, as the pages use for gender,
// activity level and the macro-nutrient ratio.

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace kestrova::gui {

class RadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY itemChosen)
public:
    RadioGroup(const QString& objectName, const QString& title, const QStringList& items, QWidget* parent = nullptr,
               int columns = 1);
    int itemIndex() const;
    // Sets the choice without announcing it (as a load does); -1 clears it.
    void setItemIndex(int index);
    QRadioButton* button(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
    int count() const { return static_cast<int>(buttons_.size()); }

signals:
    // The user chose an item.
    void itemChosen(int index);

private:
    void setIndexQuietly(int index);
    QButtonGroup* group_;
    bool loading_ = false;
    std::vector<QRadioButton*> buttons_;
};

} // namespace kestrova::gui
