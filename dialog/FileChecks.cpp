/*
 * Reads and writes files named by path and turns text into a form fit for one-line messages.
 * Reading checks the path, opens it, checks the opened file again and then reads up to a limit.
 * Writing fills a temporary file beside the target and renames it into place only after sync and
 * close have succeeded. Failures come back as a FileProblem with a short text. The quoting
 * functions share one set of code points to escape, and Utf8Sequence splits byte strings for them.
 */
#include "dialog/FileChecks.h"

#include <QRandomGenerator>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvex {
namespace Gui {
namespace FileChecks {

namespace {

const char* const NOT_REGULAR = "not a regular file";
const char* const FOLDER = "a folder";

// One hook for the whole process, created on first use: SetWriteHookForTest swaps it and
// WriteRegularFile calls it.
WriteHook& TestWriteHook()
{
    static WriteHook hook;
    return hook;
}

std::string SystemReason(int error)
{
    return std::strerror(error);
}

// A descriptor closed on every way out.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        // A negative value means that the open failed or that Close has already run.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor number a second time.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // Closing is where some file systems report a failed write.
    int Close()
    {
        const int result = ::close(m_fd);
        // Reset whatever the result, so that the destructor does not close a number that may by
        // then belong to another file.
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

FileContent Failed(FileProblem kind, std::string problem)
{
    FileContent content;
    content.kind = kind;
    content.problem = std::move(problem);
    return content;
}

// ENOTDIR counts as missing because a file stands where the path needs a folder; a refused
// permission, for example, becomes System.
FileProblem KindOfErrno(int error)
{
    return error == ENOENT || error == ENOTDIR ? FileProblem::Missing : FileProblem::System;
}

// The high half of the byte comes first: 0x1b gives \x1b.
void AppendHex(std::string& out, unsigned char byte)
{
    static const char digits[] = "0123456789abcdef";
    out += "\\x";
    out.push_back(digits[byte >> 4]);
    out.push_back(digits[byte & 0xf]);
}

void AppendCodePoint(std::string& out, unsigned code)
{
    static const char digits[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out.push_back(digits[(code >> shift) & 0xf]);
}

// Code points that break a line or steer a terminal.
bool IsQuotedCodePoint(unsigned code)
{
    return code < 0x20 || code == 0x7f || (code >= 0x80 && code <= 0x9f) || code == 0x2028 || code == 0x2029;
}

// Holds its own copy of the bytes, so the caller's array need not outlive it. The path is kept raw
// and quoted only for messages.
class FileInputImpl : public Core::IDataInput
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)

public:
    FileInputImpl(const std::string& path, const QByteArray& bytes) : m_path(path), m_content(bytes.toStdString()) {}
    std::string ReadAll() override
    {
        // Hands the content over without copying it; a second call returns an empty string.
        std::string rest;
        rest.swap(m_content);
        return rest;
    }
    std::string Origin() const override { return "file '" + QuoteControls(m_path) + "'"; }

private:
    std::string m_path;
    std::string m_content;
};

} // namespace

FileContent ReadRegularFile(const std::string& path, qint64 maxSize)
{
    struct stat info;
    // Checked before opening: opening a device or a FIFO can block or have
    // effects of its own.
    if (::stat(path.c_str(), &info) != 0)
        return Failed(KindOfErrno(errno), SystemReason(errno));
    if (S_ISDIR(info.st_mode))
        return Failed(FileProblem::Folder, FOLDER);
    if (!S_ISREG(info.st_mode))
        return Failed(FileProblem::NotRegular, NOT_REGULAR);
    // O_NONBLOCK: a FIFO put in its place after the check opens at once
    // instead of waiting for a writer, and is refused below.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return Failed(KindOfErrno(errno), SystemReason(errno));
    // Asks about the opened file itself, not the path, which may by now lead elsewhere.
    if (::fstat(fd.get(), &info) != 0)
        return Failed(FileProblem::System, SystemReason(errno));
    if (!S_ISREG(info.st_mode))
        return Failed(FileProblem::NotRegular, NOT_REGULAR);
    const std::string tooLarge = "larger than " + std::to_string(maxSize) + " bytes";
    // A file of exactly maxSize bytes passes. This early check spares reading a file already known
    // to be too large.
    if (info.st_size > maxSize)
        return Failed(FileProblem::TooLarge, tooLarge);

    FileContent content;
    content.bytes.reserve(int(info.st_size));
    char buffer[65536];
    // One byte past the limit is enough to see a file that grew meanwhile.
    while (content.bytes.size() <= maxSize) {
        // With maxSize 100000, a file of that size gives 65536 bytes, then 34464 of the 34465
        // asked for; the next read asks for 1 byte, gets 0 and ends well.
        const qint64 wanted = std::min<qint64>(qint64(sizeof buffer), maxSize + 1 - content.bytes.size());
        const ssize_t count = ::read(fd.get(), buffer, size_t(wanted));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return Failed(FileProblem::System, SystemReason(errno));
        }
        // End of file is the only way to success; a short read merely goes round the loop again.
        if (count == 0) {
            content.ok = true;
            return content;
        }
        content.bytes.append(buffer, int(count));
    }
    // Reached only once maxSize + 1 bytes have arrived.
    return Failed(FileProblem::TooLarge, tooLarge);
}

bool CheckWritableTarget(const std::string& path, FileProblem& kind, std::string& problem)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) {
        // A missing parent folder also gives ENOENT and passes here; WriteRegularFile then fails
        // to create its temporary file and reports Missing.
        if (errno == ENOENT) {
            // Nothing there, or a link to nothing: writing creates the file.
            kind = FileProblem::None;
            return true;
        }
        kind = KindOfErrno(errno);
        problem = SystemReason(errno);
        return false;
    }
    if (S_ISREG(info.st_mode)) {
        kind = FileProblem::None;
        return true;
    }
    const bool folder = S_ISDIR(info.st_mode);
    kind = folder ? FileProblem::Folder : FileProblem::NotRegular;
    problem = folder ? FOLDER : NOT_REGULAR;
    return false;
}

