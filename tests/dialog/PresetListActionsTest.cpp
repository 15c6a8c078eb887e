// Rename, Duplicate and Delete of the preset list, and how new names are
// compared with the listed ones, driven by keys, clicks and the list's menu,
// with the storage read again after a restart.
#include "ActionsTestSupport.h"

#include "AlertBox.h"
#include "PresetDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace ActionsTest;
using DialogTest::PresetItems;
using Orvex::Conf::ConstPresetPtr;
using Orvex::Conf::IPreset;
using Orvex::Util::AlertBox;

namespace {

// The copy takes the built-in preset's settings and short name but not its tags: KEY_USER_PRESET
// is the only one it gets. Nothing is stored here; Open does that.
ConstPresetPtr UserCopy(const std::string& builtInId, const std::string& id, const std::string& name)
{
    const ConstPresetPtr origin = BuiltIn(builtInId);
    return Orvex::Conf::Preset::Create(origin->GetPresetData(), id, name, origin->GetShortName(),
                                       {IPreset::KEY_USER_PRESET});
}

// The names come from a storage that OpenStorage returns, not from host.storage, and in the order
// GetUserPresets gives. The tests compare whole vectors, so that order, by name, is part of what
// they check.
std::vector<std::string> StoredNames(const HostSession& host)
{
    std::vector<std::string> names;
    for (const ConstPresetPtr& preset : host.OpenStorage()->GetUserPresets())
        names.push_back(preset->GetName());
    return names;
}

struct ListActions : ::testing::Test
{
    // The dialog is declared after the host and is therefore destroyed before it. Keep this order,
    // since the dialog is opened by the host.
    HostSession host;
    std::unique_ptr<Orvex::Gui::PresetDialog> dialog;

