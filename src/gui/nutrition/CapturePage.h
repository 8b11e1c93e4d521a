#pragma once
// The capture panel of the customized food list: a new item typed from a food label, or the
// current item modified (only the name of a composite item). One input per value with its
// unit; leaving an input applies its rule, Enter moves to the next.

#include "nutrition/CustomFoods.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;

namespace kestrova::base { class Messages; }
namespace kestrova::session { class FoodCollections; }

namespace kestrova::gui {

class CapturePage : public QWidget {
    Q_OBJECT
public:
    explicit CapturePage(QWidget* parent = nullptr);

    void openNew();
    // The item to change; a composite item shows its warning once the page is visible.
    void openModify(const nutrition::FoodItem& item);
    bool modifying() const { return recNo_.has_value(); }
    const nutrition::CaptureRecord& record() const { return record_; }
    QLineEdit* input(int captureInput) const { return inputs_[static_cast<std::size_t>(captureInput)]; }

    void setFoods(session::FoodCollections* foods) { foods_ = foods; }

signals:
    // Closed after a save (the RecNo saved, or 0 for a new item) or with Close.
    void closed(bool saved);

private:
    void build();
    // False when the text was refused (the input has the focus back).
    bool inputLeft(int which);
    void enterPressed(int which);
    void accept();
    void close();
    void showRecord(bool loading);
    void reset();

    session::FoodCollections* foods_ = nullptr;
    nutrition::CaptureRecord record_;
    std::optional<std::int64_t> recNo_;
    bool handling_ = false;
    std::array<QLineEdit*, nutrition::kCaptureInputCount> inputs_{};
    QLabel* heading_ = nullptr;
};

} // namespace kestrova::gui
