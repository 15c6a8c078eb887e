// Presets that name a codec without an encoder or a container the catalog
// does not know: listed and marked, opened with the codec shown as missing,
// refused by OK and Save as until an available codec is picked, and never
// rewritten on the way.
#include "TransferTestSupport.h"

#include "AlertBox.h"
#include "CodecFactory.h"

#include <QStandardItemModel>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <gtest/gtest.h>

#include <set>

namespace {

using ActionsTest::HostSession;
using DialogTest::BuiltIn;
using DialogTest::Child;
using Orvex::Conf::ConstPresetPtr;
using Orvex::Conf::IPreset;
using Orvex::Core::Property;
using Orvex::Gui::PresetDialog;
using Orvex::Util::AlertBox;

// The cases below vary copies of this one built-in preset. Its own codec is h264, so its row in
// the list is marked as well once the h264 encoders are removed.
const char* const kMp4 = "mp4-h264-720p";

// The machine's codec factory less the encoders of some codecs, for as long as it lives.
class EncodersRemoved : public Orvex::Proc::ICodecFactory
{
    // The factory is created with a bare new and handed to SetCodecFactory, and nothing here
    // deletes it: its life rests on this reference count.
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)
public:
    EncodersRemoved(Orvex::Proc::CodecFactoryPtr real, std::set<std::string> removed) :
        m_real(std::move(real)), m_removed(std::move(removed))
    {
    }
    // A removed codec gets an empty list whatever the two flags say, and any other query goes to
    // the real factory unchanged. With {"h264"} removed, "h264" yields nothing and "h265" what the
    // machine has. Without a real factory every codec comes out empty.
    std::vector<std::string> GetEncoders(const std::string& codecId, bool onlyAvailable,
                                         bool includeHardware) const override
    {
        if (m_removed.count(codecId) || !m_real)
            return {};
        return m_real->GetEncoders(codecId, onlyAvailable, includeHardware);
    }

private:
    Orvex::Proc::CodecFactoryPtr m_real;
    std::set<std::string> m_removed;
};

// Swaps the process-wide codec factory for its own lifetime. It has to exist before the dialog
// under test is opened, and nested guards must end in reverse order, since each puts back the
// factory it found.
class RemovedEncoders
{
public:
    explicit RemovedEncoders(std::set<std::string> codecs) :
        m_previous(Orvex::Core::CoreManager::Instance().GetCodecFactory())
    {
        // m_previous was read in the initializer list, before this call replaces the factory, so
        // the wrapper forwards to the one that was installed until now and the destructor can
        // restore it.
        Orvex::Core::CoreManager::Instance().SetCodecFactory(new EncodersRemoved(m_previous, std::move(codecs)));
    }
    ~RemovedEncoders() { Orvex::Core::CoreManager::Instance().SetCodecFactory(m_previous); }
    // A copy would restore the factory a second time, possibly over one installed in between.
    RemovedEncoders(const RemovedEncoders&) = delete;
    RemovedEncoders& operator=(const RemovedEncoders&) = delete;

private:
    Orvex::Proc::CodecFactoryPtr m_previous;
};

// Whether a row of the list carries the warning icon (a user preset's marker is another).
bool Warned(QComboBox& box, int row)
{
    // QIcon has no equality operator, so both icons are drawn at the same size and compared pixel
    // by pixel. The style has to be the box's own, as another one may draw a different warning.
    const QIcon warning = box.style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &box);
    return box.itemIcon(row).pixmap(16).toImage() == warning.pixmap(16).toImage();
}

// Replaces the codec id alone, in a copy of the base preset's tree; the other settings of the
// stream stay as they are in the built-in. The id is not checked, so unknown names and markup go
// in as given.
Property WithVideoCodec(const std::string& codecId)
{
    Property data = BuiltIn(kMp4)->CopyPresetData();
    data.ChildByPath("streams" + Property::SEPARATOR + "0" + Property::SEPARATOR + "videoCodec" + Property::SEPARATOR
                     + "codecId")
        = Property("codecId", codecId);
    return data;
}