    void Open(const std::vector<ConstPresetPtr>& users, ConstPresetPtr start)
    {
        // The presets go into the storage before the dialog is opened, so that they are in its
        // list from the start.
        for (const ConstPresetPtr& preset : users)
            host.storage->SetPreset(preset);
        dialog = host.Open(start);
    }
    QComboBox* Box() const { return Child<QComboBox>(*dialog, "presetBox"); }
    QToolButton* DeleteButton() const { return Child<QToolButton>(*dialog, "deleteButton"); }
    void Select(const QString& name)
    {
        // findText gives -1 for a name that isn't listed. The assertion then leaves only this
        // helper, so the test goes on with the old selection and a recorded failure.
        const int row = Box()->findText(name);
        ASSERT_GE(row, 0) << name.toStdString();
        Box()->setCurrentIndex(row);
    }
    // Opens the list's context menu as a right click does and picks the entry.
    // Returns whether the entry was offered enabled.
    // armNext runs once the menu's answer waits, for an answer to what the entry opens.
    bool UseMenu(const QString& entry, const std::function<void()>& armNext = {})
    {
        bool offered = false;
        // The timer is armed before the event is sent because the open menu holds up sendEvent.
        // The lambda runs while the menu is up, so offered is still alive when it is written. With
        // no popup open it stays false.
        QTimer::singleShot(0, dialog.get(), [&offered, entry] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                // The text must match to the character, including the single ellipsis character in
                // "Rename…". A disabled entry is treated like a missing one: the loop ends without
                // a pick and the function returns false.
                if (action->text() == entry && action->isEnabled()) {
                    offered = true;
                    // Return triggers the active entry, so the wanted one has to be made active
                    // first.
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            }
            // Closes the menu when nothing was picked. Left open, it would keep sendEvent from
            // returning.
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        // This has to come before sendEvent: picking an entry such as Rename opens its own dialog
        // before that call returns, and by then it is too late to arm an answer.
        if (armNext)
            armNext();
        const QPoint inside = Box()->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, Box()->mapToGlobal(inside));
        QApplication::sendEvent(Box(), &event);
        return offered;
    }
};

// --- Rename ---------------------------------------------------------------

struct RenameRow
{
    const char* test;
    bool withF2; // otherwise the context menu
};

struct RenameTest : ListActions, ::testing::WithParamInterface<RenameRow>
{
};

TEST_P(RenameTest, RenamesTheUserPresetInPlaceAndTheNameSurvivesARestart)
{
    const ConstPresetPtr mine = UserCopy("mp3-320", "user-mine", "Mine");
    // Both presets copy the same built-in one, so only id and name tell them apart.
    Open({mine, UserCopy("mp3-320", "user-other", "Other")}, mine);
    std::shared_ptr<NameDialogVisit> visit;
    // A lambda, because the two ways arm it at different moments: F2 right before the key, the
    // menu only after its own timer is queued. The spaces around the name are there to be trimmed.
    const auto answer = [&] { visit = AnswerNameDialog(dialog.get(), "  Podcast  "); };
    if (GetParam().withF2) {
        answer();
        QTest::keyClick(Box(), Qt::Key_F2);
    } else {
        ASSERT_TRUE(UseMenu("Rename…", answer));
    }
    ASSERT_TRUE(visit->seen);
    EXPECT_EQ(visit->proposedName, "Mine");

    EXPECT_EQ(Box()->currentText(), "Podcast") << "trimmed, in its place, still current";
    // The last two rows are the user presets. Podcast stays ahead of Other because a rename
    // doesn't sort the open list again.
    EXPECT_EQ(PresetItems(*Box()).mid(PresetItems(*Box()).size() - 2), (QStringList{"Podcast", "Other"}));
    ASSERT_EQ(dialog->GetUserPresets().size(), 2u);
    EXPECT_EQ(dialog->GetUserPresets()[0]->GetId(), "user-mine") << "the same preset under a new name";

    host.Restart();
    // The storage lists by name, so after the restart Other comes first, unlike in the open dialog
    // above.
    EXPECT_EQ(StoredNames(host), (std::vector<std::string>{"Other", "Podcast"}));
    // Finding the new name under the old id shows that the entry was changed, not joined by a
    // second one.
    EXPECT_EQ(host.storage->FindPreset("user-mine")->GetName(), "Podcast");
}

INSTANTIATE_TEST_SUITE_P(Ways, RenameTest,
                         ::testing::Values(RenameRow{"f2", true}, RenameRow{"context_menu", false}),
                         [](const ::testing::TestParamInfo<RenameRow>& info) { return std::string(info.param.test); });

TEST_F(ListActions, BuiltInPresetsCannotBeRenamed)
{
    Open({}, BuiltIn("mp3-320"));
    // The answer is armed although no name dialog should open. If one did, visit->seen would turn
    // true and the test would fail instead of waiting for input.
    const auto visit = AnswerNameDialog(dialog.get(), "Mine");
    QTest::keyClick(Box(), Qt::Key_F2);
    // Gives a dialog opened late, and the waiting answer, their turn before seen is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(visit->seen);
    EXPECT_FALSE(UseMenu("Rename…")) << "offered disabled";
    EXPECT_TRUE(host.StoredFiles().isEmpty());
}

TEST_F(ListActions, RenameKeepsTheEditsOfTheLoadedPreset)
{
    const ConstPresetPtr mine = UserCopy("mp4-h264-720p", "user-mine", "Mine");
    Open({mine}, mine);
    auto* check = Child<QCheckBox>(*dialog, "progressiveRead");
    ASSERT_NE(check, nullptr);
    // The state is read rather than assumed, so the test holds whichever way the preset sets this
    // box.
    const bool before = check->isChecked();
    // The box may be folded away behind the advanced button, and a hidden widget can't take the
    // focus. The click is made only when needed, as the button might fold away a box already
    // shown.
    if (!check->isVisible())
        QTest::mouseClick(Child<QToolButton>(*dialog, "advancedButton"), Qt::LeftButton);
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space);
    ASSERT_NE(check->isChecked(), before);

