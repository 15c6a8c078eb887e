// Import into the preset dialog: the Import button, the list's context menu
// and dropped files read preset files and bundles, check every preset before
// anything is stored, give each a fresh id, and ask once about taken names.
#include "TransferTestSupport.h"
#include "ScopedLanguage.h"

#include "AlertBox.h"
#include "PresetTransfer.h"
#include "Translation.h"
#include "dialog/FileChecks.h"

#include <QLocale>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using ActionsTest::HostSession;
using DialogTest::BuiltIn;
using DialogTest::Child;
using Orvex::Conf::ConstPresetPtr;
using Orvex::Conf::IPreset;
using Orvex::Core::Property;
using Orvex::Gui::PresetDialog;
using Orvex::Gui::PresetTransfer;
using Orvex::Util::AlertBox;
using TransferTest::FolderBytes;
using TransferTest::PickedFiles;
using TransferTest::QuestionAnswerer;
using TransferTest::ReadAll;
using TransferTest::WriteAll;

// Start preset and source of settings for most records here, and also an id that an imported file
// lays claim to.
const char* const kMp4 = "mp4-h264-720p";

// A preset as a file records it.
Property Record(const std::string& name, const Property& data, const std::string& id = "user-from-afar",
                int64_t version = 1)
{
    // The defaults give a record that imports without complaint, so a test changes just the part
    // it is about, such as version 7 for a record from a newer program.
    Property record;
    record.SetChild("kind", "orvex.preset");
    record.SetChild("version", version);
    record.SetChild("id", id);
    record.SetChild("name", name);
    record.SetChild("shortName", "MP4");
    // Lists are stored as children whose keys are the indexes as text, so "0" is the first tag.
    record.SetChild("tags").SetChild("0", IPreset::KEY_USER_PRESET);
    record.SetChild("data", data);
    return record;
}

// Short form for tests in which the name matters and the settings do not.
Property Record(const std::string& name)
{
    return Record(name, BuiltIn(kMp4)->GetPresetData());
}

// Builds the text of an export bundle by hand, without PresetTransfer, so a test can ask for
// content that WriteFile has no parameter for, such as a newer format version.
QByteArray BundleText(const std::vector<Property>& records, int64_t formatVersion = 1)
{
    Property file;
    file.SetChild("kind", "orvex.presets");
    file.SetChild("formatVersion", formatVersion);
    file.SetChild("libraryVersion", "0.1.0");
    // A reference into `file`, so the records added in the loop land in the bundle itself. With no
    // records the list is still there but empty, which is the NoPresets case.
    Property& presets = file.SetChild("presets");
    for (size_t i = 0; i < records.size(); ++i)
        presets.SetChild(std::to_string(i), records[i]);
    std::string text;
    Orvex::Core::PropertySerializer::Serialize(file, Orvex::Core::DataOutputString::Create(&text), true);
    return QByteArray::fromStdString(text);
}

// Keeps the order of the presets, so callers can check the order of the list as well as its
// content.
std::vector<std::string> Names(const std::vector<ConstPresetPtr>& presets)
{
    std::vector<std::string> names;
    for (const ConstPresetPtr& preset : presets)
        names.push_back(preset->GetName());
    return names;
}

// Common ground of the import tests. A test writes files into `in`, stores the presets they may
// collide with, opens the dialog and imports. It then compares the dialog's list with what a newly
// opened storage reads from disk.
class PresetImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.folder.isValid());
        ASSERT_TRUE(in.isValid());
    }
    void Open(ConstPresetPtr start = BuiltIn(kMp4)) { dialog = host.Open(std::move(start)); }
    QToolButton* ImportButton() const { return Child<QToolButton>(*dialog, "importButton"); }
    QComboBox* PresetBox() const { return Child<QComboBox>(*dialog, "presetBox"); }
    QString InFile(const QString& name) const { return in.path() + "/" + name; }
    QString Write(const QString& name, const QByteArray& bytes) const
    {
        WriteAll(InFile(name), bytes);
        // Returns the full path, ready to be handed to ClickImport.
        return InFile(name);
    }
    ConstPresetPtr StoreUserPreset(const std::string& id, const std::string& name)
    {
        // Tests call this before Open, so the dialog starts with the stored presets in its list.
        host.storage->SetPreset(
            Orvex::Conf::Preset::Create(BuiltIn(kMp4)->GetPresetData(), id, name, "MP4", {IPreset::KEY_USER_PRESET}));
        return host.storage->FindPreset(id);
    }
    // Imports the files with the Import button, as a person picks them.
    void ClickImport(const QStringList& files)
    {
        // Has to be set before the click, which is when the dialog asks for the files.
        picked.open = files;
        QTest::mouseClick(ImportButton(), Qt::LeftButton);
        // The tests look at the list and the storage after this has run, so the import has had its
        // turn in the event loop.
        DialogTest::Settle();
    }
    std::vector<std::string> StoredNames() const
    {
        // As a restarted host finds them, in byte order (the storage sorts by the locale's collation).
        std::vector<std::string> names = Names(host.OpenStorage()->GetUserPresets());
        std::sort(names.begin(), names.end());
        return names;
    }

    HostSession host;
    QTemporaryDir in;
    PickedFiles picked;
    // Last member, hence destroyed first, while the session behind it still exists.
    std::unique_ptr<PresetDialog> dialog;
};

