#include "LogCapture.h"
#include "app/SettingsStores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace Orvex;

namespace {

struct StoreKind
{
    const char* name;
    std::function<App::SettingsManagerPtr(const QTemporaryDir&)> create;
};

class SettingsStoreContract : public ::testing::TestWithParam<StoreKind>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_store = GetParam().create(m_dir);
    }
    QTemporaryDir m_dir;
    App::SettingsManagerPtr m_store;
};

TEST_P(SettingsStoreContract, ReadsBackWhatWasWrittenAndDefaultsOtherwise)
{
    EXPECT_TRUE(m_store->ReadBool("showAdvancedSettings", true));
    EXPECT_FALSE(m_store->ReadBool("showAdvancedSettings", false));
    EXPECT_FALSE(m_store->Contains("showAdvancedSettings"));

    m_store->WriteBool("showAdvancedSettings", false);
    m_store->WriteBool("keepRatioState", true);
    m_store->WriteString("lastUsedPresetId", "mp4-h264-720p – ünïcode");
    EXPECT_TRUE(m_store->Contains("showAdvancedSettings"));
    EXPECT_FALSE(m_store->ReadBool("showAdvancedSettings", true));
    EXPECT_TRUE(m_store->ReadBool("keepRatioState", false));
    EXPECT_EQ(m_store->ReadString("lastUsedPresetId", ""), "mp4-h264-720p – ünïcode");
    EXPECT_EQ(m_store->ReadString("missing", "fallback"), "fallback");

    m_store->WriteBool("keepRatioState", false);
    EXPECT_FALSE(m_store->ReadBool("keepRatioState", true));
}

TEST_P(SettingsStoreContract, TextThatIsNoBooleanReadsAsTheDefault)
{
    m_store->WriteString("flag", "maybe");
    EXPECT_TRUE(m_store->ReadBool("flag", true));
    EXPECT_FALSE(m_store->ReadBool("flag", false));
    m_store->WriteString("flag", "true");
    EXPECT_TRUE(m_store->ReadBool("flag", false));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsStoreContract,
    ::testing::Values(StoreKind{"Ini",
                                [](const QTemporaryDir& dir) {
                                    return Platform::CreateIniSettingsManager(
                                        (dir.path() + "/settings.ini").toStdString());
                                }},
                      StoreKind{"Memory", [](const QTemporaryDir&) { return Platform::CreateMemorySettingsManager(); }}),
    [](const ::testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

TEST(IniSettingsStore, ValuesSurviveANewStoreOnTheSameFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = (dir.path() + "/nested/host.ini").toStdString();
    {
        auto store = Platform::CreateIniSettingsManager(file);
        store->WriteBool("showAdvancedSettings", true);
        store->WriteString("lastUsedPresetId", "dvd-pal");
    }
    // Written at once, not only when the store goes away.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(file)));
    auto reopened = Platform::CreateIniSettingsManager(file);
    EXPECT_TRUE(reopened->ReadBool("showAdvancedSettings", false));
    EXPECT_EQ(reopened->ReadString("lastUsedPresetId", ""), "dvd-pal");
}

TEST(IniSettingsStore, AFileThatCannotBeWrittenIsReported)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A directory where the settings file should be.
    const QString path = dir.path() + "/settings.ini";
    ASSERT_TRUE(QDir().mkpath(path));
    LogCapture log;
    auto store = Platform::CreateIniSettingsManager(path.toStdString());
    store->WriteBool("showAdvancedSettings", true);
    EXPECT_TRUE(log.Contains(google::GLOG_WARNING, "cannot write setting 'showAdvancedSettings' to '"
                                                       + path.toStdString() + "'"))
        << log.Dump();
}

} // namespace
