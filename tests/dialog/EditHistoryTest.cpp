// Undo, redo and revert of the preset dialog's edits, pressed as a person
// presses them, with the allowed values of the controls checked as well as
// the settings: an undo puts back what the edit and its rules changed.
#include "ActionsTestSupport.h"

#include "PresetDialog.h"
#include "PropertySerializer.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace ActionsTest;
using DialogTest::BoxIn;
using DialogTest::Items;
using DialogTest::OkButton;
using DialogTest::Settle;
using DialogTest::Text;
using DialogTest::WidgetClasses;
using Orvex::Core::Property;

namespace {

// The tests count on this preset loading with AAC audio, H.264 video and the audio page at tab
// index 1; another start preset has to offer the same.
const char* const kStart = "mp4-h264-720p";

// Picks the entry from the opened list in one go, as a click does.
void Pick(QComboBox* box, const QString& text)
{
    // findText gives -1 for a text the box does not offer. A failing ASSERT leaves only Pick, and
    // the calling test goes on, so callers check the resulting state themselves.
    const int row = box->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    box->setFocus();
    box->showPopup();
    // This only moves the highlight in the list; the Return below commits it. No entry in between
    // becomes the box's choice, so a pick across several entries is one edit, where arrow keys
    // would make one per entry.
    box->view()->setCurrentIndex(box->model()->index(row, box->modelColumn()));
    QTest::keyClick(box->view(), Qt::Key_Return);
    // As a window manager gives the dialog its activation back from the
    // popup, and with it the focus to the box.
    Settle();
    QApplication::setActiveWindow(box->window());
    box->setFocus();
    ASSERT_EQ(box->currentText(), text);
}

// Each test gets its own storage, settings and open dialog, so no history carries over. Edits go
// in through real controls and are read back both from the controls and from the tree in the debug
// view.
struct EditHistory : ::testing::Test
{
    HostSession host;
    // Declared after host, so the dialog is destroyed first, while the session it was opened from
    // still exists. WorkingCopy needs the debug view, hence the true.
    std::unique_ptr<Orvex::Gui::PresetDialog> dialog = host.Open(BuiltIn(kStart), true);

    // The working copy's tree, as the debug view shows it.
    Property WorkingCopy() const
    {
        // The text is parsed anew on each call, so a tree kept from before an edit is a snapshot
        // that later edits leave alone.
        std::string text = Child<QTextBrowser>(*dialog, "json")->toPlainText().toStdString();
        Property tree;
        Orvex::Core::PropertySerializer::Deserialize(tree, Orvex::Core::DataInputString::Create(&text), true);
        return tree;
    }
    std::string AudioCodec() const { return WorkingCopy()["streams"]["1"]["audioCodec"]["codecId"].GetString(); }
    std::string VideoCodec() const { return WorkingCopy()["streams"]["0"]["videoCodec"]["codecId"].GetString(); }
    // The boxes are looked up on each call and not kept, because loading a state may replace the
    // widgets that hold them.
    QComboBox* Rates() const { return BoxIn(*dialog, "audioResampleLayout", "sampleRateBox"); }
    QComboBox* AudioCodecs() const { return BoxIn(*dialog, "audioCodecSelectLayout", "codecBox"); }
    QComboBox* VideoCodecs() const { return BoxIn(*dialog, "videoCodecSelectLayout", "codecBox"); }
    QAction* Action(const char* name) const { return dialog->findChild<QAction*>(QString::fromLatin1(name)); }
    // Sends the key to the focused widget, so a shortcut must work from wherever the last edit
    // left the focus; the dialog itself gets it when nothing has focus.
    void Press(int key, Qt::KeyboardModifiers modifiers)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : dialog.get(), Qt::Key(key), modifiers);
        Settle();
    }
    void ToggleProgressiveRead()
    {
        auto* check = Child<QCheckBox>(*dialog, "progressiveRead");
        ASSERT_NE(check, nullptr);
        // The check box is hidden while the advanced settings are, and a hidden widget cannot take
        // the focus.
        if (!check->isVisible())
            QTest::mouseClick(Child<QToolButton>(*dialog, "advancedButton"), Qt::LeftButton);
        check->setFocus();
        QTest::keyClick(check, Qt::Key_Space);
        Settle();
    }
    void GoToAudioTab() { DialogTest::ClickTab(DialogTest::Tabs(*dialog), 1); }
};

