// The file checks behind every file a user names: what is read, what is
// refused at once, what a write replaces, and how typed text is quoted.
#include "dialog/FileChecks.h"

#include "Exception.h"
#include "Property.h"
#include "PropertySerializer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

using namespace Orvex::Gui::FileChecks;

// Checks the reading, writing and quoting of files against real nodes of the file system: regular
// files, links, FIFOs, devices and folders. The fixture builds these nodes in a temporary folder,
// and gtest makes a new fixture for each test, so names such as "fifo" cannot clash between tests.
// The tests then compare the result, the problem kind and the message text exactly, so a change of
// wording in a refusal fails here too.
class FileChecksTest : public ::testing::Test
{
protected:
    // Only puts the name together; nothing is created, so it also serves for files that must be
    // missing.
    std::string Path(const char* name) const { return m_dir.filePath(name).toStdString(); }

    // The returned path is built before the local QFile is destroyed, which flushes and closes it,
    // so the caller finds all the bytes on disk.
    std::string Write(const char* name, const QByteArray& bytes) const
    {
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName().toStdString();
    }

    // Uses EXPECT, as ASSERT cannot return from a function that has a value to return.
    std::string Fifo(const char* name) const
    {
        const std::string path = Path(name);
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        return path;
    }

    // A device node of the machine's /dev/zero inside the test folder (as
    // root), so that no test can ever touch the machine's own; else a FIFO.
    std::string Device(const char* name) const
    {
        const std::string path = Path(name);
        // Without the right to make device nodes mknod fails and a FIFO takes the place. The tests
        // still hold, since both are refused with the same kind and message.
        if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 5)) != 0) {
            EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        }
        return path;
    }

    // The marker keeps a file that cannot be opened apart from an empty one when contents are
    // compared.
    static QByteArray Bytes(const std::string& path)
    {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // Its destructor deletes the folder with everything the test put in it.
    QTemporaryDir m_dir;
};

TEST_F(FileChecksTest, ReadsRegularFilesAndRefusesEverythingElseAtOnce)
{
    const std::string regular = Write("preset.json", "{\"a\": 1}");
    const std::string link = Path("link.json");
    ASSERT_EQ(::symlink(regular.c_str(), link.c_str()), 0);
    // This file and the next lie on both sides of a limit of 16: 16 bytes must be read, 17
    // refused.
    const std::string limit = Write("limit.json", QByteArray(16, 'x'));
    const std::string tooLarge = Write("large.json", QByteArray(17, 'x'));
    // Large on disk without the bytes: the size alone must refuse it.
    const std::string sparse = Path("sparse.json");
    {
        const int fd = ::open(sparse.c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        // Sets the length to 1073741824 bytes without writing any, far above the 4194304 that the
        // refusal names.
        ASSERT_EQ(::ftruncate(fd, off_t(1) << 30), 0);
        ::close(fd);
    }
    struct Row {
        const char* name;
        std::string path;
        qint64 limit;
        FileProblem kind;
        std::string problem;
        QByteArray bytes;
    };
    // Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero never ends,
    // so a reader that did not check the type first would hang here rather than fail.
    const Row rows[] = {
        {"a regular file is read whole", regular, MAX_PRESET_FILE_SIZE, FileProblem::None, "", "{\"a\": 1}"},
        {"a link to a regular file is followed", link, MAX_PRESET_FILE_SIZE, FileProblem::None, "", "{\"a\": 1}"},
        {"a file of exactly the limit is read", limit, 16, FileProblem::None, "", QByteArray(16, 'x')},
        {"one byte over the limit is refused", tooLarge, 16, FileProblem::TooLarge, "larger than 16 bytes", ""},
        {"a sparse gigabyte is refused by its size", sparse, MAX_PRESET_FILE_SIZE, FileProblem::TooLarge,
         "larger than 4194304 bytes", ""},
        {"a missing file", Path("missing.json"), MAX_PRESET_FILE_SIZE, FileProblem::Missing,
         "No such file or directory", ""},
        {"a folder", m_dir.path().toStdString(), MAX_PRESET_FILE_SIZE, FileProblem::Folder, "a folder", ""},
        {"a FIFO without a writer", Fifo("fifo"), MAX_PRESET_FILE_SIZE, FileProblem::NotRegular,
         "not a regular file", ""},
        {"a device without end", "/dev/zero", MAX_PRESET_FILE_SIZE, FileProblem::NotRegular, "not a regular file",
         ""},
    };
    for (const Row& row : rows) {
        const FileContent content = ReadRegularFile(row.path, row.limit);
        // A refused file must give no bytes, and a file that was read no problem text; the rows
        // check all four fields together.
        EXPECT_EQ(content.ok, row.kind == FileProblem::None) << row.name;
        EXPECT_EQ(content.kind, row.kind) << row.name;
        EXPECT_EQ(content.problem, row.problem) << row.name;
        EXPECT_EQ(content.bytes, row.bytes) << row.name;
    }
}

TEST_F(FileChecksTest, WritesReplaceRegularFilesAndNeverAnythingElse)
{
    const std::string old = Write("old.png", "old");
    // Set explicitly because the mode of a new file depends on the umask; 0640 has to survive the
    // replacing below.
    ASSERT_EQ(::chmod(old.c_str(), 0640), 0);
    const std::string target = Write("target.png", "target");
    const std::string link = Path("link.png");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    const std::string fifo = Fifo("fifo.png");
    const std::string device = Device("zero.png");

    FileProblem kind;
    std::string problem;
    EXPECT_TRUE(WriteRegularFile(Path("new.png"), "new", kind, problem)) << problem;
    EXPECT_EQ(Bytes(Path("new.png")), "new");

    EXPECT_TRUE(WriteRegularFile(old, "replaced", kind, problem)) << problem;
    EXPECT_EQ(Bytes(old), "replaced");
    struct stat info;
    ASSERT_EQ(::stat(old.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u) << "the old file's permissions are kept";

    EXPECT_TRUE(WriteRegularFile(link, "through", kind, problem)) << problem;
    // lstat looks at the link itself, where stat would follow it and report the target.
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link stays a link";
    EXPECT_EQ(Bytes(target), "through");

    struct Row {
        const char* name;
        std::string path;
        FileProblem kind;
        std::string problem;
    };
    const Row refused[] = {
        {"a FIFO", fifo, FileProblem::NotRegular, "not a regular file"},
        {"a device", device, FileProblem::NotRegular, "not a regular file"},
        {"a folder", m_dir.filePath("sub").toStdString(), FileProblem::Folder, "a folder"},
        {"a missing folder", Path("no-such-folder/shot.png"), FileProblem::Missing, "No such file or directory"},
    };
    // The rows hold only path strings, so the folder can be made after them, but it must exist
    // before the loop: a write to a free name creates a file, as with new.png.
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath("sub")));
    for (const Row& row : refused) {
        struct stat before;
        // False only for the path in the missing folder, which must still not exist after the
        // refused write.
        const bool existed = ::lstat(row.path.c_str(), &before) == 0;
        EXPECT_FALSE(WriteRegularFile(row.path, "never", kind, problem)) << row.name;
        EXPECT_EQ(kind, row.kind) << row.name;
        EXPECT_EQ(problem, row.problem) << row.name;
        struct stat after;
        EXPECT_EQ(::lstat(row.path.c_str(), &after) == 0, existed) << row.name;
        if (existed) {
            // An equal inode number and mode show that the node was not deleted and made again
            // under its name.
            EXPECT_EQ(after.st_mode, before.st_mode) << row.name << ": the node is left as it was";
            EXPECT_EQ(after.st_ino, before.st_ino) << row.name;
        }
    }
    // The six are old, target, link, fifo, zero and new; QDir::System brings in the FIFO and the
    // device, and "sub" is left out because folders are not asked for.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size(), 6)
        << "no temporary file is left: " << QDir(m_dir.path()).entryList().join(' ').toStdString();
}