TEST_F(PresetImportTest, TheImportButtonStoresThePresetsOfEveryFileWithFreshIdsAndSelectsTheFirst)
{
    // This record and "Phone" in the second file both keep the default id user-from-afar, so two
    // presets with one id arrive in the same import.
    const QString one = Write("one.preset.json", BundleText({Record("Road trip")}));
    const QString two
        = Write("two.preset.json",
                BundleText({Record("Archive", BuiltIn("mp3-320")->GetPresetData(), "user-2"), Record("Phone")}));
    Open();
    ASSERT_TRUE(ImportButton()->isVisible());
    AlertBox::ScopedAnswer alerts(QMessageBox::Ok);
    ClickImport({one, two});

    EXPECT_TRUE(alerts.Requests().empty());
    EXPECT_EQ(picked.captions, QStringList{"Import Presets"});
    EXPECT_EQ(PresetBox()->currentText(), "Road trip");
    // The title belongs to the mp4 settings of the first import. The second one holds mp3-320.
    EXPECT_EQ(dialog->windowTitle(), "MP4 Settings") << "the first import is loaded";
    const std::vector<ConstPresetPtr> users = dialog->GetUserPresets();
    // The dialog lists the imports in the order of the files and of the records in them, not by
    // name.
    ASSERT_EQ(Names(users), (std::vector<std::string>{"Road trip", "Archive", "Phone"}));
    for (const ConstPresetPtr& preset : users) {
        // Searching backwards from position 0 can match only at the start, so this checks for the
        // prefix "user-".
        EXPECT_EQ(preset->GetId().rfind("user-", 0), 0u) << preset->GetId();
        EXPECT_NE(preset->GetId(), "user-from-afar");
        EXPECT_NE(preset->GetId(), "user-2");
        EXPECT_TRUE(preset->HasTag(IPreset::KEY_USER_PRESET));
        EXPECT_FALSE(preset->HasTag(IPreset::KEY_DEFAULT_PRESET));
    }
    // Presets 0 and 2 came with the same id in their files and still have to be told apart.
    EXPECT_NE(users[0]->GetId(), users[2]->GetId());
    EXPECT_EQ(users[1]->GetPresetData(), BuiltIn("mp3-320")->GetPresetData());
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Archive", "Phone", "Road trip"}));
}

TEST_F(PresetImportTest, AnImportedIdNeverReplacesAStoredOrBuiltInPreset)
{
    const ConstPresetPtr mine = StoreUserPreset("user-mine", "Mine");
    // One record claims the id of a stored user preset, the other that of a built-in. Both carry
    // mp3 settings, so an overwrite would show in the data as well as in the name.
    const QString file = Write("ids.preset.json",
                               BundleText({Record("Other one", BuiltIn("mp3-320")->GetPresetData(), "user-mine"),
                                           Record("Other two", BuiltIn("mp3-320")->GetPresetData(), kMp4)}));
    Open();
    ClickImport({file});

    // Opened anew, so the checks see the files on disk and not the state of the running session.
    const auto storage = host.OpenStorage();
    ASSERT_NE(storage->FindPreset("user-mine"), nullptr);
    EXPECT_EQ(storage->FindPreset("user-mine")->GetName(), "Mine");
    EXPECT_EQ(storage->FindPreset("user-mine")->GetPresetData(), mine->GetPresetData());
    // The user storage must not hold anything under a built-in's id, even though the file asked
    // for it.
    EXPECT_EQ(storage->FindPreset(kMp4), nullptr);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Mine", "Other one", "Other two"}));
    EXPECT_EQ(BuiltIn(kMp4)->GetName(), "MP4 - H.264 HD 720p");
}

