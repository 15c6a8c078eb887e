#include "PresetStorage.h"

#include "Exception.h"
#include "Localization.h"
#include "PropertySerializer.h"

#include "storage/PresetFiles.h"
#include "storage/PresetText.h"

#include <QCollator>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unordered_map>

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

// Own file name and the names beside it that a save may use while something
// it must not replace sits at the own name.
constexpr int MAX_FILE_NAMES_PER_ID = 16;

QString ToQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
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

std::string SerializePreset(const Conf::IPreset& preset)
{
    std::string text;
    Core::PropertySerializer::Serialize(ToFileTree(preset), Core::DataOutputString::Create(&text), true);
    return text;
}

struct PresetStorage::Private
{
    struct Entry
    {
        Conf::ConstPresetPtr preset;
        QByteArray path; // native, absolute: where it was found or written
    };

    // What sits at a file name that a save may use.
    enum class Occupant
    {
        Free,
        SamePreset, // a readable file of the preset being saved
        Link,       // replaced as a link: its target is never written
        Other,      // anything else: never replaced
    };

    // Whether a stored preset's file could be removed.
    enum class Removal
    {
        Removed,     // gone, or was gone already
        LeftInPlace, // the file no longer holds that preset: kept
        Failed,
    };

    std::string directory;
    QByteArray nativeDirectory; // absolute
    QByteArray canonicalDirectory; // every link resolved: what a link in it may lead into
    std::map<std::string, Entry> entries; // by preset id
    // The ids of entries by name: a save finds the presets its name replaces
    // without reading every stored name, so N saves cost N, not N squared.
    std::map<std::string, std::set<std::string>> idsByName;
    std::set<QByteArray> reportedOccupants; // files in the way of a save, warned about once

    QByteArray PathOf(const QByteArray& name) const { return nativeDirectory + '/' + name; }
    void Put(const std::string& id, Entry entry)
    {
        const auto existing = entries.find(id);
        if (existing != entries.end())
            Unindex(existing);
        idsByName[entry.preset->GetName()].insert(id);
        entries[id] = std::move(entry);
    }
    std::map<std::string, Entry>::iterator Erase(std::map<std::string, Entry>::iterator it)
    {
        Unindex(it);
        return entries.erase(it);
    }
    void Unindex(std::map<std::string, Entry>::iterator it)
    {
        const auto named = idsByName.find(it->second.preset->GetName());
        if (named == idsByName.end())
            return;
        named->second.erase(it->first);
        if (named->second.empty())
            idsByName.erase(named);
    }
    void Load();
    void KeepNamesUnique();
    Conf::PresetPtr ReadPreset(const QByteArray& path, std::string& problem) const;
    Occupant Inspect(const QByteArray& path, const std::string& id, std::string& reason) const;
    QByteArray ChooseFile(const std::string& id, std::vector<std::pair<QByteArray, std::string>>& passedOver,
                          bool& replacesLink) const;
    Removal RemoveFileOf(const QByteArray& path, const std::string& id, std::string& problem) const;
};

Conf::PresetPtr PresetStorage::Private::ReadPreset(const QByteArray& path, std::string& problem) const
{
    const PresetFiles::ReadResult file = PresetFiles::Read(canonicalDirectory, path);
    if (!file.ok) {
        problem = file.problem;
        return nullptr;
    }
    try {
        const std::string text = file.bytes.toStdString();
        Core::Property tree;
        Core::PropertySerializer::Deserialize(tree, Core::DataInputString::Create(&text), true);
        return FromFileTree(tree);
    } catch (const Orvex::Exception& e) {
        problem = e.what();
        VLOG(50) << boost::diagnostic_information(e);
    } catch (const std::exception& e) {
        // A planted file must not stop the host from starting, whatever it holds.
        problem = e.what();
    }
    return nullptr;
}

namespace {

// Problems of one kind met while loading: the first few are named, one line
// each; the rest are counted, so a folder of junk gives a few lines, not one
// per file.
class ProblemReport
{
public:
    explicit ProblemReport(std::string summary) : m_summary(std::move(summary)) {}
    ~ProblemReport()
    {
        if (m_count > MAX_NAMED)
            LOG(WARNING) << m_count - MAX_NAMED << " more " << m_summary << " (" << m_count << " in all)";
    }
    ProblemReport(const ProblemReport&) = delete;
    ProblemReport& operator=(const ProblemReport&) = delete;