    const auto visit = AnswerNameDialog(dialog.get(), "Renamed");
    QTest::keyClick(Box(), Qt::Key_F2);
    ASSERT_TRUE(visit->seen);
    // The box is looked up again by name instead of through check, so the test still reads the
    // right widget should the dialog have rebuilt its controls.
    EXPECT_NE(Child<QCheckBox>(*dialog, "progressiveRead")->isChecked(), before) << "no reload";
    // The title is made from the short name, which a rename leaves alone, and the suffix shows
    // that the edit is still pending.
    EXPECT_EQ(dialog->windowTitle(), "MP4 Settings (modified)");
}

// --- Duplicate ------------------------------------------------------------

TEST_F(ListActions, DuplicateOfABuiltInPresetIsAUserPresetNamedAfterItAndStored)
{
    Open({}, BuiltIn("mkv-h264-aac"));
    const QString origin = Box()->currentText();
    // Each round adds to the name of the selected preset. For an origin X the three duplicates are
    // "X (copy)", then "X (copy) (copy)" made from the copy, then "X (copy 2)" made from X again,
    // since "X (copy)" is taken.
    ASSERT_TRUE(UseMenu("Duplicate"));

    const QString copy = origin + " (copy)";
    EXPECT_EQ(Box()->currentText(), copy) << "the duplicate is selected";
    EXPECT_EQ(PresetItems(*Box()).back(), copy) << "among the user presets";
    EXPECT_EQ(dialog->windowTitle(), "MKV Settings") << "it keeps the short name";
    EXPECT_TRUE(DeleteButton()->isEnabled());

    ASSERT_TRUE(UseMenu("Duplicate")) << "a user preset can be duplicated too";
    EXPECT_EQ(Box()->currentText(), copy + " (copy)");
    Select(origin);
    ASSERT_TRUE(UseMenu("Duplicate"));
    EXPECT_EQ(Box()->currentText(), origin + " (copy 2)") << "a free name";

    host.Restart();
    // The loop covers the copy of a copy too: tags, short name and settings must come through a
    // chain of duplicates unchanged. It would pass on an empty list, which the count after it
    // rules out.
    for (const ConstPresetPtr& preset : host.storage->GetUserPresets()) {
        EXPECT_TRUE(preset->HasTag(IPreset::KEY_USER_PRESET));
        EXPECT_FALSE(preset->HasTag(IPreset::KEY_DEFAULT_PRESET));
        EXPECT_EQ(preset->GetShortName(), "MKV");
        EXPECT_EQ(preset->GetPresetData(), BuiltIn("mkv-h264-aac")->GetPresetData());
    }
    EXPECT_EQ(host.storage->GetUserPresets().size(), 3u);
}

// --- Delete ---------------------------------------------------------------

TEST_F(ListActions, DeleteAsksNamingThePresetWithNoAsTheDefault)
{
    const ConstPresetPtr mine = UserCopy("mp3-320", "user-mine", "Mine");
    Open({mine, UserCopy("mp3-320", "user-other", "Other")}, mine);
    {
        // Answers No to the alerts raised inside this block and records them. The block ends the
        // answer's life before the list is checked.
        AlertBox::ScopedAnswer no(QMessageBox::No);
        QTest::mouseClick(DeleteButton(), Qt::LeftButton);
        ASSERT_EQ(no.Requests().size(), 1u);
        EXPECT_EQ(no.Requests()[0].text, "Delete the preset 'Mine'?");
        // With No as the default button, a Return pressed without reading keeps the preset.
        EXPECT_EQ(no.Requests()[0].defaultButton, QMessageBox::No);
        EXPECT_EQ(no.Requests()[0].buttons, QMessageBox::Yes | QMessageBox::No);
    }
    EXPECT_EQ(Box()->currentText(), "Mine") << "No keeps the preset";
    EXPECT_TRUE(DeleteButton()->isEnabled());
    host.Restart();
    EXPECT_EQ(StoredNames(host), (std::vector<std::string>{"Mine", "Other"}));
}

