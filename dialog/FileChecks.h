#pragma once
/// \brief Reading and writing files the user names (a path typed on a command
/// line, picked in a file dialog), so that no such path can hang the program,
/// exhaust its memory or replace what is not a file, and quoting what users
/// type before it reaches a message.
///
/// Shared by the preset dialog's import and export and by preset-host's own
/// file arguments (--print, --settings, --screenshot).
/// \code
/// using namespace Orvex::Gui::FileChecks;
/// const FileContent file = ReadRegularFile(path);
/// if (!file.ok) {
///     err << "cannot read file '" << QuoteControls(path) << "': " << file.problem << "\n";
///     return 1;
/// }
/// Orvex::Core::Property tree;
/// Orvex::Core::PropertySerializer::Deserialize(tree, FileInput(path, file.bytes), true);
/// \endcode
/// Paths are native byte strings (UTF-8 on the systems the library runs on);
/// QFile::encodeName turns a QString path into one. The problem texts are
/// English and one line, for logs and command lines; a dialog translates by
/// `FileProblem` instead. Every function here returns its failure: none throws.
#include "PropertySerializer.h"
#include "presetui_export.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>

namespace Orvex {
namespace Gui {
namespace FileChecks {

/// Largest file that ReadRegularFile reads unless told otherwise: the preset
/// storage's own limit for one preset file. A preset takes a few kilobytes.
constexpr qint64 MAX_PRESET_FILE_SIZE = 4 * 1024 * 1024;

/// Why a file could not be read or written.
enum class FileProblem
{
    None,
    Missing,    ///< nothing at the path (or a folder on the way is missing)
    Folder,     ///< a folder ("a folder")
    NotRegular, ///< a FIFO, socket or device ("not a regular file"): never opened
    TooLarge,   ///< larger than the limit: not read
    System,     ///< the system refused (permissions, full disk, ...): `problem` says how
};

/// The bytes of a file, or why there are none.
struct FileContent
{
    bool ok = false;
    FileProblem kind = FileProblem::None;
    std::string problem; ///< when !ok: "a folder", "not a regular file", "larger than 4194304 bytes", a system reason
    QByteArray bytes;
};

/// The content of the file at path when it is a regular file (or a link to
/// one) of at most maxSize bytes. Anything else is refused before it is
/// opened, and the file is opened without waiting, so a FIFO, a device or a
/// file swapped for one meanwhile is refused at once ("not a regular file");
/// at most maxSize + 1 bytes are ever read, so a file that grows while it is
/// read is refused too.
PRESETUI_EXPORT FileContent ReadRegularFile(const std::string& path, qint64 maxSize = MAX_PRESET_FILE_SIZE);

/// Whether a file may be written at path: true when nothing is there yet or a
/// regular file is (a link to one counts); false otherwise, with the kind and
/// the text ("a folder", "not a regular file", a system reason). Opens nothing.
PRESETUI_EXPORT bool CheckWritableTarget(const std::string& path, FileProblem& kind, std::string& problem);

/// Replaces the file at path by bytes, or creates it: checks the target as
/// CheckWritableTarget does, writes a new file beside it (beside a link's
/// target, for a link), syncs it and renames it into place, keeping an old
/// file's permissions. On any failure the old file is untouched, no new file
/// remains and problem says why.
PRESETUI_EXPORT bool WriteRegularFile(const std::string& path, const QByteArray& bytes, FileProblem& kind,
                                      std::string& problem);

/// Test seam: called with the descriptor of every new file of WriteRegularFile
/// before anything is written to it, so that a test can point it at a device
/// that refuses writes (dup2 of /dev/full). Returns the previous hook; an
/// empty hook ends it.
using WriteHook = std::function<void(int descriptor)>;
PRESETUI_EXPORT WriteHook SetWriteHookForTest(WriteHook hook);

/// \brief The length of the well-formed UTF-8 sequence at text[at], or 0 where
/// there is none (an overlong form, a surrogate, a code point past U+10FFFF or
/// a cut sequence); code gets its code point.
PRESETUI_EXPORT size_t Utf8Sequence(const char* text, size_t size, size_t at, unsigned& code);

/// Text for a one-line message: control characters and bytes that are not
/// UTF-8 are written as escapes, so the text can neither split a line nor
/// reach a terminal as an escape sequence: \\n, \\r, \\t, \\xNN for the
/// other C0 controls, DEL and stray bytes, \\uNNNN for the C1 controls, the
/// line and paragraph separators and (in a QString) lone surrogates; a
/// backslash stays as it is. Everything else is kept as it is.
PRESETUI_EXPORT std::string QuoteControls(const std::string& text);
PRESETUI_EXPORT QString QuoteControls(const QString& text);
/// A C string (an exception's what()) as a std::string; null gives "".
inline std::string QuoteControls(const char* text)
{
    return QuoteControls(std::string(text ? text : ""));
}

/// A serializer input holding bytes read from path: messages of
/// PropertySerializer::Deserialize then name the file (quoted as above).
PRESETUI_EXPORT boost::intrusive_ptr<Core::IDataInput> FileInput(const std::string& path, const QByteArray& bytes);

} // namespace FileChecks
} // namespace Gui
} // namespace Orvex