    // The line of one problem, made only when it is shown.
    template <class Line>
    void Add(const Line& line)
    {
        if (++m_count <= MAX_NAMED)
            LOG(WARNING) << line();
    }

private:
    static constexpr size_t MAX_NAMED = 5;
    std::string m_summary;
    size_t m_count = 0;
};

// The modification time of a file in nanoseconds, or 0 when it cannot be read.
int64_t ModifiedTime(const QByteArray& path)
{
    struct stat info;
    if (::stat(path.constData(), &info) != 0)
        return 0;
    return int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

} // namespace

void PresetStorage::Private::Load()
{
    std::string error;
    const std::vector<QByteArray> names =
        PresetFiles::ListNames(nativeDirectory, QByteArray::fromStdString(FILE_SUFFIX), error);
    const std::string shownDirectory = PresetFiles::Display(nativeDirectory);
    if (!error.empty())
        LOG(WARNING) << "cannot list the preset directory '" << shownDirectory << "': " << error;
    {
        ProblemReport unreadable("unreadable preset files skipped in '" + shownDirectory + "'");
        ProblemReport repeated("preset files that repeat an id in '" + shownDirectory + "'");
        for (const QByteArray& name : names) {
            const QByteArray path = PathOf(name);
            std::string problem;
            const Conf::PresetPtr preset = ReadPreset(path, problem);
            if (!preset) {
                // The file stays as it is: it may be repairable, or newer than we are.
                unreadable.Add([&] {
                    return "skipping unreadable preset file '" + PresetFiles::Display(path) + "': " + problem;
                });
                continue;
            }
            const std::string id = preset->GetId();
            const auto existing = entries.find(id);
            if (existing != entries.end()) {
                // Two files claim one id (a copied file); the one at the id's own
                // file name wins, as that is the one a write would replace.
                const bool ownName = name == QByteArray::fromStdString(FileNameForId(id));
                repeated.Add([&] {
                    return "preset file '" + PresetFiles::Display(path) + "' repeats the id '" + id + "' of '" +
                           PresetFiles::Display(existing->second.path) + "'; " + (ownName ? "using" : "skipping") +
                           " it";
                });
                if (!ownName)
                    continue;
            }
            entries[id] = Entry{preset, path};
        }
    }
    KeepNamesUnique();
    idsByName.clear();
    for (const auto& [id, entry] : entries)
        idsByName[entry.preset->GetName()].insert(id);
}

// Names of user presets are unique; a save checks the presets it knows, but
// two programs saving one name at once each know only their own. Of presets
// that share a name the newest file is listed; the others stay on disk,
// untouched, and are named in the log.
void PresetStorage::Private::KeepNamesUnique()
{
    std::unordered_map<std::string, std::vector<std::map<std::string, Entry>::iterator>> byName;
    byName.reserve(entries.size());
    for (auto it = entries.begin(); it != entries.end(); ++it)
        byName[it->second.preset->GetName()].push_back(it);
    ProblemReport hidden("preset files not listed for a newer one of the same name in '" +
                         PresetFiles::Display(nativeDirectory) + "'");
    for (const auto& named : byName) {
        // Not a structured binding: the report's lambda captures the name, and
        // C++17 (clang) cannot capture a binding.
        const std::string& name = named.first;
        const auto& sharing = named.second;
        if (sharing.size() < 2)
            continue;
        std::vector<std::pair<int64_t, std::map<std::string, Entry>::iterator>> byAge;
        for (const auto& it : sharing)
            byAge.emplace_back(ModifiedTime(it->second.path), it);
        // Newest first; files of one time in the order of their paths, so that
        // every program picks the same one.
        std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second->second.path < b.second->second.path;
        });
        const QByteArray kept = byAge.front().second->second.path;
        for (size_t i = 1; i < byAge.size(); ++i) {
            const auto it = byAge[i].second;
            hidden.Add([&] {
                return "preset file '" + PresetFiles::Display(it->second.path) + "' has the name '" + name +
                       "' of the newer '" + PresetFiles::Display(kept) + "'; listing only the newer one (the file is kept)";
            });
            entries.erase(it);
        }
    }
}

