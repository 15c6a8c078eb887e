/*
 * Checks a panel that hosts one effect widget, passes its button presses on to registered sinks
 * and animates its minimum height. The fixtures build on each other: the base one creates a
 * counted panel without a Qt parent, and the sink one adds two sinks writing to one shared
 * journal, so the order of calls across sinks can be compared as a list. Button, callback and
 * animation cases are driven by tables. The animation cases read the height once before the event
 * loop runs again and once after waiting for it to settle.
 */
#include "EffectSetupWidget.h"

#include "EffectTestDoubles.h"
#include "LogCapture.h"
#include "WidgetLeakCheck.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <stdexcept>

using EffectTest::FakeEffectGui;
using EffectTest::RecordingSink;
using Orvex::Gui::EffectGuiPtr;
using Orvex::Gui::EffectSetupWidget;

namespace {

using Journal = std::vector<std::string>;

class PanelTest : public WidgetTest
{
public:
    void SetUp() override
    {
        // The panel has no Qt parent, so this reference alone holds it and resetting it ends the
        // panel, which several cases rely on.
        panel.reset(new EffectSetupWidget);
        // The layout belongs to the panel, so this pointer must not be used once the panel is
        // gone.
        effectArea = panel->findChild<QHBoxLayout*>("effectWidgetLayout");
        ASSERT_TRUE(effectArea);
    }

    // Looks the button up by object name on each call, so the panel must be alive; an unknown name
    // gives null.
    QPushButton* Button(const char* name) { return panel->findChild<QPushButton*>(name); }

    boost::intrusive_ptr<EffectSetupWidget> panel;
    QHBoxLayout* effectArea = nullptr;
};

// --- form and meta-object ----------------------------------------------------

TEST_F(PanelTest, FormHasTheFixedObjects)
{
    EXPECT_EQ(panel->objectName(), "EffectSetupWidget");
    EXPECT_EQ(panel->size(), QSize(481, 244));

    auto* vertical = qobject_cast<QVBoxLayout*>(panel->layout());
    ASSERT_TRUE(vertical);
    EXPECT_EQ(vertical->objectName(), "verticalLayout");
    ASSERT_EQ(vertical->count(), 2);
    EXPECT_EQ(vertical->itemAt(0)->layout(), effectArea);
    // Stretch 1 against 0 gives spare height to the effect area, while the button row keeps its
    // own height.
    EXPECT_EQ(vertical->stretch(0), 1);
    EXPECT_EQ(vertical->stretch(1), 0);
    auto* buttons = qobject_cast<QHBoxLayout*>(vertical->itemAt(1)->layout());
    ASSERT_TRUE(buttons);
    EXPECT_EQ(buttons->objectName(), "horizontalLayout");
    EXPECT_EQ(effectArea->count(), 0);

    // Expected order of the button row; the null name marks the place of the spacer, which has no
    // object name or text to compare.
    struct {
        const char* name;
        const char* text;
    } const rows[] = {{"pushButton_Reset", "Reset"}, {nullptr, nullptr}, {"pushButton_Cancel", "Cancel"},
                      {"pushButton_Apply", "Apply"}};
    ASSERT_EQ(buttons->count(), 4);
    for (int i = 0; i < 4; ++i) {
        if (!rows[i].name) {
            ASSERT_TRUE(buttons->itemAt(i)->spacerItem());
            EXPECT_TRUE(buttons->itemAt(i)->expandingDirections() & Qt::Horizontal);
            EXPECT_EQ(buttons->itemAt(i)->sizeHint(), QSize(40, 20));
            continue;
        }
        SCOPED_TRACE(rows[i].name);
        auto* button = qobject_cast<QPushButton*>(buttons->itemAt(i)->widget());
        ASSERT_TRUE(button);
        EXPECT_EQ(button->objectName(), rows[i].name);
        EXPECT_EQ(button->text(), rows[i].text);
    }
}

TEST_F(PanelTest, MetaObjectListsTheSlotsInOrder)
{
    const QMetaObject* meta = panel->metaObject();
    EXPECT_STREQ(meta->className(), "Orvex::Gui::EffectSetupWidget");
    EXPECT_EQ(meta->superClass(), &QWidget::staticMetaObject);
    const std::vector<std::pair<QByteArray, QMetaMethod::Access>> expected = {
        {"show()", QMetaMethod::Public},          {"hide()", QMetaMethod::Public},
        {"animation(bool)", QMetaMethod::Private}, {"animationFinished()", QMetaMethod::Private},
        {"NotifyReset()", QMetaMethod::Private},   {"NotifyCancel()", QMetaMethod::Private},
        {"NotifyApply()", QMetaMethod::Private},
    };
    std::vector<std::pair<QByteArray, QMetaMethod::Access>> actual;
    // Starting at methodOffset leaves out what QWidget and QObject declare, so the list holds just
    // the class's own methods, and an added, removed or reordered slot fails the comparison.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        EXPECT_EQ(meta->method(i).methodType(), QMetaMethod::Slot);
        actual.emplace_back(meta->method(i).methodSignature(), meta->method(i).access());
    }
    EXPECT_EQ(actual, expected);
    // With several base classes the interface part can lie at another address than the object
    // itself, so the cast by name must return the adjusted pointer.
    EXPECT_EQ(panel->qt_metacast("IEffectPanel"), static_cast<Orvex::Gui::IEffectPanel*>(panel.get()));
}