TEST_F(EditHistory, UndoAndRedoGoThroughARuleThatNarrowsTheSampleRates)
{
    GoToAudioTab();
    const QStringList all = Items(*Rates());
    const QStringList mp3 = {Text("sampleRate.original"), Text("sampleRate.32000"), Text("sampleRate.44100"),
                             Text("sampleRate.48000")};
    // Without a longer list to begin with, the checks for narrowing and for its undoing would
    // prove nothing.
    ASSERT_GT(all.size(), mp3.size());
    const Property loaded = WorkingCopy();
    ASSERT_FALSE(OkButton(*dialog)->isEnabled()) << "nothing changed yet";
    EXPECT_FALSE(Action("undoAction")->isEnabled());

    Pick(AudioCodecs(), Text("mp3"));
    ASSERT_EQ(Items(*Rates()), mp3) << "the MP3 rule narrows the sample rates";
    ASSERT_EQ(AudioCodec(), "mp3");
    EXPECT_TRUE(Action("undoAction")->isEnabled());
    EXPECT_EQ(dialog->windowTitle(), "MP4 Settings (modified)");

    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(AudioCodecs()->currentText(), Text("aac"));
    // Undo has to restore the offered rates and not just the codec: the four MP3 entries must grow
    // back to the full list.
    EXPECT_EQ(Items(*Rates()), all) << "the rule's narrowing is undone too";
    EXPECT_EQ(WorkingCopy(), loaded);
    EXPECT_FALSE(OkButton(*dialog)->isEnabled()) << "OK as it was before the edit";
    EXPECT_EQ(dialog->windowTitle(), "MP4 Settings");
    EXPECT_FALSE(Action("undoAction")->isEnabled());
    EXPECT_TRUE(Action("redoAction")->isEnabled());

    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(AudioCodecs()->currentText(), Text("mp3"));
    EXPECT_EQ(Items(*Rates()), mp3);
    EXPECT_EQ(AudioCodec(), "mp3");
    EXPECT_TRUE(OkButton(*dialog)->isEnabled());

    // The redo above left nothing to redo, so one more undo makes a step for Ctrl+Y.
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Items(*Rates()), mp3) << "Ctrl+Y redoes as well";
}

TEST_F(EditHistory, ACodecChangeIsOneStep)
{
    // Class names are compared, not pointers, so an undo may build a new codec widget as long as
    // it is of the same kind.
    const QStringList before = WidgetClasses(*dialog, "videoCodecLayout");
    Pick(VideoCodecs(), Text("h265"));
    ASSERT_EQ(VideoCodec(), "h265");
    ASSERT_NE(WidgetClasses(*dialog, "videoCodecLayout"), before);

    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(VideoCodec(), "h264");
    EXPECT_EQ(VideoCodecs()->currentText(), Text("h264"));
    EXPECT_EQ(WidgetClasses(*dialog, "videoCodecLayout"), before);
    EXPECT_FALSE(Action("undoAction")->isEnabled()) << "one undo took the whole codec change back";
}

