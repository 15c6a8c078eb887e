// preset-host pictures the dialog once nothing that changes its look is
// pending: a change that a short timer or a chain of posted events brings is
// in the picture; a long timer is not waited for.
#include "HostSettledPicture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

enum class Change { ShortTimer, PostedChain, LongTimer };

struct SettleCase
{
    const char* name;
    Change change;
    bool pictured; // the change is in the picture
};

void PrintTo(const SettleCase& row, std::ostream* out)
{
    *out << row.name;
}

// Posts itself an event `left` times, then gives the label its new text: each
// event is delivered in the next round of the event loop, as a layout request
// climbs one layout a round.
class Chain : public QObject
{
public:
    Chain(QLabel* label, int left) : QObject(label), m_label(label), m_left(left) {}
    void Start() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (--m_left > 0)
            Start();
        else
            m_label->setText(QStringLiteral("after, and a longer text"));
        return true;
    }

private:
    QLabel* m_label;
    int m_left;
};

class SettledPicture : public ::testing::TestWithParam<SettleCase>
{
};

TEST_P(SettledPicture, HasWhatThePendingWorkChanges)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("before"), &window);
    layout->addWidget(label);
    window.show();
    QApplication::processEvents();

    const QString after = QStringLiteral("after, and a longer text");
    switch (GetParam().change) {
    case Change::ShortTimer: {
        auto* timer = new QTimer(label); // a combo box resizes itself 20 ms after a change
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, label, [label, after] { label->setText(after); });
        timer->start(40);
        break;
    }
    case Change::PostedChain:
        (new Chain(label, 30))->Start();
        break;
    case Change::LongTimer: {
        auto* timer = new QTimer(label);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, label, [label, after] { label->setText(after); });
        timer->start(60000);
        break;
    }
    }

    const QImage picture = PresetHost::SettledPicture(&window);
    EXPECT_EQ(label->text() == after, GetParam().pictured);
    // The picture is the window as it is when the call returns.
    EXPECT_EQ(picture, window.grab().toImage());
}

const SettleCase kSettleCases[] = {
    {"ChangeByAShortTimer", Change::ShortTimer, true},
    {"ChangeAtTheEndOfAChainOfPostedEvents", Change::PostedChain, true},
    {"LongTimerIsNotWaitedFor", Change::LongTimer, false},
};

INSTANTIATE_TEST_SUITE_P(Pending, SettledPicture, ::testing::ValuesIn(kSettleCases),
                         [](const ::testing::TestParamInfo<SettleCase>& info) { return std::string(info.param.name); });

} // namespace