PresetStorage::Private::Occupant PresetStorage::Private::Inspect(const QByteArray& path, const std::string& id,
                                                                 std::string& reason) const
{
    switch (PresetFiles::KindOf(path)) {
    case PresetFiles::Kind::Missing:
        return Occupant::Free;
    case PresetFiles::Kind::Link:
        return Occupant::Link;
    case PresetFiles::Kind::Other:
        reason = "not a regular file";
        return Occupant::Other;
    case PresetFiles::Kind::Regular:
        break;
    }
    const Conf::PresetPtr held = ReadPreset(path, reason);
    if (!held)
        return Occupant::Other;
    if (held->GetId() != id) {
        reason = "it holds the preset '" + held->GetId() + "'";
        return Occupant::Other;
    }
    return Occupant::SamePreset;
}

// The id's own file name, unless something is there that a save must not
// destroy (a file loading skipped, one of a newer version, another preset's
// file): then the first free or own name of "<own stem>-2", "-3", ...
QByteArray PresetStorage::Private::ChooseFile(const std::string& id,
                                              std::vector<std::pair<QByteArray, std::string>>& passedOver,
                                              bool& replacesLink) const
{
    const std::string ownName = FileNameForId(id);
    const std::string stem = ownName.substr(0, ownName.size() - FILE_SUFFIX.size());
    for (int number = 1; number <= MAX_FILE_NAMES_PER_ID; ++number) {
        const std::string name = number == 1 ? ownName : stem + "-" + std::to_string(number) + FILE_SUFFIX;
        const QByteArray path = PathOf(QByteArray::fromStdString(name));
        std::string reason;
        switch (Inspect(path, id, reason)) {
        case Occupant::Free:
        case Occupant::SamePreset:
            return path;
        case Occupant::Link:
            replacesLink = true;
            return path;
        case Occupant::Other:
            passedOver.emplace_back(path, reason);
            break;
        }
    }
    const std::string ownPath = PresetFiles::Display(PathOf(QByteArray::fromStdString(ownName)));
    BOOST_THROW_EXCEPTION(Core::IOException()
                          << TagDescription("cannot write the preset file '" + ownPath + "': all "
                                            + std::to_string(MAX_FILE_NAMES_PER_ID)
                                            + " file names of the preset hold other files"));
}

PresetStorage::Private::Removal PresetStorage::Private::RemoveFileOf(const QByteArray& path, const std::string& id,
                                                                     std::string& problem) const
{
    try {
        switch (Inspect(path, id, problem)) {
        case Occupant::Free:
            return Removal::Removed;
        case Occupant::Other:
            // Changed since it was read: what is there now is not ours to delete.
            return Removal::LeftInPlace;
        case Occupant::SamePreset:
        case Occupant::Link:
            break;
        }
    } catch (const Orvex::Exception& e) {
        problem = e.what();
        return Removal::Failed;
    }
    return PresetFiles::Remove(path, problem) ? Removal::Removed : Removal::Failed;
}

boost::intrusive_ptr<PresetStorage> PresetStorage::Create(const std::string& directory)
{
    return boost::intrusive_ptr<PresetStorage>(new PresetStorage(directory));
}

