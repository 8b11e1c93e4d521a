#pragma once
// The options page "Nutrition Management Options" of a named user.

#include <QWidget>

namespace kestrova::gui {

class OptionsPage : public QWidget {
    Q_OBJECT
public:
    explicit OptionsPage(QWidget* parent = nullptr);

signals:
    void foodDatabaseRequested();
    void recipesRequested();
    void mealPlansRequested();
    void referencesRequested();
    // The customized food list: "Import Food Items into your Customized Food List" and
    // "Create a Customized Food List Exchange File".
    void importRequested();
    void exchangeRequested();
    // "Export Food Items to Other Applications": the self-captured items to a text file.
    void exportRequested();
    void closeRequested();
};

} // namespace kestrova::gui