TEST_F(PresetImportTest, TheContextMenuAndDroppedFilesImportToo)
{
    const QString byMenu = Write("menu.preset.json", BundleText({Record("By menu")}));
    const QString dropped = Write("drop.preset.json", BundleText({Record("Dropped")}));
    Open();
    picked.open = QStringList{byMenu};
    ASSERT_TRUE(TransferTest::PickFromPresetMenu(*dialog, "importAction"));
    DialogTest::Settle();
    EXPECT_EQ(PresetBox()->currentText(), "By menu");

    // Carries text and no URLs, the kind of drag that the dialog has to turn down.
    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    // A drag event keeps a pointer to its mime data. That works with objects on the stack because
    // sendEvent returns after the event has been handled.
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog.get(), &refused);
    EXPECT_FALSE(refused.isAccepted()) << "only files are taken";

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(dropped)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    // Enter comes before drop, as Qt delivers them, and is accepted before anything is imported.
    QApplication::sendEvent(dialog.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    DialogTest::Settle();
    // A drop selects what it imported, just as the button and the menu do.
    EXPECT_EQ(PresetBox()->currentText(), "Dropped");
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"By menu", "Dropped"}));
}

// Names the presets of a bundle meet: trimmed, case-insensitively, in NFC.
struct NameChoiceCase
{
    const char* name;
    // Object name of the button to press in the question. A name that no button has makes the
    // answerer close the box instead.
    const char* button;
    std::vector<std::string> listedUserPresets; // after the import, in list order
    std::vector<std::string> stored; // by name, after a restart
};

// Runs one and the same import against each answer to the question about taken names.
class NameChoice : public PresetImportTest, public ::testing::WithParamInterface<NameChoiceCase>
{
};

TEST_P(NameChoice, IsAskedOnceForTheWholeImport)
{
    // Two of these names are met by the files. The third is not, so it must survive whatever the
    // answer is.
    StoreUserPreset("user-road", "Road trip");
    StoreUserPreset("user-cafe", "Caf\u00e9"); // NFC
    StoreUserPreset("user-keep", "Untouched");
    // Outer spaces and letter case do not count in the comparison, so this meets "Road trip". The
    // import stores it trimmed but with its own capitals, as "road TRIP".
    const QString first = Write("first.preset.json", BundleText({Record("  road TRIP "), Record("Fresh")}));
    // An e followed by a combining accent equals the stored é once both are in NFC. The next name
    // meets a built-in, and "Fresh" meets the "Fresh" of the first file.
    const QString second = Write("second.preset.json",
                                 BundleText({Record("Cafe\u0301"), // NFD
                                             Record("mp4 - h.264 hd 720P"), Record("Fresh")}));
    Open();
    AlertBox::ScopedAnswer alerts(QMessageBox::Ok);
    {
        // Has to exist before the click, because the question comes up while the import is
        // running.
        QuestionAnswerer answer(GetParam().button);
        ClickImport({first, second});
        ASSERT_EQ(answer.texts.size(), 1) << "one question for all taken names";
        // The names stand in the order of the files, trimmed but otherwise spelled as in the
        // files, so the accent is still in its decomposed form.
        EXPECT_TRUE(answer.texts[0].contains("\u2022 road TRIP\n\u2022 Cafe\u0301\n\u2022 mp4 - h.264 hd 720P"))
            << answer.texts[0].toStdString();
        // "Fresh" collides with another import and with nothing the user already had, so it is
        // numbered without asking.
        EXPECT_FALSE(answer.texts[0].contains("Fresh"));
        // Names come from files, so the box must not interpret markup in them.
        EXPECT_EQ(answer.formats[0], Qt::PlainText);
    }
    EXPECT_TRUE(alerts.Requests().empty());
    EXPECT_EQ(Names(dialog->GetUserPresets()), GetParam().listedUserPresets);
    // The parameter is const and its names are not in byte order, so a sorted copy is compared
    // with StoredNames.
    std::vector<std::string> stored = GetParam().stored;
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(StoredNames(), stored);
    ASSERT_NE(BuiltIn(kMp4), nullptr);
    EXPECT_EQ(BuiltIn(kMp4)->GetName(), "MP4 - H.264 HD 720p") << "a built-in is never replaced";
}

