// OK, Cancel, Save as and Delete of the preset dialog on the built-in catalog,
// driven by clicks and keys, with the storage checked after a restart.
#include "ActionsTestSupport.h"
#include "LogCapture.h"
#include "WidgetLeakCheck.h"

#include "AlertBox.h"
#include "PresetDialog.h"
#include "PropertySerializer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace ActionsTest;
using DialogTest::PresetItems;
using Orvex::Conf::ConstPresetPtr;
using Orvex::Conf::IPreset;
using Orvex::Gui::PresetDialog;
using Orvex::Util::AlertBox;

namespace {

// Catalog ids passed to BuiltIn(). kStart and kOtherMp4 are edited in the tests, so both have to
// show the MP4 panel with the progressiveRead box, or EditSomething() fails. kOther is just
// selected in the list or lends its name, so it needs no such panel.
const char* const kStart = "mp4-h264-720p";
const char* const kOther = "avi-mpeg4-mp3";
const char* const kOtherMp4 = "mp4-h264-1080p";

// The setting EditSomething changes.
bool ProgressiveRead(const ConstPresetPtr& preset)
{
    return preset->GetPresetData()["progressiveRead"].GetBool();
}

std::list<std::string> TagsOf(const ConstPresetPtr& preset)
{
    std::list<std::string> tags;
    preset->GetTags(tags);
    return tags;
}

// The names come back in list order with duplicates kept, so comparing the result with a literal
// vector checks order and count as well as the names.
std::vector<std::string> Names(const std::vector<ConstPresetPtr>& presets)
{
    std::vector<std::string> names;
    for (const auto& preset : presets)
        names.push_back(preset->GetName());
    return names;
}

// Ids, names and trees of two preset lists agree, in order.
void ExpectSamePresets(const std::vector<ConstPresetPtr>& actual, const std::vector<ConstPresetPtr>& expected)
{
    // Equal name vectors also mean equal sizes, which keeps expected[i] in range below. The trees
    // are compared by value because a restarted storage is not expected to hand out the same
    // objects.
    ASSERT_EQ(Names(actual), Names(expected));
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i]->GetId(), expected[i]->GetId()) << actual[i]->GetName();
        EXPECT_EQ(actual[i]->GetPresetData(), expected[i]->GetPresetData()) << actual[i]->GetName();
    }
}

// The text is taken by value because Create() wants the address of a string: the parameter is a
// local that lives until the parse is done.
Orvex::Core::Property Parse(std::string text)
{
    Orvex::Core::Property tree;
    Orvex::Core::PropertySerializer::Deserialize(tree, Orvex::Core::DataInputString::Create(&text), true);
    return tree;
}

// While alive, the active catalog is the built-in one with one more MP4 rule
// that the loaded MP4 presets break (their quality is within 0..30).
class BrokenMp4RuleCatalog
{
public:
    // Copies each JSON file of the built-in catalog into a temporary folder, patches two of them
    // on the way and makes the folder's catalog the active one. The checks are EXPECT_*, since
    // ASSERT_* returns from the function and cannot be used in a constructor.
    BrokenMp4RuleCatalog()
    {
        const QDir builtIn(QStringLiteral(":/catalog"));
        for (const QString& name : builtIn.entryList({QStringLiteral("*.json")}, QDir::Files)) {
            QFile in(builtIn.filePath(name));
            EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << name.toStdString();
            // The added rule negates an integer range: a quality of 20 matches 0..30, so "not"
            // fails and the preset is invalid, while 31 would pass.
            Orvex::Core::Property tree = Parse(in.readAll().toStdString());
            if (name == "formats.json")
                tree["formats"]["mp4"].SetChild("rules", Parse(R"({"rules": {"no-low-quality": {
                    "target": "videoCodec/quality",
                    "constraint": {"type": "not", "description": "rule.test.quality",
                                   "of": {"type": "int", "min": 0, "max": 30}}}}})"));
            // The key has to equal the rule's "description" above. That is how the alert comes to
            // end in "quality above 30" instead of the bare key.
            if (name == "texts.core.json")
                tree["texts"]["core"].SetChild("rule.test.quality", "quality above 30");
            std::string text;
            Orvex::Core::PropertySerializer::Serialize(tree, Orvex::Core::DataOutputString::Create(&text), true);
            // This QFile goes out of scope at the end of each pass, which flushes and closes it,
            // so the files are complete when LoadCatalog() reads the folder after the loop.
            QFile out(m_folder.filePath(name));
            EXPECT_TRUE(out.open(QIODevice::WriteOnly)) << name.toStdString();
            out.write(QByteArray::fromStdString(text));
        }
        Orvex::Platform::SetActiveCatalog(Orvex::Platform::LoadCatalog(m_folder.path().toStdString()));
    }
    // The destructor body runs before the members are destroyed, so the substitute catalog is
    // given up while its folder still exists.
    ~BrokenMp4RuleCatalog() { Orvex::Platform::SetActiveCatalog(nullptr); }

