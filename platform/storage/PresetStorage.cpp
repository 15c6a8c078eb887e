#include "PresetStorage.h"

#include "Exception.h"
#include "Localization.h"
#include "PropertySerializer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>
#include <map>

namespace Orvex {
namespace ClientAPI {

const std::string PresetStorage::FILE_SUFFIX = ".preset.json";

namespace {

// Keys of a stored preset file.
const std::string FILE_KIND_KEY = "kind";
const std::string FILE_KIND = "orvex.preset";
const std::string FILE_VERSION_KEY = "version";
const int64_t FILE_VERSION = 1;
const std::string ID_KEY = "id";
const std::string NAME_KEY = "name";
const std::string SHORT_NAME_KEY = "shortName";
const std::string TAGS_KEY = "tags";
const std::string DATA_KEY = "data";

// Long enough to read, short enough that prefix, hash and suffix stay far
// below every file system's name limit.
constexpr int MAX_READABLE_PREFIX = 48;

QString ToQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

std::string ToStd(const QString& text)
{
    return text.toUtf8().toStdString();
}

Core::Property ToFileTree(const Conf::IPreset& preset)
{
    Core::Property tree;
    tree.SetChild(FILE_KIND_KEY, FILE_KIND);
    tree.SetChild(FILE_VERSION_KEY, FILE_VERSION);
    tree.SetChild(ID_KEY, preset.GetId());
    tree.SetChild(NAME_KEY, preset.GetName());
    tree.SetChild(SHORT_NAME_KEY, preset.GetShortName());
    std::list<std::string> tags;
    preset.GetTags(tags);
    Core::Property& tagNode = tree.SetChild(TAGS_KEY);
    size_t index = 0;
    for (const std::string& tag : tags)
        tagNode.SetChild(std::to_string(index++), tag);
    tree.SetChild(DATA_KEY, preset.GetPresetData());
    return tree;
}

const Core::Property& RequireChild(const Core::Property& tree, const std::string& key, PropertyTypes type)
{
    if (!tree.ChildExists(key))
        BOOST_THROW_EXCEPTION(Core::PropertyException() << TagDescription("missing '" + key + "'"));
    const Core::Property& child = tree[key];
    if (child.Type() != type)
        BOOST_THROW_EXCEPTION(Core::PropertyException() << TagDescription("'" + key + "' has the wrong type"));
    return child;
}

// The preset a file tree describes; throws PropertyException naming what is wrong.
Conf::PresetPtr FromFileTree(const Core::Property& tree)
{
    if (tree.Type() != PropertyTypes::Array)
        BOOST_THROW_EXCEPTION(Core::PropertyException() << TagDescription("not a preset record"));
    if (RequireChild(tree, FILE_KIND_KEY, PropertyTypes::String).GetString() != FILE_KIND)
        BOOST_THROW_EXCEPTION(Core::PropertyException() << TagDescription("not a preset record"));
    const int64_t version = RequireChild(tree, FILE_VERSION_KEY, PropertyTypes::Int64).GetInt64();
    if (version != FILE_VERSION)
        BOOST_THROW_EXCEPTION(Core::PropertyException()
                              << TagDescription("unsupported version " + std::to_string(version)));
    const std::string& id = RequireChild(tree, ID_KEY, PropertyTypes::String).GetString();
    const std::string& name = RequireChild(tree, NAME_KEY, PropertyTypes::String).GetString();
    std::string shortName;
    if (tree.ChildExists(SHORT_NAME_KEY))
        shortName = RequireChild(tree, SHORT_NAME_KEY, PropertyTypes::String).GetString();
    std::list<std::string> tags;
    if (tree.ChildExists(TAGS_KEY) && !tree[TAGS_KEY].IsEmpty()) {
        for (const Core::Property& tag : RequireChild(tree, TAGS_KEY, PropertyTypes::Array)) {
            if (tag.Type() != PropertyTypes::String)
                BOOST_THROW_EXCEPTION(Core::PropertyException() << TagDescription("a tag is not a text"));
            tags.push_back(tag.GetString());
        }
    }
    if (!tree.ChildExists(DATA_KEY))
        BOOST_THROW_EXCEPTION(Core::PropertyException() << TagDescription("missing 'data'"));
    const Core::Property& data = tree[DATA_KEY];
    if (data.Type() != PropertyTypes::Array && !data.IsEmpty())
        BOOST_THROW_EXCEPTION(Core::PropertyException() << TagDescription("'data' is not a tree"));
    return Conf::Preset::Create(data, id, name, shortName, tags);
}

Conf::ConstPresetPtr Copy(const Conf::IPreset& preset)
{
    std::list<std::string> tags;
    preset.GetTags(tags);
    return Conf::Preset::Create(preset.GetPresetData(), preset.GetId(), preset.GetName(), preset.GetShortName(),
                                tags);
}

} // namespace

struct PresetStorage::Private
{
    struct Entry
    {
        Conf::ConstPresetPtr preset;
        QString filePath; // where it was found or written
    };

