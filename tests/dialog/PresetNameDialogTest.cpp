// PresetNameDialog driven as a person would: typing, pasting, Return, clicks;
// alerts answered through the alert box's test hook.
#include "ActionsTestSupport.h"
#include "TestName.h"
#include "WidgetLeakCheck.h"

#include "AlertBox.h"
#include "dialog/PresetNameDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace ActionsTest;
using Orvex::Conf::ConstPresetPtr;
using Orvex::Conf::IPreset;
using Orvex::Conf::PresetPtr;
using Orvex::Util::AlertBox;

namespace {

// Both alert tests compare the recorded flags with this value as a whole, so an extra flag fails
// them as surely as a missing one.
constexpr Qt::WindowFlags kAlertFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;

// Each test sets the stage in SetUp, calls Open once the list and copy are as it wants them, and
// then acts through the widgets. The dialog works on the fixture's own list and copy, so the
// results are read from these members after it closes.
class PresetNameDialogTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        // The order matters: the overwrite test names the survivors by index, listed[0] and
        // listed[2], with "Holiday" between them.
        presets = {BuiltInPreset("mp4-default", "MP4 - Default"), UserPreset("user-1", "Holiday"),
                   UserPreset("user-2", "Archive")};
        // A second vector of the same pointers. Comparing it with the list later shows entries
        // added, removed, swapped or reordered, but not a change inside a preset.
        listed = presets;
        Orvex::Core::Property data;
        data.SetChild("container", "mp4");
        copy = Orvex::Conf::Preset::Create(data);
        // The copy bears the built-in preset's name, so pressing OK without retyping leads
        // straight to the refusal.
        copy->SetName("MP4 - Default");
        // Kept to tell a copy that still has its own id from one that took over the id of an
        // overwritten preset.
        copyId = copy->GetId();
    }

    // The dialog on the list and working copy, shown, with its parts found by
    // their object names.
    void Open()
    {
        dialog = std::make_unique<PresetNameDialog>(presets, copy);
        dialog->show();
        // The ASSERT macros return from the function they stand in, which is why this helper has
        // to be void. Waiting for exposure lets the window come up before keys are sent to it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        edit = dialog->findChild<QLineEdit*>("presetNameEdit");
        auto* box = dialog->findChild<QDialogButtonBox*>("buttonBox");
        ASSERT_NE(edit, nullptr);
        ASSERT_NE(box, nullptr);
        ok = box->button(QDialogButtonBox::Ok);
        cancel = box->button(QDialogButtonBox::Cancel);
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(cancel, nullptr);
    }

    // Replaces the field's text through key events, as opposed to setText, so whatever the dialog
    // does with single keystrokes takes part.
    void Retype(const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        // Needed for an empty text: keyClicks would then send nothing, and the selected old name
        // would stay in the field.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // Both halves count: the dialog must have closed, and closed by acceptance.
    bool Accepted() const { return !dialog->isVisible() && dialog->result() == QDialog::Accepted; }
    bool StillOpen() const { return dialog->isVisible(); }
    // The copy and the list as before the dialog.
    void ExpectNothingChanged() const
    {
        // Compares pointers and their order, so a preset replaced by an equal one would also be
        // noticed.
        EXPECT_EQ(presets, listed);
        EXPECT_EQ(copy->GetName(), "MP4 - Default");
        EXPECT_EQ(copy->GetId(), copyId);
        // SetUp creates the copy without this tag. Finding it here would mean that the dialog had
        // begun to save before it was refused or cancelled.
        EXPECT_FALSE(copy->HasTag(IPreset::KEY_USER_PRESET));
    }

    std::vector<ConstPresetPtr> presets;
    std::vector<ConstPresetPtr> listed; // the list as the test began
    PresetPtr copy;
    std::string copyId;
    // Declared after the list and the copy, so it is destroyed before them.
    std::unique_ptr<PresetNameDialog> dialog;
    // This pointer and the two buttons belong to the dialog. They are valid until it is reset or
    // Open builds another.
    QLineEdit* edit = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

// One way of filling the field and the state it should lead to. The flag serves twice, for the OK
// button and for what Return does.
struct NameRow {
    const char* name;
    QString typed;  // typed key by key
    QString pasted; // then pasted (a tab cannot be typed: it moves the focus)
    bool okEnabled;
};

// GoogleTest finds this by the argument's type and prints the row's name in place of its raw
// bytes.
void PrintTo(const NameRow& row, std::ostream* out)
{
    *out << row.name;
}

// Uses WithParamInterface because the fixture already derives from the test base class;
// TestWithParam would bring that base in a second time.
class PresetNameDialogNames : public PresetNameDialogTest, public ::testing::WithParamInterface<NameRow>
{
};

TEST_P(PresetNameDialogNames, OkIsEnabledExactlyForANameThatIsNotBlank)
{
    const NameRow& row = GetParam();
    Open();
    Retype(row.typed);
    if (!row.pasted.isEmpty()) {
        QApplication::clipboard()->setText(row.pasted);
        QTest::keySequence(edit, QKeySequence::Paste);
    }
    // Makes sure the field took the text unaltered before the button is judged. For "spaces and
    // tabs" that is one typed space followed by tab, space, tab.
    ASSERT_EQ(edit->text(), row.typed + row.pasted);
    EXPECT_EQ(ok->isEnabled(), row.okEnabled);

    // Return runs the dialog's default button: nothing happens for a blank name.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(Accepted(), row.okEnabled);
    if (!row.okEnabled)
        ExpectNothingChanged();
}

// The last row draws the line: QChar::isSpace counts U+00A0 as a space, yet a name made of it
// alone has to enable OK and be accepted.
INSTANTIATE_TEST_SUITE_P(
    Rows, PresetNameDialogNames,
    ::testing::Values(NameRow{"empty", "", "", false}, NameRow{"spaces only", "   ", "", false},
                      NameRow{"spaces and tabs", " ", "\t \t", false},
                      NameRow{"a letter after spaces", "  x", "", true},
                      NameRow{"a letter between tabs", "", "\tx\t", true},
                      NameRow{"a non-breaking space is a character", QString(QChar(0x00A0)), "", true}),
    [](const ::testing::TestParamInfo<NameRow>& info) { return TestName(info.param.name); });

TEST_F(PresetNameDialogTest, StartsWithTheWorkingCopysNameAndOkEnabled)
{
    Open();
    EXPECT_EQ(edit->text(), "MP4 - Default");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dialog->windowTitle(), "Save Preset As");
    EXPECT_TRUE(dialog->isModal());
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint);
}

