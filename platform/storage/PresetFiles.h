#pragma once
// File steps of the preset storage, kept apart from the preset logic: listing a
// folder by its raw names, reading one file without leaving the folder,
// blocking or reading without end, and replacing one file atomically.
//
// Paths are native byte strings: a name that is not valid UTF-8 is still a
// name the storage must be able to read and remove.
#include "orvex_platform_export.h"

#include <QByteArray>
#include <functional>
#include <string>
#include <vector>

namespace Orvex {
namespace ClientAPI {
namespace PresetFiles {

/// Largest preset file that is read or written. A stored preset takes a few
/// kilobytes; the limit only stops a planted file from exhausting memory.
constexpr qint64 MAX_FILE_SIZE = 4 * 1024 * 1024;

/// The directory's entries whose names end in suffix, sorted bytewise. A
/// directory that cannot be listed gives no names and sets error.
std::vector<QByteArray> ListNames(const QByteArray& directory, const QByteArray& suffix, std::string& error);

/// The directory with every link resolved, or empty when it does not exist.
QByteArray CanonicalDirectory(const QByteArray& directory);

struct ReadResult
{
    bool ok = false;
    QByteArray bytes;
    std::string problem; // why nothing was read, when !ok
};

/// The content of the file at path when it is a regular file of at most
/// MAX_FILE_SIZE bytes, or a link to one whose target lies inside
/// canonicalDirectory. Opens nothing else and never waits for a writer.
ReadResult Read(const QByteArray& canonicalDirectory, const QByteArray& path);

/// What a path holds, without following a link.
enum class Kind
{
    Missing,
    Regular,
    Link,
    Other,
};
/// Throws IOException when the path cannot be examined (other than missing).
Kind KindOf(const QByteArray& path);

/// Replaces the file at directory/fileName by bytes: writes a new temporary
/// file in the directory, checks the write and the sync to disk, and renames
/// it over the name (a link there is replaced, its target never written).
/// Throws IOException naming the file and the system's reason; the old file
/// is then untouched and no temporary file remains.
void WriteAtomically(const QByteArray& directory, const QByteArray& fileName, const QByteArray& bytes);

/// Removes the file or link at path; false with the reason in error otherwise.
bool Remove(const QByteArray& path, std::string& error);

/// A path for log lines and messages: UTF-8 as it is, control characters and
/// bytes that are not UTF-8 as \xNN.
std::string Display(const QByteArray& path);

/// Test seam: called with the descriptor of every new temporary file before
/// anything is written to it, so a test can point it at a device that refuses
/// writes (dup2 of /dev/full). Returns the previous hook; an empty hook ends it.
using WriteHook = std::function<void(int descriptor)>;
ORVEX_PLATFORM_EXPORT WriteHook SetWriteHookForTest(WriteHook hook);

} // namespace PresetFiles
} // namespace ClientAPI
} // namespace Orvex
