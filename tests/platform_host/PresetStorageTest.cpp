/*
 * Checks how presets are kept as JSON files in a folder. The common path is to store presets
 * through a PresetStorage, disturb the files or the disk, then create a second PresetStorage on
 * the same folder, which stands for a program restart, and compare what it loads. The
 * parameterized suites feed that path with tables of damaged contents, odd ids, refused writes,
 * planted links and occupied file names. A LogCapture has to exist before the storage call whose
 * warnings a test counts. The last test forks two saving processes that share only the folder.
 */
#include "Exception.h"
#include "FormatConstants.h"
#include "LogCapture.h"
#include "Preset.h"
#include "PresetStorage.h"
#include "PropertySerializer.h"
#include "catalog/Catalog.h"
#include "storage/PresetFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Orvex;
using ClientAPI::PresetStorage;

namespace {

// Builds preset data with several kinds of value: nested objects, strings, an integer, a ratio, a
// negative fraction and a boolean. The bitrate is the largest int64, 9223372036854775807, which a
// double cannot hold exactly, so a round trip through floating point would show up as a
// difference.
Core::Property SampleTree(const std::string& container)
{
    Core::Property tree;
    tree.SetChild(Conf::IFormatFile::TAG_CONTAINER, container);
    Core::Property& stream = tree.SetChild(Conf::IPreset::KEY_STREAMS).SetChild("0");
    stream.SetChild(Conf::IPreset::KEY_TYPE_ID, Conf::IPreset::STREAM_TYPE_VIDEO);
    Core::Property& codec = stream.SetChild(Conf::IPreset::KEY_FILTER_VIDEO_CODEC);
    codec.SetChild(Conf::IFormatCodec::TAG_CODEC_ID, Conf::IFormatCodecVideo::CODEC_ID_H264);
    codec.SetChild(Conf::IFormatCodec::TAG_BITRATE, std::numeric_limits<int64_t>::max());
    codec.SetChild("fps", Core::Property("", Core::Property::RatioValue(30000, 1001)));
    codec.SetChild("gain", Core::Property("", -0.25));
    codec.SetChild("twoPass", Core::Property("", true));
    return tree;
}

// The default tag makes a user preset; a test that needs a built-in one passes its own list. The
// data is the same for every preset made here, so two of them differ only by id, name and tags.
Conf::PresetPtr MakePreset(const std::string& id, const std::string& name,
                           std::list<std::string> tags = {Conf::IPreset::KEY_USER_PRESET})
{
    return Conf::Preset::Create(SampleTree("mp4"), id, name, "MP4", tags);
}

std::list<std::string> TagsOf(const Conf::IPreset& preset)
{
    std::list<std::string> tags;
    preset.GetTags(tags);
    return tags;
}

// A missing preset fails the test rather than crashing it (a crash would skip
// the clean-up of a mounted file system).
void ExpectSamePreset(const Conf::ConstPresetPtr& actual, const Conf::IPreset& expected)
{
    // ASSERT returns from this helper only, so the calling test carries on after a missing preset.
    // The lines below dereference actual and depend on that return.
    ASSERT_TRUE(actual) << "no preset '" << expected.GetId() << "'";
    EXPECT_EQ(actual->GetId(), expected.GetId());
    EXPECT_EQ(actual->GetName(), expected.GetName());
    EXPECT_EQ(actual->GetShortName(), expected.GetShortName());
    EXPECT_EQ(TagsOf(*actual), TagsOf(expected));
    EXPECT_EQ(actual->GetPresetData(), expected.GetPresetData());
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    // EXPECT, because ASSERT needs a function returning void. If the open fails, the test is
    // marked as failed and readAll gives an empty array.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // WriteOnly truncates, so only the given bytes remain in an existing file. The file is closed
    // at the end of this function, so a storage created afterwards reads the complete content.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Every file below root, relative to it.
QStringList FilesBelow(const QString& root)
{
    QStringList files;
    // Hidden and System include dot files and special files, so a stray temporary file counts too.
    // The order of the iterator is unspecified, hence the sort before callers compare lists.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

class PresetStorageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        // Only the temporary root exists at this point. The storage has to create the presets
        // folder itself on the first write, and tests that put files into it before any write call
        // mkpath first. m_root removes the whole tree when the fixture is destroyed.
        m_dir = m_root.path() + "/presets";
    }

    std::string Dir() const { return m_dir.toStdString(); }
    QString FileOf(const std::string& id) const
    {
        return m_dir + "/" + QString::fromStdString(PresetStorage::FileNameForId(id));
    }

    QTemporaryDir m_root;
    QString m_dir;
};

TEST_F(PresetStorageTest, RestartedStorageSeesExactlyWhatWasStored)
{
    auto first = MakePreset("user-1", "Évening – 1080p", {Conf::IPreset::KEY_USER_PRESET, "favourite"});
    auto second = MakePreset("user-2", "Second");
    auto third = MakePreset("user-3", "Third");
    {
        auto storage = PresetStorage::Create(Dir());
        storage->SetPreset(first);
        storage->SetPreset(second);
        storage->SetPreset(third);
        storage->DeletePreset(second);
        // Same id, new name: this save must land in the file the preset already has. That is why
        // two files are expected at the end: three stored, one deleted, none added by the rename.
        third->SetName("Third, renamed");
        storage->SetPreset(third);
        // The storage keeps a copy: later edits of the caller's object are not stored.
        first->SetName("changed after storing");
        first->SetName("Évening – 1080p");
    }
    auto restarted = PresetStorage::Create(Dir());
    const auto presets = restarted->GetUserPresets();
    ASSERT_EQ(presets.size(), 2u);
    ExpectSamePreset(restarted->FindPreset("user-1"), *first);
    ExpectSamePreset(restarted->FindPreset("user-3"), *third);
    EXPECT_FALSE(restarted->FindPreset("user-2"));
    EXPECT_EQ(FilesBelow(m_dir).size(), 2) << FilesBelow(m_dir).join(", ").toStdString();
}

TEST_F(PresetStorageTest, StoredCopyIsIndependentOfTheCallersPreset)
{
    auto preset = MakePreset("user-1", "Mine");
    auto storage = PresetStorage::Create(Dir());
    storage->SetPreset(preset);
    preset->SetName("edited later");
    preset->AddTag("later");
    EXPECT_EQ(storage->FindPreset("user-1")->GetName(), "Mine");
    EXPECT_FALSE(storage->FindPreset("user-1")->HasTag("later"));
}

TEST_F(PresetStorageTest, SavingUnderATakenNameReplacesThePresetThatHadIt)
{
    auto storage = PresetStorage::Create(Dir());
    storage->SetPreset(MakePreset("user-old", "Custom *"));
    storage->SetPreset(MakePreset("user-other", "Other"));
    storage->SetPreset(MakePreset("user-new", "Custom *"));

    // The live instance and a fresh one must agree, which shows that memory and folder were both
    // updated. The name decides here, not the id: user-new shares only its name with user-old, yet
    // user-old disappears from the list and from the disk.
    for (const auto& presets : {storage->GetUserPresets(), PresetStorage::Create(Dir())->GetUserPresets()}) {
        ASSERT_EQ(presets.size(), 2u);
        EXPECT_EQ(presets[0]->GetId(), "user-new");
        EXPECT_EQ(presets[1]->GetId(), "user-other");
    }
    EXPECT_FALSE(QFile::exists(FileOf("user-old")));
}

TEST_F(PresetStorageTest, DeletingRemovesTheFileAndUnknownPresetsAreIgnored)
{
    auto storage = PresetStorage::Create(Dir());
    auto kept = MakePreset("user-kept", "Kept");
    auto gone = MakePreset("user-gone", "Gone");
    storage->SetPreset(kept);
    storage->SetPreset(gone);
    storage->DeletePreset(gone);
    // Neither a preset that was not stored nor a null pointer may throw or touch the files of
    // other presets.
    storage->DeletePreset(MakePreset("never-stored", "Nothing"));
    storage->DeletePreset(nullptr);
    EXPECT_FALSE(QFile::exists(FileOf("user-gone")));
    EXPECT_TRUE(QFile::exists(FileOf("user-kept")));
    ASSERT_EQ(PresetStorage::Create(Dir())->GetUserPresets().size(), 1u);
}

TEST_F(PresetStorageTest, LeftOverTemporaryFilesOfACrashedWriteAreIgnored)
{
    auto stored = MakePreset("user-1", "Survivor");
    PresetStorage::Create(Dir())->SetPreset(stored);
    const QByteArray good = ReadBytes(FileOf("user-1"));

    // A write that died before its rename leaves a partial temporary file
    // next to the intact old file.
    const QString temporary = FileOf("user-1") + ".Xa81Qz";
    // The suffix follows the complete file name, so the loader must not take this for a preset
    // file. Half the content would be unreadable if it were loaded; the absence of any "skipping"
    // line shows that loading is not even tried.
    WriteBytes(temporary, good.left(good.size() / 2));

    LogCapture log;
    auto restarted = PresetStorage::Create(Dir());
    ASSERT_EQ(restarted->GetUserPresets().size(), 1u);
    ExpectSamePreset(restarted->FindPreset("user-1"), *stored);
    EXPECT_EQ(log.CountContaining("skipping"), 0) << log.Dump();
    EXPECT_TRUE(QFile::exists(temporary));

    // The next write of the same preset still replaces the old file whole.
    stored->SetName("Survivor, saved again");
    restarted->SetPreset(stored);
    ExpectSamePreset(PresetStorage::Create(Dir())->FindPreset("user-1"), *stored);
}

struct BadFileCase
{
    const char* name;
    // Receives the valid bytes of the victim's file and returns what to overwrite them with, so a
    // row can damage real output instead of spelling out a whole file.
    std::function<QByteArray(const QByteArray& good)> content;
};

void PrintTo(const BadFileCase& row, std::ostream* os)
{
    *os << row.name;
}

class UnreadablePresetFile : public PresetStorageTest, public ::testing::WithParamInterface<BadFileCase>
{
};

TEST_P(UnreadablePresetFile, IsReportedKeptUntouchedAndDoesNotHideTheOthers)
{
    auto survivor = MakePreset("user-good", "Good");
    auto victim = MakePreset("user-bad", "Bad");
    {
        auto storage = PresetStorage::Create(Dir());
        storage->SetPreset(survivor);
        storage->SetPreset(victim);
    }
    const QString badPath = FileOf("user-bad");
    const QByteArray bad = GetParam().content(ReadBytes(badPath));
    WriteBytes(badPath, bad);

    LogCapture log;
    auto restarted = PresetStorage::Create(Dir());
    ASSERT_EQ(restarted->GetUserPresets().size(), 1u);
    ExpectSamePreset(restarted->FindPreset("user-good"), *survivor);
    const std::string expected =
        "skipping unreadable preset file '" + QFileInfo(badPath).absoluteFilePath().toStdString() + "'";
    EXPECT_EQ(log.CountContaining(expected), 1) << log.Dump();
    EXPECT_EQ(ReadBytes(badPath), bad) << "loading must not rewrite a bad file";
}

// QByteArray::replace edits in place, hence the copy. A pattern that does not occur leaves the
// bytes unchanged, so the rows depend on the exact spelling the storage writes, such as the one
// space after the colon in "version": 1. If that spelling changed, the victim would load normally
// and the list would hold two presets instead of one.
QByteArray ReplaceInFile(const QByteArray& good, const char* from, const char* to)
{
    QByteArray copy = good;
    return copy.replace(from, to);
}

// The rows go from broken bytes to valid JSON that is no usable preset: a wrong kind, a version
// above 1, an id that is a number, a missing data key. NotJson passes its length because its first
// byte is NUL, where a plain C string would end.
INSTANTIATE_TEST_SUITE_P(
    Storage, UnreadablePresetFile,
    ::testing::Values(
        BadFileCase{"Truncated", [](const QByteArray& good) { return good.left(good.size() * 2 / 3); }},
        BadFileCase{"Empty", [](const QByteArray&) { return QByteArray(); }},
        BadFileCase{"NotJson", [](const QByteArray&) { return QByteArray("\x00\xff garbage {{", 14); }},
        BadFileCase{"OtherJsonDocument", [](const QByteArray&) { return QByteArray("{\"settings\": {\"x\": 1}}"); }},
        BadFileCase{"WrongKind", [](const QByteArray& g) { return ReplaceInFile(g, "orvex.preset", "orvex.other"); }},
        BadFileCase{"NewerVersion", [](const QByteArray& g) { return ReplaceInFile(g, "\"version\": 1", "\"version\": 7"); }},
        BadFileCase{"IdNotText", [](const QByteArray& g) { return ReplaceInFile(g, "\"id\": \"user-bad\"", "\"id\": 5"); }},
        BadFileCase{"DataMissing", [](const QByteArray& g) { return ReplaceInFile(g, "\"data\"", "\"date\""); }}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

struct HostileId
{
    const char* name;
    std::string id;
};

void PrintTo(const HostileId& row, std::ostream* os)
{
    *os << row.name;
}

class HostilePresetId : public PresetStorageTest, public ::testing::WithParamInterface<HostileId>
{
};

// The file name is derived from the id, which may hold anything, so it must be free of separators,
// NUL and colons, must not start with a dot and must stay within 100 bytes even for an id of 5000.
// The restarted storage still has to return the id unchanged, so it must come from the content of
// the file; a name that short cannot carry a long id.
TEST_P(HostilePresetId, StaysInsideTheDirectoryAndRoundTrips)
{
    const std::string& id = GetParam().id;
    const std::string fileName = PresetStorage::FileNameForId(id);
    EXPECT_EQ(fileName.find('/'), std::string::npos);
    EXPECT_EQ(fileName.find('\\'), std::string::npos);
    EXPECT_EQ(fileName.find('\0'), std::string::npos);
    EXPECT_EQ(fileName.find(':'), std::string::npos);
    EXPECT_NE(fileName.front(), '.');
    EXPECT_LE(fileName.size(), 100u);

    // Names and ids of any shape; the name never takes part in the path.
    auto preset = MakePreset(id, "../../" + id + "/..\\name");
    PresetStorage::Create(Dir())->SetPreset(preset);
    // Lists from the temporary root and not from the presets folder, so a file that landed beside
    // that folder would be found as well.
    EXPECT_EQ(FilesBelow(m_root.path()), QStringList{"presets/" + QString::fromStdString(fileName)});

    auto restarted = PresetStorage::Create(Dir());
    ASSERT_EQ(restarted->GetUserPresets().size(), 1u);
    ExpectSamePreset(restarted->GetUserPresets()[0], *preset);
}

// EmbeddedNul gives its length, 7, since the string constructor would otherwise stop at the NUL
// and keep only the "a". CON is a reserved device name on Windows.
INSTANTIATE_TEST_SUITE_P(
    Storage, HostilePresetId,
    ::testing::Values(HostileId{"DotDot", ".."}, HostileId{"ParentPath", "../../escape"},
                      HostileId{"AbsolutePath", "/etc/passwd"}, HostileId{"Backslashes", "..\\..\\windows\\x"},
                      HostileId{"DriveLetter", "C:\\evil"}, HostileId{"EmbeddedNul", std::string("a\0/../b", 7)},
                      HostileId{"VeryLong", std::string(5000, 'a')}, HostileId{"Empty", ""},
                      HostileId{"Dot", "."}, HostileId{"LeadingDash", "-rf"},
                      HostileId{"NonAscii", "пресет/../../x"}, HostileId{"DeviceName", "CON"}),
    [](const ::testing::TestParamInfo<HostileId>& info) { return std::string(info.param.name); });

// Replacing odd characters and cutting long ids both lose information: a/b could become a_b, and
// two ids of 61 characters could differ only in the part cut off. Two ids sharing one file would
// overwrite each other's preset. The last check is the other half of the rule: one id must give
// the same name on each call, or a later save or delete would miss its file.
TEST(PresetStorageFileName, IdsThatSanitizeAlikeGetDifferentFiles)
{
    EXPECT_NE(PresetStorage::FileNameForId("a/b"), PresetStorage::FileNameForId("a_b"));
    EXPECT_NE(PresetStorage::FileNameForId(std::string(60, 'x') + "1"), PresetStorage::FileNameForId(std::string(60, 'x') + "2"));
    EXPECT_EQ(PresetStorage::FileNameForId("user-1"), PresetStorage::FileNameForId("user-1"));
}

TEST_F(PresetStorageTest, AWriteThatCannotHappenIsReportedAndChangesNothing)
{
    // A file where the directory should be: nothing can be created below it.
    WriteBytes(m_dir, "not a directory");
    // Create must accept the unusable folder without throwing; the error belongs to the save. The
    // empty list afterwards shows that a preset which failed to reach the disk is not kept in
    // memory either.
    auto storage = PresetStorage::Create(Dir());
    EXPECT_THROW(storage->SetPreset(MakePreset("user-1", "Lost?")), Core::IOException);
    EXPECT_TRUE(storage->GetUserPresets().empty());
    EXPECT_EQ(ReadBytes(m_dir), QByteArray("not a directory"));
}

TEST_F(PresetStorageTest, ListNamesTranslateBuiltInPresetsOnly)
{
    std::vector<std::pair<std::string, Core::Property>> files(1);
    files[0].first = "texts.json";
    files[0].second.SetChild(Platform::CatalogKeys::TEXTS).SetChild("core").SetChild("preset.sample", "Sample preset");
    // The active catalog outlives this test unless it is reset, so the last line sets it to null;
    // otherwise later tests would translate names with these texts.
    Platform::SetActiveCatalog(Platform::Catalog::FromTrees(files));

    auto storage = PresetStorage::Create(Dir());
    const Conf::ConstPresetPtr builtIn = MakePreset("builtin", "preset.sample", {Conf::IPreset::KEY_DEFAULT_PRESET});
    const Conf::ConstPresetPtr user = MakePreset("user", "preset.sample");
    // Has the built-in tag but no entry in the catalog, so the name itself is the fallback. The
    // user preset above is the opposite case: its name is a catalog key and must still be shown as
    // typed.
    const Conf::ConstPresetPtr untranslated = MakePreset("builtin-2", "No text", {Conf::IPreset::KEY_DEFAULT_PRESET});
    EXPECT_EQ(storage->LocalizedName(builtIn), "Sample preset");
    EXPECT_EQ(storage->UserPresetName(builtIn), "Sample preset");
    EXPECT_EQ(storage->LocalizedName(user), "preset.sample");
    EXPECT_EQ(storage->UserPresetName(user), "preset.sample");
    EXPECT_EQ(storage->LocalizedName(untranslated), "No text");
    Platform::SetActiveCatalog(nullptr);
}

// The text of the IOException that storing the preset throws, or a note that none was thrown.
std::string WriteError(const ClientAPI::PresetStoragePtr& storage, const Conf::ConstPresetPtr& preset)
{
    // Other exception types are not caught and fail the test. The note returned when nothing is
    // thrown contains none of the error texts the callers look for, so it appears in their failure
    // output.
    try {
        storage->SetPreset(preset);
    } catch (const Core::IOException& e) {
        return e.what();
    }
    return "(no IOException)";
}

std::string AbsolutePath(const QString& path)
{
    return QFileInfo(path).absoluteFilePath().toStdString();
}

// While alive, every new temporary file of a storage writes to /dev/full, which
// refuses each write with ENOSPC as a full disk does.
class FullDevice
{
public:
    FullDevice()
    {
        // The hook gets the descriptor of the temporary file. dup2 makes that number refer to
        // /dev/full, so the storage keeps using its descriptor and fails in its own write calls.
        // The previous hook is remembered and put back by the destructor, which lets later saves
        // write normally.
        m_previous = ClientAPI::PresetFiles::SetWriteHookForTest([](int descriptor) {
            const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
            ASSERT_GE(full, 0) << std::strerror(errno);
            EXPECT_GE(::dup2(full, descriptor), 0) << std::strerror(errno);
            ::close(full);
        });
    }
    ~FullDevice() { ClientAPI::PresetFiles::SetWriteHookForTest(m_previous); }

private:
    ClientAPI::PresetFiles::WriteHook m_previous;
};

struct RefusedWriteCase
{
    const char* name;
    std::function<void(Conf::IPreset& edited)> edit;
    bool fullDevice;
    std::string reason; // part of the exception's text
};

void PrintTo(const RefusedWriteCase& row, std::ostream* os)
{
    *os << row.name;
}

class RefusedWrite : public PresetStorageTest, public ::testing::WithParamInterface<RefusedWriteCase>
{
};

TEST_P(RefusedWrite, ThrowsIOExceptionAndKeepsTheStoredPreset)
{
    auto stored = MakePreset("user-1", "Stored");
    auto storage = PresetStorage::Create(Dir());
    storage->SetPreset(stored);
    const QByteArray before = ReadBytes(FileOf("user-1"));

    auto edited = MakePreset("user-1", "Edited");
    GetParam().edit(*edited);
    std::string message;
    {
        // The pointer stays null for rows that fail for another reason. Leaving the block removes
        // the hook before the results are checked.
        std::unique_ptr<FullDevice> full(GetParam().fullDevice ? new FullDevice : nullptr);
        message = WriteError(storage, edited);
    }
    EXPECT_NE(message.find("cannot write the preset file '" + AbsolutePath(FileOf("user-1")) + "': "),
              std::string::npos)
        << message;
    EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;

    // The old preset must be intact wherever it can be seen: in the memory of the running storage,
    // in the bytes of its file and after a restart. The folder listing also shows that the failed
    // write removed its temporary file.
    ExpectSamePreset(storage->FindPreset("user-1"), *stored);
    EXPECT_EQ(ReadBytes(FileOf("user-1")), before);
    EXPECT_EQ(FilesBelow(m_dir), QStringList{QFileInfo(FileOf("user-1")).fileName()}) << "no temporary file stays";
    ExpectSamePreset(PresetStorage::Create(Dir())->FindPreset("user-1"), *stored);
}

INSTANTIATE_TEST_SUITE_P(
    Storage, RefusedWrite,
    ::testing::Values(
        RefusedWriteCase{"DeviceFull", [](Conf::IPreset&) {}, true, "No space left on device"},
        RefusedWriteCase{"TextNotUtf8", [](Conf::IPreset& p) { p.SetName("caf\xe9 \xff"); }, false, ""},
        RefusedWriteCase{"LargerThanAPresetFileMayBe",
                         [](Conf::IPreset& p) {
                             Core::Property data = p.CopyPresetData();
                             // The string alone is as long as the limit, so with the JSON around
                             // it the file is certain to exceed it.
                             data.SetChild("notes", std::string(ClientAPI::PresetFiles::MAX_FILE_SIZE, 'x'));
                             p.SetPresetData(data);
                         },
                         false, "larger than"}),
    [](const ::testing::TestParamInfo<RefusedWriteCase>& info) { return std::string(info.param.name); });

// The same fault on a real full file system, where the test may mount one.
TEST_F(PresetStorageTest, AFullFileSystemKeepsTheOldPresetAcrossARestart)
{
    const QString mountPoint = m_root.path() + "/small";
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    const QByteArray nativeMountPoint = QFile::encodeName(mountPoint);
    // Mounting usually needs privileges that a test run may lack, so a refusal skips the test
    // instead of failing it.
    if (::mount("tmpfs", nativeMountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno) << "); RefusedWrite covers it";
    struct Unmount
    {
        QByteArray path;
        // Runs before the fixture deletes the temporary root, also when an ASSERT returns early.
        // MNT_DETACH lets the unmount succeed even while a file in it is still open, such as the
        // filler.
        ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
    } unmount{nativeMountPoint};

    const std::string dir = (mountPoint + "/presets").toStdString();
    auto stored = MakePreset("user-1", "Stored");
    auto storage = PresetStorage::Create(dir);
    storage->SetPreset(stored);

    const int filler = ::open((nativeMountPoint + "/filler").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(filler, 0);
    const std::vector<char> block(4096, 'f');
    // Fills the 64 KiB, at most 16 blocks of 4096 bytes, until write returns -1. errno is checked
    // right after the loop, before close can change it. The filler stays in place, so the save
    // below finds no room for its new content.
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    EXPECT_EQ(errno, ENOSPC);
    ::close(filler);

    const std::string message = WriteError(storage, MakePreset("user-1", "Edited"));
    EXPECT_NE(message.find("No space left on device"), std::string::npos) << message;
    ExpectSamePreset(storage->FindPreset("user-1"), *stored);
    ExpectSamePreset(PresetStorage::Create(dir)->FindPreset("user-1"), *stored);
}

// Things another program may plant in the folder; each is skipped with a
// warning, without waiting and without reading more than a preset file may hold.
struct PlantedCase
{
    const char* name;
    // Plants at `path`; `plantedPreset` is the file of a valid preset "user-planted".
    std::function<void(const QString& path, const QString& folder, const QString& outside,
                       const QByteArray& plantedPreset)>
        plant;
    const char* reason;
};

void PrintTo(const PlantedCase& row, std::ostream* os)
{
    *os << row.name;
}

class PlantedFile : public PresetStorageTest, public ::testing::WithParamInterface<PlantedCase>
{
};

TEST_P(PlantedFile, IsSkippedWithAWarningAndTheRestLoads)
{
    auto good = MakePreset("user-good", "Good");
    QByteArray plantedPreset;
    {
        auto storage = PresetStorage::Create(Dir());
        storage->SetPreset(good);
        // Stored and deleted only to obtain the bytes of a valid preset file. The delete gets a
        // newly made object, so the storage must match it by value and not by pointer.
        storage->SetPreset(MakePreset("user-planted", "Planted"));
        plantedPreset = ReadBytes(FileOf("user-planted"));
        storage->DeletePreset(MakePreset("user-planted", "Planted"));
    }
    const QString outside = m_root.path() + "/outside";
    ASSERT_TRUE(QDir().mkpath(outside));
    // The ending makes the loader consider this entry; the warning checked below depends on it.
    const QString path = m_dir + "/planted.preset.json";
    GetParam().plant(path, m_dir, outside, plantedPreset);

    LogCapture log;
    auto restarted = PresetStorage::Create(Dir());
    ASSERT_EQ(restarted->GetUserPresets().size(), 1u);
    ExpectSamePreset(restarted->FindPreset("user-good"), *good);
    EXPECT_EQ(log.CountContaining("skipping unreadable preset file '" + AbsolutePath(path) + "': " + GetParam().reason),
              1)
        << log.Dump();
}

INSTANTIATE_TEST_SUITE_P(
    Storage, PlantedFile,
    ::testing::Values(
        PlantedCase{"LinkToAFifo",
                    [](const QString& path, const QString& folder, const QString&, const QByteArray&) {
                        // The pipe sits inside the folder, so the link does not lead outside and
                        // is refused for its file type. Opening a pipe for reading normally blocks
                        // until a writer comes, so a loader that simply opened this entry would
                        // hang.
                        const QString fifo = folder + "/pipe";
                        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0) << std::strerror(errno);
                        ASSERT_TRUE(QFile::link(fifo, path));
                    },
                    "not a regular file"},
        PlantedCase{"LinkToDevZero",
                    [](const QString& path, const QString&, const QString&, const QByteArray&) {
                        ASSERT_TRUE(QFile::link("/dev/zero", path));
                    },
                    "it links outside the preset folder"},
        PlantedCase{"LinkToAPresetOutside",
                    [](const QString& path, const QString&, const QString& outside, const QByteArray& preset) {
                        // The target is a valid preset, which leaves its location as the only
                        // reason to refuse it.
                        WriteBytes(outside + "/theirs.preset.json", preset);
                        ASSERT_TRUE(QFile::link(outside + "/theirs.preset.json", path));
                    },
                    "it links outside the preset folder"},
        PlantedCase{"PresetLargerThanAPresetFileMayBe",
                    [](const QString& path, const QString&, const QString&, const QByteArray& preset) {
                        // Valid JSON all the same: only the size is wrong.
                        WriteBytes(path, preset + QByteArray(int(ClientAPI::PresetFiles::MAX_FILE_SIZE), ' '));
                    },
                    "larger than"}),
    [](const ::testing::TestParamInfo<PlantedCase>& info) { return std::string(info.param.name); });

TEST_F(PresetStorageTest, SavingOverALinkReplacesTheLinkAndLeavesItsTarget)
{
    const QString outside = m_root.path() + "/notes.txt";
    WriteBytes(outside, "the user's own notes");
    ASSERT_TRUE(QDir().mkpath(m_dir));
    // A link at the preset's file name is replaced, unlike an unreadable regular file there, which
    // OccupiedFileName expects to be kept. Writing through the link would destroy the notes, so
    // the save has to swap the directory entry itself.
    ASSERT_TRUE(QFile::link(outside, FileOf("user-1")));

    auto preset = MakePreset("user-1", "Mine");
    PresetStorage::Create(Dir())->SetPreset(preset);
    EXPECT_EQ(ReadBytes(outside), QByteArray("the user's own notes"));
    EXPECT_FALSE(QFileInfo(FileOf("user-1")).isSymLink());
    ExpectSamePreset(PresetStorage::Create(Dir())->FindPreset("user-1"), *preset);
}

// What already sits at the file name of the preset being saved.
struct OccupantCase
{
    const char* name;
    std::function<void(const QString& path, const QByteArray& ownFile, const QByteArray& otherFile)> plant;
    const char* reason;
    const char* stillListed; // the id of the occupant when it is a preset
};

void PrintTo(const OccupantCase& row, std::ostream* os)
{
    *os << row.name;
}

class OccupiedFileName : public PresetStorageTest, public ::testing::WithParamInterface<OccupantCase>
{
};

TEST_P(OccupiedFileName, SavingLeavesTheOccupantAndStoresThePresetBesideIt)
{
    // The files of two presets, made in a scratch folder.
    QByteArray ownFile;
    QByteArray otherFile;
    {
        // A separate folder, so that the one under test holds nothing but the occupant when its
        // storage is created.
        const std::string scratch = (m_root.path() + "/scratch").toStdString();
        auto storage = PresetStorage::Create(scratch);
        storage->SetPreset(MakePreset("user-1", "Before"));
        storage->SetPreset(MakePreset("user-other", "Other"));
        ownFile = ReadBytes(QString::fromStdString(scratch + "/" + PresetStorage::FileNameForId("user-1")));
        otherFile = ReadBytes(QString::fromStdString(scratch + "/" + PresetStorage::FileNameForId("user-other")));
    }
    ASSERT_TRUE(QDir().mkpath(m_dir));
    const QString path = FileOf("user-1");
    GetParam().plant(path, ownFile, otherFile);
    // A directory has no bytes to compare; for that row only its continued existence is checked.
    const QByteArray occupant = QFileInfo(path).isFile() ? ReadBytes(path) : QByteArray();
    const QStringList before = FilesBelow(m_dir);

    LogCapture log;
    auto storage = PresetStorage::Create(Dir());
    auto preset = MakePreset("user-1", "Saved now");
    storage->SetPreset(preset);
    // Saved again: the same new file is replaced, no third one appears.
    preset->SetName("Saved again");
    storage->SetPreset(preset);
    // One warning for two saves: the second goes to the file the first one chose and must not
    // report the occupant again.
    EXPECT_EQ(log.CountContaining("not replacing preset file '" + AbsolutePath(path) + "': " + GetParam().reason), 1)
        << log.Dump();

    EXPECT_TRUE(QFileInfo::exists(path));
    if (QFileInfo(path).isFile()) {
        EXPECT_EQ(ReadBytes(path), occupant);
    }
    // Counted relative to the start, because the start differs: a file as occupant gives 1 and
    // then 2, while the directory row gives 0 and then 1, as its empty inner folder is not a file.
    EXPECT_EQ(FilesBelow(m_dir).size(), before.size() + 1) << FilesBelow(m_dir).join(", ").toStdString();
    auto restarted = PresetStorage::Create(Dir());
    ExpectSamePreset(restarted->FindPreset("user-1"), *preset);
    if (GetParam().stillListed) {
        EXPECT_TRUE(restarted->FindPreset(GetParam().stillListed));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Storage, OccupiedFileName,
    ::testing::Values(
        OccupantCase{"Truncated",
                     [](const QString& path, const QByteArray& own, const QByteArray&) {
                         WriteBytes(path, own.left(own.size() / 2));
                     },
                     "", nullptr},
        OccupantCase{"NewerVersion",
                     [](const QString& path, const QByteArray& own, const QByteArray&) {
                         WriteBytes(path, ReplaceInFile(own, "\"version\": 1", "\"version\": 2"));
                     },
                     "unsupported version 2", nullptr},
        OccupantCase{"AnotherPresetsFile",
                     [](const QString& path, const QByteArray&, const QByteArray& other) { WriteBytes(path, other); },
                     "it holds the preset 'user-other'", "user-other"},
        OccupantCase{"Directory",
                     [](const QString& path, const QByteArray&, const QByteArray&) {
                         ASSERT_TRUE(QDir().mkpath(path + "/inside"));
                     },
                     "not a regular file", nullptr}),
    [](const ::testing::TestParamInfo<OccupantCase>& info) { return std::string(info.param.name); });

// Deleting has two halves that can end differently. The preset leaves the list in any case, but
// its file has to be looked at again before it is removed: here it now says version 2, so its
// bytes stay and the reason is logged once.
TEST_F(PresetStorageTest, DeletingLeavesAFileThatAnotherProgramChangedSinceLoading)
{
    auto storage = PresetStorage::Create(Dir());
    auto preset = MakePreset("user-1", "Mine");
    storage->SetPreset(preset);
    // A newer version of the program rewrote the file meanwhile.
    const QByteArray newer = ReplaceInFile(ReadBytes(FileOf("user-1")), "\"version\": 1", "\"version\": 2");
    WriteBytes(FileOf("user-1"), newer);

    LogCapture log;
    storage->DeletePreset(preset);
    EXPECT_FALSE(storage->FindPreset("user-1"));
    EXPECT_EQ(ReadBytes(FileOf("user-1")), newer);
    EXPECT_EQ(log.CountContaining("not removing the preset file '" + AbsolutePath(FileOf("user-1"))
                                  + "': unsupported version 2"),
              1)
        << log.Dump();
}

TEST_F(PresetStorageTest, APresetInAFileWhoseNameIsNotUtf8IsListedAndMovesToItsOwnNameOnSave)
{
    auto preset = MakePreset("copied", "Copied in");
    PresetStorage::Create(Dir())->SetPreset(preset);
    const QByteArray content = ReadBytes(FileOf("copied"));
    ASSERT_TRUE(QFile::remove(FileOf("copied")));
    // Latin-1 "café", as another system wrote it.
    const QByteArray foreign = QFile::encodeName(m_dir) + "/caf\xe9.preset.json";
    // Raw open, because a QString path would not carry the single byte 0xE9 through encodeName
    // unchanged when file names are UTF-8. O_EXCL makes the call fail if the name is already
    // there.
    const int fd = ::open(foreign.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    ASSERT_EQ(::write(fd, content.constData(), size_t(content.size())), content.size());
    ::close(fd);

    auto storage = PresetStorage::Create(Dir());
    // The file name has nothing to do with the id here, so finding the preset shows that the id is
    // taken from the content.
    ExpectSamePreset(storage->FindPreset("copied"), *preset);

    preset->SetName("Copied in, saved again");
    storage->SetPreset(preset);
    EXPECT_NE(::access(foreign.constData(), F_OK), 0) << "the old file would list the preset twice";
    auto restarted = PresetStorage::Create(Dir());
    ASSERT_EQ(restarted->GetUserPresets().size(), 1u);
    ExpectSamePreset(restarted->GetUserPresets()[0], *preset);
}

} // namespace

// A folder full of junk is reported in a few lines: the first files by name,
// then how many more there were.
TEST_F(PresetStorageTest, ManyUnreadableFilesAreCountedAfterTheFirstFewNames)
{
    ASSERT_TRUE(QDir().mkpath(m_dir));
    constexpr int kJunk = 300;
    // Numbers are padded to three digits, 7 becoming 007, so junk-000 comes first in name order
    // too. The good preset is stored among these files and must still be found.
    for (int i = 0; i < kJunk; ++i)
        WriteBytes(m_dir + QString("/junk-%1.preset.json").arg(i, 3, 10, QChar('0')), "not a preset");
    auto good = MakePreset("user-good", "Good");
    PresetStorage::Create(Dir())->SetPreset(good);

    LogCapture log(0); // the lines a user sees, without the verbose ones
    auto restarted = PresetStorage::Create(Dir());
    ASSERT_EQ(restarted->GetUserPresets().size(), 1u);
    const std::string folder = QFileInfo(m_dir).absoluteFilePath().toStdString();
    // Five names and one summary line account for all the files, 5 + 295 = 300, and make up the
    // limit of six lines checked last.
    EXPECT_EQ(log.CountContaining("skipping unreadable preset file '"), 5) << log.Dump();
    EXPECT_EQ(log.CountContaining("skipping unreadable preset file '" + folder + "/junk-000.preset.json'"), 1)
        << "the first names are given";
    EXPECT_EQ(log.CountContaining("295 more unreadable preset files skipped in '" + folder + "' (300 in all)"), 1)
        << log.Dump();
    EXPECT_LE(log.Lines().size(), 6u) << log.Dump();
}

namespace {

// Runs save in a process of its own once go() is called; the process has
// loaded the folder before, as a running program has. Returns the child's pid.
class SavingProcess
{
public:
    SavingProcess(const std::string& dir, const Conf::ConstPresetPtr& preset)
    {
        // Two pipes, one for each direction. The child loads the folder, sends one byte and blocks
        // on its read; the parent receives that byte in WaitUntilLoaded and releases the child in
        // Go. If a pipe or the fork fails, m_pid is not positive and Started returns false. The
        // order for callers is Started, WaitUntilLoaded, Go, Wait.
        int toChild[2];
        int fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            // The child: nothing of the test framework, only the storage.
            ::close(toChild[1]);
            ::close(fromChild[0]);
            auto storage = PresetStorage::Create(dir);
            char byte = 'r';
            // The && keeps the order: report that the folder is loaded, then wait for the go byte.
            // A read that returns 0 because the other end is closed counts as a failure and shows
            // in the exit status.
            bool ok = ::write(fromChild[1], &byte, 1) == 1 && ::read(toChild[0], &byte, 1) == 1;
            // No exception may leave the child, or it would unwind into its copy of the running
            // test, whose clean-up would delete the shared folder. _exit then ends the process
            // without running exit handlers.
            try {
                storage->SetPreset(preset);
            } catch (...) {
                ok = false;
            }
            ::_exit(ok ? 0 : 1);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        // The parent keeps one end of each pipe and has closed the child's ends. If the child dies
        // before it reports, the read in WaitUntilLoaded therefore returns 0 instead of blocking.
        m_go = toChild[1];
        m_ready = fromChild[0];
    }
    ~SavingProcess()
    {
        if (m_go >= 0)
            ::close(m_go);
        if (m_ready >= 0)
            ::close(m_ready);
    }
    bool Started() const { return m_pid > 0; }
    bool WaitUntilLoaded() const
    {
        char byte;
        return ::read(m_ready, &byte, 1) == 1;
    }
    void Go() const
    {
        const char byte = 'g';
        (void)!::write(m_go, &byte, 1);
    }
    int Wait() const
    {
        int status = 0;
        // Also reaps the child. One killed by a signal gives -1, which cannot be mistaken for an
        // exit status, as those run from 0 to 255.
        if (::waitpid(m_pid, &status, 0) != m_pid)
            return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    int m_go = -1;
    int m_ready = -1;
};

} // namespace

// Two programs that both save one name at once, each under its own preset:
// each knew only its own preset of that name, so both files are written. A
// restart lists one preset of that name, the newest; the other file stays.
TEST_F(PresetStorageTest, TwoProcessesSavingOneNameAtOnceLeaveOneListedAfterARestart)
{
    ASSERT_TRUE(QDir().mkpath(m_dir));
    const auto first = MakePreset("user-first", "Same name");
    const auto second = MakePreset("user-second", "Same name");
    SavingProcess one(Dir(), first);
    SavingProcess two(Dir(), second);
    ASSERT_TRUE(one.Started() && two.Started());
    // Both must have loaded the empty folder before either saves. Otherwise the later one could
    // find the other's preset and replace it under the shared name, and only one file would be
    // left.
    ASSERT_TRUE(one.WaitUntilLoaded() && two.WaitUntilLoaded());
    one.Go();
    two.Go();
    ASSERT_EQ(one.Wait(), 0);
    ASSERT_EQ(two.Wait(), 0);
    ASSERT_TRUE(QFile::exists(FileOf("user-first")) && QFile::exists(FileOf("user-second")))
        << "both programs wrote their file";

    // The first one's file made older: the second is the newest.
    const struct timespec older[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(FileOf("user-first")).constData(), older, 0), 0);

    LogCapture log;
    auto restarted = PresetStorage::Create(Dir());
    const std::vector<Conf::ConstPresetPtr> listed = restarted->GetUserPresets();
    ASSERT_EQ(listed.size(), 1u) << log.Dump();
    EXPECT_EQ(listed[0]->GetId(), "user-second");
    EXPECT_FALSE(restarted->FindPreset("user-first"));
    EXPECT_TRUE(QFile::exists(FileOf("user-first"))) << "the other file is kept";
    EXPECT_EQ(log.CountContaining("preset file '" + QFileInfo(FileOf("user-first")).absoluteFilePath().toStdString() +
                                  "' has the name 'Same name' of the newer '" +
                                  QFileInfo(FileOf("user-second")).absoluteFilePath().toStdString() +
                                  "'; listing only the newer one (the file is kept)"),
              1)
        << log.Dump();

    // Saving the listed one again leaves one preset of the name as well.
    restarted->SetPreset(listed[0]);
    EXPECT_EQ(PresetStorage::Create(Dir())->GetUserPresets().size(), 1u);
}
