// The format sink's stream-count callback is the host's code running inside
// the widget's slot. A host that rebuilds its panels when the count changes
// releases the format widget's last reference from inside OnStreamCountChanged,
// while the widget's slot (and the Qt code that invoked it) is still running on
// the widget: the widget must live until then and go once the event loop runs.
// Run under ASan: a deletion inside the callback shows as a use after free in
// the spin box below, a child of the widget that is still emitting. Whatever
// the sink throws stays in the slot.
#include "LogCapture.h"
#include "WidgetLeakCheck.h"
#include "formats/SettingsWidgetFormatAvi.h"

#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using Orvex::Gui::SettingsWidgetFormatAvi;
using Orvex::Gui::SettingsWidgetFormatPtr;

// Holds the last reference and lets it go on the first count it hears.
struct ClosingSink : Orvex::Gui::ISettingsWidgetFormatNotificationSink {
    void OnStreamCountChanged(unsigned int count) override
    {
        counts.push_back(count);
        held.reset();
    }
    SettingsWidgetFormatPtr held;
    std::vector<unsigned int> counts;
};

class StreamCountSink : public WidgetTest
{
};

// The host's own stream-count box on the container panel drives the two slots.
TEST_F(StreamCountSink, TheWidgetGoesAfterTheSlotThatCalledTheSinkReturned)
{
    struct Row {
        const char* name;
        Qt::Key key;
        unsigned int heard;
    };
    for (const Row& row : {Row{"a stream added", Qt::Key_Up, 3u}, Row{"a stream removed", Qt::Key_Down, 1u}}) {
        SCOPED_TRACE(row.name);
        auto* avi = new SettingsWidgetFormatAvi;
        const QPointer<QWidget> self(avi);
        auto* streams = new QSpinBox(avi);
        streams->setRange(0, 10);
        streams->setValue(static_cast<int>(avi->GetStreamCount()));
        QObject::connect(streams, qOverload<int>(&QSpinBox::valueChanged), avi, [avi](int value) {
            if (value > static_cast<int>(avi->GetStreamCount()))
                avi->onAddStreamClicked();
            else
                avi->onRemoveStreamClicked();
        });
        avi->show();

        ClosingSink sink;
        sink.held = avi;
        avi->SetFormatNotificationSink(&sink);
        QTest::keyClick(streams, row.key);

        EXPECT_EQ(sink.counts, std::vector<unsigned int>{row.heard});
        EXPECT_FALSE(sink.held);
        EXPECT_FALSE(self.isNull()) << "deleted while its slot was running";
        WidgetLeak::FlushDeferredDeletes();
        EXPECT_TRUE(self.isNull()) << "released, so deleted once the event loop runs";
    }
}

// Referenced again before the event loop runs: the new holder decides.
TEST_F(StreamCountSink, AWidgetReferencedAgainBeforeTheEventLoopStays)
{
    auto* avi = new SettingsWidgetFormatAvi;
    const QPointer<QWidget> self(avi);
    ClosingSink sink;
    sink.held = avi;
    avi->SetFormatNotificationSink(&sink);
    QMetaObject::invokeMethod(avi, "onAddStreamClicked");
    ASSERT_FALSE(self.isNull());

    SettingsWidgetFormatPtr again(avi);
    WidgetLeak::FlushDeferredDeletes();
    ASSERT_FALSE(self.isNull());
    EXPECT_EQ(again->GetStreamCount(), 3u);
    again.reset();
    EXPECT_TRUE(self.isNull()) << "an ordinary last release deletes at once";
}

struct ThrowingSink : Orvex::Gui::ISettingsWidgetFormatNotificationSink {
    void OnStreamCountChanged(unsigned int) override { throw std::runtime_error("the host failed"); }
};

TEST_F(StreamCountSink, WhatTheSinkThrowsIsLoggedAndTheCountStands)
{
    SettingsWidgetFormatPtr avi(new SettingsWidgetFormatAvi);
    ThrowingSink sink;
    avi->SetFormatNotificationSink(&sink);
    LogCapture log(50);
    EXPECT_TRUE(QMetaObject::invokeMethod(static_cast<QWidget*>(avi->GetWidgetPtr()), "onAddStreamClicked"));
    EXPECT_TRUE(log.Contains(LogCapture::Verbose(50), "OnStreamCountChanged failed: the host failed")) << log.Dump();
    EXPECT_EQ(avi->GetStreamCount(), 3u);
    avi->ResetFormatNotificationSink();
}

} // namespace
