/*
 * Runs one shared contract against two kinds of settings store, one kept in an INI file and one in
 * memory, and then tests what the INI store does with its file. The contract tests take a
 * StoreKind, whose factory builds a fresh store for each test. The INI tests look at two sides of
 * a write: what the store answers for the rest of the session, and which bytes and log lines it
 * leaves behind. Each LogCapture is set up before the step whose warnings are counted, since most
 * counts are exact.
 */
#include "LogCapture.h"
#include "app/SettingsStores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <vector>

using namespace Orvex;

namespace {

struct StoreKind
{
    // Becomes the last part of the test's name, so it has to be unique in the suite and made of
    // letters and digits.
    const char* name;
    // Gets the test's own directory. A kind that needs no file, like the memory store, ignores it.
    std::function<App::SettingsManagerPtr(const QTemporaryDir&)> create;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StoreKind. Without it a failure would show the parameter as raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* os)
{
    *os << kind.name;
}

// GoogleTest builds a new fixture for each test and each kind, so no value written by one test can
// be seen by the next.
class SettingsStoreContract : public ::testing::TestWithParam<StoreKind>
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body, so no test goes on to use a null m_store.
        ASSERT_TRUE(m_dir.isValid());
        m_store = GetParam().create(m_dir);
    }
    // Declared before m_store so that it is destroyed after it: the directory is still there while
    // the store goes away.
    QTemporaryDir m_dir;
    App::SettingsManagerPtr m_store;
};

TEST_P(SettingsStoreContract, ReadsBackWhatWasWrittenAndDefaultsOtherwise)
{
    // Asking with both defaults shows that the answer is the default and not a stored value. The
    // Contains after it shows that reading does not create the key.
    EXPECT_TRUE(m_store->ReadBool("showAdvancedSettings", true));
    EXPECT_FALSE(m_store->ReadBool("showAdvancedSettings", false));
    EXPECT_FALSE(m_store->Contains("showAdvancedSettings"));

    // Each value is read back below with a default that differs from it, so a store that lost the
    // write cannot pass by returning the default.
    m_store->WriteBool("showAdvancedSettings", false);
    m_store->WriteBool("keepRatioState", true);
    m_store->WriteString("lastUsedPresetId", "mp4-h264-720p – ünïcode");
    EXPECT_TRUE(m_store->Contains("showAdvancedSettings"));
    EXPECT_FALSE(m_store->ReadBool("showAdvancedSettings", true));
    EXPECT_TRUE(m_store->ReadBool("keepRatioState", false));
    EXPECT_EQ(m_store->ReadString("lastUsedPresetId", ""), "mp4-h264-720p – ünïcode");
    EXPECT_EQ(m_store->ReadString("missing", "fallback"), "fallback");

    // A second write to the same key replaces the first: true becomes false, read with true as the
    // default.
    m_store->WriteBool("keepRatioState", false);
    EXPECT_FALSE(m_store->ReadBool("keepRatioState", true));
}

TEST_P(SettingsStoreContract, TextThatIsNoBooleanReadsAsTheDefault)
{
    // Strings and booleans share one set of keys. "maybe" gives whichever default is passed, while
    // "true" written as a string reads as the boolean.
    m_store->WriteString("flag", "maybe");
    EXPECT_TRUE(m_store->ReadBool("flag", true));
    EXPECT_FALSE(m_store->ReadBool("flag", false));
    m_store->WriteString("flag", "true");
    EXPECT_TRUE(m_store->ReadBool("flag", false));
}

TEST_P(SettingsStoreContract, AnEmptyKeyIsRefusedWithAWarning)
{
    // Two refusals are expected, one for "" and one for "//". The write to "kept" must add none
    // and must still work, and the two reads with an empty key must stay silent, as the count is
    // taken after them.
    LogCapture log;
    m_store->WriteBool("", true);
    m_store->WriteString("//", "x"); // nothing is left of it once its separators go
    m_store->WriteBool("kept", true);
    EXPECT_FALSE(m_store->Contains(""));
    EXPECT_EQ(m_store->ReadString("", "default"), "default");
    EXPECT_TRUE(m_store->ReadBool("kept", false));
    EXPECT_EQ(log.CountContaining("refusing a setting with an empty key"), 2) << log.Dump();
}