// --- buttons and sinks -------------------------------------------------------

// Two recording sinks at known relative addresses (low < high), registered in
// the opposite order, plus a null sink that must be skipped.
class PanelSinksTest : public PanelTest
{
public:
    void SetUp() override
    {
        // The base set-up comes first because it creates the panel that the sinks register with.
        PanelTest::SetUp();
        sinks[0].Init("low", &journal);
        sinks[1].Init("high", &journal);
        panel->RegisterSink(&high());
        panel->RegisterSink(nullptr);
        panel->RegisterSink(&low());
        panel->QWidget::show(); // plain show: no animation needed here
    }
    void TearDown() override
    {
        // A callback case may already have released the panel. Otherwise the sinks must leave it
        // here: they are members of this derived fixture and are destroyed before the base
        // fixture's panel, which would be left with dangling pointers. Unregistering a sink that a
        // test already removed does nothing.
        if (panel) {
            panel->UnregisterSink(&low());
            panel->UnregisterSink(&high());
        }
    }

    RecordingSink& low() { return sinks[0]; }
    RecordingSink& high() { return sinks[1]; }
    void Click(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }

    // An array rather than two members, since its elements have rising addresses; that is what
    // makes the pointer order of low and high known.
    RecordingSink sinks[2];
    Journal journal;
};

// The operation is the word the sink writes before its name: "Reset" becomes "Reset@low" and
// "Reset@high".
struct ButtonRow {
    const char* name;
    const char* button;
    const char* operation;
};
// GoogleTest finds this by argument type and prints the row's name in failure messages instead of
// its raw bytes.
void PrintTo(const ButtonRow& row, std::ostream* out)
{
    *out << row.name;
}


class PanelButtons : public PanelSinksTest, public ::testing::WithParamInterface<ButtonRow>
{
};

TEST_P(PanelButtons, ReachEverySinkOnceInPointerOrderWithOnlyTheirOperation)
{
    Click(GetParam().button);
    const std::string operation = GetParam().operation;
    // Registration order was high, then low, so low coming first shows that the panel goes by
    // address. Comparing the whole journal also catches a repeated call or a call to another
    // operation.
    EXPECT_EQ(journal, (Journal{operation + "@low", operation + "@high"}));
    EXPECT_TRUE(panel->isVisible()) << "a button does not hide the panel";
}

INSTANTIATE_TEST_SUITE_P(Rows, PanelButtons,
                         ::testing::Values(ButtonRow{"ResetCallsOnReset", "pushButton_Reset", "Reset"},
                                           ButtonRow{"CancelCallsOnCancel", "pushButton_Cancel", "Cancel"},
                                           ButtonRow{"ApplyCallsOnApply", "pushButton_Apply", "Apply"}),
                         [](const ::testing::TestParamInfo<ButtonRow>& info) { return std::string(info.param.name); });

TEST_F(PanelSinksTest, SinkRegisteredTwiceIsGoneAfterOneUnregister)
{
    // The fixture has registered this sink already, so this is the second registration. If the
    // panel counted registrations, the single unregister below would leave one and "Apply@low"
    // would appear.
    panel->RegisterSink(&low());
    panel->UnregisterSink(&low());
    Click("pushButton_Apply");
    EXPECT_EQ(journal, (Journal{"Apply@high"}));

    panel->UnregisterSink(&low()); // unknown by now: nothing happens
    panel->UnregisterSink(nullptr);
    Click("pushButton_Apply");
    EXPECT_EQ(journal, (Journal{"Apply@high", "Apply@high"}));
}

