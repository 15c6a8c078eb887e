// A whole session with the preset dialog from the keyboard alone, keys going
// to whichever widget has the focus, as they do for a person: where the focus
// stands after each step, and that Tab and Shift+Tab go round the whole dialog,
// the preset row included, however often they are pressed.
#include "ActionsTestSupport.h"
#include "ReadingOrder.h"
#include "TestName.h"
#include "WidgetLeakCheck.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>

using namespace ActionsTest;
using DialogTest::BuiltInPresets;
using DialogTest::Settle;
using DialogTest::Tabs;

namespace {

// The key goes to the focused widget, and its release to the widget focused
// by then (Tab moves the focus between the two).
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    ASSERT_NE(target, nullptr) << "no widget to take the key";
    QTest::keyPress(target, key, modifiers);
    if (QWidget* now = QApplication::focusWidget())
        QTest::keyRelease(now, key, modifiers);
    Settle();
}

QString Focused()
{
    QWidget* focused = QApplication::focusWidget();
    return focused ? ReadingOrder::Describe(focused) : QStringLiteral("nothing");
}

// The focus is on a widget of the dialog, not on nothing and not elsewhere.
::testing::AssertionResult FocusIsIn(const QWidget& dialog)
{
    const QWidget* focused = QApplication::focusWidget();
    if (focused && focused->window() == &dialog)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the focus is on " << Focused().toStdString();
}

// Presses key until the focus is on target, at most limit times; the controls
// passed on the way, in order.
QList<QWidget*> PressUntil(Qt::Key key, const QWidget* target, int limit, Qt::KeyboardModifiers modifiers = {})
{
    QList<QWidget*> passed;
    for (int i = 0; i < limit && QApplication::focusWidget() != target; ++i) {
        Press(key, modifiers);
        passed.append(QApplication::focusWidget());
    }
    return passed;
}

// --- Round and round ------------------------------------------------------

class TabGoesRound : public WidgetTest, public ::testing::WithParamInterface<size_t>
{
protected:
    HostSession host;
};

// Tab from the preset list passes every control once and comes back to the
// list; Shift+Tab passes the same controls the other way. The tab bar came
// round again in place of the list: the tab widget, a stop through its bar,
// stood after the last control, so after one round the preset row (and Save
// as and Delete with it) could not be reached with Tab.
TEST_P(TabGoesRound, ThroughTheWholeDialogBothWays)
{
    const auto dialog = host.Open(BuiltInPresets()[GetParam()]);
    Settle();
    auto* presets = Child<QComboBox>(*dialog, "presetBox");
    ASSERT_NE(presets, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), presets) << Focused().toStdString();
    const int limit = 2 * ReadingOrder::TabControls(dialog.get()).size() + 2;

    for (const int round : {1, 2}) {
        Press(Qt::Key_Tab);
        QList<QWidget*> forward{QApplication::focusWidget()};
        forward += PressUntil(Qt::Key_Tab, presets, limit);
        ASSERT_EQ(QApplication::focusWidget(), presets)
            << "round " << round << ", Tab went " << ::testing::PrintToString(ReadingOrder::Names(forward));
    }
    QList<QWidget*> forward{presets};
    for (Press(Qt::Key_Tab); QApplication::focusWidget() != presets && forward.size() <= limit; Press(Qt::Key_Tab))
        forward.append(QApplication::focusWidget());

    QList<QWidget*> backward{presets};
    for (Press(Qt::Key_Backtab); QApplication::focusWidget() != presets && backward.size() <= limit;
         Press(Qt::Key_Backtab))
        backward.append(QApplication::focusWidget());
    std::reverse(backward.begin() + 1, backward.end());
    EXPECT_EQ(ReadingOrder::Names(backward), ReadingOrder::Names(forward));
}

INSTANTIATE_TEST_SUITE_P(BuiltInPresets, TabGoesRound,
                         ::testing::Range(size_t(0), BuiltInPresets().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return TestName(BuiltInPresets()[info.param]->GetId());
                         });

} // namespace
