#pragma once
// Checks that a widget test leaves no widget and no counted object behind.
//
// LeakSanitizer does not see a leaked QWidget: QApplication keeps every widget
// in its list, so a leaked one stays reachable. This check compares
// QApplication::allWidgets() after a test with the list before it, after
// running pending deleteLater() calls, and fails the test for every widget
// that is new and still alive (named by class and object name).
//
// Use it as the fixture base of every widget test:
//
//   class ComboTest : public WidgetTest {};     // or TEST_F(WidgetTest, ...)
//   TEST_F(ComboTest, SelectsOffered) {
//       QComboBox box;                          // locals die before the check
//       ...
//   }
//
// The check runs in WidgetTest's destructor, that is after the test body,
// TearDown and the derived fixture's own members are gone, so a fixture may
// hold widgets and intrusive pointers as members. A test that creates a
// widget on purpose for later tests may call AcceptCurrentWidgets().
//
// Counted objects: a test class that derives from LiveCounted<Itself> is
// counted per type; WidgetTest also fails when a counted type has more live
// instances after the test than before it (a settings widget that was never
// released, a sink that was never deleted):
//
//   class FixtureWidget : public QWidget, public SettingsWidgetBase<>,
//                         public LiveCounted<FixtureWidget> { ... };
//   EXPECT_EQ(LiveCounted<FixtureWidget>::Live(), 0);   // also usable directly
//
// Widgets that Qt itself creates once per process and keeps (the desktop
// widget, the tool tip label) are not counted as leaks.
#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <map>
#include <string>
#include <typeinfo>

namespace WidgetLeak {
// Live instances per counted type, by type name.
std::map<std::string, int>& LiveCounts();
// Runs pending deleteLater() calls, as the event loop would.
void FlushDeferredDeletes();
} // namespace WidgetLeak

template <class T>
class LiveCounted
{
public:
    static int Live() { return Count(); }

protected:
    LiveCounted() { ++Count(); }
    LiveCounted(const LiveCounted&) { ++Count(); }
    LiveCounted& operator=(const LiveCounted&) = default;
    ~LiveCounted() { --Count(); }

private:
    static int& Count() { return WidgetLeak::LiveCounts()[typeid(T).name()]; }
};

// A snapshot of the widgets alive now; NewWidgets() lists those created since.
class WidgetLeakCheck
{
public:
    WidgetLeakCheck();
    // Descriptions ("QComboBox 'modeBox'") of widgets alive now that were not
    // alive at construction (or at the last Accept()).
    QStringList NewWidgets() const;
    // Counted types with more live instances than at construction.
    QStringList NewCountedObjects() const;
    void Accept();

private:
    QSet<QWidget*> m_widgets;
    std::map<std::string, int> m_counts;
};

class WidgetTest : public ::testing::Test
{
protected:
    ~WidgetTest() override;
    void AcceptCurrentWidgets() { m_leakCheck.Accept(); }

private:
    WidgetLeakCheck m_leakCheck;
};
