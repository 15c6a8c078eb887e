// Export from the preset dialog: the Export button and the list's context
// menu write the listed preset, or every user preset, to the file the user
// picks, atomically, and say so when the disk refuses.
#include "TransferTestSupport.h"

#include "AlertBox.h"
#include "PresetTransfer.h"
#include "Translation.h"
#include "dialog/FileChecks.h"

#include <QLocale>
#include <QToolButton>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

using ActionsTest::HostSession;
using ActionsTest::ImmutableFile;
using DialogTest::BuiltIn;
using DialogTest::Child;
using Orvex::Conf::ConstPresetPtr;
using Orvex::Conf::IPreset;
using Orvex::Core::Property;
using Orvex::Gui::PresetDialog;
using Orvex::Gui::PresetTransfer;
using Orvex::Util::AlertBox;
using TransferTest::FolderBytes;
using TransferTest::ParseTree;
using TransferTest::PickedFiles;
using TransferTest::ReadAll;

// Used both as the lookup key for the built-in and as the id expected in exported records, so it
// has to name a built-in preset.
const char* const kMp4 = "mp4-h264-720p";

// A user preset with a whole tree of the catalog, stored as a save would.
ConstPresetPtr StoreUserPreset(HostSession& host, const std::string& id, const std::string& name,
                               const char* from = kMp4)
{
    // Settings come from the chosen built-in, while id and name are the caller's. The short name
    // is MP4 whatever `from` says, so a copy of mp3-320 carries it too.
    auto preset
        = Orvex::Conf::Preset::Create(BuiltIn(from)->GetPresetData(), id, name, "MP4", {IPreset::KEY_USER_PRESET});
    host.storage->SetPreset(preset);
    // Hands back what the storage finds under the id, not the local object, so a test opens the
    // dialog on the preset as stored.
    return host.storage->FindPreset(id);
}

// Common ground of the export tests: a test stores its presets, opens the dialog, sets the path
// the file dialog will answer with, triggers the export and reads the written file back.
class PresetExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test runs without its two
        // temporary folders.
        ASSERT_TRUE(host.folder.isValid());
        ASSERT_TRUE(out.isValid());
    }
    void Open(ConstPresetPtr start) { dialog = host.Open(std::move(start)); }
    QToolButton* ExportButton() const { return Child<QToolButton>(*dialog, "exportButton"); }
    QString OutFile(const QString& name = QStringLiteral("out.preset.json")) const { return out.path() + "/" + name; }

    HostSession host;
    QTemporaryDir out;
    PickedFiles picked;
    // Declared last and so destroyed first, while the session, the folder and the picked files it
    // works with still exist.
    std::unique_ptr<PresetDialog> dialog;
};

TEST_F(PresetExportTest, TheExportButtonWritesTheListedPresetAsTheStorageRecordsIt)
{
    const ConstPresetPtr mine = StoreUserPreset(host, "user-mine", "Mine for the road");
    Open(mine);
    ASSERT_TRUE(ExportButton()->isVisible());
    // An edit of the working copy is not what is listed: the listed preset is written.
    QComboBox* codecBox = DialogTest::ShownCodecBox(*dialog);
    ASSERT_NE(codecBox, nullptr);
    // Goes to index 1 from 0 and to index 0 from anywhere else, so the selection really changes.
    DialogTest::ChooseIndexWithKeys(codecBox, codecBox->currentIndex() == 0 ? 1 : 0);

    // The answer has to be in place before the click, because the file is written by the time the
    // click returns.
    picked.saveAs = OutFile();
    AlertBox::ScopedAnswer alerts(QMessageBox::Ok);
    QTest::mouseClick(ExportButton(), Qt::LeftButton);

    EXPECT_TRUE(alerts.Requests().empty());
    EXPECT_EQ(picked.proposedFiles, QStringList{"Mine for the road.preset.json"});
    const Property file = ParseTree(ReadAll(OutFile()));
    EXPECT_EQ(file["kind"].GetString(), "orvex.presets");
    EXPECT_EQ(file["formatVersion"].GetInt64(), PresetTransfer::FORMAT_VERSION);
    EXPECT_EQ(file["libraryVersion"].GetString(), std::string(PresetTransfer::LibraryVersion()));
    // The line above compares with the program's own constant and would follow any change of it.
    // This literal pins the value that ends up in files.
    EXPECT_EQ(file["libraryVersion"].GetString(), "0.1.0");
    ASSERT_EQ(file["presets"].Count(), 1u);
    // Byte for byte what the storage keeps in its own file, read back as a tree.
    const Property stored = ParseTree(ReadAll(host.StoredFile("user-mine")));
    EXPECT_EQ(file["presets"][size_t(0)], stored) << ReadAll(OutFile()).toStdString();
    // Hidden files are listed as well, since a temporary file may have a name that starts with a
    // dot.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.preset.json"})
        << "no temporary file stays";
}