TEST_F(PresetNameDialogTest, AnUnnamedWorkingCopyStartsWithOkDisabled)
{
    // Cleared before Open, so that the dialog is built from a copy without a name.
    copy->SetName("");
    Open();
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_FALSE(ok->isEnabled());
}

TEST_F(PresetNameDialogTest, ANewNameIsGivenToTheCopyWhichJoinsTheListAsAUserPreset)
{
    Open();
    // 33 characters typed, surrounded by spaces: the 33rd is refused, and the
    // name is stored without the spaces around it.
    Retype(" " + QString(31, QChar('n')) + " x");
    // The leading space and the 31 letters fill the 32 places, so nothing typed after them gets
    // in. Taking off the leading space then leaves the 31 letters expected below.
    EXPECT_EQ(edit->text().size(), 32);
    QTest::keyClick(edit, Qt::Key_Return);

    ASSERT_TRUE(Accepted());
    EXPECT_EQ(copy->GetName(), std::string(31, 'n'));
    EXPECT_TRUE(copy->HasTag(IPreset::KEY_USER_PRESET));
    EXPECT_EQ(copy->GetId(), copyId) << "a new name keeps the copy's own id";
    ASSERT_EQ(presets.size(), listed.size() + 1);
    // The old entries keep their places at the front; the copy is appended behind them.
    EXPECT_TRUE(std::equal(listed.begin(), listed.end(), presets.begin()));
    EXPECT_EQ(presets.back(), copy);
}