TEST_F(EditHistory, RevertPutsTheStoredValuesBackAndCanItselfBeUndone)
{
    const Property loaded = WorkingCopy();
    ToggleProgressiveRead();
    const Property afterFirst = WorkingCopy();
    ASSERT_NE(afterFirst, loaded);
    Pick(VideoCodecs(), Text("h265"));
    Press(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(WorkingCopy(), afterFirst) << "the codec change undone";

    // Triggered while the undone codec change could still be redone, so Revert is tried from the
    // middle of a history, not just from its end.
    Action("revertAction")->trigger();
    Settle();
    EXPECT_EQ(WorkingCopy(), loaded);
    EXPECT_EQ(dialog->windowTitle(), "MP4 Settings");
    // An undo back to the loaded state disables OK, but Revert leaves it enabled although the tree
    // is the same.
    EXPECT_TRUE(OkButton(*dialog)->isEnabled()) << "the listed preset can be accepted";

    // Revert adds a step after the current one. If it merely went back to the first state, this
    // undo would have nothing to take back.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(WorkingCopy(), afterFirst) << "Revert is undone like any step";
    EXPECT_EQ(dialog->windowTitle(), "MP4 Settings (modified)");

    Press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(WorkingCopy(), loaded) << "Ctrl+R reverts";
}

// The history keeps the loaded state and the latest edits: past its limit each
// edit drops the oldest one after the loaded state. A preset of one stream,
// without the debug views, keeps the hundreds of loads quick.
TEST(EditHistoryLimit, PastItTheOldestEditsGoAndTheLoadedStateStays)
{
    HostSession host;
    const auto dialog = host.Open(BuiltIn("mp3-320"));
    QComboBox* rates = BoxIn(*dialog, "audioResampleLayout", "sampleRateBox");
    auto* undo = dialog->findChild<QAction*>(QStringLiteral("undoAction"));
    auto* redo = dialog->findChild<QAction*>(QStringLiteral("redoAction"));
    ASSERT_TRUE(rates && undo && redo);
    const QString loaded = rates->currentText();
    const QString other = Text("sampleRate.48000");
    ASSERT_NE(loaded, other);
    constexpr int kLimit = 200; // the states kept, the loaded one among them
    // 203 edits and the loaded state make 204 states, four over the limit, so edits 0 to 3 go.
    // Edits 4 to 202 remain, which is 199 steps to undo. Even edits choose the other rate, so edit
    // 202 ends on it.
    constexpr int kEdits = kLimit + 3;
    for (int edit = 0; edit < kEdits; ++edit) {
        DialogTest::ChooseWithKeys(rates, edit % 2 ? loaded : other);
        QApplication::processEvents(); // the step is recorded
    }
    ASSERT_EQ(rates->currentText(), other) << "an odd number of edits";

    int undone = 0;
    // The bound ends the loop even if undo never becomes disabled; the count below then fails
    // instead of the test hanging.
    for (; undo->isEnabled() && undone < kEdits; ++undone)
        undo->trigger();
    EXPECT_EQ(undone, kLimit - 1);
    // The undos may have rebuilt the audio widgets, so the earlier pointer must not be used again.
    rates = BoxIn(*dialog, "audioResampleLayout", "sampleRateBox");
    ASSERT_NE(rates, nullptr);
    EXPECT_EQ(rates->currentText(), loaded) << "the last undo reaches the loaded preset";
    EXPECT_FALSE(OkButton(*dialog)->isEnabled()) << "as right after the load";

    int redone = 0;
    for (; redo->isEnabled() && redone < kEdits; ++redone)
        redo->trigger();
    EXPECT_EQ(redone, kLimit - 1);
    rates = BoxIn(*dialog, "audioResampleLayout", "sampleRateBox");
    ASSERT_NE(rates, nullptr);
    EXPECT_EQ(rates->currentText(), other);
}

TEST_F(EditHistory, AnotherPresetStartsANewHistory)
{
    ToggleProgressiveRead();
    ASSERT_TRUE(Action("undoAction")->isEnabled());
    auto* box = Child<QComboBox>(*dialog, "presetBox");
    DialogTest::ChooseWithKeys(box, Text(BuiltIn("mp4-h264-1080p")->GetName()));
    Settle();
    EXPECT_FALSE(Action("undoAction")->isEnabled());
    EXPECT_FALSE(Action("redoAction")->isEnabled());
    const Property loaded = WorkingCopy();
    // With an empty history the shortcut must do nothing: neither change the new preset nor bring
    // the earlier one back.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(WorkingCopy(), loaded);
    EXPECT_EQ(box->currentText(), Text(BuiltIn("mp4-h264-1080p")->GetName()));
}

TEST_F(EditHistory, AnEditUndoneIsNoEditForOk)
{
    auto* box = Child<QComboBox>(*dialog, "presetBox");
    const QString listed = box->currentText();
    ToggleProgressiveRead();
    EXPECT_EQ(box->currentText(), listed + " (modified)");
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->currentText(), listed);
    // A redo and a second undo must end in the same clean state as the first undo did.
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(OkButton(*dialog)->isEnabled()) << "as it was right after opening";
    Press(Qt::Key_Return, Qt::NoModifier); // runs OK as it does right after opening
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The pointers are compared, so an equal copy of the preset would not pass.
    EXPECT_EQ(dialog->GetConvertationPreset(), BuiltIn(kStart)) << "the listed preset itself";
    EXPECT_TRUE(host.StoredFiles().isEmpty());
}

TEST_F(EditHistory, TheListsMenuOffersTheStepsWithIcons)
{
    // Opened as a right click opens it, twice: the icons are there each time.
    auto* box = Child<QComboBox>(*dialog, "presetBox");
    for (int opening = 0; opening < 2; ++opening) {
        QStringList shown;
        // Queued before the event is sent, because the open menu holds up sendEvent until it
        // closes. The timer fires inside the menu's own event loop, notes the actions and closes
        // it with Escape. If no menu opened, shown stays empty and the checks below fail.
        QTimer::singleShot(0, dialog.get(), [&shown] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                // Separators and other unnamed entries are passed over, and a named action without
                // an icon counts as missing.
                if (!action->objectName().isEmpty() && !action->icon().isNull())
                    shown << action->objectName();
            }
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        const QPoint inside = box->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, box->mapToGlobal(inside));
        QApplication::sendEvent(box, &event);
        for (const char* name : {"undoAction", "redoAction", "revertAction"})
            EXPECT_TRUE(shown.contains(QLatin1String(name))) << name << " with an icon, opening " << opening;
    }
    EXPECT_EQ(Action("undoAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_TRUE(Action("redoAction")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
}

} // namespace