// Runs each contract test once per kind. The last lambda supplies the suffix, giving names such as
// Settings/SettingsStoreContract.AnEmptyKeyIsRefusedWithAWarning/Ini.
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
    // The "nested" directory does not exist yet, so the file can only appear if writing a setting
    // also creates its parent directory.
    const std::string file = (dir.path() + "/nested/host.ini").toStdString();
    {
        // The inner scope drops this handle before the file is opened again, so the values are
        // read through a store of their own.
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
    // Opening a directory for writing fails for root too, so the test does not depend on who runs
    // it, as one with a read-only file would.
    ASSERT_TRUE(QDir().mkpath(path));
    LogCapture log;
    auto store = Platform::CreateIniSettingsManager(path.toStdString());
    store->WriteBool("showAdvancedSettings", true);
    EXPECT_TRUE(log.Contains(google::GLOG_WARNING, "cannot write setting 'showAdvancedSettings' to '"
                                                       + path.toStdString() + "'"))
        << log.Dump();
}

// Returns a value, so it can only use EXPECT: the ASSERT macros need a void function. If the file
// does not open, the failure is recorded and the result is empty.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// A failed ASSERT leaves only this helper, and the calling test runs on. The file is closed on
// return, which flushes the bytes before the caller goes on to use the path.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// QSettings reports a format error for a line without '=' and an unclosed
// section, and would drop both when it writes the file.
const QByteArray MALFORMED_INI = "[General]\nkeep=true\nhand-written line without a value\n[unclosed\nother=1\n";

// The whole expected message, kept in one place because three tests count it. A change to the
// store's wording has to be made here as well.
std::string MalformedReport(const QString& path)
{
    return "settings file '" + path.toStdString()
           + "' is malformed; changes are kept for this session only and the file is left as it is";
}

TEST(IniSettingsStore, AMalformedFileIsReportedOnceAndNeverRewritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + "/settings.ini";
    WriteFile(path, MALFORMED_INI);
    LogCapture log;
    // The second store on the same file sees the fault as well, although
    // QSettings has the file parsed already.
    for (int store = 0; store < 2; ++store) {
        auto settings = Platform::CreateIniSettingsManager(path.toStdString());
        // On the second pass this shows that the first store's changes reached neither the file
        // nor the next store.
        EXPECT_FALSE(settings->Contains("showAdvancedSettings")) << "changes last one session";
        EXPECT_TRUE(settings->ReadBool("keep", false)) << "what could be read is still read";
        settings->WriteBool("showAdvancedSettings", true);
        settings->WriteString("lastUsedPresetId", "dvd-pal");
        settings->WriteBool("showAdvancedSettings", false);
        EXPECT_FALSE(settings->ReadBool("showAdvancedSettings", true));
        EXPECT_EQ(settings->ReadString("lastUsedPresetId", ""), "dvd-pal");
    }
    EXPECT_EQ(ReadFile(path), MALFORMED_INI);
    // Two stores with three writes each give two reports: one per store, not one per write.
    EXPECT_EQ(log.CountContaining(MalformedReport(path)), 2) << log.Dump();
    EXPECT_EQ(log.CountContaining("cannot write"), 0) << log.Dump();
}

TEST(IniSettingsStore, AFileThatAnotherProgramBreaksIsLeftAsItIs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + "/settings.ini";
    auto store = Platform::CreateIniSettingsManager(path.toStdString());
    store->WriteBool("showAdvancedSettings", true);
    // The file is sound when the store opens and writes it, and is replaced behind the store's
    // back. The next write therefore has to look at the file again instead of trusting what was
    // found at the start.
    WriteFile(path, MALFORMED_INI);

    LogCapture log;
    store->WriteBool("keepRatioState", true);
    store->WriteBool("keepRatioState", false);
    EXPECT_FALSE(store->ReadBool("keepRatioState", true));
    EXPECT_EQ(ReadFile(path), MALFORMED_INI);
    // Two writes after the damage, but a single report.
    EXPECT_EQ(log.CountContaining(MalformedReport(path)), 1) << log.Dump();
}

TEST(IniSettingsStore, AWriteThatSucceedsAfterAFailedOneIsNotReportedAsFailed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + "/settings.ini";
    ASSERT_TRUE(QDir().mkpath(path));
    auto store = Platform::CreateIniSettingsManager(path.toStdString());
    LogCapture log;
    store->WriteBool("showAdvancedSettings", true);
    EXPECT_EQ(log.CountContaining("cannot write setting 'showAdvancedSettings'"), 1) << log.Dump();
    EXPECT_TRUE(store->ReadBool("showAdvancedSettings", false)) << "kept for the session";

    // rmdir removes only an empty directory, so this also shows that the failed write left nothing
    // inside. With the path free, the next write can create the file.
    ASSERT_TRUE(QDir().rmdir(path));
    // Drops the warning of the first write, so that the zero below speaks for the second write
    // alone.
    log.Clear();
    store->WriteBool("keepRatioState", true);
    EXPECT_EQ(log.CountContaining("cannot write"), 0) << log.Dump();
    // Read through a new store, since the first would also answer from what it keeps for the
    // session.
    EXPECT_TRUE(Platform::CreateIniSettingsManager(path.toStdString())->ReadBool("keepRatioState", false));
}

} // namespace