PresetStorage::PresetStorage(const std::string& directory) : d(new Private)
{
    d->directory = directory;
    const QString absolute = QDir(ToQString(directory)).absolutePath();
    d->nativeDirectory = QFile::encodeName(absolute);
    if (!QFileInfo(absolute).isDir() && !QDir().mkpath(absolute)) {
        LOG(WARNING) << "cannot create the preset directory '" << directory << "'";
        return;
    }
    d->canonicalDirectory = PresetFiles::CanonicalDirectory(d->nativeDirectory);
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

    std::string text;
    std::string unwritable;
    try {
        text = SerializePreset(*preset);
    } catch (const Orvex::Exception& e) {
        // Such as a text that is not UTF-8: the preset cannot be written, which
        // callers learn as from any other failed write.
        unwritable = e.what();
    }
    if (unwritable.empty() && qint64(text.size()) > PresetFiles::MAX_FILE_SIZE) {
        // Loading would skip such a file: refusing it now keeps the old preset.
        unwritable = "the preset takes " + std::to_string(text.size()) + " bytes, larger than "
                     + std::to_string(PresetFiles::MAX_FILE_SIZE) + " bytes";
    }

    std::vector<std::pair<QByteArray, std::string>> passedOver;
    bool replacesLink = false;
    const QByteArray path = d->ChooseFile(id, passedOver, replacesLink);
    if (!unwritable.empty()) {
        BOOST_THROW_EXCEPTION(Core::IOException() << TagDescription("cannot write the preset file '"
                                                                    + PresetFiles::Display(path) + "': " + unwritable));
    }
    const QByteArray name = path.mid(d->nativeDirectory.size() + 1);
    PresetFiles::WriteAtomically(d->nativeDirectory, name, QByteArray::fromStdString(text));

    for (const auto& skipped : passedOver) {
        if (!d->reportedOccupants.insert(skipped.first).second)
            continue;
        LOG(WARNING) << "not replacing preset file '" << PresetFiles::Display(skipped.first) << "': " << skipped.second
                     << "; the preset '" << id << "' is stored in '" << PresetFiles::Display(path) << "'";
    }
    if (replacesLink) {
        LOG(WARNING) << "the link '" << PresetFiles::Display(path)
                     << "' is replaced by the preset file; its target is left as it is";
    }

    // A preset found under another file name (renamed by hand, or beside a
    // file that was in the way) now has its file; drop the old one so a
    // restart does not see the id twice.
    const auto previous = d->entries.find(id);
    if (previous != d->entries.end() && previous->second.path != path) {
        std::string problem;
        if (d->RemoveFileOf(previous->second.path, id, problem) != Private::Removal::Removed) {
            LOG(WARNING) << "not removing the earlier file of preset '" << id << "' '"
                         << PresetFiles::Display(previous->second.path) << "': " << problem;
        }
    }
    d->Put(id, Private::Entry{Copy(*preset), path});

    // Names of stored presets are unique: saving under a taken name replaces
    // the preset that had it.
    const std::set<std::string> sameName = d->idsByName[preset->GetName()];
    for (const std::string& other : sameName) {
        const auto it = d->entries.find(other);
        if (other == id || it == d->entries.end())
            continue;
        std::string problem;
        switch (d->RemoveFileOf(it->second.path, it->first, problem)) {
        case Private::Removal::Removed:
            d->Erase(it);
            break;
        case Private::Removal::LeftInPlace:
            LOG(WARNING) << "not removing the replaced preset file '" << PresetFiles::Display(it->second.path)
                         << "': " << problem;
            d->Erase(it);
            break;
        case Private::Removal::Failed:
            LOG(WARNING) << "cannot remove the replaced preset file '" << PresetFiles::Display(it->second.path)
                         << "': " << problem;
            break;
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
    std::string problem;
    switch (d->RemoveFileOf(it->second.path, it->first, problem)) {
    case Private::Removal::Removed:
        break;
    case Private::Removal::LeftInPlace:
        LOG(WARNING) << "not removing the preset file '" << PresetFiles::Display(it->second.path) << "': " << problem;
        break;
    case Private::Removal::Failed:
        BOOST_THROW_EXCEPTION(Core::IOException() << TagDescription("cannot remove the preset file '"
                                                                    + PresetFiles::Display(it->second.path)
                                                                    + "': " + problem));
    }
    d->Erase(it);
}

std::vector<Conf::ConstPresetPtr> PresetStorage::GetUserPresets() const
{
    std::vector<Conf::ConstPresetPtr> presets;
    presets.reserve(d->entries.size());
    for (const auto& entry : d->entries)
        presets.push_back(entry.second.preset);
    // A collator of our own: QString::localeAwareCompare keeps one per thread
    // that Qt never frees (a leak report in every host that lists presets).
    const QCollator collator;
    std::stable_sort(presets.begin(), presets.end(), [&collator](const Conf::ConstPresetPtr& a, const Conf::ConstPresetPtr& b) {
        const int byName = collator.compare(ToQString(a->GetName()), ToQString(b->GetName()));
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