TEST_F(ListActions, YesDeletesAndSelectsTheNeighbourBelowOrAbove)
{
    const ConstPresetPtr a = UserCopy("mp3-320", "user-a", "A");
    const ConstPresetPtr b = UserCopy("mp3-vbr", "user-b", "B");
    const ConstPresetPtr c = UserCopy("mp4-h264-720p", "user-c", "C");
    // Starts on the middle one of A, B and C. Deleting B selects C below it; C then has none
    // below, so A above is selected; after A no user preset is left and the selection goes to the
    // built-in ones.
    Open({a, b, c}, b);
    AlertBox::ScopedAnswer yes(QMessageBox::Yes);
    QTest::mouseClick(DeleteButton(), Qt::LeftButton);
    EXPECT_EQ(Box()->currentText(), "C") << "the one below";
    QTest::mouseClick(DeleteButton(), Qt::LeftButton);
    EXPECT_EQ(Box()->currentText(), "A") << "the last one deleted: the one above";
    ASSERT_TRUE(UseMenu("Delete…"));
    EXPECT_EQ(Box()->currentText(), DialogTest::Text(DialogTest::BuiltInPresets().back()->GetName()))
        << "past the heading, the last built-in preset";
    // One question for each deletion, the one from the menu included.
    EXPECT_EQ(yes.Requests().size(), 3u);
    host.Restart();
    EXPECT_TRUE(StoredNames(host).empty());
}

// --- Names compared as a person reads them -----------------------------------

struct NameRow
{
    const char* test;
    const char* typed;
    // Refused is a clash with a built-in preset, AskedToOverwrite a clash with a user preset, and
    // Saved no clash, so no question either.
    enum { Saved, Refused, AskedToOverwrite } outcome;
    const char* stored; // the name stored, when saved or overwritten
};

// GoogleTest finds this overload by the argument's type and uses it to show the row in its
// messages. Without it the row would appear as raw bytes.
void PrintTo(const NameRow& row, std::ostream* out)
{
    *out << row.test;
}

struct NearDuplicateNames : ListActions, ::testing::WithParamInterface<NameRow>
{
};

TEST_P(NearDuplicateNames, SaveAsComparesTrimmedCaseFoldedAndComposed)
{
    const NameRow& row = GetParam();
    Open({UserCopy("mp3-320", "user-cafe", u8"Café")}, BuiltIn("mp3-320"));
    // Yes is set for every row, but only the overwrite question can be agreed to. A refused name
    // must stay unsaved in spite of it.
    AlertBox::ScopedAnswer yes(QMessageBox::Yes);
    const auto visit = AnswerNameDialog(dialog.get(), QString::fromUtf8(row.typed));
    QTest::mouseClick(Child<QToolButton>(*dialog, "saveAsButton"), Qt::LeftButton);
    ASSERT_TRUE(visit->seen);

    host.Restart();
    const std::vector<std::string> stored = StoredNames(host);
    switch (row.outcome) {
    case NameRow::Refused:
        ASSERT_EQ(yes.Requests().size(), 1u);
        // Only the end of the message is compared, so the check doesn't depend on how the refused
        // name is shown before it.
        EXPECT_TRUE(yes.Requests()[0].text.endsWith("can't be modified. Try another preset name."))
            << yes.Requests()[0].text.toStdString();
        EXPECT_TRUE(visit->stayedOpen);
        EXPECT_EQ(stored, std::vector<std::string>{u8"Café"});
        break;
    case NameRow::AskedToOverwrite:
        ASSERT_EQ(yes.Requests().size(), 1u);
        // The question quotes the name as listed, not as typed: after typing "CAFÉ" it still says
        // 'Café'.
        EXPECT_EQ(yes.Requests()[0].text, QString::fromUtf8(u8"'Café' preset already exists!\nRewrite this preset?"));
        EXPECT_EQ(stored, std::vector<std::string>{row.stored}) << "one preset of that name";
        // The id of the old preset stays, so the overwrite replaced it and anything that refers to
        // the id still finds it.
        EXPECT_EQ(host.storage->GetUserPresets().at(0)->GetId(), "user-cafe");
        break;
    case NameRow::Saved:
        EXPECT_TRUE(yes.Requests().empty());
        // Café is expected first because the list is by name and both names saved in these rows
        // sort after it.
        EXPECT_EQ(stored, (std::vector<std::string>{u8"Café", row.stored}));
        break;
    }
}

