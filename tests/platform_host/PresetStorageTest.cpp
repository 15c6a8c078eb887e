#include "Exception.h"
#include "FormatConstants.h"
#include "LogCapture.h"
#include "Preset.h"
#include "PresetStorage.h"
#include "PropertySerializer.h"
#include "catalog/Catalog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <limits>

using namespace Orvex;
using ClientAPI::PresetStorage;

namespace {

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

void ExpectSamePreset(const Conf::IPreset& actual, const Conf::IPreset& expected)
{
    EXPECT_EQ(actual.GetId(), expected.GetId());
    EXPECT_EQ(actual.GetName(), expected.GetName());
    EXPECT_EQ(actual.GetShortName(), expected.GetShortName());
    EXPECT_EQ(TagsOf(actual), TagsOf(expected));
    EXPECT_EQ(actual.GetPresetData(), expected.GetPresetData());
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Every file below root, relative to it.
QStringList FilesBelow(const QString& root)
{
    QStringList files;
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
        third->SetName("Third, renamed");
        storage->SetPreset(third);
        // The storage keeps a copy: later edits of the caller's object are not stored.
        first->SetName("changed after storing");
        first->SetName("Évening – 1080p");
    }
    auto restarted = PresetStorage::Create(Dir());
    const auto presets = restarted->GetUserPresets();
    ASSERT_EQ(presets.size(), 2u);
    ExpectSamePreset(*restarted->FindPreset("user-1"), *first);
    ExpectSamePreset(*restarted->FindPreset("user-3"), *third);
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
    WriteBytes(temporary, good.left(good.size() / 2));

    LogCapture log;
    auto restarted = PresetStorage::Create(Dir());
    ASSERT_EQ(restarted->GetUserPresets().size(), 1u);
    ExpectSamePreset(*restarted->FindPreset("user-1"), *stored);
    EXPECT_EQ(log.CountContaining("skipping"), 0) << log.Dump();
    EXPECT_TRUE(QFile::exists(temporary));

    // The next write of the same preset still replaces the old file whole.
    stored->SetName("Survivor, saved again");
    restarted->SetPreset(stored);
    ExpectSamePreset(*PresetStorage::Create(Dir())->FindPreset("user-1"), *stored);
}

struct BadFileCase
{
    const char* name;
    std::function<QByteArray(const QByteArray& good)> content;
};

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
    ExpectSamePreset(*restarted->FindPreset("user-good"), *survivor);
    const std::string expected =
        "skipping unreadable preset file '" + QFileInfo(badPath).absoluteFilePath().toStdString() + "'";
    EXPECT_EQ(log.CountContaining(expected), 1) << log.Dump();
    EXPECT_EQ(ReadBytes(badPath), bad) << "loading must not rewrite a bad file";
}

QByteArray ReplaceInFile(const QByteArray& good, const char* from, const char* to)
{
    QByteArray copy = good;
    return copy.replace(from, to);
}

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

class HostilePresetId : public PresetStorageTest, public ::testing::WithParamInterface<HostileId>
{
};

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
    EXPECT_EQ(FilesBelow(m_root.path()), QStringList{"presets/" + QString::fromStdString(fileName)});

    auto restarted = PresetStorage::Create(Dir());
    ASSERT_EQ(restarted->GetUserPresets().size(), 1u);
    ExpectSamePreset(*restarted->GetUserPresets()[0], *preset);
}

INSTANTIATE_TEST_SUITE_P(
    Storage, HostilePresetId,
    ::testing::Values(HostileId{"DotDot", ".."}, HostileId{"ParentPath", "../../escape"},
                      HostileId{"AbsolutePath", "/etc/passwd"}, HostileId{"Backslashes", "..\\..\\windows\\x"},
                      HostileId{"DriveLetter", "C:\\evil"}, HostileId{"EmbeddedNul", std::string("a\0/../b", 7)},
                      HostileId{"VeryLong", std::string(5000, 'a')}, HostileId{"Empty", ""},
                      HostileId{"Dot", "."}, HostileId{"LeadingDash", "-rf"},
                      HostileId{"NonAscii", "пресет/../../x"}, HostileId{"DeviceName", "CON"}),
    [](const ::testing::TestParamInfo<HostileId>& info) { return std::string(info.param.name); });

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
    Platform::SetActiveCatalog(Platform::Catalog::FromTrees(files));

    auto storage = PresetStorage::Create(Dir());
    const Conf::ConstPresetPtr builtIn = MakePreset("builtin", "preset.sample", {Conf::IPreset::KEY_DEFAULT_PRESET});
    const Conf::ConstPresetPtr user = MakePreset("user", "preset.sample");
    const Conf::ConstPresetPtr untranslated = MakePreset("builtin-2", "No text", {Conf::IPreset::KEY_DEFAULT_PRESET});
    EXPECT_EQ(storage->LocalizedName(builtIn), "Sample preset");
    EXPECT_EQ(storage->UserPresetName(builtIn), "Sample preset");
    EXPECT_EQ(storage->LocalizedName(user), "preset.sample");
    EXPECT_EQ(storage->UserPresetName(user), "preset.sample");
    EXPECT_EQ(storage->LocalizedName(untranslated), "No text");
    Platform::SetActiveCatalog(nullptr);
}

} // namespace