    std::string directory;
    QDir dir;
    std::map<std::string, Entry> entries; // by preset id

    void Load();
    QString PathFor(const std::string& id) const { return dir.filePath(ToQString(FileNameForId(id))); }
};

void PresetStorage::Private::Load()
{
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*") + ToQString(FILE_SUFFIX)}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& file : files) {
        const std::string path = ToStd(file.absoluteFilePath());
        Conf::PresetPtr preset;
        try {
            Core::Property tree;
            Core::PropertySerializer::Deserialize(tree, Core::DataInputFile::Create(ioPath(path)), true);
            preset = FromFileTree(tree);
        } catch (const Orvex::Exception& e) {
            // The file stays as it is: it may be repairable, or newer than we are.
            LOG(WARNING) << "skipping unreadable preset file '" << path << "': " << e.what();
            VLOG(50) << boost::diagnostic_information(e);
            continue;
        }
        const std::string id = preset->GetId();
        const auto existing = entries.find(id);
        if (existing != entries.end()) {
            // Two files claim one id (a copied file); the one at the id's own
            // file name wins, as that is the one a write would replace.
            const bool ownName = file.fileName() == ToQString(FileNameForId(id));
            LOG(WARNING) << "preset file '" << path << "' repeats the id '" << id << "' of '"
                         << ToStd(existing->second.filePath) << "'; " << (ownName ? "using" : "skipping") << " it";
            if (!ownName)
                continue;
        }
        entries[id] = Entry{preset, file.absoluteFilePath()};
    }
}

boost::intrusive_ptr<PresetStorage> PresetStorage::Create(const std::string& directory)
{
    return boost::intrusive_ptr<PresetStorage>(new PresetStorage(directory));
}

PresetStorage::PresetStorage(const std::string& directory) : d(new Private)
{
    d->directory = directory;
    d->dir = QDir(ToQString(directory));
    if (!d->dir.exists() && !QDir().mkpath(d->dir.absolutePath()))
        LOG(WARNING) << "cannot create the preset directory '" << directory << "'";
    d->Load();
}

PresetStorage::~PresetStorage() = default;

std::string PresetStorage::LocalizedName(const Conf::ConstPresetPtr& preset) const
{
    if (!preset)
        return std::string();
    const std::string name = preset->GetName();
    if (preset->HasTag(Conf::IPreset::KEY_USER_PRESET) || !preset->HasTag(Conf::IPreset::KEY_DEFAULT_PRESET))
        return name;
    return Core::GetLocalizationManagerForDomain("core").Translate(name);
}

std::string PresetStorage::UserPresetName(const Conf::ConstPresetPtr& preset) const
{
    return LocalizedName(preset);
}

void PresetStorage::SetPreset(const Conf::ConstPresetPtr& preset)
{
    if (!preset)
        return;
    const std::string id = preset->GetId();
    const QString path = d->PathFor(id);

    std::string text;
    Core::PropertySerializer::Serialize(ToFileTree(*preset), Core::DataOutputString::Create(&text), true);

    // QSaveFile writes a temporary file next to the target, flushes it to disk
    // and renames it over the target on commit; the old file survives any
    // failure before that.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        BOOST_THROW_EXCEPTION(Core::IOException() << TagDescription("cannot write the preset file '" + ToStd(path)
                                                                    + "': " + ToStd(file.errorString())));
    }
    const qint64 written = file.write(text.data(), qint64(text.size()));
    if (written != qint64(text.size()) || !file.commit()) {
        const std::string reason = ToStd(file.errorString());
        file.cancelWriting();
        BOOST_THROW_EXCEPTION(Core::IOException()
                              << TagDescription("cannot write the preset file '" + ToStd(path) + "': " + reason));
    }

    // A preset found under another file name (renamed by hand) now has its
    // own file; drop the old one so a restart does not see the id twice.
    const auto previous = d->entries.find(id);
    if (previous != d->entries.end() && previous->second.filePath != QFileInfo(path).absoluteFilePath())
        QFile::remove(previous->second.filePath);
    d->entries[id] = Private::Entry{Copy(*preset), QFileInfo(path).absoluteFilePath()};

    // Names of stored presets are unique: saving under a taken name replaces
    // the preset that had it.
    const std::string name = preset->GetName();
    for (auto it = d->entries.begin(); it != d->entries.end();) {
        if (it->first != id && it->second.preset->GetName() == name) {
            if (!QFile::remove(it->second.filePath)) {
                LOG(WARNING) << "cannot remove the replaced preset file '" << ToStd(it->second.filePath) << "'";
                ++it;
                continue;
            }
            it = d->entries.erase(it);
        } else {
            ++it;
        }
    }
}