private:
    QTemporaryDir m_folder;
};

// Common ground of the tests: host owns the settings, the storage and its folder, and dialog is
// the window under test. The helpers find widgets by object name in the current dialog, so a test
// must open one before using them. The usual path is Open(), EditSomething(), then OK, Save as or
// Delete, and after that a look at the dialog's list, its result and the stored files. The
// ASSERT_* checks inside helpers end just the helper, and the test body goes on.
class SaveDeleteAcceptTest : public WidgetTest
{
protected:
    // A fatal failure here keeps the test body from running, so no test works on a storage folder
    // that could not be made.
    void SetUp() override { ASSERT_TRUE(host.folder.isValid()); }

    // The new dialog is built before the assignment destroys the previous one. A test that wants
    // the old dialog gone first calls dialog.reset() itself.
    void Open(const std::string& startId = kStart) { dialog = host.Open(BuiltIn(startId)); }
    void OpenOn(ConstPresetPtr start) { dialog = host.Open(std::move(start)); }

    QComboBox* PresetBox() const { return Child<QComboBox>(*dialog, "presetBox"); }
    QToolButton* SaveAsButton() const { return Child<QToolButton>(*dialog, "saveAsButton"); }
    QToolButton* DeleteButton() const { return Child<QToolButton>(*dialog, "deleteButton"); }
    QPushButton* Ok() const { return DialogButton(*dialog, QDialogButtonBox::Ok); }

    // A change a person makes: the MP4 panel's progressive download box,
    // which "Show Advanced" brings out.
    void EditSomething()
    {
        // Space toggles the box, so the effect depends on how often this is called on one working
        // copy: one call gives a value that differs from the built-in one, a second call brings it
        // back. Tests use this to tell a first save from a second.
        auto* box = Child<QCheckBox>(*dialog, "progressiveRead");
        ASSERT_NE(box, nullptr) << "the start preset shows no MP4 panel";
        // The button is clicked just while the box is hidden, because on a later call another
        // click would toggle the advanced settings away again.
        if (!box->isVisible())
            QTest::mouseClick(Child<QToolButton>(*dialog, "advancedButton"), Qt::LeftButton);
        ASSERT_TRUE(box->isVisible());
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        ASSERT_TRUE(Ok()->isEnabled()) << "the edit did not reach the working copy";
    }
    // Looks at progressiveRead alone and compares it with kStart, so the answer has a meaning just
    // for presets that descend from kStart.
    bool Edited(const ConstPresetPtr& preset) const { return ProgressiveRead(preset) != ProgressiveRead(BuiltIn(kStart)); }

    void SaveAs(const QString& name)
    {
        // The answer has to be arranged before the click: the name dialog opens and is answered
        // while mouseClick() is still running, which is why visit->seen can be read straight after
        // it.
        const auto visit = AnswerNameDialog(dialog.get(), name);
        QTest::mouseClick(SaveAsButton(), Qt::LeftButton);
        ASSERT_TRUE(visit->seen) << "Save as opened no name dialog";
    }
    void SelectListed(const std::string& name)
    {
        // findText() gives -1 for a name that is not listed, and row 0 is a valid hit. Without the
        // check, setCurrentIndex(-1) would clear the selection and the test would fail later for
        // an unclear reason.
        const int row = PresetBox()->findText(QString::fromStdString(name));
        ASSERT_GE(row, 0) << name;
        // Setting the row that is already current emits no currentIndexChanged. A test that wants
        // a fresh load must go to another preset and come back.
        PresetBox()->setCurrentIndex(row);
    }
    // QDialog::result() is Rejected (0) from the start, so the visibility check is what tells a
    // rejected dialog from one that is still open.
    bool Closed(QDialog::DialogCode code) const { return !dialog->isVisible() && dialog->result() == code; }

    HostSession host;
    // Declared after host so that it is destroyed first: the dialog works with the host's settings
    // and storage.
    std::unique_ptr<PresetDialog> dialog;
};