// Of three stored and five imported presets, Replace leaves 6: the two taken user names go, and
// the imports follow "Untouched". A built-in cannot be replaced, so that import becomes "(2)" even
// then. KeepBoth leaves all 8. Skip leaves 5, the three stored ones and both "Fresh", and closing
// the box counts as Skip.
INSTANTIATE_TEST_SUITE_P(
    Import, NameChoice,
    ::testing::Values(
        NameChoiceCase{"Replace",
                       "replaceButton",
                       {"Untouched", "road TRIP", "Fresh", "Cafe\u0301", "mp4 - h.264 hd 720P (2)", "Fresh (2)"},
                       {"road TRIP", "Cafe\u0301", "Fresh", "Fresh (2)", "mp4 - h.264 hd 720P (2)", "Untouched"}},
        NameChoiceCase{"KeepBoth",
                       "keepBothButton",
                       {"Caf\u00e9", "Road trip", "Untouched", "road TRIP (2)", "Fresh", "Cafe\u0301 (2)",
                        "mp4 - h.264 hd 720P (2)", "Fresh (2)"},
                       {"Caf\u00e9", "Cafe\u0301 (2)", "Fresh", "Fresh (2)", "mp4 - h.264 hd 720P (2)", "Road trip",
                        "road TRIP (2)", "Untouched"}},
        NameChoiceCase{"Skip",
                       "skipButton",
                       {"Caf\u00e9", "Road trip", "Untouched", "Fresh", "Fresh (2)"},
                       {"Caf\u00e9", "Fresh", "Fresh (2)", "Road trip", "Untouched"}},
        NameChoiceCase{"ClosingTheBoxSkips",
                       "noSuchButton",
                       {"Caf\u00e9", "Road trip", "Untouched", "Fresh", "Fresh (2)"},
                       {"Caf\u00e9", "Fresh", "Fresh (2)", "Road trip", "Untouched"}}),
    [](const ::testing::TestParamInfo<NameChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(PresetImportTest, KeepingBothNumbersOnFromTheHighestNumberTaken)
{
    // With the plain name and "(2)" taken, the imported "Road trip (2)" becomes "(3)" and not "(2)
    // (2)". The "road trip" after it has to count that new name too, and becomes "(4)".
    StoreUserPreset("user-1", "Road trip");
    StoreUserPreset("user-2", "Road trip (2)");
    const QString file = Write("again.preset.json", BundleText({Record("Road trip (2)"), Record("road trip")}));
    Open();
    QuestionAnswerer answer("keepBothButton");
    ClickImport({file});
    // In byte order capitals come before small letters, which puts "road trip (4)" last. It keeps
    // the small r of its file.
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Road trip", "Road trip (2)", "Road trip (3)",
                                                       "road trip (4)"}));
}

TEST_F(PresetImportTest, NamesWithMarkupAreShownAsTheyAre)
{
    // Quotes and tags in one name: escaping or rendering them would change the text compared
    // below.
    const std::string markup = "<img src=\"x.png\"><b>bold</b>";
    const QString file = Write("markup.preset.json", BundleText({Record(markup)}));
    Open();
    ClickImport({file});
    EXPECT_EQ(PresetBox()->currentText(), QString::fromStdString(markup));
    // Checks the entry of the list itself in addition to the text that the box shows.
    EXPECT_EQ(PresetBox()->itemText(PresetBox()->currentIndex()), QString::fromStdString(markup));
    EXPECT_EQ(StoredNames(), std::vector<std::string>{markup});
}

// A bundle larger than one import takes: the first presets, and a word about the rest.
TEST(ImportCap, ABundleOfAHundredThousandPresetsGivesTheFirstTenThousand)
{
    // A container is enough for settings to pass the checks, and it keeps a hundred thousand
    // records small.
    Property tiny;
    tiny.SetChild("container", "mp4");
    std::vector<Property> records(100000, Record("Tiny", tiny));
    // Reading needs neither a dialog nor a storage, which is why this test does without the
    // fixture.
    const PresetTransfer::FileContent content = PresetTransfer::ReadBytes(BundleText(records), "big.preset.json");
    ASSERT_TRUE(content.ok) << content.error.toStdString();
    EXPECT_EQ(content.presets.size(), size_t(PresetTransfer::MAX_PRESETS_PER_FILE));
    // 100000 presets less the 10000 that are read.
    EXPECT_EQ(content.leftOut, 90000);
}

// The dialog says so, here with every preset's name taken and skipped, so
// that nothing is stored.
TEST_F(PresetImportTest, ABundleBeyondTheCapSaysHowManyWereLeftOut)
{
    // Every record in the file has this name, so all 10000 that are read count as taken, and
    // skipping them spares the test as many writes.
    StoreUserPreset("user-mine", "Tiny");
    Property tiny;
    tiny.SetChild("container", "mp4");
    const QString file = Write("big.preset.json", BundleText(std::vector<Property>(100000, Record("Tiny", tiny))));
    Open();
    // Taken after the dialog has opened, so a difference can come from the import alone.
    const QMap<QString, QByteArray> before = FolderBytes(host.PresetFolder());
    AlertBox::ScopedAnswer alerts(QMessageBox::Ok);
    {
        QuestionAnswerer answer("skipButton");
        ClickImport({file});
        ASSERT_EQ(answer.texts.size(), 1);
        // The question lists ten names and counts the rest: 10000 read less 10 shown gives 9990.
        // The 90000 left out are not part of this number.
        EXPECT_TRUE(answer.texts[0].contains(QString("\u2022 Tiny\n").repeated(10) + "… and 9990 more\n"))
            << answer.texts[0].toStdString();
    }
    // The cap is reported in an alert of its own, even though the user skipped every preset that
    // was read.
    ASSERT_EQ(alerts.Requests().size(), 1u);
    EXPECT_EQ(alerts.Requests()[0].text, "The file '" + file
                                             + "' holds 100000 presets, more than one import takes: only the first "
                                               "10000 were imported.");
    EXPECT_EQ(FolderBytes(host.PresetFolder()), before);
}