// The limit counts characters as a person does: a character made of several
// UTF-16 units (an emoji, a letter with a combining accent, a flag) is kept
// whole or left out whole, and the stored name is the one the field shows.
TEST_F(PresetNameDialogTest, TheLimitKeepsOrDropsWholeCharactersAndStoresWhatIsShown)
{
    const QString clapper = QString::fromUtf8("\xf0\x9f\x8e\xac");      // 🎬, two UTF-16 units
    const QString accented = QString::fromUtf8("e\xcc\x81");            // e + combining acute
    const QString flag = QString::fromUtf8("\xf0\x9f\x87\xa9\xf0\x9f\x87\xaa"); // 🇩🇪, four units
    struct Row {
        const char* name;
        QString typed;
        QString pasted;
        QString kept;
    };
    // The counts differ by unit: 31 letters and the clapper are 32 characters but 33 UTF-16 units,
    // 32 accented letters are 64 units, and 30 letters with two flags are 38. A limit on units
    // would cut all three.
    const Row rows[] = {
        {"an emoji as the 32nd character is kept whole", QString(), QString(31, 'e') + clapper,
         QString(31, 'e') + clapper},
        {"an emoji as the 33rd character is left out whole", QString(), QString(32, 'e') + clapper, QString(32, 'e')},
        {"an emoji typed after 31 characters", QString(31, 'e'), clapper, QString(31, 'e') + clapper},
        {"32 accented letters of two units each", QString(), accented.repeated(33), accented.repeated(32)},
        {"a flag of four units at the end", QString(), QString(30, 'e') + flag + flag, QString(30, 'e') + flag + flag},
        {"a flag past the end is left out", QString(), QString(31, 'e') + flag + flag, QString(31, 'e') + flag},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Called by hand for a fresh list and copy, because the row before was accepted: it
        // renamed its copy and added it to the list.
        SetUp();
        Open();
        Retype(row.typed);
        QApplication::clipboard()->setText(row.pasted);
        // The whole text arrives in one insertion, so the limit has to find the last character
        // that fits within it.
        QTest::keySequence(edit, QKeySequence::Paste);
        EXPECT_EQ(edit->text(), row.kept);
        QTest::keyClick(edit, Qt::Key_Return);
        ASSERT_TRUE(Accepted());
        EXPECT_EQ(QString::fromStdString(copy->GetName()), edit->text()) << "the stored name is the shown one";
        // Half a surrogate pair has no UTF-8 form, and Qt can put a question mark in its place;
        // none of the rows contains one of its own.
        EXPECT_EQ(copy->GetName().find('?'), std::string::npos);
        // Ends the dialog before SetUp replaces the list and the copy it was built on.
        dialog.reset();
    }
}