TEST_F(PanelSinksTest, AThrowingSinkIsLoggedAndTheOthersStillHearTheButton)
{
    LogCapture log;
    // Low is called first, so its exception is thrown before high has had its turn. The sink
    // writes its entry before running the hook, which is why "Apply@low" is still expected.
    low().afterCall = [] { throw std::runtime_error("sink broke"); };
    Click("pushButton_Apply");
    EXPECT_EQ(journal, (Journal{"Apply@low", "Apply@high"}));
    const std::vector<LogCapture::Line> lines = log.Lines();
    // rfind with position 0 matches only at the start of the line, so the prefix is fixed, while
    // the exception's own text may stand anywhere in it.
    const auto reported = std::count_if(lines.begin(), lines.end(), [](const LogCapture::Line& line) {
        return line.verbosity == 50 && line.text.rfind("EffectSetupWidget: a sink in OnApply failed: ", 0) == 0 &&
               line.text.find("sink broke") != std::string::npos;
    });
    EXPECT_EQ(reported, 1) << log.Dump();
}

// The action receives the fixture, so one table entry can reach the panel and both sinks; expected
// is the complete journal after a single Cancel.
struct CallbackRow {
    const char* name;
    std::function<void(PanelSinksTest&)> inLowSink;
    Journal expected;
};
void PrintTo(const CallbackRow& row, std::ostream* out)
{
    *out << row.name;
}


class PanelCallbacks : public PanelSinksTest, public ::testing::WithParamInterface<CallbackRow>
{
};

// What a sink does from its callback takes effect at once and never leaves the
// panel walking a stale list or a deleted self.
TEST_P(PanelCallbacks, SinkChangesFromACallbackAreSafe)
{
    // The action runs inside the click, while the panel is still in the middle of calling its
    // sinks.
    low().afterCall = [this] { GetParam().inLowSink(*this); };
    Click("pushButton_Cancel");
    EXPECT_EQ(journal, GetParam().expected);
}

// Low acts first in each row, so high's entry tells whether the round went on. Removing low leaves
// high to be called, removing high takes effect before its turn, and dropping the fixture's panel
// reference ends the round after "Cancel@low".
INSTANTIATE_TEST_SUITE_P(
    Rows, PanelCallbacks,
    ::testing::Values(
        CallbackRow{"UnregisteringItselfStillReachesTheNext",
                    [](PanelSinksTest& t) { t.panel->UnregisterSink(&t.low()); },
                    {"Cancel@low", "Cancel@high"}},
        CallbackRow{"UnregisteringTheNextSkipsIt",
                    [](PanelSinksTest& t) { t.panel->UnregisterSink(&t.high()); },
                    {"Cancel@low"}},
        CallbackRow{"ReleasingThePanelStopsTheRound",
                    [](PanelSinksTest& t) { t.panel.reset(); },
                    {"Cancel@low"}}),
    [](const ::testing::TestParamInfo<CallbackRow>& info) { return std::string(info.param.name); });

// --- hosting an effect widget ------------------------------------------------

TEST_F(PanelTest, HostedWidgetIsAShownChildOfTheEffectArea)
{
    EffectGuiPtr gui(new FakeEffectGui);
    auto* widget = static_cast<QWidget*>(gui->GetWidgetPtr());
    panel->SetEffectWidget(gui);

    EXPECT_EQ(panel->EffectWidget(), gui);
    EXPECT_EQ(widget->parentWidget(), panel.get());
    // The panel itself is never shown here, so isVisible would be false; isVisibleTo asks whether
    // the widget would appear together with the panel.
    EXPECT_TRUE(widget->isVisibleTo(panel.get()));
    EXPECT_EQ(effectArea->indexOf(widget), 0);
    EXPECT_EQ(gui->GetRefCount(), 2u) << "the host's and the panel's";
}