TEST_F(SaveDeleteAcceptTest, OkWithoutAChangeReturnsTheListedPresetAndStoresNothing)
{
    Open();
    EditSomething();
    SelectListed(BuiltIn(kOther)->GetName()); // a new load undoes "modified"
    SelectListed(BuiltIn(kStart)->GetName());
    QTest::mouseClick(Ok(), Qt::LeftButton);

    ASSERT_TRUE(Closed(QDialog::Accepted));
    // The pointers are compared, not the contents, so an equal copy of the built-in preset would
    // fail here.
    EXPECT_EQ(dialog->GetConvertationPreset(), BuiltIn(kStart)) << "the listed preset itself";
    EXPECT_TRUE(host.StoredFiles().isEmpty());
    EXPECT_TRUE(dialog->GetUserPresets().empty());
}

TEST_F(SaveDeleteAcceptTest, OkAfterAnEditStoresOneCustomPresetAndTheListAgreesAfterARestart)
{
    // Two sessions, each editing and accepting: the storage keeps one custom
    // preset of the listed one, the latest, and each dialog lists exactly what
    // a restarted host finds.
    for (int session = 0; session < 2; ++session) {
        SCOPED_TRACE(session);
        Open();
        EditSomething();
        // Both sessions start from the built-in preset, not from the stored custom one. Session 0
        // toggles once and stores a changed value; session 1 toggles twice, so its value equals
        // the built-in one and Edited() is false, yet OK must still store it.
        if (session == 1)
            EditSomething(); // back to the built-in value: still an edit
        QTest::mouseClick(Ok(), Qt::LeftButton);
        ASSERT_TRUE(Closed(QDialog::Accepted));

        const ConstPresetPtr result = dialog->GetConvertationPreset();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->GetName(), "Custom * — MP4 - H.264 HD 720p") << "named after its origin";
        EXPECT_TRUE(result->HasTag(IPreset::KEY_USER_PRESET));
        EXPECT_FALSE(result->HasTag(IPreset::KEY_DEFAULT_PRESET));
        EXPECT_EQ(Edited(result), session == 0);
        const std::vector<ConstPresetPtr> listed = dialog->GetUserPresets();
        // Session 1 gives its preset the same name as session 0 did, so a size of 1 shows that the
        // earlier custom preset was replaced and not joined by a second.
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed[0], result);

        // The listed vector holds its own pointers, so the presets outlive the dialog and can be
        // compared with what the restarted storage loads.
        dialog.reset();
        host.Restart();
        ExpectSamePresets(host.storage->GetUserPresets(), listed);
        // Counting files catches a leftover of session 0 that the preset list alone might not
        // reveal.
        EXPECT_EQ(host.StoredFiles().size(), 1);
    }
}

struct TagRow {
    const char* name;
    std::list<std::string> hostTags;
    std::list<std::string> expected;
};

// GoogleTest finds this overload through the namespace of TagRow, so it has to stay beside the
// struct. Failures then show the row's name instead of raw bytes.
void PrintTo(const TagRow& row, std::ostream* out)
{
    *out << row.name;
}

// Adds just the parameter interface, because the test base class already comes in through
// SaveDeleteAcceptTest; TestWithParam would bring in a second one.
class SaveDeleteAcceptTags : public SaveDeleteAcceptTest, public ::testing::WithParamInterface<TagRow>
{
};

TEST_P(SaveDeleteAcceptTags, StoredPresetsCarryTheHostsTagsAndNeverTheDefaultTag)
{
    const TagRow& row = GetParam();
    Open();
    // The tags are set before the first save, since both ways of storing, Save as and then OK, are
    // expected to apply them.
    dialog->SetTagList(row.hostTags);
    EditSomething();
    SaveAs("Tagged");
    // at(0) throws on an empty list, which GoogleTest reports as a failure of this test, where
    // operator[] would be undefined behaviour.
    const ConstPresetPtr saved = host.storage->GetUserPresets().at(0);
    // std::list comparison respects order. In the first row the host gives video, default, hd; the
    // default tag is dropped, the others keep their order and the user tag comes last.
    EXPECT_EQ(TagsOf(saved), row.expected) << "Save as";

    EditSomething();
    QTest::mouseClick(Ok(), Qt::LeftButton);
    ASSERT_TRUE(Closed(QDialog::Accepted));
    EXPECT_EQ(TagsOf(dialog->GetConvertationPreset()), row.expected) << "OK";
}

