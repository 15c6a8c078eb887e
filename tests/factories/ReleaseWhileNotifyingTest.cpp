// A host that closes a panel in response to a change releases the widget's
// last reference from inside OnSettingChanged, while the widget's own Qt slot
// (and the Qt code that emitted the signal) is still running. The widget must
// live until its slot has returned, let the other sinks hear of the change,
// and then go. Run under ASan: a deletion inside the callback shows as a use
// after free (or a crash in the combo box that emitted the signal).
#include "LoadedWidgets.h"
#include "WidgetLeakCheck.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

using Orvex::Gui::SettingsWidgetPtr;

// Holds the last reference and lets it go on the first notification.
class ClosingSink : public Orvex::Gui::ISettingsWidgetNotificationSink
{
public:
    void OnSettingChanged(const std::string&) override
    {
        ++calls;
        held.reset();
    }
    SettingsWidgetPtr held;
    int calls = 0;
};

class CountingSink : public Orvex::Gui::ISettingsWidgetNotificationSink
{
public:
    void OnSettingChanged(const std::string&) override { ++calls; }
    int calls = 0;
};

class ReleaseWhileNotifying : public WidgetTest, public ::testing::WithParamInterface<LoadedWidgets::Kind>
{
};

TEST_P(ReleaseWhileNotifying, TheWidgetGoesAfterItsSlotReturned)
{
    SettingsWidgetPtr widget = GetParam().create();
    ASSERT_TRUE(widget);
    const QPointer<QWidget> self = static_cast<QWidget*>(widget->GetWidgetPtr());
    self->show();
    QWidget* const input = LoadedWidgets::Input(self, GetParam().input);
    ASSERT_NE(input, nullptr);

    // Two sinks, so that one of them is notified after the release whichever
    // order their addresses give.
    ClosingSink closing;
    CountingSink other;
    widget->AddNotificationSink(&closing);
    widget->AddNotificationSink(&other);
    closing.held = std::move(widget);

    LoadedWidgets::ChangeAsAUser(input);

    EXPECT_GE(closing.calls, 1) << "the change was not announced";
    EXPECT_FALSE(closing.held);
    EXPECT_GE(other.calls, 1) << "the other sink must hear of the change too";
    WidgetLeak::FlushDeferredDeletes();
    EXPECT_TRUE(self.isNull()) << "released, so deleted once the event loop runs";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ReleaseWhileNotifying, ::testing::ValuesIn(LoadedWidgets::AllKinds()),
                         [](const ::testing::TestParamInfo<LoadedWidgets::Kind>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
