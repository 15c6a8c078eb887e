#pragma once
/// \brief The host's store of user presets: one file per preset in a directory.
///
/// Each stored preset is one serialized file named after its id through a safe
/// mapping (letters, digits, '-' and '_' of the id, then a hash of the whole id,
/// then FILE_SUFFIX), so no id can address a path outside the directory. A write
/// goes to a new temporary file in the directory; every step (write, sync to
/// disk, close) is checked before it is renamed over the old file, so a full
/// disk or a crash mid-write leaves the old preset intact. A link at the file
/// name is replaced, never written through.
///
/// Loading reads only regular files of at most 4 MiB (4194304 bytes) and links
/// to them that stay inside the directory, without ever waiting on a read.
/// Anything else, and every file that cannot be read, is skipped with a
/// warning naming it and is never deleted or overwritten: a save that finds
/// such a file, or another preset's file, at the id's file name stores the
/// preset beside it ("<name>-2.preset.json", ...) instead.
/// \code
/// auto storage = Orvex::ClientAPI::PresetStorage::Create(dataDir + "/presets");
/// storage->SetPreset(preset);          // throws IOException when it cannot write
/// for (const auto& p : storage->GetUserPresets()) ...
/// \endcode
#include "Preset.h"
#include "RefCount.h"
#include "orvex_platform_export.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvex {
namespace ClientAPI {

class ORVEX_PLATFORM_EXPORT PresetStorage : public virtual IRefCountable
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)

public:
    /// Extension of a stored preset file; other files in the directory are ignored.
    static const std::string FILE_SUFFIX;

    /// Opens the directory (creating it when missing) and loads every stored
    /// preset. A directory that cannot be created leaves an empty storage whose
    /// writes fail.
    static boost::intrusive_ptr<PresetStorage> Create(const std::string& directory);
    ~PresetStorage() override;

    /// The text of the preset list: a built-in preset's name translated in the
    /// domain "core", a user preset's name as it is.
    std::string LocalizedName(const Conf::ConstPresetPtr& preset) const;
    /// The name proposed for an edited copy of the preset: its localized name.
    std::string UserPresetName(const Conf::ConstPresetPtr& preset) const;
    /// Stores a copy of the preset, replacing the stored preset with the same id
    /// and any other stored preset with the same name (names of user presets
    /// are unique). Throws Orvex::Core::IOException naming the file and the
    /// reason when the preset cannot be written: the disk refuses it, a text of
    /// the preset is not valid UTF-8, or its file would exceed the size limit.
    /// The stored state, in memory and on disk, is then unchanged.
    void SetPreset(const Conf::ConstPresetPtr& preset);
    /// Removes the stored preset with the preset's id; nothing when there is none.
    /// A file that no longer holds that preset (changed by another program) is
    /// left in place with a warning. Throws Orvex::Core::IOException when the
    /// file cannot be removed.
    void DeletePreset(const Conf::ConstPresetPtr& preset);

    /// The stored presets, ordered by name (then id).
    std::vector<Conf::ConstPresetPtr> GetUserPresets() const;
    /// The stored preset with the id, or null.
    Conf::ConstPresetPtr FindPreset(const std::string& id) const;
    const std::string& Directory() const;
    /// The file name (without directory) that stores the preset with the id.
    static std::string FileNameForId(const std::string& id);

private:
    explicit PresetStorage(const std::string& directory);
    struct Private;
    std::unique_ptr<Private> d;
};

using PresetStoragePtr = boost::intrusive_ptr<PresetStorage>;

} // namespace ClientAPI
} // namespace Orvex