bool WriteRegularFile(const std::string& path, const QByteArray& bytes, FileProblem& kind, std::string& problem)
{
    if (!CheckWritableTarget(path, kind, problem))
        return false;
    const auto fail = [&](FileProblem why, const std::string& reason) {
        kind = why;
        problem = reason;
        return false;
    };

    // A link is written through: its target is replaced, the link kept.
    std::string target = path;
    struct stat info;
    // This result is kept because the old file's mode is needed further down.
    const bool exists = ::stat(path.c_str(), &info) == 0;
    if (exists) {
        // realpath allocates the result with malloc when given a null buffer, hence free as the
        // deleter.
        std::unique_ptr<char, void (*)(void*)> resolved(::realpath(path.c_str(), nullptr), &std::free);
        if (!resolved)
            return fail(FileProblem::System, SystemReason(errno));
        // The temporary file is named after the resolved target and so shares its folder, since
        // rename cannot cross file systems.
        target = resolved.get();
    }

    // A new name of our own beside the target, created exclusively, so that
    // nothing already in the folder is opened in its place.
    std::string temporary;
    int created = -1;
    for (int attempt = 0; attempt < 16 && created < 0; ++attempt) {
        temporary = target + ".tmp-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36).toStdString();
        created = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Only a name already taken is worth another try; other errors would come back with a new
        // name too.
        if (created < 0 && errno != EEXIST)
            return fail(KindOfErrno(errno), SystemReason(errno));
    }
    if (created < 0)
        return fail(FileProblem::System, "no free temporary file name");
    Descriptor fd(created);
    // The error arrives as a value, taken before unlink can overwrite errno.
    const auto discard = [&](int error) {
        ::unlink(temporary.c_str());
        return fail(FileProblem::System, SystemReason(error));
    };
    // The mode given to open is cut by the umask: under 022 an old 0664 file would come back as
    // 0644. The mask 07777 drops the file type bits.
    if (exists && ::fchmod(fd.get(), info.st_mode & 07777) != 0)
        return discard(errno);
    if (const WriteHook& hook = TestWriteHook())
        hook(fd.get());
    qint64 done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than offered: if 4 of 10 are written, the next round starts
        // at offset 4 with 6 left.
        const ssize_t count = ::write(fd.get(), bytes.constData() + done, size_t(bytes.size() - done));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return discard(errno);
        }
        done += count;
    }
    // A full disk may refuse the bytes only at the sync or the close; a rename
    // after that would put an empty file in place of a good one.
    if (::fsync(fd.get()) != 0)
        return discard(errno);
    // Closed explicitly, as the destructor could not report a failure and would run only after the
    // rename.
    if (fd.Close() != 0)
        return discard(errno);
    // Checked again: what sits at the name may have changed while writing.
    if (!CheckWritableTarget(target, kind, problem)) {
        ::unlink(temporary.c_str());
        return false;
    }
    // rename swaps the name in one step, so a reader opening it finds either the whole old file or
    // the whole new one.
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return discard(errno);
    kind = FileProblem::None;
    return true;
}