void PresetStorage::DeletePreset(const Conf::ConstPresetPtr& preset)
{
    if (!preset)
        return;
    const auto it = d->entries.find(preset->GetId());
    if (it == d->entries.end())
        return;
    if (QFile::exists(it->second.filePath) && !QFile::remove(it->second.filePath)) {
        BOOST_THROW_EXCEPTION(Core::IOException() << TagDescription("cannot remove the preset file '"
                                                                    + ToStd(it->second.filePath) + "'"));
    }
    d->entries.erase(it);
}

std::vector<Conf::ConstPresetPtr> PresetStorage::GetUserPresets() const
{
    std::vector<Conf::ConstPresetPtr> presets;
    presets.reserve(d->entries.size());
    for (const auto& entry : d->entries)
        presets.push_back(entry.second.preset);
    std::stable_sort(presets.begin(), presets.end(), [](const Conf::ConstPresetPtr& a, const Conf::ConstPresetPtr& b) {
        const int byName = ToQString(a->GetName()).localeAwareCompare(ToQString(b->GetName()));
        return byName != 0 ? byName < 0 : a->GetId() < b->GetId();
    });
    return presets;
}

Conf::ConstPresetPtr PresetStorage::FindPreset(const std::string& id) const
{
    const auto it = d->entries.find(id);
    return it == d->entries.end() ? Conf::ConstPresetPtr() : it->second.preset;
}

const std::string& PresetStorage::Directory() const
{
    return d->directory;
}

std::string PresetStorage::FileNameForId(const std::string& id)
{
    // Only [A-Za-z0-9_-] of the id survive, so no separator, dot-dot, drive
    // letter or NUL can reach the path; the hash of the whole id keeps ids
    // that sanitize alike apart.
    std::string prefix;
    for (const char c : id) {
        if (int(prefix.size()) >= MAX_READABLE_PREFIX)
            break;
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
                          || c == '-';
        prefix.push_back(safe ? c : '_');
    }
    if (prefix.empty())
        prefix = "preset";
    if (prefix.front() == '-')
        prefix.front() = '_';
    const QByteArray hash = QCryptographicHash::hash(QByteArray(id.data(), int(id.size())), QCryptographicHash::Sha256);
    return prefix + "-" + hash.toHex().left(16).toStdString() + FILE_SUFFIX;
}

} // namespace ClientAPI
} // namespace Orvex