struct MissingCase
{
    const char* name;
    std::set<std::string> removedEncoders;
    // A function, so that the tree is built when the test asks for it and not when the cases are
    // registered. Each call gives a fresh tree to compare with.
    std::function<Property()> data;
    const char* listTip; // the list's tool tip, as plain text
    // An empty text makes the test skip its checks of the codec box.
    const char* shownCodec; // the chooser's text; empty where no codec is shown
    const char* refusal; // the alert of OK and Save as
};

class MissingPart : public ::testing::TestWithParam<MissingCase>
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
    // folder for its presets.
    void SetUp() override { ASSERT_TRUE(host.folder.isValid()); }
    QComboBox* PresetBox() const { return Child<QComboBox>(*dialog, "presetBox"); }

    HostSession host;
    // Declared after host and therefore destroyed before it, while the settings and the storage
    // the dialog was given still exist.
    std::unique_ptr<PresetDialog> dialog;
};

TEST_P(MissingPart, IsListedMarkedOpenedAndRefusedUntilReplacedWithNothingRewritten)
{
    const MissingCase& c = GetParam();
    host.storage->SetPreset(
        Orvex::Conf::Preset::Create(c.data(), "user-odd", "Odd one", "MP4", {IPreset::KEY_USER_PRESET}));
    const ConstPresetPtr stored = host.storage->FindPreset("user-odd");
    // Taken after the preset is stored and before the dialog opens, so that a write by the dialog
    // shows up as a difference at the end.
    const QMap<QString, QByteArray> before = TransferTest::FolderBytes(host.PresetFolder());
    // Comes before the dialog opens, because the marks are expected on the list as it first
    // appears. An empty set still installs the wrapper, which then passes every query on.
    RemovedEncoders removed(c.removedEncoders);
    dialog = host.Open(stored, true);

    // Listed and marked.
    ASSERT_EQ(PresetBox()->currentText(), "Odd one");
    const int row = PresetBox()->currentIndex();
    EXPECT_TRUE(Warned(*PresetBox(), row));
    // What is missing, then what the preset makes.
    const QString tip = PresetBox()->itemData(row, Qt::ToolTipRole).toString();
    // The conversion escapes markup and wraps the text in a paragraph. The four characters of the
    // closing tag are cut off because the tip goes on after this sentence: '<img src=x.png>' is
    // thus looked for as '&lt;img src=x.png&gt;', which a tip showing it as an image would not
    // contain.
    EXPECT_TRUE(tip.startsWith(Qt::convertFromPlainText(c.listTip).chopped(int(qstrlen("</p>")))))
        << tip.toStdString();
    EXPECT_TRUE(PresetBox()->itemData(row, Qt::AccessibleDescriptionRole).toString().endsWith(c.listTip));
    const int mp4Row = PresetBox()->findText(QString::fromStdString(host.storage->LocalizedName(BuiltIn(kMp4))));
    ASSERT_GE(mp4Row, 0);
    // Where no encoder is removed the built-in must be unmarked, so these cases need a machine
    // that has an encoder for its codec.
    EXPECT_EQ(Warned(*PresetBox(), mp4Row), !c.removedEncoders.empty())
        << "a built-in of a removed encoder is marked too";

    // Opened, with the codec shown as missing.
    if (*c.shownCodec) {
        QComboBox* codecBox = DialogTest::ShownCodecBox(*dialog);
        ASSERT_NE(codecBox, nullptr);
        EXPECT_EQ(codecBox->currentText(), QString::fromUtf8(c.shownCodec));
        // The enabled state belongs to the single entry, not to the box, and is read from the item
        // in the model.
        auto* model = qobject_cast<QStandardItemModel*>(codecBox->model());
        ASSERT_NE(model, nullptr);
        EXPECT_FALSE(model->item(codecBox->currentIndex())->isEnabled()) << "it can be left, not chosen again";
    }
    // The working copy keeps the preset's tree as it was.
    EXPECT_TRUE(Child<QTextBrowser>(*dialog, "json")
                    ->toPlainText()
                    .contains(QString::fromStdString(c.data()["streams"]["0"]["videoCodec"]["codecId"].GetString())));

    // OK (the button, and Return with nothing changed) and Save as are refused.
    AlertBox::ScopedAnswer alerts(QMessageBox::Ok);
    // Nothing has been edited, so the button is enabled by hand: a click on a disabled button
    // would do nothing and the refusal would go untested.
    DialogTest::OkButton(*dialog)->setEnabled(true);
    QTest::mouseClick(DialogTest::OkButton(*dialog), Qt::LeftButton);
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    // Were it not refused, the name dialog would open: left with Escape, it is seen.
    const auto nameDialog = ActionsTest::AnswerNameDialog(dialog.get(), QString());
    QTest::mouseClick(Child<QToolButton>(*dialog, "saveAsButton"), Qt::LeftButton);
    EXPECT_FALSE(nameDialog->seen);
    // One alert each for the click on OK, for Return and for Save as. A different count ends the
    // test here, before the texts are compared.
    ASSERT_EQ(alerts.Requests().size(), 3u);
    for (const AlertBox::Request& request : alerts.Requests())
        EXPECT_EQ(request.text, QString::fromUtf8(c.refusal));
    EXPECT_TRUE(dialog->isVisible());
    // A refusal does not close the dialog, so there is no result yet, not even the start preset.
    EXPECT_EQ(dialog->GetConvertationPreset(), nullptr);
    EXPECT_EQ(TransferTest::FolderBytes(host.PresetFolder()), before) << "nothing stored or rewritten";
}