// The row name becomes part of the test name, so it must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, SaveDeleteAcceptTags,
                         ::testing::Values(TagRow{"host_tags_replace_the_copys_own", {"video", IPreset::KEY_DEFAULT_PRESET, "hd"},
                                                  {"video", "hd", IPreset::KEY_USER_PRESET}},
                                           TagRow{"without_host_tags_only_the_user_tag", {}, {IPreset::KEY_USER_PRESET}}),
                         [](const ::testing::TestParamInfo<TagRow>& info) { return std::string(info.param.name); });

TEST_F(SaveDeleteAcceptTest, CancelAndEscapeReturnTheStartPresetEvenAfterSaveAs)
{
    Open();
    EditSomething();
    SaveAs("Kept");
    // Save as has already made "Kept" the dialog's result. Checking that first gives the next step
    // its point: Cancel has to put the start preset back, not just leave an empty result alone.
    ASSERT_EQ(dialog->GetConvertationPreset()->GetName(), "Kept");
    QTest::mouseClick(DialogButton(*dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    ASSERT_TRUE(Closed(QDialog::Rejected));
    EXPECT_EQ(dialog->GetConvertationPreset(), BuiltIn(kStart));
    EXPECT_EQ(Names(dialog->GetUserPresets()), std::vector<std::string>{"Kept"}) << "the save stays";

    Open(kOtherMp4);
    EditSomething();
    // The key is sent to the combo box, not to the dialog. With its popup closed the box ignores
    // Escape, and the event travels up to the dialog, as it does for a person whose focus is in
    // the list.
    QTest::keyClick(PresetBox(), Qt::Key_Escape);
    ASSERT_TRUE(Closed(QDialog::Rejected));
    EXPECT_EQ(dialog->GetConvertationPreset(), BuiltIn(kOtherMp4));
    // The one file is that of "Kept" from the first dialog.
    EXPECT_EQ(host.StoredFiles().size(), 1) << "Escape stores nothing";
}

TEST_F(SaveDeleteAcceptTest, SaveAsStoresTheCopyUnderTheNewNameAndLoadsIt)
{
    Open();
    EditSomething();
    SaveAs("My MP4");

    EXPECT_TRUE(dialog->isVisible());
    // Fatal on a mismatch, because the next step indexes the first element.
    ASSERT_EQ(Names(dialog->GetUserPresets()), std::vector<std::string>{"My MP4"});
    const ConstPresetPtr saved = dialog->GetUserPresets()[0];
    EXPECT_EQ(dialog->GetConvertationPreset(), saved);
    EXPECT_TRUE(Edited(saved));
    EXPECT_EQ(PresetBox()->currentText(), "My MP4") << "the saved preset is selected";
    // One entry more than the catalog has: the copy was added and no built-in preset gave up its
    // place.
    EXPECT_EQ(PresetItems(*PresetBox()).size(), int(Orvex::Platform::ActiveCatalog()->Presets().size()) + 1);
    EXPECT_TRUE(DeleteButton()->isEnabled()) << "a user preset is loaded";

    host.Restart();
    ExpectSamePresets(host.storage->GetUserPresets(), dialog->GetUserPresets());
}

TEST_F(SaveDeleteAcceptTest, SaveAsTwiceUnderOneNameWithYesLeavesOnePresetAlsoAfterARestart)
{
    Open();
    EditSomething();
    SaveAs("Twice");
    // Copied as a string before the second save, so that it can be held against the id of whatever
    // preset is listed afterwards.
    const std::string firstId = dialog->GetUserPresets().at(0)->GetId();
    EditSomething();
    {
        // The block limits the Yes to the rewrite question and keeps the recorded requests to that
        // one save.
        AlertBox::ScopedAnswer yes(QMessageBox::Yes);
        SaveAs("Twice");
        ASSERT_EQ(yes.Requests().size(), 1u);
        EXPECT_EQ(yes.Requests()[0].text, "'Twice' preset already exists!\nRewrite this preset?");
    }
    const std::vector<ConstPresetPtr> listed = dialog->GetUserPresets();
    ASSERT_EQ(Names(listed), std::vector<std::string>{"Twice"});
    // An unchanged id shows that the second save overwrote the stored preset instead of deleting
    // it and making another.
    EXPECT_EQ(listed[0]->GetId(), firstId);
    EXPECT_FALSE(Edited(listed[0])) << "the second save (edit undone) replaced the first";
    // findText() returns the first match. If that match is already the last row, no earlier row
    // can carry the same text, so one comparison proves both position and uniqueness.
    EXPECT_EQ(PresetBox()->findText("Twice"), PresetBox()->count() - 1) << "listed once, at the end";
    EXPECT_EQ(PresetItems(*PresetBox()).size(), int(Orvex::Platform::ActiveCatalog()->Presets().size()) + 1);

    host.Restart();
    ExpectSamePresets(host.storage->GetUserPresets(), listed);
    EXPECT_EQ(host.StoredFiles().size(), 1);
}

TEST_F(SaveDeleteAcceptTest, ABrokenRuleBlocksSaveAsBeforeANameIsAsked)
{
    // Must exist before the dialog is opened and stay alive through the click, as the rule belongs
    // to the active catalog.
    BrokenMp4RuleCatalog catalog;
    Open();
    EditSomething();
    AlertBox::ScopedAnswer ok(QMessageBox::Ok);
    const auto visit = AnswerNameDialog(dialog.get(), "Never");
    QTest::mouseClick(SaveAsButton(), Qt::LeftButton);
    QCoreApplication::processEvents(); // let the answer run if a name dialog had been opened

    ASSERT_EQ(ok.Requests().size(), 1u);
    EXPECT_EQ(ok.Requests()[0].text, "Invalid preset settings: quality above 30");
    EXPECT_FALSE(visit->seen);
    EXPECT_TRUE(host.StoredFiles().isEmpty());
    // The result is still null, because in this dialog nothing has been accepted or saved yet.
    EXPECT_FALSE(dialog->GetConvertationPreset());
}

TEST_F(SaveDeleteAcceptTest, SaveAsUnderABuiltInNameIsRefusedAndStoresNothing)
{
    Open();
    EditSomething();
    AlertBox::ScopedAnswer ok(QMessageBox::Ok);
    const auto visit = AnswerNameDialog(dialog.get(), QString::fromStdString(BuiltIn(kOther)->GetName()));
    QTest::mouseClick(SaveAsButton(), Qt::LeftButton);

    ASSERT_TRUE(visit->seen);
    // After the refusal the name dialog stays open for another try, so the alert is raised while
    // it is up.
    EXPECT_TRUE(visit->stayedOpen);
    ASSERT_EQ(ok.Requests().size(), 1u);
    EXPECT_EQ(ok.Requests()[0].text, QString("Preset '%1' can't be modified. Try another preset name.")
                                         .arg(QString::fromStdString(BuiltIn(kOther)->GetName())));
    EXPECT_TRUE(host.StoredFiles().isEmpty());
    EXPECT_TRUE(dialog->GetUserPresets().empty());
    EXPECT_FALSE(dialog->GetConvertationPreset());
    EXPECT_TRUE(Ok()->isEnabled()) << "the edit is still there";
}

TEST_F(SaveDeleteAcceptTest, CancelInTheNameDialogSavesNothing)
{
    Open();
    EditSomething();
    // An empty name tells the helper to cancel the name dialog instead of accepting it.
    const auto visit = AnswerNameDialog(dialog.get(), QString());
    QTest::mouseClick(SaveAsButton(), Qt::LeftButton);
    ASSERT_TRUE(visit->seen);
    EXPECT_EQ(visit->proposedName.toStdString(), BuiltIn(kStart)->GetName()) << "the copy's name is proposed";
    EXPECT_TRUE(host.StoredFiles().isEmpty());
    EXPECT_TRUE(dialog->GetUserPresets().empty());
    EXPECT_FALSE(dialog->GetConvertationPreset());
}

TEST_F(SaveDeleteAcceptTest, DeleteRemovesTheUserPresetEverywhereAndLoadsItsNeighbour)
{
    Open();
    EditSomething();
    SaveAs("Doomed");
    // This edit works on the loaded "Doomed" copy. Saving it as "Survivor" places that preset
    // after "Doomed", which makes it the neighbour expected once "Doomed" is deleted.
    EditSomething();
    SaveAs("Survivor");
    SelectListed("Doomed");
    ASSERT_TRUE(DeleteButton()->isEnabled());
    AlertBox::ScopedAnswer yes(QMessageBox::Yes);
    QTest::mouseClick(DeleteButton(), Qt::LeftButton);

    EXPECT_EQ(Names(dialog->GetUserPresets()), std::vector<std::string>{"Survivor"});
    EXPECT_EQ(PresetBox()->findText("Doomed"), -1);
    EXPECT_EQ(PresetBox()->currentText(), "Survivor") << "the preset that followed the deleted one";
    EXPECT_TRUE(DeleteButton()->isEnabled()) << "a user preset is loaded";
    ASSERT_TRUE(dialog->GetConvertationPreset());
    // Selection and result part company here: the box already shows "Survivor", while the result
    // still describes the deleted preset. Code that reads the result after a delete must not take
    // it for the selected entry.
    EXPECT_EQ(dialog->GetConvertationPreset()->GetName(), "Doomed") << "the working copy of the deleted preset";

    host.Restart();
    ExpectSamePresets(host.storage->GetUserPresets(), dialog->GetUserPresets());
}

// Storage failures: the person is told what and why, and nothing is lost.
TEST_F(SaveDeleteAcceptTest, SaveAsOntoAFolderThatRefusesWritesAlertsAndKeepsEverything)
{
    Open();
    EditSomething();
    // One save has to succeed before the folder is broken. It supplies the list entry, the result
    // and the working copy's name that the failed save must leave alone.
    SaveAs("Stored");
    EditSomething();
    ASSERT_TRUE(host.BreakFolderForWrites());
    const int rows = PresetBox()->count();
    // The earlier save made this non-null, so the later comparison shows that the failed save
    // neither cleared nor replaced the result.
    const ConstPresetPtr resultBefore = dialog->GetConvertationPreset();

    AlertBox::ScopedAnswer ok(QMessageBox::Ok);
    LogCapture log;
    // The helper's own check still passes: the name dialog opens and takes the name, and the
    // failure comes with the write that follows.
    SaveAs("Lost?");

    ASSERT_EQ(ok.Requests().size(), 1u) << log.Dump();
    const AlertBox::Request& alert = ok.Requests()[0];
    EXPECT_TRUE(alert.text.startsWith("The preset 'Lost?' could not be saved.\n")) << alert.text.toStdString();
    EXPECT_TRUE(alert.text.contains("cannot write the preset file")) << "the reason: " << alert.text.toStdString();
    EXPECT_EQ(alert.level, AlertBox::LevelCritical);
    EXPECT_EQ(alert.parent, dialog.get());
    EXPECT_EQ(Names(dialog->GetUserPresets()), std::vector<std::string>{"Stored"}) << "the list is unchanged";
    EXPECT_EQ(PresetBox()->count(), rows);
    EXPECT_EQ(dialog->GetConvertationPreset(), resultBefore);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(Ok()->isEnabled()) << "the edit is still in the dialog";

    // The working copy kept its name: the next Save as proposes it again.
    const auto again = AnswerNameDialog(dialog.get(), QString());
    QTest::mouseClick(SaveAsButton(), Qt::LeftButton);
    EXPECT_EQ(again->proposedName, "Stored");
}

TEST_F(SaveDeleteAcceptTest, OkThatCannotStoreTheCustomPresetAlertsAndStaysOpen)
{
    Open();
    EditSomething();
    ASSERT_TRUE(host.BreakFolderForWrites());
    AlertBox::ScopedAnswer ok(QMessageBox::Ok);
    QTest::mouseClick(Ok(), Qt::LeftButton);

    ASSERT_EQ(ok.Requests().size(), 1u);
    EXPECT_TRUE(ok.Requests()[0].text.startsWith("The preset 'Custom * — MP4 - H.264 HD 720p' could not be saved.\n"))
        << ok.Requests()[0].text.toStdString();
    EXPECT_TRUE(dialog->isVisible());
    // No save came before in this test, so the result stays null and the caller cannot mistake the
    // failed preset for an accepted one.
    EXPECT_FALSE(dialog->GetConvertationPreset());
    EXPECT_TRUE(dialog->GetUserPresets().empty());
    EXPECT_TRUE(Ok()->isEnabled()) << "the edit is still in the dialog";
}

// The custom preset's name and the alert are the dialog's texts, translated in
// the form's context.
TEST_F(SaveDeleteAcceptTest, TheCustomNameAndTheAlertAreTranslatedInTheFormsContext)
{
    // Installed before the dialog is opened, so that each text it fetches goes through the
    // marking.
    MarkingTranslator translator({"PresetDialog"});
    Open();
    EditSomething();
    ASSERT_TRUE(host.BreakFolderForWrites());
    AlertBox::ScopedAnswer ok(QMessageBox::Ok);
    QTest::mouseClick(Ok(), Qt::LeftButton);

    ASSERT_EQ(ok.Requests().size(), 1u);
    // Each translated text is wrapped in angle brackets. The custom name is translated first and
    // then placed in the translated alert, hence a mark inside a mark. The outer closing bracket
    // comes after the reason, beyond the part compared here.
    EXPECT_TRUE(ok.Requests()[0].text.startsWith("<The preset '<Custom * — MP4 - H.264 HD 720p>' could not be saved.\n"))
        << ok.Requests()[0].text.toStdString();
}

TEST_F(SaveDeleteAcceptTest, DeleteThatCannotRemoveTheFileAlertsAndKeepsThePreset)
{
    Open();
    EditSomething();
    SaveAs("Sticky");
    const ConstPresetPtr sticky = dialog->GetUserPresets().at(0);
    // A local object, so the file is released at the end of the test body, before the host member
    // and its folder are cleaned up.
    ImmutableFile pinned(host.StoredFile(sticky->GetId()));
    if (!pinned.Held())
        GTEST_SKIP() << "this file system cannot keep a file from being removed";

    AlertBox::ScopedAnswer ok(QMessageBox::Yes); // to the question; the failure's OK is all it offers
    QTest::mouseClick(DeleteButton(), Qt::LeftButton);

    ASSERT_EQ(ok.Requests().size(), 2u);
    EXPECT_EQ(ok.Requests()[0].text, "Delete the preset 'Sticky'?");
    EXPECT_TRUE(ok.Requests()[1].text.startsWith("The preset 'Sticky' could not be deleted.\n"))
        << ok.Requests()[1].text.toStdString();
    // Compares pointers: the list must still hold the very same preset, not one read again from
    // disk.
    EXPECT_EQ(dialog->GetUserPresets(), std::vector<ConstPresetPtr>{sticky});
    EXPECT_EQ(PresetBox()->currentText(), "Sticky");
    EXPECT_TRUE(DeleteButton()->isEnabled()) << "it can be tried again";
    EXPECT_EQ(dialog->GetConvertationPreset(), sticky) << "still the result of the save";
}

// Without a storage nothing can be stored: the slots log the missing storage
// with the throw location and do not let the exception reach the event loop.
TEST_F(SaveDeleteAcceptTest, WithoutAStorageOkSaveAsAndDeleteLogAndStoreNothing)
{
    std::vector<ConstPresetPtr> presets = Orvex::Platform::ActiveCatalog()->Presets();
    presets.push_back(Orvex::Conf::Preset::Create(BuiltIn(kStart)->GetPresetData(), "user-a", "Mine", "MP4",
                                                  {IPreset::KEY_USER_PRESET}));
    // The null second argument is the missing storage. The user preset is passed in the list
    // instead, since Delete has to be enabled for its slot to be reached.
    dialog = HostSession::Show(std::make_unique<PresetDialog>(host.settings, nullptr, presets, presets.back(), false));
    ASSERT_EQ(PresetBox()->currentText(), "Mine");

    LogCapture log(50);
    ASSERT_TRUE(DeleteButton()->isEnabled());
    QTest::mouseClick(DeleteButton(), Qt::LeftButton);
    EditSomething();
    QTest::mouseClick(Ok(), Qt::LeftButton);
    const auto visit = AnswerNameDialog(dialog.get(), "Other");
    QTest::mouseClick(SaveAsButton(), Qt::LeftButton);
    // The name dialog does appear, so the missing storage is noticed after a name was given, not
    // before the question.
    EXPECT_TRUE(visit->seen);

    for (const char* slot : {"onDeleteButtonClicked", "onOkButtonClicked", "onSaveAsButtonClicked"}) {
        bool logged = false;
        // One log line has to carry the level, the slot's name and the message together. A line
        // from one slot therefore cannot stand in for another that logged nothing.
        for (const LogCapture::Line& line : log.Lines())
            logged = logged
                     || (line.verbosity == 50 && line.text.find(slot) != std::string::npos
                         && line.text.find("m_presetStorage is NULL") != std::string::npos);
        EXPECT_TRUE(logged) << slot << "\n" << log.Dump();
    }
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Names(dialog->GetUserPresets()), std::vector<std::string>{"Mine"}) << "nothing deleted or added";
    EXPECT_EQ(PresetItems(*PresetBox()).size(), int(presets.size()));
    EXPECT_TRUE(host.StoredFiles().isEmpty());
}

TEST_F(SaveDeleteAcceptTest, WithoutAWorkingCopyOkSaveAsAndDeleteDoNothing)
{
    dialog = HostSession::Show(std::make_unique<PresetDialog>(host.settings, host.storage,
                                                              std::vector<ConstPresetPtr>{}, nullptr, false));
    AlertBox::ScopedAnswer ok(QMessageBox::Ok);
    LogCapture log(50);
    // Sent to the dialog itself, where Return would press the default button if that were enabled.
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    const auto visit = AnswerNameDialog(dialog.get(), "Nothing");
    QTest::mouseClick(SaveAsButton(), Qt::LeftButton);
    QTest::mouseClick(DeleteButton(), Qt::LeftButton);
    QCoreApplication::processEvents(); // let the answer run if a name dialog had been opened

    EXPECT_FALSE(visit->seen) << "no name dialog without a preset";
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->GetConvertationPreset());
    EXPECT_TRUE(ok.Requests().empty());
    // A dialog without a preset is an ordinary state, so the slots are expected to return quietly
    // and not by way of a logged exception.
    EXPECT_EQ(log.CountContaining("failed"), 0) << log.Dump();
    EXPECT_TRUE(host.StoredFiles().isEmpty());
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(Closed(QDialog::Rejected));
}