// The caller can pass the returned hook back in to restore the earlier state.
WriteHook SetWriteHookForTest(WriteHook hook)
{
    WriteHook previous = std::move(TestWriteHook());
    TestWriteHook() = std::move(hook);
    return previous;
}

// at must be less than size, because the lead byte is read before any length check. When 0 is
// returned, code may be untouched or hold a partial value.
size_t Utf8Sequence(const char* text, size_t size, size_t at, unsigned& code)
{
    // Plain char may be signed, so a byte such as 0xe2 would compare as negative without the cast.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length;
    unsigned low = 0x80, high = 0xbf; // allowed range of the second byte
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0f;
        // e0 9f bf would give 0x7ff, which fits in two bytes.
        if (lead == 0xe0)
            low = 0xa0; // overlong
        // ed a0 80 would give 0xd800, the first surrogate.
        if (lead == 0xed)
            high = 0x9f; // surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07;
        // A second byte below 0x90 would give a code point under 0x10000, which fits in three
        // bytes.
        if (lead == 0xf0)
            low = 0x90;
        // f4 90 80 80 would give 0x110000, one past the last code point.
        if (lead == 0xf4)
            high = 0x8f;
    } else {
        // Stray continuation bytes end here, as do c0 and c1, which could only start overlong
        // forms, and leads from f5 up.
        return 0;
    }
    if (at + length > size)
        return 0;
    for (size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if (i == 1 ? (next < low || next > high) : (next < 0x80 || next > 0xbf))
            return 0;
        // Each further byte adds six bits: e2 80 a8 goes from 0x2 to 0x80 to 0x2028.
        code = (code << 6) | (next & 0x3f);
    }
    return length;
}

std::string QuoteControls(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        unsigned code = 0;
        const size_t length = Utf8Sequence(text.data(), text.size(), at, code);
        if (length == 0) {
            // Only one byte is consumed, so reading resumes at the next one: e2 followed by 41
            // becomes \xe2 and then A.
            AppendHex(out, static_cast<unsigned char>(text[at]));
            ++at;
            continue;
        }
        if (!IsQuotedCodePoint(code))
            out.append(text, at, length);
        else if (code == '\n')
            out += "\\n";
        else if (code == '\r')
            out += "\\r";
        else if (code == '\t')
            out += "\\t";
        else if (code < 0x80)
            AppendHex(out, static_cast<unsigned char>(code));
        else
            AppendCodePoint(out, code);
        at += length;
    }
    return out;
}

QString QuoteControls(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (int at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        // A proper pair is copied whole; it stands for a code point above 0xffff, and none of
        // those is quoted.
        if (c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++at);
            continue;
        }
        const unsigned code = c.unicode();
        if (c.isSurrogate() || IsQuotedCodePoint(code)) {
            std::string escaped;
            if (code == '\n')
                escaped = "\\n";
            else if (code == '\r')
                escaped = "\\r";
            else if (code == '\t')
                escaped = "\\t";
            else if (code < 0x80)
                AppendHex(escaped, static_cast<unsigned char>(code));
            else
                AppendCodePoint(escaped, code);
            out += QLatin1String(escaped.c_str());
            continue;
        }
        out += c;
    }
    return out;
}

// The returned intrusive_ptr takes the first reference to the new object.
boost::intrusive_ptr<Core::IDataInput> FileInput(const std::string& path, const QByteArray& bytes)
{
    return new FileInputImpl(path, bytes);
}

} // namespace FileChecks
} // namespace Gui
} // namespace Orvex
