/*
 * Runs a screen's long work on a QThread of its own while the screens' thread keeps handling
 * events, and lets that work show message boxes and move a progress bar from its thread.
 * runOffScreenThread installs an InputPause filter on the whole application, starts the thread,
 * then spins processEvents until the thread's queued finished call arrives. ScreenThreadMessages
 * posts each message to the screens' thread and blocks on a future for the answer, which that
 * spinning loop delivers. shareOn builds a reporter that posts percent changes to a bar, and
 * makeWorkPanel builds the hidden panel holding such a bar.
 */
#include "gui/common/LongWork.h"

#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>

#include <atomic>
#include <exception>
#include <future>
#include <memory>

namespace kestrova::gui {

namespace {

// While it lives, `window` takes no mouse or key input and its closes are held back; every
// other window (a message box of the work) goes on as usual.
class InputPause : public QObject {
public:
    // The filter sits on the application, not the window, because input goes first to the child
    // widget under the pointer or with focus, never to the window itself.
    explicit InputPause(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~InputPause() override { qApp->removeEventFilter(this); }
    bool closeAsked() const { return closeAsked_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // window_ is a QPointer: if the window is destroyed during the work it reads null, and
        // from then on every event passes.
        if (!window_ || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        // Ignoring and eating the close keeps the window open; closeAsked_ lets the caller close
        // it once the work has ended.
        if (event->type() == QEvent::Close && widget == window_) {
            closeAsked_ = true;
            event->ignore();
            return true;
        }
        // widget->window() is the top-level window, so input to the window and to any of its
        // children is dropped, while other top-level windows, such as a message box the work
        // shows, get theirs.
        return isInput(event->type()) && widget->window() == window_;
    }

private:
    static bool isInput(QEvent::Type type) {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu: return true;
        default: return false;
        }
    }

    QPointer<QWidget> window_;
    bool closeAsked_ = false;
};

} // namespace

bool runOffScreenThread(QWidget* window, const std::function<void()>& work) {
    InputPause pause(window);
    std::exception_ptr failure;
    bool ended = false;
    // failure is written only on the work's thread and read only after thread->wait(), which
    // orders the write before the read.
    QThread* thread = QThread::create([&work, &failure] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    });
    thread->setObjectName("LongWorkThread");
    // endSignal lives on this thread, so the queued connection runs the slot here, inside
    // processEvents, and not on the work's thread.
    QObject endSignal;
    // Received here, on the screens' thread, as an event: it wakes the wait below.
    QObject::connect(thread, &QThread::finished, &endSignal, [&ended] { ended = true; }, Qt::QueuedConnection);
    thread->start();
    // Not a nested event loop that a quit of the application could end early: the work is
    // always waited for.
    while (!ended) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // finished is emitted before the thread has fully stopped; waiting makes the delete that
    // follows wait for it.
    thread->wait();
    delete thread;
    if (failure) std::rethrow_exception(failure);
    return pause.closeAsked();
}

bool ScreenThreadMessages::onScreenThread(const std::function<bool()>& show) {
    // On the screens' thread a queued call would run only after this one returned, so waiting on
    // the future would never end; the message is shown at once instead.
    if (QThread::currentThread() == qApp->thread()) return show();
    std::promise<bool> answer;
    std::future<bool> answered = answer.get_future();
    // The screens' thread is in runOffScreenThread's wait, which handles this call.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            try {
                answer.set_value(show());
            } catch (...) {
                // An exception of show is carried over to get(), which rethrows it on the work's
                // thread.
                answer.set_exception(std::current_exception());
            }
        },
        Qt::QueuedConnection);
    return answered.get();
}

// The true returned only fits onScreenThread's bool; inform, warn and error all ignore it.
void ScreenThreadMessages::inform(const std::string& text) {
    onScreenThread([&] {
        BoxMessages(parent_).inform(text);
        return true;
    });
}

void ScreenThreadMessages::warn(const std::string& text) {
    onScreenThread([&] {
        BoxMessages(parent_).warn(text);
        return true;
    });
}

void ScreenThreadMessages::error(const std::string& text) {
    onScreenThread([&] {
        BoxMessages(parent_).error(text);
        return true;
    });
}

bool ScreenThreadMessages::ask(const std::string& text) {
    return onScreenThread([&] { return BoxMessages(parent_).ask(text); });
}

std::function<void(double)> shareOn(QProgressBar* bar, std::function<void()> first) {
    // The last percent sent, on the work's side; whether `first` has run, on the screens' side.
    auto sent = std::make_shared<std::atomic<int>>(-1);
    auto begun = std::make_shared<bool>(false);
    QPointer<QProgressBar> target(bar);
    return [sent, begun, target, first = std::move(first)](double share) {
        // Truncates toward zero, e.g. 0.537 gives 53; further calls that round to 53 post nothing.
        const int percent = static_cast<int>(share * 100);
        // exchange stores and compares in one atomic step, so two work threads cannot both skip a
        // change; the first call always posts, since -1 is no percent of a share from 0 to 1.
        if (sent->exchange(percent) == percent) return;
        QMetaObject::invokeMethod(
            qApp,
            [begun, target, first, percent] {
                // target is a QPointer: a bar deleted before this queued call runs leaves it null,
                // and nothing is done.
                if (!target) return;
                // begun is read and written only on the screens' thread, so a plain bool suffices
                // here, unlike sent.
                if (!*begun) {
                    *begun = true;
                    if (first) first();
                }
                target->setValue(percent);
            },
            Qt::QueuedConnection);
    };
}

// Sets the out parameter `bar` to the new bar, owned by the panel; the panel is returned hidden,
// for the caller (e.g. through shareOn's `first`) to show.
QFrame* makeWorkPanel(QWidget* parent, const QString& objectName, const QString& headingName, const QString& heading,
                      const QString& barName, QProgressBar*& bar) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(objectName);
    panel->setProperty("panel", true);
    panel->setFixedSize(420, 120);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(22, 16, 22, 16);
    auto* title = new QLabel(heading, panel);
    title->setObjectName(headingName);
    title->setProperty("heading", true);
    v->addWidget(title);
    bar = new QProgressBar(panel);
    bar->setObjectName(barName);
    bar->setRange(0, 100);
    v->addWidget(bar);
    v->addStretch();
    panel->hide();
    return panel;
}

} // namespace kestrova::gui