// Files that must be refused whole, with one alert in plain words, storing nothing.
struct HostileCase
{
    const char* name;
    // Makes the file below the folder and returns its path.
    std::function<QString(const QString& folder)> make;
    // The second line of the alert, compared in full and not just searched for.
    const char* reason;
};

QString Make(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder + "/" + name);
    // The ASSERT macros work only in functions that return void, so a failed write is reported
    // with ADD_FAILURE and the path is returned all the same.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << name.toStdString();
    // The file is closed, and its buffer written out, when `file` goes out of scope on return.
    return file.fileName();
}

QString MakeBundle(const QString& folder, const std::vector<Property>& records, int64_t formatVersion = 1)
{
    return Make(folder, "bundle.preset.json", BundleText(records, formatVersion));
}

// Settings of a built-in with one child changed or added, made on a copy so that the built-in
// itself stays as it is for other tests.
Property DataWith(const std::string& key, const Property& value)
{
    Property data = BuiltIn(kMp4)->CopyPresetData();
    data.SetChild(key, value);
    return data;
}

// One file per case, each run in a new session that already holds one preset.
class HostileFile : public PresetImportTest, public ::testing::WithParamInterface<HostileCase>
{
};

TEST_P(HostileFile, IsRefusedWholeWithOneAlertAndNothingIsStored)
{
    // With a preset already there, the checks below show that a refusal leaves existing presets
    // alone, not merely that the folder stays empty.
    StoreUserPreset("user-mine", "Mine");
    const QString path = GetParam().make(in.path());
    Open();
    const QStringList listed = DialogTest::Items(*PresetBox());
    const QMap<QString, QByteArray> before = FolderBytes(host.PresetFolder());
    AlertBox::ScopedAnswer alerts(QMessageBox::Ok);
    {
        // Would keep both if asked. No question may come up, because a refused file has nothing to
        // offer under any name.
        QuestionAnswerer answer("keepBothButton");
        ClickImport({path});
        EXPECT_TRUE(answer.texts.isEmpty());
    }

    ASSERT_EQ(alerts.Requests().size(), 1u);
    // Control characters in the path are quoted, so a line break in a file name cannot add lines
    // to the alert.
    EXPECT_EQ(alerts.Requests()[0].text,
              "The file '" + Orvex::Gui::FileChecks::QuoteControls(path) + "' was not imported.\n"
                  + QString::fromUtf8(GetParam().reason));
    EXPECT_EQ(alerts.Requests()[0].level, AlertBox::LevelWarning);
    EXPECT_EQ(FolderBytes(host.PresetFolder()), before) << "nothing stored";
    EXPECT_EQ(DialogTest::Items(*PresetBox()), listed);
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"Mine"});
}

// Shared by the link cases and /dev/zero: what the path leads to is judged, not what it is called.
const char* const kNotRegular = "It is not a regular file.";
const char* const kDamaged = "It is not a preset file, or it is damaged.";