// A codec the catalog knows is named by its title, 'H.264' for h264, and one it lacks by its bare
// id, as 'h266'. The case names become test names, so they must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Dialog, MissingPart,
    ::testing::Values(
        MissingCase{"EncoderRemovedSinceItWasStored",
                    {"h264"},
                    [] { return WithVideoCodec("h264"); },
                    "The codec 'H.264' of this preset is not available: no encoder for it is installed.",
                    "H.264 (not available)",
                    "The codec 'H.264' of this preset is not available: no encoder for it is installed."
                    "\nChoose a codec that is available to use or save this preset."},
        MissingCase{"ACodecTheCatalogLacks",
                    {},
                    [] { return WithVideoCodec("h266"); },
                    "The codec 'h266' of this preset is not available: no encoder for it is installed.",
                    "h266 (not available)",
                    "The codec 'h266' of this preset is not available: no encoder for it is installed."
                    "\nChoose a codec that is available to use or save this preset."},
        MissingCase{"ACodecNamedInMarkup",
                    {},
                    [] { return WithVideoCodec("<img src=x.png>"); },
                    "The codec '<img src=x.png>' of this preset is not available: no encoder for it is installed.",
                    "<img src=x.png> (not available)",
                    "The codec '<img src=x.png>' of this preset is not available: no encoder for it is installed."
                    "\nChoose a codec that is available to use or save this preset."},
        MissingCase{"AContainerTheCatalogLacks",
                    {},
                    [] {
                        // The codec is left an available one, so that the container is the only
                        // thing missing.
                        Property data = WithVideoCodec("h264");
                        data.SetChild("container", "mxf");
                        return data;
                    },
                    "The container format 'mxf' of this preset is not available: this program does not know it.",
                    "",
                    "The container format 'mxf' of this preset is not available: this program does not know it."
                    "\nThis preset cannot be used or saved here."}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

// The stored preset here is an ordinary h264 one; it counts as missing its codec only while a test
// holds a RemovedEncoders for h264.
class MissingCodecTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.folder.isValid());
        host.storage->SetPreset(Orvex::Conf::Preset::Create(WithVideoCodec("h264"), "user-odd", "Odd one", "MP4",
                                                            {IPreset::KEY_USER_PRESET}));
    }
    QComboBox* PresetBox() const { return Child<QComboBox>(*dialog, "presetBox"); }

    HostSession host;
    std::unique_ptr<PresetDialog> dialog;
};