TEST_F(PanelTest, ReplacingOrClearingDetachesTheOldWidget)
{
    EffectGuiPtr first(new FakeEffectGui("first"));
    EffectGuiPtr second(new FakeEffectGui("second"));
    auto* firstWidget = static_cast<QWidget*>(first->GetWidgetPtr());
    auto* secondWidget = static_cast<QWidget*>(second->GetWidgetPtr());

    panel->SetEffectWidget(first);
    panel->SetEffectWidget(second);
    EXPECT_EQ(firstWidget->parentWidget(), nullptr);
    EXPECT_TRUE(firstWidget->isHidden());
    EXPECT_EQ(effectArea->indexOf(firstWidget), -1);
    // The count went from 1 to 2 when the panel took the widget and is back to 1, so the panel has
    // dropped its reference.
    EXPECT_EQ(first->GetRefCount(), 1u);
    EXPECT_EQ(panel->EffectWidget(), second);
    EXPECT_EQ(effectArea->indexOf(secondWidget), 0);

    panel->SetEffectWidget(nullptr);
    EXPECT_FALSE(panel->EffectWidget());
    EXPECT_EQ(effectArea->count(), 0) << "the area is left empty";
    EXPECT_EQ(secondWidget->parentWidget(), nullptr);
    EXPECT_TRUE(secondWidget->isHidden());
    EXPECT_EQ(second->GetRefCount(), 1u);
}

TEST_F(PanelTest, SettingTheSameWidgetAgainMovesItToTheEnd)
{
    EffectGuiPtr gui(new FakeEffectGui);
    auto* widget = static_cast<QWidget*>(gui->GetWidgetPtr());
    panel->SetEffectWidget(gui);
    // Its parent is the panel, which therefore deletes it.
    auto* hostExtra = new QLabel("host's own", panel.get());
    effectArea->addWidget(hostExtra);
    ASSERT_EQ(effectArea->indexOf(widget), 0);

    // The order goes from widget, extra to extra, widget: the widget is taken out and appended
    // again, not left in place.
    panel->SetEffectWidget(gui);
    EXPECT_EQ(effectArea->indexOf(hostExtra), 0);
    EXPECT_EQ(effectArea->indexOf(widget), 1);
    EXPECT_EQ(widget->parentWidget(), panel.get());
    EXPECT_TRUE(widget->isVisibleTo(panel.get()));
    EXPECT_EQ(gui->GetRefCount(), 2u) << "the same widget keeps exactly one panel reference";
}

// --- show and hide animation -------------------------------------------------

enum class Step {
    Show,             // IEffectPanel::show
    Hide,             // IEffectPanel::hide
    ShowByName,       // the show() slot through the meta-object
    PlainQWidgetShow, // QWidget::show through a base pointer: no animation
    Expanded,         // wait until the minimum height is 200
    Collapsed,        // wait until the minimum height is 0
};

// Right after a request the start value is already applied, so the "right
// after" height tells an accepted request (its start value) from an ignored
// one (the height left unchanged); the settled height is its end value.
struct AnimationRow {
    const char* name;
    std::vector<Step> steps;
    int heightRightAfter;
    int settledHeight;
    // Checked separately from the height, because a hide that starts no animation still hides the
    // panel: the row that hides during the expansion settles at 200 but is not visible.
    bool visible;
};
void PrintTo(const AnimationRow& row, std::ostream* out)
{
    *out << row.name;
}


class PanelAnimation : public PanelTest, public ::testing::WithParamInterface<AnimationRow>
{
};

constexpr int kInitialMinimumHeight = 37; // neither end of the animation

// Runs the event loop while waiting, which the animation needs to advance; gives false if the
// height is not reached within 5000 ms.
bool WaitForMinimumHeight(QWidget& widget, int height)
{
    return QTest::qWaitFor([&] { return widget.minimumHeight() == height; }, 5000);
}

TEST_P(PanelAnimation, MinimumHeightFollowsTheTable)
{
    panel->setMinimumHeight(kInitialMinimumHeight);
    const int maximumHeight = panel->maximumHeight();
    for (Step step : GetParam().steps) {
        switch (step) {
        case Step::Show:
            panel->show();
            break;
        case Step::Hide:
            panel->hide();
            break;
        case Step::ShowByName:
            // The call fails if no invokable method has this name, so the slot must stay known to
            // the meta-object.
            ASSERT_TRUE(QMetaObject::invokeMethod(panel.get(), "show"));
            break;
        case Step::PlainQWidgetShow:
            // QWidget::show is not virtual, so the pointer's static type selects it over the
            // panel's own show.
            static_cast<QWidget*>(panel.get())->show();
            break;
        case Step::Expanded:
            ASSERT_TRUE(WaitForMinimumHeight(*panel, 200)) << panel->minimumHeight();
            break;
        case Step::Collapsed:
            ASSERT_TRUE(WaitForMinimumHeight(*panel, 0)) << panel->minimumHeight();
            break;
        }
    }
    // Must come straight after the last step: once events are processed the animation may have
    // moved on from its start value.
    EXPECT_EQ(panel->minimumHeight(), GetParam().heightRightAfter);
    EXPECT_EQ(panel->isVisible(), GetParam().visible);
    EXPECT_TRUE(WaitForMinimumHeight(*panel, GetParam().settledHeight)) << panel->minimumHeight();
    EXPECT_EQ(panel->isVisible(), GetParam().visible);
    EXPECT_EQ(panel->maximumHeight(), maximumHeight) << "the maximum height is never touched";
}