// Names are compared in a normal form but stored as typed, less the outer spaces. "dvd - pal "
// loses its space and matches "DVD - PAL" whatever the case. An e followed by U+0301 equals é in
// the comparison, yet is stored as the two characters typed.
INSTANTIATE_TEST_SUITE_P(
    Names, NearDuplicateNames,
    ::testing::Values(
        NameRow{"built_in_in_other_case_with_a_trailing_space", "dvd - pal ", NameRow::Refused, ""},
        NameRow{"built_in_with_leading_spaces", "   DVD - PAL", NameRow::Refused, ""},
        NameRow{"built_in_exactly", "MP3 - 320 kbps", NameRow::Refused, ""},
        NameRow{"user_preset_in_capitals", u8"CAFÉ", NameRow::AskedToOverwrite, u8"CAFÉ"},
        NameRow{"user_preset_decomposed", u8"Cafe\u0301", NameRow::AskedToOverwrite, u8"Cafe\u0301"},
        NameRow{"user_preset_with_spaces_around", u8"  café\t", NameRow::AskedToOverwrite, u8"café"},
        NameRow{"a_new_name_is_stored_trimmed", "  Podcast  ", NameRow::Saved, "Podcast"},
        NameRow{"a_longer_name_is_not_a_clash", u8"Café crème", NameRow::Saved, u8"Café crème"}),
    [](const ::testing::TestParamInfo<NameRow>& info) { return std::string(info.param.test); });

TEST_F(ListActions, SaveAsProposesTheNameSelectedSoTypingReplacesIt)
{
    Open({}, BuiltIn("dvd-pal"));
    QString proposed;
    bool selected = false;
    // Armed before the click, because the modal name dialog keeps mouseClick from returning until
    // it is closed.
    QTimer::singleShot(0, dialog.get(), [&] {
        auto* names = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* edit = names ? Child<QLineEdit>(*names, "presetNameEdit") : nullptr;
        if (!edit)
            return;
        proposed = edit->text();
        // The selection is read before any key is sent, since the first one replaces it. Equal to
        // the whole text means that all of it is selected.
        selected = edit->selectedText() == proposed;
        QTest::keyClicks(edit, "My DVD"); // no select-all first: a person just types
        QTest::keyClick(edit, Qt::Key_Return);
        // If Return left the dialog open, Escape closes it, so the test fails on its checks
        // instead of hanging.
        if (names->isVisible())
            QTest::keyClick(edit, Qt::Key_Escape);
    });
    QTest::mouseClick(Child<QToolButton>(*dialog, "saveAsButton"), Qt::LeftButton);
    EXPECT_EQ(proposed, "DVD - PAL");
    EXPECT_TRUE(selected);
    EXPECT_EQ(Box()->currentText(), "My DVD");
    EXPECT_EQ(dialog->windowTitle(), "DVD Settings");
}

TEST_F(ListActions, ASavedCopyKeepsTheShortNameOfItsOrigin)
{
    Open({}, BuiltIn("mkv-h264-aac"));
    ASSERT_EQ(dialog->windowTitle(), "MKV Settings");
    const auto visit = AnswerNameDialog(dialog.get(), "My MKV");
    QTest::mouseClick(Child<QToolButton>(*dialog, "saveAsButton"), Qt::LeftButton);
    ASSERT_TRUE(visit->seen);
    EXPECT_EQ(dialog->windowTitle(), "MKV Settings");
    // The title above comes from the open dialog; after the restart the short name has to come
    // from what was stored.
    host.Restart();
    ASSERT_EQ(host.storage->GetUserPresets().size(), 1u);
    EXPECT_EQ(host.storage->GetUserPresets()[0]->GetShortName(), "MKV");
}

} // namespace