TEST_F(MissingCodecTest, PickingAnAvailableCodecLetsOkStoreThePreset)
{
    RemovedEncoders removed({"h264"});
    dialog = host.Open(host.storage->FindPreset("user-odd"));
    QComboBox* codecBox = DialogTest::ShownCodecBox(*dialog);
    ASSERT_NE(codecBox, nullptr);
    // Needs an h265 encoder on the machine. Picking the codec is an edit, which enables OK, so the
    // button is not enabled by hand here.
    DialogTest::ChooseWithKeys(codecBox, DialogTest::Text("h265"));

    AlertBox::ScopedAnswer alerts(QMessageBox::Ok);
    QTest::mouseClick(DialogTest::OkButton(*dialog), Qt::LeftButton);
    // The streamed message is evaluated only when the check fails, so element 0 exists whenever it
    // is read.
    EXPECT_TRUE(alerts.Requests().empty()) << alerts.Requests()[0].text.toStdString();
    const ConstPresetPtr result = dialog->GetConvertationPreset();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetPresetData()["streams"]["0"]["videoCodec"]["codecId"].GetString(), "h265");
    // The edit comes back in the result alone: the dialog returns a preset with h265, while the
    // one stored as user-odd still has h264.
    EXPECT_EQ(host.OpenStorage()->FindPreset("user-odd")->GetPresetData(), WithVideoCodec("h264"))
        << "the preset itself is as it was";
}

TEST_F(MissingCodecTest, AnImportedPresetOfACodecTheCatalogLacksIsStoredAndMarked)
{
    // A folder apart from the storage's own, so the file can reach the list only through the
    // import.
    QTemporaryDir in;
    QString error;
    const QString file = in.path() + "/odd.preset.json";
    ASSERT_TRUE(Orvex::Gui::PresetTransfer::WriteFile(
        file, {Orvex::Conf::Preset::Create(WithVideoCodec("h266"), "user-far", "From afar", "MP4", {})}, error));
    dialog = host.Open(host.storage->FindPreset("user-odd"));
    TransferTest::PickedFiles picked;
    // Has to be filled in before the click, which runs the import.
    picked.open = QStringList{file};
    QTest::mouseClick(Child<QToolButton>(*dialog, "importButton"), Qt::LeftButton);
    DialogTest::Settle();

    ASSERT_EQ(PresetBox()->currentText(), "From afar");
    EXPECT_TRUE(Warned(*PresetBox(), PresetBox()->currentIndex()));
    QComboBox* codecBox = DialogTest::ShownCodecBox(*dialog);
    ASSERT_NE(codecBox, nullptr);
    EXPECT_EQ(codecBox->currentText(), "h266 (not available)");
    const std::vector<ConstPresetPtr> users = dialog->GetUserPresets();
    ASSERT_EQ(users.size(), 2u);
    // The id is taken from the dialog's list, not assumed to be the "user-far" of the file. The
    // imported preset is expected second, after the user-odd of SetUp.
    EXPECT_EQ(host.OpenStorage()->FindPreset(users[1]->GetId())->GetPresetData(), WithVideoCodec("h266"));
}

TEST_F(MissingCodecTest, AvailabilityIsCheckedAgainEachTimeTheDialogOpens)
{
    {
        RemovedEncoders removed({"h264"});
        dialog = host.Open(host.storage->FindPreset("user-odd"));
        EXPECT_TRUE(Warned(*PresetBox(), PresetBox()->currentIndex()));
        // Closes the first dialog while the encoders are still removed. Left to the assignment
        // below, it would live on until the second dialog had been built.
        dialog.reset();
    }
    // The encoder is back (installed again): the same preset opens as any other.
    dialog = host.Open(host.storage->FindPreset("user-odd"));
    // The stored preset has not changed in between, so the mark can only come from the encoders
    // found at opening. This half needs a real h264 encoder.
    EXPECT_FALSE(Warned(*PresetBox(), PresetBox()->currentIndex()));
    EXPECT_FALSE(PresetBox()->itemData(PresetBox()->currentIndex(), Qt::ToolTipRole).toString().contains("not available"));
    QComboBox* codecBox = DialogTest::ShownCodecBox(*dialog);
    ASSERT_NE(codecBox, nullptr);
    EXPECT_EQ(codecBox->currentText(), DialogTest::Text("h264"));
    AlertBox::ScopedAnswer alerts(QMessageBox::Ok);
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_TRUE(alerts.Requests().empty());
    // Compares pointers: Return without an edit hands back the stored object itself, not an equal
    // copy.
    EXPECT_EQ(dialog->GetConvertationPreset(), host.storage->FindPreset("user-odd"));
}

} // namespace