INSTANTIATE_TEST_SUITE_P(
    Import, HostileFile,
    ::testing::Values(
        HostileCase{"LinkToAFifo",
                    [](const QString& folder) {
                        // Opening a FIFO for reading blocks until someone opens it for writing,
                        // and nobody does here, so a plain open would hang the dialog.
                        const QString fifo = folder + "/fifo";
                        ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
                        // The first argument is the target, the second the name of the link. The
                        // link carries the usual extension, so its name gives nothing away.
                        QFile::link(fifo, folder + "/fifo.preset.json");
                        return folder + "/fifo.preset.json";
                    },
                    kNotRegular},
        HostileCase{"LinkToADevice",
                    [](const QString& folder) {
                        // Reads as empty, so without a check of the file type it would look like a
                        // file without content.
                        QFile::link("/dev/null", folder + "/null.preset.json");
                        return folder + "/null.preset.json";
                    },
                    kNotRegular},
        HostileCase{"DevZero", [](const QString&) { return QStringLiteral("/dev/zero"); }, kNotRegular},
        HostileCase{"OneGigabyte",
                    [](const QString& folder) {
                        // Resizing a new file sets its length without writing data, so this takes
                        // hardly any disk space where sparse files are supported. At 1 GB it is
                        // far above the limit of 64 MB.
                        QFile file(folder + "/huge.preset.json");
                        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(1) << 30))
                            ADD_FAILURE() << "cannot make a sparse file";
                        return file.fileName();
                    },
                    "It is larger than 64 MB."},
        HostileCase{"Binary",
                    [](const QString& folder) {
                        // The length is given because the bytes contain zeros, at which a plain C
                        // string would end after 7 of the 10. The literal is split after \x7f
                        // because the E that follows is a hex digit and would join the escape.
                        return Make(folder, "binary.preset.json",
                                    QByteArray("\x7f"
                                               "ELF\x02\x01\x01\0\0\0",
                                               10));
                    },
                    "It is not a text file."},
        HostileCase{"InvalidUtf8",
                    [](const QString& folder) {
                        QByteArray text = BundleText({Record("Caf\u00e9")});
                        // Swaps the two UTF-8 bytes of é for the single Latin-1 byte. A quote
                        // follows it in the text, so it cannot begin a valid sequence.
                        text.replace("Caf\xc3\xa9", "Caf\xe9");
                        return Make(folder, "latin1.preset.json", text);
                    },
                    "It holds text that is not valid UTF-8."},
        HostileCase{"AMillionNestedArrays",
                    [](const QString& folder) {
                        // The brackets balance, so depth is the only thing out of the ordinary. A
                        // parser that recurses without a limit would run out of stack here.
                        return Make(folder, "arrays.preset.json", QByteArray(1000000, '[') + QByteArray(1000000, ']'));
                    },
                    kDamaged},
        HostileCase{"AMillionNestedObjects",
                    [](const QString& folder) {
                        // The same depth by way of objects, which a parser may handle on another
                        // path than arrays.
                        QByteArray text;
                        for (int i = 0; i < 1000000; ++i)
                            text += "{\"a\":";
                        text += "1" + QByteArray(1000000, '}');
                        return Make(folder, "objects.preset.json", text);
                    },
                    kDamaged},
        HostileCase{"NotJson", [](const QString& folder) { return Make(folder, "words.preset.json", "hello\n"); },
                    kDamaged},
        HostileCase{
            "SomeOtherJson",
            [](const QString& folder) { return Make(folder, "other.preset.json", "{\"\": {\"kind\": \"x\"}}"); },
            kDamaged},
        HostileCase{"ANewerFileFormat", [](const QString& folder) { return MakeBundle(folder, {Record("A")}, 2); },
                    "This preset was made by a newer version (2) of the program."},
        HostileCase{"ANewerPresetRecord",
                    [](const QString& folder) {
                        // The file's own format version is fine and so is the first record. The
                        // version of the second is enough to refuse both.
                        return MakeBundle(folder, {Record("A"), Record("B", BuiltIn(kMp4)->GetPresetData(), "x", 7)});
                    },
                    "This preset was made by a newer version (7) of the program."},
        HostileCase{"ANameOfAHundredThousandCharacters",
                    [](const QString& folder) { return MakeBundle(folder, {Record(std::string(100000, 'n'))}); },
                    "A preset in it has a name longer than 256 characters."},
        HostileCase{"ANameOfSpaces", [](const QString& folder) { return MakeBundle(folder, {Record(" \t ")}); },
                    "A preset in it has no name."},
        HostileCase{"OneBadPresetRefusesTheWholeBundle",
                    [](const QString& folder) {
                        // Settings with streams but no container, the child that even the tiny
                        // presets above have.
                        Property noContainer;
                        noContainer.SetChild("streams");
                        // The bad record stands between two good ones, so neither the presets
                        // before it nor those after it may be stored.
                        return MakeBundle(folder, {Record("Good"), Record("Bad", noContainer), Record("Good too")});
                    },
                    "A preset in it holds settings that are not a preset's."},
        HostileCase{"AStreamWithoutItsType",
                    [](const QString& folder) {
                        // Starts from the settings of a built-in, so the container is there and
                        // the refusal comes down to the stream.
                        Property data = BuiltIn(kMp4)->CopyPresetData();
                        data.SetChild("streams").SetChild("0").SetChild("videoCodec").SetChild("codecId", "h264");
                        return MakeBundle(folder, {Record("Typeless", data)});
                    },
                    "A preset in it holds settings that are not a preset's."},
        HostileCase{"APresetLargerThanTheStorageKeeps",
                    [](const QString& folder) {
                        // 5 << 20 is 5242880 characters: over the 4 MB allowed for one preset, yet
                        // well under the 64 MB for a file, so it is the limit per preset that
                        // answers.
                        return MakeBundle(folder,
                                          {Record("Big", DataWith("notes", Property("", std::string(5 << 20, 'x'))))});
                    },
                    "A preset in it is larger than 4 MB."},
        HostileCase{"NoPresets", [](const QString& folder) { return MakeBundle(folder, {}); }, "It holds no presets."},
        HostileCase{"AFolder",
                    [](const QString& folder) {
                        // A folder may carry a preset file's name; it gets a sentence of its own
                        // instead of the one for other irregular files.
                        QDir(folder).mkdir("dir.preset.json");
                        return folder + "/dir.preset.json";
                    },
                    "It is a folder."},
        HostileCase{"Missing", [](const QString& folder) { return folder + "/gone.preset.json"; },
                    "It does not exist."},
        HostileCase{"ControlCharactersInItsName",
                    [](const QString& folder) { return Make(folder, "two\nlines\x1b[31m.preset.json", "x"); },
                    kDamaged}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// A refusal that counts says its number in the language's digits and with the
