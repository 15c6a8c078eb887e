#pragma once
/// \brief Presets that travel: preset files to share, back up or move, and
/// their import into the host's preset storage.
///
/// A preset file holds one or more presets, each recorded as the preset
/// storage records it (id, name, short name, tags, data), under the file's
/// format version and the version of the library that wrote it. The text is
/// UTF-8 and independent of the user's language and number format: the same
/// presets always give the same bytes.
/// \code
/// QString error;
/// if (!Orvex::Gui::PresetTransfer::WriteFile(path, {preset}, error))
///     show(error); // names the file and says why
///
/// Orvex::Gui::PresetTransfer::FileContent read = Orvex::Gui::PresetTransfer::ReadFile(path);
/// if (!read.ok)
///     show(read.error); // plain words; nothing was stored
/// Orvex::Gui::PresetTransfer::Import import(listed, storage->LocalizedName); // names taken so far
/// import.Add(read.presets);
/// if (!import.Clashes().empty())
///     choice = ask();
/// stored = import.Store(*storage, choice);
/// \endcode
#include "Preset.h"
#include "PresetStorage.h"
#include "Property.h"
#include "presetui_export.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace Orvex {
namespace Gui {

class PRESETUI_EXPORT PresetTransfer
{
public:
    /// Version of the file format written; files of a higher version are refused.
    static const int FORMAT_VERSION;
    /// The version of this library, written into every file.
    static const char* LibraryVersion();
    /// Suffix of preset files (the one the preset storage uses too).
    static const char* const FILE_SUFFIX;

    /// Largest file read: a bundle of MAX_PRESETS_PER_FILE presets of the
    /// usual size stays well below it.
    static constexpr qint64 MAX_FILE_SIZE = 64 * 1024 * 1024;
    /// Largest single preset, as the preset storage records it: the storage
    /// writes and reads no larger preset file.
    static constexpr qint64 MAX_PRESET_SIZE = 4 * 1024 * 1024;
    /// Presets taken from one file; the rest of a larger bundle is left out, and said so.
    static constexpr int MAX_PRESETS_PER_FILE = 10000;
    /// Longest preset name accepted, in characters.
    static constexpr int MAX_NAME_LENGTH = 256;

    /// The file text holding the presets in their order (nulls are left out).
    /// Throws Orvex::Exception when a preset cannot be written (a text that is
    /// not UTF-8, a tree nested too deeply).
    static std::string FileText(const std::vector<Conf::ConstPresetPtr>& presets);
    /// Writes FileText to path atomically: a temporary file in the target's
    /// folder, written, flushed and synced (each step checked), then renamed
    /// over the target. False with a translated message naming the file and
    /// the reason otherwise; the old file, if any, is then untouched and no
    /// temporary file remains.
    static bool WriteFile(const QString& path, const std::vector<Conf::ConstPresetPtr>& presets, QString& error);
    /// A file name (without folder) for an export of a preset of that name:
    /// the name without characters that no file system takes, and the suffix.
    static QString ProposedFileName(const std::string& presetName);

    /// What one file gave: all its presets (with fresh ids, tagged as user
    /// presets), or nothing and the reason in error.
    struct FileContent
    {
        QString file;
        bool ok = false;
        QString error; // translated, plain words, when !ok
        std::vector<Conf::PresetPtr> presets;
        int leftOut = 0; // presets beyond MAX_PRESETS_PER_FILE
    };
    /// Reads a preset file or bundle (or a single preset file of the storage)
    /// and checks every preset: a regular file within MAX_FILE_SIZE, UTF-8
    /// text, the strict reader, a known format version, each preset within
    /// MAX_PRESET_SIZE, with a name and a data tree a preset takes. Returns
    /// within a fraction of a second on anything (a FIFO, a device, a huge or
    /// deeply nested file); never throws.
    static FileContent ReadFile(const QString& path);
    /// The same checks on the bytes of a file; file names it in messages.
    static FileContent ReadBytes(const QByteArray& bytes, const QString& file);

    /// What to do with imported presets whose names are taken.
    enum class NameChoice {
        Replace, ///< user presets of those names go; a built-in's name is kept both ways
        KeepBoth, ///< the import is renamed "Name (2)", "Name (3)", ...
        Skip, ///< those presets are not imported
    };

    /// One import into a storage: the presets to import and the names they meet.
    class PRESETUI_EXPORT Import
    {
    public:
        /// listed: the presets the user sees (built-in and user); listName
        /// gives a preset's text in the list (the storage's LocalizedName), so
        /// a built-in's translated name is taken too. Names are compared
        /// trimmed, case-insensitively and in Unicode NFC.
        Import(const std::vector<Conf::ConstPresetPtr>& listed,
               std::function<std::string(const Conf::ConstPresetPtr&)> listName);
        void Add(const std::vector<Conf::PresetPtr>& presets);
        /// The presets to import whose names a listed preset has.
        std::vector<Conf::ConstPresetPtr> Clashes() const;

        struct Outcome
        {
            std::vector<Conf::ConstPresetPtr> stored; // in import order
            std::vector<Conf::ConstPresetPtr> removed; // listed user presets replaced
            QString failure; // translated: a preset the storage refused; later ones were not stored
        };
        /// Stores the presets (renamed or left out as choice says) in the
        /// storage and removes the user presets they replace. Stops at the first
        /// preset the storage refuses; what was stored before stays stored.
        Outcome Store(ClientAPI::PresetStorage& storage, NameChoice choice);

    private:
        struct Entry
        {
            Conf::PresetPtr preset;
            QString key; // the name as compared
        };
        std::vector<Conf::ConstPresetPtr> m_listed;
        QHash<QString, std::vector<size_t>> m_taken; // name key: the listed presets of that name or list text
        std::vector<Entry> m_imports;
    };

    /// The name as compared: trimmed, in NFC, case folded.
    static QString NameKey(const std::string& name);

    /// Test seam for the file dialogs: what the user would pick. An empty
    /// result is a cancelled dialog. The default shows QFileDialog.
    struct FileDialogs
    {
        std::function<QString(QWidget* parent, const QString& caption, const QString& proposedFile)> saveFile;
        std::function<QStringList(QWidget* parent, const QString& caption)> openFiles;
    };
    /// Replaces the file dialogs (empty functions restore QFileDialog) and
    /// returns the previous ones.
    static FileDialogs SetFileDialogs(FileDialogs dialogs);
    static QString AskSaveFile(QWidget* parent, const QString& caption, const QString& proposedFile);
    static QStringList AskOpenFiles(QWidget* parent, const QString& caption);
};

} // namespace Gui
} // namespace Orvex
