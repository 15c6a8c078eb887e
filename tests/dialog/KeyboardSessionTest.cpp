// A whole session with the preset dialog from the keyboard alone, keys going
// to whichever widget has the focus, as they do for a person: where the focus
// stands after each step, and that Tab and Shift+Tab go round the whole dialog,
// the preset row included, however often they are pressed.
#include "AlertBox.h"
#include "ActionsTestSupport.h"
#include "EmptyControls.h"
#include "ReadingOrder.h"
#include "TestName.h"
#include "WidgetLeakCheck.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <ostream>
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

// The focus is on a shown, enabled widget of the dialog: not on nothing, not elsewhere.
::testing::AssertionResult FocusIsIn(const QWidget& dialog)
{
    const QWidget* focused = QApplication::focusWidget();
    if (focused && focused->window() == &dialog && focused->isVisible() && focused->isEnabled())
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

// --- One session ------------------------------------------------------------

class KeyboardSession : public WidgetTest
{
protected:
    HostSession host;
};

// Another preset with the arrow keys, the Audio page through the tab bar, another
// codec and a value of its widget, Save as with Space, a name and Return, Delete
// with Space, and Escape: after every step the focus is on a control of the
// dialog, where a person left it or on the next one.
TEST_F(KeyboardSession, FromOpeningToEscapeWithoutTheMouse)
{
    const auto dialog = host.Open(BuiltIn("mp4-h264-720p"));
    Settle();
    auto* presets = Child<QComboBox>(*dialog, "presetBox");
    auto* saveAs = Child<QToolButton>(*dialog, "saveAsButton");
    auto* remove = Child<QToolButton>(*dialog, "deleteButton");
    QTabWidget* tabs = Tabs(*dialog);
    ASSERT_TRUE(presets && saveAs && remove && tabs);
    ASSERT_EQ(QApplication::focusWidget(), presets) << Focused().toStdString();

    const QString started = presets->currentText();
    Press(Qt::Key_Down);
    ASSERT_NE(presets->currentText(), started);
    EXPECT_EQ(QApplication::focusWidget(), presets) << "after another preset: " << Focused().toStdString();

    PressUntil(Qt::Key_Tab, tabs->tabBar(), 3);
    ASSERT_EQ(QApplication::focusWidget(), tabs->tabBar()) << Focused().toStdString();
    const int audio = tabs->count() - 1;
    while (tabs->currentIndex() < audio)
        Press(Qt::Key_Right);
    ASSERT_EQ(tabs->currentIndex(), audio);
    Press(Qt::Key_Tab);
    QComboBox* codecs = DialogTest::ShownCodecBox(*tabs->currentWidget());
    ASSERT_NE(codecs, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), codecs) << Focused().toStdString();
    const QString codecBefore = codecs->currentText();
    Press(codecs->currentIndex() + 1 < codecs->count() ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_NE(codecs->currentText(), codecBefore);
    EXPECT_EQ(QApplication::focusWidget(), codecs) << "after another codec: " << Focused().toStdString();

    Press(Qt::Key_Tab);
    auto* value = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(value, nullptr) << "after the codec box: " << Focused().toStdString();
    ASSERT_TRUE(tabs->currentWidget()->isAncestorOf(value));
    const QString valueBefore = value->currentText();
    Press(value->currentIndex() + 1 < value->count() ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_NE(value->currentText(), valueBefore);
    EXPECT_TRUE(DialogTest::OkButton(*dialog)->isEnabled());

    PressUntil(Qt::Key_Backtab, saveAs, 20);
    ASSERT_EQ(QApplication::focusWidget(), saveAs) << Focused().toStdString();
    // The name dialog, answered from the keyboard where its focus is.
    QString nameFocus;
    bool nameDialogClosed = false;
    QTimer::singleShot(0, dialog.get(), [&] {
        QWidget* names = QApplication::activeModalWidget();
        if (!names)
            return;
        // As a window manager activates a new modal window.
        QApplication::setActiveWindow(names);
        Settle();
        nameFocus = Focused();
        Press(Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : QStringLiteral("Keys only"))
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
        Press(Qt::Key_Return);
        nameDialogClosed = !names->isVisible();
        if (!nameDialogClosed)
            Press(Qt::Key_Escape);
    });
    Press(Qt::Key_Space);
    EXPECT_TRUE(nameFocus.contains(QLatin1String("'presetNameEdit'"))) << nameFocus.toStdString();
    ASSERT_TRUE(nameDialogClosed);
    ASSERT_EQ(presets->currentText(), QStringLiteral("Keys only"));
    // The offscreen platform activates no window of its own accord; a window
    // manager gives the dialog its activation back when the modal one closes.
    QApplication::setActiveWindow(dialog.get());
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), saveAs) << "after Save as: " << Focused().toStdString();

    ASSERT_TRUE(remove->isEnabled());
    PressUntil(Qt::Key_Tab, remove, 3);
    ASSERT_EQ(QApplication::focusWidget(), remove) << Focused().toStdString();
    {
        Orvex::Util::AlertBox::ScopedAnswer yes(QMessageBox::Yes); // "Delete the preset ...?"
        Press(Qt::Key_Space);
    }
    ASSERT_EQ(presets->findText(QStringLiteral("Keys only")), -1);
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), presets) << "after Delete: " << Focused().toStdString();

    Press(Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
}

