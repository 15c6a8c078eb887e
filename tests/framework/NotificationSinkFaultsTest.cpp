// The host's sinks are outside the widget's hands: whatever one throws, and a
// null one, must cost neither the other sinks their notification nor Qt's
// event loop an exception.
#include "FrameworkFixtures.h"
#include "LogCapture.h"

#include "Exception.h"
#include "framework/DynamicSettingsWidget.h"

#include <QCheckBox>
#include <QTest>
#include <functional>
#include <stdexcept>

using namespace FrameworkFixtures;
using Orvex::Core::Property;
using Orvex::Gui::DynamicSettingsWidget;
using Orvex::Gui::ISettingsWidget;

namespace {

// Has no base class, so a handler for std::exception does not match it; it takes a handler for
// this very type or a catch-all.
struct NotAStandardException {
};

struct ThrowRow {
    const char* name;
    std::function<void()> raise;
};

void PrintTo(const ThrowRow& row, std::ostream* out)
{
    *out << row.name;
}

// Fails on each notification with whatever the row's callable throws. It writes to no journal, so
// its call shows in the log alone.
class FailingSink : public Orvex::Gui::ISettingsWidgetNotificationSink
{
public:
    explicit FailingSink(std::function<void()> raise) : m_raise(std::move(raise)) {}
    void OnSettingChanged(const std::string&) override { m_raise(); }

private:
    std::function<void()> m_raise;
};

// One generated check box under tag "enabled": a change announces "/enabled".
boost::intrusive_ptr<DynamicSettingsWidget> CheckBoxWidget()
{
    boost::intrusive_ptr<DynamicSettingsWidget> widget(new DynamicSettingsWidget("core"));
    Property parameter("0");
    // The parameter ID supplies the tag in the announcement; the node's own name "0" does not
    // appear there.
    parameter.SetChild(ISettingsWidget::KEY_PARAMETER_ID, std::string("enabled"));
    parameter.SetChild(ISettingsWidget::KEY_CONTROL_TYPE_ID, ISettingsWidget::CONTROL_TYPE_CHECKBOX);
    widget->AddParameter(parameter);
    return widget;
}

class NotificationSinkFaults : public WidgetTest, public ::testing::WithParamInterface<ThrowRow>
{
};

TEST_P(NotificationSinkFaults, TheOtherSinksStillHearOfTheChange)
{
    const auto widget = CheckBoxWidget();
    RecordingSink::Journal journal;
    // Sinks are told in ascending address order: members of one object lie in
    // declaration order, so the failing sink is told first.
    struct Sinks {
        FailingSink failing;
        RecordingSink second;
        RecordingSink third;
    } sinks{FailingSink(GetParam().raise), RecordingSink("second", journal), RecordingSink("third", journal)};
    // Added in an order that differs from the address order, so the expected journal, second
    // before third, cannot come from the order of registration.
    widget->AddNotificationSink(&sinks.third);
    widget->AddNotificationSink(&sinks.failing);
    widget->AddNotificationSink(&sinks.second);
    LogCapture log;

    // The key event is delivered within this call: Space toggles the box, the widget tells its
    // sinks, and journal and log can be checked once it returns. An exception leaving the widget
    // would pass into Qt's event handling here.
    QTest::keyClick(widget->findChild<QCheckBox*>(), Qt::Key_Space);

    const RecordingSink::Journal expected = {{"second", "/enabled"}, {"third", "/enabled"}};
    EXPECT_EQ(journal, expected);
    // One line for one failure, whatever the type thrown. The quotes are empty for the same reason
    // that the tag starts with a slash: this widget has no name.
    EXPECT_EQ(log.CountContaining("A notification sink of widget '' failed on [/enabled]"), 1) << log.Dump();
}

// The rows range from exceptions with a standard base class to an int, a pointer to text and an
// unrelated class, which a std::exception handler misses.
INSTANTIATE_TEST_SUITE_P(
    WhatASinkThrows, NotificationSinkFaults,
    ::testing::Values(ThrowRow{"standard_exception", [] { throw std::runtime_error("sink failed"); }},
                      ThrowRow{"wrapped_exception",
                               [] { BOOST_THROW_EXCEPTION(Orvex::Exception() << Orvex::TagDescription("failed")); }},
                      ThrowRow{"integer", [] { throw 42; }},
                      ThrowRow{"text_literal", [] { throw "sink failed"; }},
                      ThrowRow{"class_of_its_own", [] { throw NotAStandardException(); }}),
    [](const ::testing::TestParamInfo<ThrowRow>& info) { return std::string(info.param.name); });

class NullNotificationSink : public WidgetTest
{
};

TEST_F(NullNotificationSink, IsIgnoredWithAWarning)
{
    boost::intrusive_ptr<FixtureSettingsWidget> widget(new FixtureSettingsWidget);
    RecordingSink::Journal journal;
    RecordingSink sink("host", journal);
    LogCapture log;

    // Null comes first, so the sink added after it shows that the widget still accepts and
    // notifies others.
    widget->AddNotificationSink(nullptr);
    widget->AddNotificationSink(&sink);
    QTest::keyClick(widget->levelSpin, Qt::Key_Up);

    EXPECT_TRUE(log.Contains(google::GLOG_WARNING, "A null notification sink for widget 'fixture' is ignored"))
        << log.Dump();
    const RecordingSink::Journal expected = {{"host", "fixture/" + FixtureSettingsWidget::TagLevel()}};
    EXPECT_EQ(journal, expected);
    widget->RemoveNotificationSink(nullptr); // nothing to remove: no effect
}

} // namespace