// language's plural (256 takes the genitive plural in Polish and Russian, the
// form of 11 to 99 in Arabic).
struct LanguageRefusalCase {
    const char* name;
    const char* language;
    std::function<QString(const QString& folder)> make;
    // The end of the alert only, since the sentence before it names the file and is translated
    // too.
    const char* reason;
};

// gtest finds this by argument-dependent lookup and prints the row's name in its messages, where
// it would otherwise dump the bytes of the struct.
void PrintTo(const LanguageRefusalCase& row, std::ostream* out)
{
    *out << row.name;
}

class RefusalInLanguage : public PresetImportTest, public ::testing::WithParamInterface<LanguageRefusalCase>
{
protected:
    // gtest sets the parameter before it constructs the fixture, so GetParam() can be used here,
    // and the language is in place before the body opens the dialog.
    ScopedLanguage m_language{GetParam().language};
};

TEST_P(RefusalInLanguage, CountsInTheLanguagesDigitsAndPlural)
{
    // Stops the test when the language could not be set, as the comparison below would then fail
    // for the wrong reason.
    ASSERT_TRUE(m_language.Set());
    const QString path = GetParam().make(in.path());
    Open();
    AlertBox::ScopedAnswer alerts(QMessageBox::Ok);
    ClickImport({path});
    ASSERT_EQ(alerts.Requests().size(), 1u);
    EXPECT_TRUE(alerts.Requests()[0].text.endsWith(QString::fromUtf8(GetParam().reason)))
        << alerts.Requests()[0].text.toStdString();
}

QString LongName(const QString& folder)
{
    // 300 characters against a limit of 256. The number in the message is the limit, so the rows
    // for this file expect 256.
    return MakeBundle(folder, {Record(std::string(300, 'n'))});
}

QString Huge(const QString& folder)
{
    // Another sparse file of 1 GB, here for the message that counts megabytes.
    QFile file(folder + "/huge.preset.json");
    if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(1) << 30))
        ADD_FAILURE() << "cannot make a sparse file";
    return file.fileName();
}

// The plural follows the last digits: 256 ends in 6, which takes the genitive plural in Russian
// and Polish, and its remainder 56 falls into the Arabic range of 11 to 99. So does the 64 of the
// file size, which is a different sentence with a count.
INSTANTIATE_TEST_SUITE_P(
    Import, RefusalInLanguage,
    ::testing::Values(
        LanguageRefusalCase{"RussianNameLength", "ru", LongName, "У одной из предустановок в нём имя длиннее 256 символов."},
        LanguageRefusalCase{"PolishNameLength", "pl", LongName,
                            "Jedno z zawartych ustawień wstępnych ma nazwę dłuższą niż 256 znaków."},
        LanguageRefusalCase{"ArabicNameLength", "ar", LongName, "أحد الإعدادات المسبقة فيه اسمه أطول من ٢٥٦ حرفًا."},
        LanguageRefusalCase{"ArabicFileSize", "ar", Huge, "حجمه أكبر من ٦٤ ميغابايت."},
        LanguageRefusalCase{"JapaneseNameLength", "ja", LongName, "名前が 256 文字を超えるプリセットが含まれています。"}),
    [](const ::testing::TestParamInfo<LanguageRefusalCase>& info) { return std::string(info.param.name); });

TEST_F(PresetImportTest, OneAlertListsEveryRefusedFileAndTheGoodOnesAreImported)
{
    const QString good = Write("good.preset.json", BundleText({Record("Good")}));
    const QString bad = Write("bad.preset.json", "not json");
    const QString newer = Write("newer.preset.json", BundleText({Record("New")}, 3));
    Open();
    AlertBox::ScopedAnswer alerts(QMessageBox::Ok);
    // The good file stands between two bad ones, so the import has to go on after the first
    // refusal.
    ClickImport({bad, good, newer});

    ASSERT_EQ(alerts.Requests().size(), 1u);
    // Refusals follow the order in which the files were picked, with a blank line between them,
    // and the imported file is not mentioned.
    EXPECT_EQ(alerts.Requests()[0].text,
              "The file '" + bad + "' was not imported.\n" + kDamaged + "\n\nThe file '" + newer
                  + "' was not imported.\n" + "This preset was made by a newer version (3) of the program.");
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"Good"});
    EXPECT_EQ(PresetBox()->currentText(), "Good");
}