// A host that lists only the user's presets: deleting the last one leaves
// nothing of it on screen, and the dialog is as one opened on an empty list.
TEST_F(SaveDeleteAcceptTest, DeletingTheLastListedPresetShowsTheDialogAsForAnEmptyList)
{
    // Stored first and then read back, so that the dialog is opened on the preset the storage
    // itself returns and Delete has something real to remove.
    host.storage->SetPreset(Orvex::Conf::Preset::Create(BuiltIn(kStart)->GetPresetData(), "user-last", "Last",
                                                        "MP4", {IPreset::KEY_USER_PRESET}));
    const std::vector<ConstPresetPtr> onlyMine = host.storage->GetUserPresets();
    ASSERT_EQ(onlyMine.size(), 1u);
    dialog = HostSession::Show(
        std::make_unique<PresetDialog>(host.settings, host.storage, onlyMine, onlyMine.front(), true));
    ASSERT_EQ(dialog->windowTitle(), "MP4 Settings");
    ASSERT_TRUE(DeleteButton()->isEnabled());
    AlertBox::ScopedAnswer yes(QMessageBox::Yes);
    QTest::mouseClick(DeleteButton(), Qt::LeftButton);

    // The reference is a second dialog built with the same arguments except for the list and the
    // start preset. Comparing with it avoids writing down what an empty dialog looks like.
    const auto empty = HostSession::Show(std::make_unique<PresetDialog>(
        host.settings, host.storage, std::vector<ConstPresetPtr>{}, nullptr, true));
    EXPECT_EQ(PresetBox()->count(), 0);
    EXPECT_TRUE(dialog->windowTitle().isEmpty()) << dialog->windowTitle().toStdString();
    EXPECT_FALSE(Ok()->isEnabled());
    EXPECT_FALSE(DeleteButton()->isEnabled());
    for (QLayout* layout : empty->findChildren<QLayout*>()) {
        // Layouts are paired by object name, so one without a name has no counterpart to look up.
        if (layout->objectName().isEmpty())
            continue;
        auto* after = dialog->findChild<QLayout*>(layout->objectName());
        ASSERT_NE(after, nullptr) << layout->objectName().toStdString();
        // A panel that was not taken out would still occupy an item of its layout and make the
        // count larger than in the empty dialog.
        EXPECT_EQ(after->count(), layout->count()) << "a panel left in " << layout->objectName().toStdString();
    }
    auto* tabs = Child<QTabWidget>(*dialog, "mediaDataWidget");
    auto* emptyTabs = Child<QTabWidget>(*empty, "mediaDataWidget");
    EXPECT_EQ(tabs->isHidden(), emptyTabs->isHidden());
    // Fatal, because the loop below uses one index for both tab widgets.
    ASSERT_EQ(tabs->count(), emptyTabs->count());
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_EQ(tabs->tabText(i), emptyTabs->tabText(i));
    for (const char* view : {"initialData", "json"})
        EXPECT_TRUE(Child<QTextBrowser>(*dialog, view)->toPlainText().isEmpty()) << view;

    // Nothing is left to accept, save or delete.
    ASSERT_TRUE(dialog->GetConvertationPreset());
    EXPECT_EQ(dialog->GetConvertationPreset()->GetName(), "Last") << "the working copy of the deleted preset";
    const auto visit = AnswerNameDialog(dialog.get(), "Again");
    QTest::mouseClick(SaveAsButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(visit->seen);
    // OK is disabled, so Return must not accept the dialog, although the result is still the
    // non-null copy of "Last".
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->GetUserPresets().empty());
    EXPECT_TRUE(host.StoredFiles().isEmpty());
}

} // namespace
