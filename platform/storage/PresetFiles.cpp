#include "storage/PresetFiles.h"

#include "Exception.h"

#include <QRandomGenerator>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvex {
namespace ClientAPI {
namespace PresetFiles {

namespace {

WriteHook& TestHook()
{
    static WriteHook hook;
    return hook;
}

std::string SystemReason(int error)
{
    return std::strerror(error);
}

[[noreturn]] void ThrowWriteError(const QByteArray& path, const std::string& reason)
{
    BOOST_THROW_EXCEPTION(Core::IOException()
                          << TagDescription("cannot write the preset file '" + Display(path) + "': " + reason));
}

// A descriptor that is closed on every way out.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now and reports the result: close can be where a network or
    // full file system reports a failed write.
    int Close()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

// Reads at most limit + 1 bytes, so a file that grew past the limit is seen.
bool ReadUpTo(int fd, qint64 limit, QByteArray& bytes, std::string& problem)
{
    bytes.clear();
    char buffer[16384];
    while (bytes.size() <= limit) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            problem = SystemReason(errno);
            return false;
        }
        if (count == 0)
            return true;
        bytes.append(buffer, int(count));
    }
    problem = "larger than " + std::to_string(limit) + " bytes";
    return false;
}

} // namespace

std::vector<QByteArray> ListNames(const QByteArray& directory, const QByteArray& suffix, std::string& error)
{
    std::vector<QByteArray> names;
    // Listed through the system rather than QDir: Qt leaves out names that are
    // not valid in the locale's encoding, and a preset copied from another
    // system may carry one.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.constData()), &::closedir);
    if (!dir) {
        error = SystemReason(errno);
        return names;
    }
    errno = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        const QByteArray name(entry->d_name);
        if (name.size() > suffix.size() && name.endsWith(suffix))
            names.push_back(name);
        errno = 0;
    }
    if (errno != 0)
        error = SystemReason(errno);
    std::sort(names.begin(), names.end());
    return names;
}

QByteArray CanonicalDirectory(const QByteArray& directory)
{
    std::unique_ptr<char, void (*)(void*)> resolved(::realpath(directory.constData(), nullptr), &std::free);
    return resolved ? QByteArray(resolved.get()) : QByteArray();
}

ReadResult Read(const QByteArray& canonicalDirectory, const QByteArray& path)
{
    ReadResult result;
    struct stat info;
    if (::lstat(path.constData(), &info) != 0) {
        result.problem = SystemReason(errno);
        return result;
    }
    QByteArray target = path;
    if (S_ISLNK(info.st_mode)) {
        // The folder may be one another program can write to: a link is
        // followed only when it stays inside the folder.
        std::unique_ptr<char, void (*)(void*)> resolved(::realpath(path.constData(), nullptr), &std::free);
        if (!resolved) {
            result.problem = "it links to nothing readable (" + SystemReason(errno) + ")";
            return result;
        }
        target = resolved.get();
        if (canonicalDirectory.isEmpty() || !target.startsWith(canonicalDirectory + '/')) {
            result.problem = "it links outside the preset folder";
            return result;
        }
        if (::stat(target.constData(), &info) != 0) {
            result.problem = SystemReason(errno);
            return result;
        }
    }
    // Checked before opening: opening a device can have effects of its own.
    if (!S_ISREG(info.st_mode)) {
        result.problem = "not a regular file";
        return result;
    }
    // O_NONBLOCK: should the file be swapped for a FIFO after the check, the
    // open returns at once instead of waiting for a writer.
    Descriptor fd(::open(target.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        result.problem = SystemReason(errno);
        return result;
    }
    if (::fstat(fd.get(), &info) != 0) {
        result.problem = SystemReason(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.problem = "not a regular file";
        return result;
    }
    if (info.st_size > MAX_FILE_SIZE) {
        result.problem = "larger than " + std::to_string(MAX_FILE_SIZE) + " bytes";
        return result;
    }
    result.ok = ReadUpTo(fd.get(), MAX_FILE_SIZE, result.bytes, result.problem);
    return result;
}

Kind KindOf(const QByteArray& path)
{
    struct stat info;
    if (::lstat(path.constData(), &info) != 0) {
        if (errno == ENOENT)
            return Kind::Missing;
        ThrowWriteError(path, SystemReason(errno));
    }
    if (S_ISLNK(info.st_mode))
        return Kind::Link;
    return S_ISREG(info.st_mode) ? Kind::Regular : Kind::Other;
}

void WriteAtomically(const QByteArray& directory, const QByteArray& fileName, const QByteArray& bytes)
{
    const QByteArray path = directory + '/' + fileName;

    // A new name of our own, created exclusively: nothing that sits in the
    // folder (a link included) can be opened in its place. The name does not
    // end in the preset suffix, so loading ignores one left by a crash.
    QByteArray temporary;
    int created = -1;
    for (int attempt = 0; attempt < 16 && created < 0; ++attempt) {
        temporary = path + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        created = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (created < 0 && errno != EEXIST)
            ThrowWriteError(path, SystemReason(errno));
    }
    if (created < 0)
        ThrowWriteError(path, "no free temporary file name");
    Descriptor fd(created);

    const auto fail = [&](const std::string& reason) {
        ::unlink(temporary.constData());
        ThrowWriteError(path, reason);
    };
    if (TestHook())
        TestHook()(fd.get());

    // Every step is checked, the final sync and close included: a full disk
    // may refuse the bytes only there, and a rename after that would replace
    // a good file by an empty one.
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd.get(), bytes.constData() + done, size_t(bytes.size() - done));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            fail(SystemReason(errno));
        }
        done += count;
    }
    if (::fsync(fd.get()) != 0)
        fail(SystemReason(errno));
    if (fd.Close() != 0)
        fail(SystemReason(errno));

    // rename replaces what sits at the name, a link itself rather than its target.
    if (::rename(temporary.constData(), path.constData()) != 0)
        fail(SystemReason(errno));

    // Makes the rename itself durable. The preset is already in place, so a
    // file system that cannot sync a directory is no failure of the write.
    Descriptor dir(::open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
}

bool Remove(const QByteArray& path, std::string& error)
{
    if (::unlink(path.constData()) == 0 || errno == ENOENT)
        return true;
    error = SystemReason(errno);
    return false;
}

std::string Display(const QByteArray& path)
{
    // Control characters too: a name holding a line break would split the
    // log line, an escape sequence reach the terminal.
    const bool control = std::any_of(path.begin(), path.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
    const bool utf8 = QString::fromUtf8(path).toUtf8() == path;
    if (utf8 && !control)
        return path.toStdString();
    std::string shown;
    for (const char c : path) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if ((byte >= 0x20 && byte < 0x7f) || (utf8 && byte >= 0x80)) {
            shown.push_back(c);
        } else {
            static const char digits[] = "0123456789abcdef";
            shown += "\\x";
            shown.push_back(digits[byte >> 4]);
            shown.push_back(digits[byte & 0xf]);
        }
    }
    return shown;
}

WriteHook SetWriteHookForTest(WriteHook hook)
{
    WriteHook previous = std::move(TestHook());
    TestHook() = std::move(hook);
    return previous;
}

} // namespace PresetFiles
} // namespace ClientAPI
} // namespace Orvex