// Show works as a toggle: from collapsed it runs 0 to 200, from expanded 200 to 0, and the panel
// is visible either way. In the ignored hide row the height right after is still 0, the start of
// the running expansion, and not 200, the start of a collapse.
INSTANTIATE_TEST_SUITE_P(
    Rows, PanelAnimation,
    ::testing::Values(
        AnimationRow{"FirstShowExpandsFrom0To200", {Step::Show}, 0, 200, true},
        AnimationRow{"ShowThroughTheMetaObjectAnimatesToo", {Step::ShowByName}, 0, 200, true},
        AnimationRow{"PlainQWidgetShowStartsNoAnimation", {Step::PlainQWidgetShow, Step::Show}, 0, 200, true},
        AnimationRow{"SecondShowCollapsesFrom200To0", {Step::Show, Step::Expanded, Step::Show}, 200, 0, true},
        AnimationRow{"HideAfterExpandingCollapsesWhileHidden", {Step::Show, Step::Expanded, Step::Hide}, 200, 0, false},
        AnimationRow{"HideDuringTheExpansionIsIgnored", {Step::Show, Step::Hide}, 0, 200, false},
        AnimationRow{"AfterAnIgnoredHideTheNextShowCollapses",
                     {Step::Show, Step::Hide, Step::Expanded, Step::Show},
                     200,
                     0,
                     true},
        AnimationRow{"ShowAfterCollapsingExpandsAgain",
                     {Step::Show, Step::Expanded, Step::Hide, Step::Collapsed, Step::Show},
                     0,
                     200,
                     true}),
    [](const ::testing::TestParamInfo<AnimationRow>& info) { return std::string(info.param.name); });

// A hide while collapsed has no heights to animate but still runs, holding off
// requests: the show right after it is ignored, and since the panel stayed
// collapsed the first show accepted afterwards expands.
TEST_F(PanelTest, HideWhileCollapsedChangesNoHeightButHoldsOffRequests)
{
    panel->setMinimumHeight(kInitialMinimumHeight);
    panel->hide();
    panel->show();
    EXPECT_EQ(panel->minimumHeight(), kInitialMinimumHeight) << "the show was not ignored";
    EXPECT_TRUE(panel->isVisible()) << "an ignored show still shows";

    // Ask again until a show is accepted; its start value tells which way it goes.
    int firstAccepted = kInitialMinimumHeight;
    // The condition itself sends the request. An ignored show leaves 37, so the wait goes on; the
    // first accepted one sets 0 or 200 and ends it, so no further show can disturb that animation.
    const bool accepted = QTest::qWaitFor(
        [&] {
            panel->show();
            firstAccepted = panel->minimumHeight();
            return firstAccepted != kInitialMinimumHeight;
        },
        5000);
    ASSERT_TRUE(accepted) << "no show was accepted after the collapsed hide";
    // 0 is the start of an expansion; 200 would mean that the collapsed hide had flipped the
    // state.
    EXPECT_EQ(firstAccepted, 0) << "the panel thought it was expanded";
    EXPECT_TRUE(WaitForMinimumHeight(*panel, 200)) << panel->minimumHeight();
}

TEST_F(PanelTest, DestroyingThePanelDuringAnAnimationIsClean)
{
    // Becomes null when the panel is destroyed, which shows that the reset deleted it at once and
    // not in a later event.
    QPointer<EffectSetupWidget> watched(panel.get());
    panel->show();
    panel.reset();
    EXPECT_TRUE(watched.isNull());
    // Past a few animation ticks: none may reach the deleted panel or its animation.
    QTest::qWait(50);
}

} // namespace
