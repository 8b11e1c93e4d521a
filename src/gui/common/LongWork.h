#pragma once
// Long work of a screen (a compaction at log-out, the first preparation of a long history at
// log-in) on a thread of its own, while the screens' thread goes on with its events: the
// windows repaint and answer. What the work touches (the user's file, a log-in visit) is
// handed over to it for that time and back when it ends, never used by both threads: the
// window takes no input meanwhile, and a close of it waits for the work.

#include "base/Messages.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>

class QFrame;
class QProgressBar;

namespace kestrova::gui {

// Runs `work` on a thread of its own and returns when it has ended, handling this thread's
// events meanwhile. `window` takes no mouse or key input during the work (its look stays as
// it is; message boxes the work shows take theirs), and a close of it is held back. Returns
// whether it was asked to close: the caller closes it once its own steps after the work are
// done. An exception of the work is thrown here.
[[nodiscard]] bool runOffScreenThread(QWidget* window, const std::function<void()>& work);

// Messages of work off the screens' thread: each is shown over `parent` on the screens'
// thread (BoxMessages), the work waiting for its answer. On the screens' thread itself they
// are shown at once.
class ScreenThreadMessages : public base::Messages {
public:
    explicit ScreenThreadMessages(QWidget* parent) : parent_(parent) {}
    void inform(const std::string& text) override;
    void warn(const std::string& text) override;
    void error(const std::string& text) override;
    bool ask(const std::string& text) override;

private:
    bool onScreenThread(const std::function<bool()>& show);
    QPointer<QWidget> parent_;
};

// The share a piece of long work reports (0 to 1), shown in `bar` in whole percent from any
// thread: `first` runs on the screens' thread before the first value is shown (to show the
// panel holding the bar).
std::function<void(double)> shareOn(QProgressBar* bar, std::function<void()> first = {});

// A panel of long work: a heading over a progress bar, at a fixed size; hidden.
QFrame* makeWorkPanel(QWidget* parent, const QString& objectName, const QString& headingName, const QString& heading,
                      const QString& barName, QProgressBar*& bar);

} // namespace kestrova::gui