TEST_F(PresetExportTest, ABuiltInPresetIsWrittenUnderItsOwnNameAndTags)
{
    Open(BuiltIn(kMp4));
    picked.saveAs = OutFile();
    QTest::mouseClick(ExportButton(), Qt::LeftButton);

    const Property record = ParseTree(ReadAll(OutFile()))["presets"][size_t(0)];
    EXPECT_EQ(record["id"].GetString(), kMp4);
    EXPECT_EQ(record["name"].GetString(), BuiltIn(kMp4)->GetName());
    // Exporting does not turn a built-in into a user preset: the record keeps the default tag.
    EXPECT_EQ(record["tags"][size_t(0)].GetString(), IPreset::KEY_DEFAULT_PRESET);
    EXPECT_EQ(record["data"], BuiltIn(kMp4)->GetPresetData());
    EXPECT_EQ(picked.captions, QStringList{"Export Preset"});
}

TEST_F(PresetExportTest, ACancelledFileDialogWritesNothing)
{
    Open(BuiltIn(kMp4));
    picked.saveAs.clear();
    AlertBox::ScopedAnswer alerts(QMessageBox::Ok);
    QTest::mouseClick(ExportButton(), Qt::LeftButton);
    // One caption proves that the file dialog did open, so the empty folder below is the result of
    // cancelling and not of a click that went nowhere.
    EXPECT_EQ(picked.captions.size(), 1);
    EXPECT_TRUE(alerts.Requests().empty());
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(PresetExportTest, TheContextMenuExportsTheListedPresetAndEveryUserPresetInOneFile)
{
    // Saved as Beta, Alpha, Gamma, so the order expected below cannot simply be the order of
    // saving. Each has other settings, which lets the last check tell them apart.
    StoreUserPreset(host, "user-b", "Beta");
    StoreUserPreset(host, "user-a", "Alpha", "mp3-320");
    StoreUserPreset(host, "user-c", "Gamma", "avi-mpeg4-mp3");
    Open(BuiltIn(kMp4));

    // Three user presets are stored by now, yet this action has to write the listed built-in.
    picked.saveAs = OutFile("one.preset.json");
    ASSERT_TRUE(TransferTest::PickFromPresetMenu(*dialog, "exportAction"));
    EXPECT_EQ(ParseTree(ReadAll(OutFile("one.preset.json")))["presets"][size_t(0)]["id"].GetString(), kMp4);

    // A second path keeps the bundle apart from the single export.
    picked.saveAs = OutFile("all.preset.json");
    ASSERT_TRUE(TransferTest::PickFromPresetMenu(*dialog, "exportAllAction"));
    const Property bundle = ParseTree(ReadAll(OutFile("all.preset.json")));
    std::vector<std::string> names;
    for (const Property& record : bundle["presets"])
        names.push_back(record["name"].GetString());
    // In the list's order, which is the storage's (by name).
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(picked.captions, (QStringList{"Export Preset", "Export All User Presets"}));
    // The proposals of both exports add up in one list, so index 1 is the second one.
    // QStringList::value gives an empty string when the index is out of range, which fails the
    // check without a crash.
    EXPECT_EQ(picked.proposedFiles.value(1), "User presets.preset.json");
    // List elements can also be reached by their index as text: "2" is the third record, Gamma,
    // which was made from avi-mpeg4-mp3.
    EXPECT_EQ(bundle["presets"]["2"]["data"], BuiltIn("avi-mpeg4-mp3")->GetPresetData());
}

TEST_F(PresetExportTest, WithoutUserPresetsExportAllIsNotOffered)
{
    Open(BuiltIn(kMp4));
    // False means that the action could not be picked; the empty caption list then confirms that
    // no file dialog came up.
    EXPECT_FALSE(TransferTest::PickFromPresetMenu(*dialog, "exportAllAction"));
    EXPECT_TRUE(picked.captions.isEmpty());
}

// The file is the same whatever the user's language and number format.
TEST_F(PresetExportTest, TheBytesDoNotDependOnTheLanguageOrNumberFormat)
{
    // The name mixes a non-ASCII ligature, a dash and a decimal comma, text that must come out
    // unchanged under each locale.
    auto preset = Orvex::Conf::Preset::Create(BuiltIn(kMp4)->GetPresetData(), "user-x", "Ĳssel – 1,5 Mbit/s", "MP4",
                                              {IPreset::KEY_USER_PRESET});
    Property data = preset->CopyPresetData();
    // The sum is the double 0.30000000000000004, which needs 17 significant digits. Rounding, or a
    // decimal comma, would show in the bytes.
    data.SetChild("quality", 0.1 + 0.2);
    // Thirteen digits are enough to reveal group separators, and the value does not fit into 32
    // bits.
    data.SetChild("big", int64_t(1234567890123));
    preset->SetPresetData(data);

    // A default-constructed QLocale copies the current default. That default is shared by the
    // whole process, so it is put back after the loop for the tests that follow.
    const QLocale before;
    QString error;
    // This file, written before the locale changes, is the reference for the three in the loop.
    ASSERT_TRUE(PresetTransfer::WriteFile(OutFile("c.preset.json"), {preset}, error)) << error.toStdString();
    // German and French write a decimal comma, and Egyptian Arabic has digits of its own.
    for (const char* name : {"de_DE", "fr_FR", "ar_EG"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        Orvex::Gui::SetLanguage(QLocale(QString::fromLatin1(name)));
        const QString file = OutFile(QString::fromLatin1(name) + ".preset.json");
        ASSERT_TRUE(PresetTransfer::WriteFile(file, {preset}, error)) << error.toStdString();
        EXPECT_EQ(ReadAll(file), ReadAll(OutFile("c.preset.json"))) << name;
    }
    QLocale::setDefault(before);
    Orvex::Gui::SetLanguage(QLocale(QLocale::English));
    // Equal files could all be rounded the same way, so the full digits are looked for as well.
    EXPECT_NE(ReadAll(OutFile("c.preset.json")).indexOf("0.30000000000000004"), -1);
}

// Ways a write can fail; each must leave the old file and no temporary.
struct RefusedExportCase
{
    const char* name;
    // Sets the fault up for the target; returns false to skip where the machine cannot.
    std::function<bool(const QString& folder, std::unique_ptr<ImmutableFile>& hold)> arrange;
    // Part of the alert's text: the system's own message for a failed write, or the dialog's
    // sentence for a folder that is gone.
    const char* reason;
    // False where the fault removes the folder, since an old file would go with it.
    bool oldFileThere;
};

// Adds the fault to the export fixture, so each case runs with its own session, folders and
// dialog.
class RefusedExport : public PresetExportTest, public ::testing::WithParamInterface<RefusedExportCase>
{
};

TEST_P(RefusedExport, AnAlertNamesTheFileAndTheReasonAndNothingIsLeftBehind)
{
    // The fault is set on a subfolder, so the comparison can cover its parent and notice a file
    // left beside it.
    const QString folder = out.path() + "/target";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = folder + "/old.preset.json";
    // Must come before the fault is arranged, because an immutable folder takes no new file.
    if (GetParam().oldFileThere)
        TransferTest::WriteAll(target, "the old export\n");
    // Keeps the folder immutable for as long as the export runs. It is released by hand below,
    // ahead of the temporary folder's own removal, which an immutable folder would block.
    std::unique_ptr<ImmutableFile> hold;
    if (!GetParam().arrange(folder, hold))
        GTEST_SKIP() << "this machine cannot set the fault up";
    // Taken after the fault is arranged, so that what arranging changed, such as the removed
    // folder, does not count as a difference.
    const QMap<QString, QByteArray> before = FolderBytes(out.path());

    Open(BuiltIn(kMp4));
    picked.saveAs = target;
    AlertBox::ScopedAnswer alerts(QMessageBox::Ok);
    QTest::mouseClick(ExportButton(), Qt::LeftButton);
    // The hook outlives the dialog, so it is cleared here, before the first ASSERT can leave the
    // test and let later tests write through it.
    Orvex::Gui::FileChecks::SetWriteHookForTest({});
    hold.reset();

    ASSERT_EQ(alerts.Requests().size(), 1u);
    const QString text = alerts.Requests()[0].text;
    EXPECT_TRUE(text.startsWith("The presets could not be exported to '" + target + "'.\n")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromLatin1(GetParam().reason))) << text.toStdString();
    EXPECT_EQ(alerts.Requests()[0].level, AlertBox::LevelCritical);
    // The map holds file names with their bytes: a leftover temporary file would be an extra key,
    // and a damaged old export a different value.
    EXPECT_EQ(FolderBytes(out.path()), before) << "the old file as it was, no temporary file";
}

INSTANTIATE_TEST_SUITE_P(
    Export, RefusedExport,
    ::testing::Values(RefusedExportCase{"FullDisk",
                                        [](const QString&, std::unique_ptr<ImmutableFile>&) {
                                            Orvex::Gui::FileChecks::SetWriteHookForTest([](int fd) {
                                                // Writes to /dev/full fail with ENOSPC. dup2 puts it
                                                // under the descriptor number the export already
                                                // uses, so the export's next write hits a full disk;
                                                // closing the extra descriptor leaves that copy
                                                // open.
                                                const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
                                                ::dup2(full, fd);
                                                ::close(full);
                                            });
                                            return true;
                                        },
                                        "No space left on device", true},
                      RefusedExportCase{"ReadOnlyFolder",
                                        [](const QString& folder, std::unique_ptr<ImmutableFile>& hold) {
                                            hold = std::make_unique<ImmutableFile>(folder);
                                            // Setting the immutable attribute takes privileges and
                                            // a file system that supports it; otherwise the case
                                            // is skipped. The attribute yields EPERM, the message
                                            // expected here, and binds root too, which permission
                                            // bits would not.
                                            return hold->Held();
                                        },
                                        "Operation not permitted", true},
                      RefusedExportCase{"MissingFolder",
                                        [](const QString& folder, std::unique_ptr<ImmutableFile>&) {
                                            // Removes the target folder that the test has just
                                            // made, so the picked path points into nothing.
                                            return QDir(folder).removeRecursively();
                                        },
                                        "Its folder does not exist.", false}),
    [](const ::testing::TestParamInfo<RefusedExportCase>& info) { return std::string(info.param.name); });

struct FileNameCase
{
    const char* name;
    const char* presetName;
    // The whole proposed name with its extension, in UTF-8.
    const char* proposed;
};

class ProposedFileName : public ::testing::TestWithParam<FileNameCase>
{
};

TEST_P(ProposedFileName, IsTheNameMadeSafeForAFileName)
{
    EXPECT_EQ(PresetTransfer::ProposedFileName(GetParam().presetName), QString::fromUtf8(GetParam().proposed));
}

// Nine reserved characters in a row of letters give nine underscores. Dots inside a name stay, as
// in "_img src=.._x_", while "..secret. " loses its dots and space at both ends. " ... " has
// nothing left after that and falls back to "preset".
INSTANTIATE_TEST_SUITE_P(
    Export, ProposedFileName,
    ::testing::Values(FileNameCase{"PlainNameStays", "MP4 - H.264 HD 720p", "MP4 - H.264 HD 720p.preset.json"},
                      FileNameCase{"SeparatorsAndReservedCharactersBecomeUnderscores", "a/b\\c:d*e?f\"g<h>i|j",
                                   "a_b_c_d_e_f_g_h_i_j.preset.json"},
                      FileNameCase{"MarkupIsNoPath", "<img src=../x>", "_img src=.._x_.preset.json"},
                      FileNameCase{"LeadingDotsMakeNoHiddenFile", "..secret. ", "secret.preset.json"},
                      FileNameCase{"ControlCharactersGo", "tab\there\nnew", "tab_here_new.preset.json"},
                      FileNameCase{"NothingLeftIsPreset", " ... ", "preset.preset.json"},
                      FileNameCase{"NonLatinLettersStay", "Пресет 日本", "Пресет 日本.preset.json"}),
    [](const ::testing::TestParamInfo<FileNameCase>& info) { return std::string(info.param.name); });

TEST(ProposedFileNameLength, ALongNameIsCutToAHundredCharacters)
{
    // The limit counts the name without its extension: 300 letters become 100, and with the 12
    // characters of ".preset.json" the proposal is 112 long.
    const QString proposed = PresetTransfer::ProposedFileName(std::string(300, 'n'));
    EXPECT_EQ(proposed, QString(100, 'n') + ".preset.json");
}

} // namespace