TEST_F(PresetNameDialogTest, TheNameOfAUserPresetOverwritesItAfterYes)
{
    Open();
    Retype("Holiday");
    // Has to exist before the click, since the question is asked while the click is being handled.
    // It supplies the answer and records the request.
    AlertBox::ScopedAnswer answer(QMessageBox::Yes);
    QTest::mouseClick(ok, Qt::LeftButton);

    ASSERT_EQ(answer.Requests().size(), 1u);
    const AlertBox::Request& request = answer.Requests()[0];
    EXPECT_EQ(request.level, 2);
    EXPECT_TRUE(request.title.isEmpty());
    EXPECT_EQ(request.text, "'Holiday' preset already exists!\nRewrite this preset?");
    EXPECT_EQ(request.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(request.defaultButton, QMessageBox::Yes);
    EXPECT_EQ(request.parent, dialog.get());
    EXPECT_EQ(request.flags, kAlertFlags);

    ASSERT_TRUE(Accepted());
    // One preset of that name, at the end: the working copy, under the
    // overwritten preset's id so that storing it replaces the stored one.
    EXPECT_EQ(presets, (std::vector<ConstPresetPtr>{listed[0], listed[2], copy}));
    EXPECT_EQ(copy->GetName(), "Holiday");
    // The id has changed from copyId to that of the "Holiday" preset.
    EXPECT_EQ(copy->GetId(), "user-1");
    EXPECT_TRUE(copy->HasTag(IPreset::KEY_USER_PRESET));
}

TEST_F(PresetNameDialogTest, NoToTheOverwriteQuestionKeepsTheDialogOpenAndChangesNothing)
{
    Open();
    Retype("Archive");
    AlertBox::ScopedAnswer answer(QMessageBox::No);
    // Return is used here and a click in the test above, so both ways to OK are seen to ask the
    // question.
    QTest::keyClick(edit, Qt::Key_Return);

    EXPECT_EQ(answer.Requests().size(), 1u);
    EXPECT_TRUE(StillOpen());
    ExpectNothingChanged();

    // The person then picks another name.
    Retype("Archive 2");
    QTest::mouseClick(ok, Qt::LeftButton);
    // The same recorder is still in place, so a count of one means that the second name raised no
    // question.
    EXPECT_EQ(answer.Requests().size(), 1u);
    ASSERT_TRUE(Accepted());
    EXPECT_EQ(presets.back(), copy);
    EXPECT_EQ(presets.size(), listed.size() + 1);
}

TEST_F(PresetNameDialogTest, TheNameOfABuiltInPresetIsRefused)
{
    Open();
    AlertBox::ScopedAnswer answer(QMessageBox::Ok);
    QTest::mouseClick(ok, Qt::LeftButton); // the prefilled name is the built-in one

    ASSERT_EQ(answer.Requests().size(), 1u);
    const AlertBox::Request& request = answer.Requests()[0];
    EXPECT_EQ(request.level, 0);
    EXPECT_TRUE(request.title.isEmpty());
    EXPECT_EQ(request.text, "Preset 'MP4 - Default' can't be modified. Try another preset name.");
    EXPECT_EQ(request.buttons, QMessageBox::Ok);
    EXPECT_EQ(request.parent, dialog.get());
    EXPECT_EQ(request.flags, kAlertFlags);
    EXPECT_TRUE(StillOpen());
    ExpectNothingChanged();
}

TEST_F(PresetNameDialogTest, TheFirstPresetOfANameDecides)
{
    // A built-in preset listed before a user preset of the same name: refused,
    // the user preset is not offered for overwriting.
    presets.insert(presets.begin() + 1, BuiltInPreset("mkv", "Archive"));
    // Taken again after the insertion; otherwise ExpectNothingChanged would report the test's own
    // addition.
    listed = presets;
    Open();
    Retype("Archive");
    // Yes is on offer on purpose: had the dialog asked about overwriting, the list would have
    // changed and the checks below would fail.
    AlertBox::ScopedAnswer answer(QMessageBox::Yes);
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_EQ(answer.Requests().size(), 1u);
    EXPECT_EQ(answer.Requests()[0].text, "Preset 'Archive' can't be modified. Try another preset name.");
    ExpectNothingChanged();
}

TEST_F(PresetNameDialogTest, CancelChangesNothing)
{
    Open();
    Retype("Something new");
    QTest::mouseClick(cancel, Qt::LeftButton);
    // Checked along with the result, because Rejected is also the value a dialog has before it is
    // closed.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    ExpectNothingChanged();
}

TEST_F(PresetNameDialogTest, ALanguageChangeRetranslatesTheFormAndTheAlerts)
{
    Open();
    auto* label = dialog->findChild<QLabel*>("label");
    ASSERT_NE(label, nullptr);
    {
        // While it lives, texts of the named context come back in angle brackets, which tells a
        // translated text from one left as it was. The dialog is already open, so it has to fetch
        // its texts again.
        MarkingTranslator translator({"PresetNameDialog"});
        EXPECT_EQ(dialog->windowTitle(), "<Save Preset As>");
        EXPECT_EQ(label->text(), "<Enter a name for the new custom preset:>");

        Retype("Holiday");
        AlertBox::ScopedAnswer answer(QMessageBox::No);
        QTest::mouseClick(ok, Qt::LeftButton);
        ASSERT_EQ(answer.Requests().size(), 1u);
        // The brackets enclose the whole sentence, with the typed name filled in between them.
        EXPECT_EQ(answer.Requests()[0].text, "<'Holiday' preset already exists!\nRewrite this preset?>");
        EXPECT_EQ(edit->text(), "Holiday") << "re-translation keeps what the person typed";
    }
    // With the translator gone, the open dialog must return to the plain texts by itself.
    EXPECT_EQ(dialog->windowTitle(), "Save Preset As");
    EXPECT_EQ(label->text(), "Enter a name for the new custom preset:");
}

} // namespace