TEST_F(PresetImportTest, TheRefusalIsInTheUsersLanguage)
{
    const QString newer = Write("newer.preset.json", BundleText({Record("New")}, 3));
    Open();
    // The language changes while the dialog is already open, so the refusal has to be translated
    // when it is shown.
    ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale(QLocale::German)));
    AlertBox::ScopedAnswer alerts(QMessageBox::Ok);
    ClickImport({newer});
    // Put back before the first ASSERT on the alerts, which could leave the test with German still
    // set.
    Orvex::Gui::SetLanguage(QLocale(QLocale::English));
    ASSERT_EQ(alerts.Requests().size(), 1u);
    // The quotation marks around the path belong to the translation, and so differ from the
    // English alert.
    EXPECT_EQ(alerts.Requests()[0].text,
              "Die Datei „" + newer
                  + "“ wurde nicht importiert.\nDiese Voreinstellung wurde mit einer neueren Version (3) des "
                    "Programms erstellt.");
}

// Export, import elsewhere, export again: the same bytes but for the id,
// whatever the language and number format.
class RoundTrip : public PresetImportTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(RoundTrip, ExportImportExportGivesTheSameBytesButTheId)
{
    const QLocale before;
    // Number format and interface language are two separate settings. Both stay changed through
    // the export, the import and the second export.
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    Orvex::Gui::SetLanguage(QLocale(QString::fromLatin1(GetParam())));
    // Decimal digits and non-ASCII text are what a locale or an encoding would most easily alter
    // on the way.
    auto preset = Orvex::Conf::Preset::Create(DataWith("gain", Property("", 0.1 + 0.2)), "user-original",
                                              "Ĳssel – 1,5 Mbit/s", "MP4", {IPreset::KEY_USER_PRESET});
    QString error;
    const QString first = InFile("first.preset.json");
    ASSERT_TRUE(PresetTransfer::WriteFile(first, {preset}, error)) << error.toStdString();

    Open();
    ClickImport({first});
    // The session starts without user presets, so this list holds the one import and nothing else.
    const std::vector<ConstPresetPtr> imported = dialog->GetUserPresets();
    ASSERT_EQ(imported.size(), 1u);
    const QString second = InFile("second.preset.json");
    ASSERT_TRUE(PresetTransfer::WriteFile(second, imported, error)) << error.toStdString();
    QLocale::setDefault(before);
    Orvex::Gui::SetLanguage(QLocale(QLocale::English));

    QByteArray expected = ReadAll(first);
    // The one difference allowed. The quotes are part of the pattern, so a longer string that
    // merely contains the old id is left alone.
    expected.replace("\"user-original\"", QByteArray("\"") + imported[0]->GetId().c_str() + "\"");
    EXPECT_EQ(ReadAll(second), expected);
    // Without this the comparison above would also pass if the import had kept the old id.
    EXPECT_NE(imported[0]->GetId(), "user-original");
}

INSTANTIATE_TEST_SUITE_P(Import, RoundTrip, ::testing::Values("C", "de_DE", "fr_FR", "ar_EG"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Turns the locale name into the suffix of the test's name. gtest
                             // takes letters, digits and underscores there, which "de_DE"
                             // satisfies.
                             return std::string(info.param[0] == 'C' ? "C" : info.param);
                         });

// A file of the preset storage, copied from its folder, reads as a preset file.
TEST_F(PresetImportTest, AStoredPresetFileImportsToo)
{
    StoreUserPreset("user-there", "From the folder");
    const QString copy = in.path() + "/copied.preset.json";
    // The storage keeps a bare record in each file, without the list of presets around it, so the
    // reader has to take both forms.
    ASSERT_TRUE(QFile::copy(host.StoredFile("user-there"), copy));
    Open();
    {
        QuestionAnswerer answer("keepBothButton");
        ClickImport({copy});
        // The original is still stored, so its name is taken and the copy comes in as "(2)".
        EXPECT_EQ(answer.texts.size(), 1);
    }
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"From the folder", "From the folder (2)"}));
}

TEST_F(PresetImportTest, WithoutAStorageImportIsUnavailable)
{
    // Built directly, because host.Open would bring the session's storage along. The null pointer
    // stands where the storage goes.
    dialog = std::make_unique<PresetDialog>(host.settings, nullptr, DialogTest::BuiltInPresets(), BuiltIn(kMp4), false);
    EXPECT_FALSE(ImportButton()->isEnabled());
}

} // namespace