// A FIFO or a device at the path is not the store's file: reading it would
// block or never end, writing would put an INI file in its place.
TEST(IniSettingsStore, APathThatIsNoRegularFileIsNeverReadNorReplaced)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string fifo = dir.filePath("fifo.ini").toStdString();
    // Opening a FIFO to read blocks until a writer comes, so a store that tried it would show up
    // as a hanging test, not as a failed check.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The machine's /dev/zero as a node of the test's own (as root).
    const std::string device = dir.filePath("zero.ini").toStdString();
    // Creating a device node needs privileges. Where that is refused, the loop runs with the FIFO
    // alone and the test does not fail.
    const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0;
    for (const std::string& path : haveDevice ? std::vector<std::string>{fifo, device} : std::vector<std::string>{fifo}) {
        struct stat before {};
        // lstat does not follow links, so a symbolic link put in place of the node would be
        // noticed too.
        ASSERT_EQ(::lstat(path.c_str(), &before), 0);
        LogCapture log;
        auto store = Platform::CreateIniSettingsManager(path);
        EXPECT_TRUE(store->ReadBool("showAdvancedSettings", true)) << path;
        store->WriteBool("showAdvancedSettings", false);
        EXPECT_FALSE(store->ReadBool("showAdvancedSettings", true)) << path << ": kept for the session";
        struct stat after {};
        ASSERT_EQ(::lstat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode) << path;
        // The mode shows a change of type. The inode also catches a new node of the same type and
        // permissions put in the old one's place.
        EXPECT_EQ(after.st_ino, before.st_ino) << path;
        EXPECT_EQ(log.CountContaining("settings file '" + path + "' is not a regular file; changes are kept for this "
                                      "session only and the file is left as it is"),
                  1)
            << log.Dump();
    }
}

// What QSettings itself reads without a complaint but would change on the
// next write: each such file is left as it is, the unrelated setting beside
// the fault included, and reported once. Files it writes itself, with
// continued lines, quotes and comments, are written as before.
TEST(IniSettingsStore, FilesThatQSettingsWouldChangeOnAWriteAreLeftAlone)
{
    // A sound section placed after each row's special part. It has to survive in both cases:
    // untouched with the rest of a malformed file, or carried over when a good one is rewritten.
    const QByteArray other = "[Other]\nuserKey=keep me\n";
    struct Row {
        const char* name;
        QByteArray content;
        // Chooses the expectation: true means the bytes stay identical and one report is logged,
        // false means the file is rewritten without a report.
        bool malformed;
    };
    // The binary row passes its length because the bytes contain a NUL, where a plain C string
    // would end.
    const Row rows[] = {
        {"binary content", QByteArray("[General]\nshowAdvancedSettings=false\n") + QByteArray("\x01\x02\x00\x03", 4) +
                               "junk\n" + other,
         true},
        {"an unbalanced quote", "[General]\nname=\"open\n" + other, true},
        {"a line without '='", "[General]\njust a line\n" + other, true},
        {"a '#' line without '='", "# not a comment to QSettings\n" + other, true},
        {"bytes that are no UTF-8", "[General]\nname=caf\xe9\n" + other, true},
        {"a section left open", "[General\n" + other, true},
        {"a quoted value with an escaped quote", "[General]\nname=\"a \\\"b\\\" c\"\n" + other, false},
        {"a value continued on the next line", "[General]\nname=a \\\n  b\n" + other, false},
        {"a ';' comment and blank lines", "; written by hand\n\n[General]\nx=1\n\n" + other, false},
    };
    for (const Row& row : rows) {
        // A new directory for each row gives each its own path, so nothing remembered about one
        // file can affect the next.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.path() + "/settings.ini";
        WriteFile(path, row.content);
        LogCapture log;
        auto store = Platform::CreateIniSettingsManager(path.toStdString());
        store->WriteBool("showAdvancedSettings", true);
        EXPECT_TRUE(store->ReadBool("showAdvancedSettings", false)) << row.name << ": kept for the session at least";
        if (row.malformed) {
            EXPECT_EQ(ReadFile(path), row.content) << row.name;
            EXPECT_EQ(log.CountContaining(MalformedReport(path)), 1) << row.name << "\n" << log.Dump();
        } else {
            // The session would answer correctly even if nothing had been saved, so the changed
            // bytes are the proof that the write reached the file.
            EXPECT_NE(ReadFile(path), row.content) << row.name << ": a good file is written";
            EXPECT_TRUE(ReadFile(path).contains("userKey=keep me")) << row.name;
            EXPECT_EQ(log.CountContaining("malformed"), 0) << row.name << "\n" << log.Dump();
        }
    }
}