TEST(QuoteControls, ControlCharactersAndStrayBytesAreEscapedAndTheRestKept)
{
    struct Row {
        const char* name;
        std::string text;
        std::string quoted;
    };
    const Row rows[] = {
        {"plain text stays", "dvd-pal Größe 🎬 C:\\x", "dvd-pal Größe 🎬 C:\\x"},
        {"a line break cannot split a line", "a\nb\r\n", "a\\nb\\r\\n"},
        {"a tab", "a\tb", "a\\tb"},
        {"an escape sequence cannot reach a terminal", "\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {"DEL and NUL", std::string("a\x7f") + '\0' + "b", "a\\x7f\\x00b"},
        {"a C1 control (CSI)", "a\xc2\x9b" "31m", "a\\u009b31m"},
        {"line and paragraph separators", "a\xe2\x80\xa8" "b\xe2\x80\xa9", "a\\u2028b\\u2029"},
        {"a byte that is not UTF-8", "a\xff" "b", "a\\xffb"},
        {"a cut sequence", "a\xe2\x80", "a\\xe2\\x80"},
        {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        {"an encoded surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(QuoteControls(row.text), row.quoted) << row.name;
        // The length is passed so that the text does not end at the NUL of one row.
        const QString text = QString::fromUtf8(row.text.data(), int(row.text.size()));
        // Invalid bytes decode to U+FFFD and do not come back the same, so the last four rows skip
        // the QString overload.
        if (text.toUtf8().toStdString() == row.text) { // the same escapes for the same valid text
            EXPECT_EQ(QuoteControls(text).toStdString(), row.quoted) << row.name;
        }
    }
    // No valid UTF-8 yields a lone surrogate, so the table cannot cover this case.
    const QString loneSurrogate = QStringLiteral("a") + QChar(0xd800) + QStringLiteral("b");
    EXPECT_EQ(QuoteControls(loneSurrogate), QStringLiteral("a\\ud800b"));
}

TEST_F(FileChecksTest, SerializerMessagesNameTheFileQuoted)
{
    // The line break is in the file name and the JSON lacks a value, so parsing fails and the
    // message has to quote the path.
    const std::string path = Write("bad\nname.json", "{\"a\": }");
    const FileContent content = ReadRegularFile(path);
    ASSERT_TRUE(content.ok) << content.problem;
    Orvex::Core::Property tree;
    try {
        Orvex::Core::PropertySerializer::Deserialize(tree, FileInput(path, content.bytes), true);
        ADD_FAILURE() << "a malformed file was read";
    } catch (const Orvex::Core::PropertyException& e) {
        const std::string quotedPath = m_dir.path().toStdString() + "/bad\\nname.json";
        // rfind from position 0 matches only at the start, so the parser's own words after the
        // colon stay free to change.
        EXPECT_EQ(std::string(e.what()).rfind("cannot read property tree from file '" + quotedPath + "': ", 0), 0u)
            << e.what();
    }
}

} // namespace
