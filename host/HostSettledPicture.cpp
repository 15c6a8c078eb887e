#include "HostSettledPicture.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <glog/logging.h>

#include <algorithm>

namespace PresetHost {

namespace {

// Timers up to this interval belong to settling; longer ones (a text cursor's
// blink) repeat for as long as the widget lives.
constexpr int kSettlingTimerMs = 100;
// A widget that keeps itself busy (an animation) is pictured as it is after this long.
constexpr qint64 kGiveUpMs = 2000;

// Milliseconds until the next settling timer of root or of an object in it is
// due, or -1 when none runs.
int NextSettlingTimer(QObject* root)
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher)
        return -1;
    int next = -1;
    const auto visit = [&](QObject* object) {
        for (const QAbstractEventDispatcher::TimerInfo& timer : dispatcher->registeredTimers(object)) {
            if (timer.interval > kSettlingTimerMs)
                continue;
            const int left = std::max(0, dispatcher->remainingTime(timer.timerId));
            next = next < 0 ? left : std::min(next, left);
        }
    };
    visit(root);
    for (QObject* object : root->findChildren<QObject*>())
        visit(object);
    return next;
}

// Notes whether any event reached root or an object in it: layouts settle over
// chains of posted events, each delivered in the next round of the loop.
class Activity : public QObject
{
public:
    explicit Activity(QObject* root) : m_root(root) { QCoreApplication::instance()->installEventFilter(this); }
    ~Activity() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent*) override
    {
        for (QObject* object = watched; object && !m_seen; object = object->parent())
            m_seen = object == m_root;
        return false;
    }

    bool Take()
    {
        const bool seen = m_seen;
        m_seen = false;
        return seen;
    }

private:
    QObject* m_root;
    bool m_seen = true;
};

} // namespace

QImage SettledPicture(QWidget* widget)
{
    QEventLoop loop;
    QTimer check;
    check.setSingleShot(true);
    Activity activity(widget);
    QElapsedTimer clock;
    clock.start();
    // Each check comes after a round of the loop: while that round delivered
    // something to the widget, another follows; then the loop sleeps until the
    // next settling timer has run; with neither, the widget has settled.
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (clock.elapsed() > kGiveUpMs) {
            LOG(WARNING) << "The dialog did not settle within " << kGiveUpMs << " ms; picturing it as it is now";
            loop.quit();
        } else if (activity.Take()) {
            check.start(0);
        } else if (const int next = NextSettlingTimer(widget); next >= 0) {
            check.start(next + 1);
        } else {
            loop.quit();
        }
    });
    check.start(0);
    loop.exec();
    return widget->grab().toImage();
}

} // namespace PresetHost
