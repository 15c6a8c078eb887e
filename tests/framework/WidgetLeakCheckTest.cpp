// The leak check itself must see what LeakSanitizer cannot.
#include "WidgetLeakCheck.h"

#include <QLabel>
#include <QPointer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Takes snapshots with WidgetLeakCheck, leaves widgets or counted objects alive on purpose, and
// compares the report with what was left. This class supplies the counted objects through
// LiveCounted. The last test goes one level up: it runs small WidgetTest fixtures by hand and
// expects their leaks to surface as test failures.
class Counted : public LiveCounted<Counted>
{
};

TEST(WidgetLeakCheck, ReportsWidgetsAliveSinceTheSnapshotByClassAndName)
{
    WidgetLeakCheck check;
    auto* leaked = new QLabel;
    leaked->setObjectName(QStringLiteral("leakedLabel"));
    auto* child = new QWidget(leaked);

    // The unnamed child is described by its parent's class, while the top-level label carries its
    // own name.
    EXPECT_EQ(check.NewWidgets(), (QStringList{"QLabel 'leakedLabel' (top level)", "QWidget in QLabel"}));

    // Deleting the parent deletes the child as well, so both entries disappear.
    delete leaked;
    EXPECT_TRUE(check.NewWidgets().isEmpty());
    (void)child;
}

TEST(WidgetLeakCheck, PendingDeleteLaterDoesNotCountAsALeak)
{
    WidgetLeakCheck check;
    QPointer<QWidget> widget = new QWidget;
    widget->deleteLater();
    // No event loop runs here, so NewWidgets() itself has to carry out the pending deletion; the
    // null pointer below confirms it.
    EXPECT_TRUE(check.NewWidgets().isEmpty());
    EXPECT_TRUE(widget.isNull());
}

TEST(WidgetLeakCheck, WidgetsFromBeforeTheSnapshotAreNotReported)
{
    QWidget earlier;
    WidgetLeakCheck check;
    EXPECT_TRUE(check.NewWidgets().isEmpty());
}

TEST(WidgetLeakCheck, ReportsCountedObjectsLeftAlive)
{
    auto kept = std::make_unique<Counted>();
    WidgetLeakCheck check;
    EXPECT_EQ(LiveCounted<Counted>::Live(), 1);
    auto extra = std::make_unique<Counted>();
    // A copy counts as an object of its own: with extra it makes the two new ones, while kept
    // predates the snapshot.
    const Counted copy = *extra;

    const QStringList reported = check.NewCountedObjects();
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].contains(QStringLiteral("Counted x2"))) << reported[0].toStdString();

    extra.reset();
    EXPECT_EQ(LiveCounted<Counted>::Live(), 2);
}

// Widget tests whose bodies leak one widget or one counted object.
QWidget* g_leakedWidget = nullptr;
// Global, so that the object survives the fixture that made it and can be released afterwards.
std::unique_ptr<Counted> g_leakedObject;

class LeakingWidgetTest : public WidgetTest
{
public:
    void TestBody() override { g_leakedWidget = new QWidget; }
};

class LeakingObjectTest : public WidgetTest
{
public:
    void TestBody() override { g_leakedObject = std::make_unique<Counted>(); }
};

TEST(WidgetLeakCheck, AWidgetTestFailsWhenItsBodyLeavesSomethingBehind)
{
    // The fixture is a local of the statement, so its construction, body and destruction all
    // happen while the macro is collecting failures.
    EXPECT_NONFATAL_FAILURE(
        {
            LeakingWidgetTest test;
            test.TestBody();
        },
        "widgets left behind by the test: QWidget (top level)");
    EXPECT_NONFATAL_FAILURE(
        {
            LeakingObjectTest test;
            test.TestBody();
        },
        "counted objects left alive by the test");
    // Freed only now, so the first widget is still alive during the second fixture, whose own
    // snapshot already includes it.
    delete g_leakedWidget;
    g_leakedObject.reset();
}

} // namespace