// --- Delete takes the focus away from itself ---------------------------------

class DeleteWithSpace : public WidgetTest, public ::testing::WithParamInterface<const char*>
{
protected:
    HostSession host;
};

// Delete, disabled once it has done its work, handed the focus on to the next
// control, and the list then loaded another preset whose panels replaced the
// deleted one's: on a DVD preset the focus went down with its format panel.
// The list, showing what is loaded now, keeps it.
TEST_P(DeleteWithSpace, LeavesTheFocusOnAControlOfTheDialog)
{
    const Orvex::Conf::ConstPresetPtr builtIn = BuiltIn(GetParam());
    ASSERT_NE(builtIn, nullptr);
    std::list<std::string> tags{Orvex::Conf::IPreset::KEY_USER_PRESET};
    const auto own = Orvex::Conf::Preset::Create(builtIn->CopyPresetData(), "user-copy", "Mine",
                                                 builtIn->GetShortName(), tags);
    host.storage->SetPreset(own);
    const auto dialog = host.Open(own);
    Settle();
    auto* presets = Child<QComboBox>(*dialog, "presetBox");
    auto* remove = Child<QToolButton>(*dialog, "deleteButton");
    ASSERT_TRUE(presets && remove);
    ASSERT_EQ(presets->currentText(), QStringLiteral("Mine"));
    ASSERT_TRUE(remove->isEnabled());

    PressUntil(Qt::Key_Tab, remove, 3);
    ASSERT_EQ(QApplication::focusWidget(), remove) << Focused().toStdString();
    {
        Orvex::Util::AlertBox::ScopedAnswer yes(QMessageBox::Yes);
        Press(Qt::Key_Space);
    }
    ASSERT_EQ(presets->findText(QStringLiteral("Mine")), -1);
    ASSERT_TRUE(FocusIsIn(*dialog));
    EXPECT_EQ(QApplication::focusWidget(), presets) << Focused().toStdString();
}

INSTANTIATE_TEST_SUITE_P(UserPresets, DeleteWithSpace,
                         ::testing::Values("mp4-h264-720p", "dvd-pal", "mp3-320"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return TestName(info.param); });

// --- Nothing listed -----------------------------------------------------------

struct EmptyCase {
    const char* name;
    bool deleteTheLast; // else opened on an empty list
};

void PrintTo(const EmptyCase& row, std::ostream* out)
{
    *out << row.name;
}

class NothingListed : public WidgetTest, public ::testing::WithParamInterface<EmptyCase>
{
protected:
    HostSession host;
};

// With no preset to load the tab stops were never put in order (Tab went from
// Delete to the advanced button at the bottom, then up to the tab bar), and
// on an empty list Delete offered itself though it has nothing to delete.
TEST_P(NothingListed, TabFollowsTheReadingOrderAndDeleteIsUnavailable)
{
    std::vector<Orvex::Conf::ConstPresetPtr> listed;
    Orvex::Conf::ConstPresetPtr start;
    if (GetParam().deleteTheLast) {
        std::list<std::string> tags{Orvex::Conf::IPreset::KEY_USER_PRESET};
        start = Orvex::Conf::Preset::Create(BuiltIn("dvd-pal")->CopyPresetData(), "only", "Only", "DVD", tags);
        host.storage->SetPreset(start);
        listed.push_back(start);
    }
    const auto dialog =
        HostSession::Show(std::make_unique<Orvex::Gui::PresetDialog>(host.settings, host.storage, listed, start, false));
    Settle();
    auto* presets = Child<QComboBox>(*dialog, "presetBox");
    auto* remove = Child<QToolButton>(*dialog, "deleteButton");
    ASSERT_TRUE(presets && remove);
    if (GetParam().deleteTheLast) {
        PressUntil(Qt::Key_Tab, remove, 3);
        ASSERT_EQ(QApplication::focusWidget(), remove) << Focused().toStdString();
        Orvex::Util::AlertBox::ScopedAnswer yes(QMessageBox::Yes);
        Press(Qt::Key_Space);
    }
    ASSERT_EQ(presets->count(), 0);
    EXPECT_FALSE(remove->isEnabled());

    const QList<QWidget*> expected = ReadingOrder::Sorted(dialog.get(), ReadingOrder::TabControls(dialog.get()));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(ReadingOrder::Names(ReadingOrder::TabChain(dialog.get(), expected.front())),
              ReadingOrder::Names(expected));
    EXPECT_EQ(QApplication::focusWidget(), expected.front())
        << "Tab past the last control went to " << Focused().toStdString();
}

// With nothing loaded there is nothing to save and no codec to tell about:
// Save as, the empty lists and the codec information buttons are unavailable.
TEST_P(NothingListed, OffersNothingThatDoesNothing)
{
    std::vector<Orvex::Conf::ConstPresetPtr> listed;
    Orvex::Conf::ConstPresetPtr start;
    if (GetParam().deleteTheLast) {
        std::list<std::string> tags{Orvex::Conf::IPreset::KEY_USER_PRESET};
        start = Orvex::Conf::Preset::Create(BuiltIn("mp4-h264-720p")->CopyPresetData(), "only", "Only", "MP4", tags);
        host.storage->SetPreset(start);
        listed.push_back(start);
    }
    const auto dialog =
        HostSession::Show(std::make_unique<Orvex::Gui::PresetDialog>(host.settings, host.storage, listed, start, false));
    Settle();
    auto* saveAs = Child<QToolButton>(*dialog, "saveAsButton");
    ASSERT_NE(saveAs, nullptr);
    if (GetParam().deleteTheLast) {
        EXPECT_TRUE(saveAs->isEnabled()) << "a loaded preset can be saved";
        auto* remove = Child<QToolButton>(*dialog, "deleteButton");
        remove->setFocus();
        Orvex::Util::AlertBox::ScopedAnswer yes(QMessageBox::Yes); // "Delete the preset ...?"
        Press(Qt::Key_Space);
        Settle();
    }
    ASSERT_EQ(Child<QComboBox>(*dialog, "presetBox")->count(), 0);
    EXPECT_FALSE(saveAs->isEnabled());
    EXPECT_TRUE(EmptyControls::NoneEnabledAndEmpty(dialog.get()));
    for (const QWidget* info : dialog->findChildren<QWidget*>(QStringLiteral("moreCodecInfoButton")))
        EXPECT_FALSE(info->isVisible()) << "an information button beside an empty codec list";
}

INSTANTIATE_TEST_SUITE_P(Dialog, NothingListed,
                         ::testing::Values(EmptyCase{"opened_on_an_empty_list", false},
                                           EmptyCase{"after_deleting_the_last_preset", true}),
                         [](const ::testing::TestParamInfo<EmptyCase>& info) { return std::string(info.param.name); });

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
// as and Delete with it) could not be reached with Tab. Once OK was enabled,
// the button box did the same through OK: Tab went from Cancel to OK and back.
TEST_P(TabGoesRound, ThroughTheWholeDialogBothWays)
{
    const auto dialog = host.Open(BuiltInPresets()[GetParam()]);
    Settle();
    auto* presets = Child<QComboBox>(*dialog, "presetBox");
    ASSERT_NE(presets, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), presets) << Focused().toStdString();
    const int limit = 2 * ReadingOrder::TabControls(dialog.get()).size() + 2;

    for (const int round : {1, 2, 3}) {
        if (round == 3) {
            // Another preset and back: OK is enabled from then on.
            Press(Qt::Key_Down);
            Press(Qt::Key_Up);
            ASSERT_TRUE(DialogTest::OkButton(*dialog)->isEnabled());
        }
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
