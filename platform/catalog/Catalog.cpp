/*
 * Reads a folder of JSON files into one catalog of items, encoders, presets and texts, and holds
 * the catalog the process currently uses. LoadFrom parses the files in name order into property
 * trees, and FromTrees checks and merges them, throwing at the first problem with the place where
 * it was found. The finished catalog is handed out as a shared pointer to const, so look-ups on it
 * need no lock; just the slot of the active one is guarded by a mutex. ActiveCatalog fills that
 * slot with the built-in catalog on first use unless SetActiveCatalog came earlier.
 */
#include "catalog/Catalog.h"

#include "Exception.h"
#include "FormatConstants.h"
#include "PropertySerializer.h"
#include "catalog/CatalogConstraints.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>
#include <mutex>
#include <set>

namespace Orvex {
namespace Platform {

// The names up to TEXTS are the top-level sections FromTrees tells apart; ANY_CODEC is a variant
// name inside a filter, and the remaining ones are children of an item, read by ParseItem. They
// are the spelling used in the files, so changing one makes existing catalogs fail to load or lose
// optional parts.
const std::string CatalogKeys::FORMATS = "formats";
const std::string CatalogKeys::CODECS = "codecs";
const std::string CatalogKeys::FILTERS = "filters";
const std::string CatalogKeys::ENCODERS = "encoders";
const std::string CatalogKeys::EXTERNAL_ENCODERS = "externalEncoders";
const std::string CatalogKeys::PRESETS = "presets";
const std::string CatalogKeys::TEXTS = "texts";
const std::string CatalogKeys::ANY_CODEC = "any";
const std::string CatalogKeys::DEFAULTS = "defaults";
const std::string CatalogKeys::CONSTRAINTS = "constraints";
const std::string CatalogKeys::RULES = "rules";

namespace {

// The ":/" prefix is Qt's resource system, which QDir and QFile read like a folder, so the
// built-in catalog goes through the same loader as one on disk.
const std::string BUILT_IN_ORIGIN = ":/catalog";

// Joins the place and the problem into one message, such as "a.json: presets/p1: missing 'data'".
// Being noreturn, it lets the callers below use a value right after their check without an else
// branch.
[[noreturn]] void Fail(const std::string& where, const std::string& problem)
{
    BOOST_THROW_EXCEPTION(Conf::ConfException() << TagDescription(where + ": " + problem));
}

// The reference points into the given tree, so it must not outlive that tree.
const Core::Property& Child(const Core::Property& node, const std::string& key, const std::string& where)
{
    if (!node.ChildExists(key))
        Fail(where, "missing '" + key + "'");
    return node[key];
}

const std::string& TextField(const Core::Property& node, const std::string& key, const std::string& where)
{
    const Core::Property& child = Child(node, key, where);
    if (child.Type() != PropertyTypes::String)
        Fail(where, "'" + key + "' must be a text");
    return child.GetString();
}

// A missing child and an empty text look the same to the caller, but a child of another type still
// fails.
std::string OptionalText(const Core::Property& node, const std::string& key, const std::string& where)
{
    return node.ChildExists(key) ? TextField(node, key, where) : std::string();
}

// The default stands in for a missing child only; a text such as "true" is refused rather than
// converted.
bool OptionalBool(const Core::Property& node, const std::string& key, bool defaultValue, const std::string& where)
{
    if (!node.ChildExists(key))
        return defaultValue;
    if (node[key].Type() != PropertyTypes::Bool)
        Fail(where, "'" + key + "' must be true or false");
    return node[key].GetBool();
}

// A section: a node whose children are the entries. An empty node counts as
// an empty section (an empty object in the file).
void RequireSection(const Core::Property& node, const std::string& where)
{
    if (node.Type() != PropertyTypes::Array && !node.IsEmpty())
        Fail(where, "must hold named entries");
}

// Immutable once built, so a rule can be shared by reference count. The condition is null exactly
// when the source path is empty; ParseItem sees to that pairing.
class CatalogRule final : public Conf::IPresetRule
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)

public:
    CatalogRule(std::string source, std::string target, Conf::ConstraintPtr condition, Conf::ConstraintPtr constraint)
        : m_source(std::move(source)), m_target(std::move(target)), m_condition(std::move(condition)),
          m_constraint(std::move(constraint))
    {
    }
    const std::string& GetSourcePath() const override { return m_source; }
    const std::string& GetTargetPath() const override { return m_target; }
    Conf::ConstraintPtr GetCondition() const override { return m_condition; }
    Conf::ConstraintPtr GetTargetConstraint() const override { return m_constraint; }

private:
    std::string m_source;
    std::string m_target;
    Conf::ConstraintPtr m_condition;
    Conf::ConstraintPtr m_constraint;
};

// Builds one item from its node: 'defaults' is required, 'constraints' and 'rules' may be absent.
// The kind and identifier come from the caller because they depend on the section; the place is
// carried along just for messages.
CatalogItem ParseItem(const std::string& kind, const std::string& identifier, const Core::Property& node,
                      const std::string& where)
{
    CatalogItem item;
    item.kind = kind;
    item.identifier = identifier;
    // Stricter than RequireSection: an empty node is refused too, since it cannot hold the
    // required defaults.
    if (node.Type() != PropertyTypes::Array)
        Fail(where, "must hold 'defaults'");
    const Core::Property& defaults = Child(node, CatalogKeys::DEFAULTS, where);
    item.defaults.CopyDataFrom(defaults);

    if (node.ChildExists(CatalogKeys::CONSTRAINTS)) {
        const Core::Property& list = node[CatalogKeys::CONSTRAINTS];
        RequireSection(list, where + "/" + CatalogKeys::CONSTRAINTS);
        for (const Core::Property& entry : list) {
            // Entries are named by their path; the serializer refuses a name twice.
            const std::string& path = entry.Name();
            item.constraints[path] = BuildConstraint(entry, where + "/" + CatalogKeys::CONSTRAINTS + "/" + path);
        }
    }

    if (node.ChildExists(CatalogKeys::RULES)) {
        const Core::Property& rules = node[CatalogKeys::RULES];
        RequireSection(rules, where + "/" + CatalogKeys::RULES);
        for (const Core::Property& rule : rules) {
            const std::string ruleWhere = where + "/" + CatalogKeys::RULES + "/" + rule.Name();
            // A missing 'source' and an empty one both mean a rule without a condition. With a
            // source the condition is mandatory, and without one it is an error, so a forgotten
            // source does not turn a conditional rule into an unconditional one.
            const std::string source = OptionalText(rule, "source", ruleWhere);
            const std::string& target = TextField(rule, "target", ruleWhere);
            if (target.empty())
                Fail(ruleWhere, "empty 'target'");
            Conf::ConstraintPtr condition;
            if (!source.empty())
                condition = BuildConstraint(Child(rule, "condition", ruleWhere), ruleWhere + "/condition");
            else if (rule.ChildExists("condition"))
                Fail(ruleWhere, "a 'condition' without a 'source'");
            Conf::ConstraintPtr constraint =
                BuildConstraint(Child(rule, "constraint", ruleWhere), ruleWhere + "/constraint");
            // Rules keep the order they have in the file.
            item.rules.push_back(Conf::PresetRuleEntry{
                rule.Name(), Conf::PresetRulePtr(new CatalogRule(source, target, condition, constraint))});
        }
    }
    return item;
}

} // namespace

// An unknown codec gives a shared empty list, so callers can loop over the result without a check.
// The reference to a known codec's list lives as long as the catalog, so hold the catalog pointer
// while using it.
const std::vector<CatalogEncoder>& Catalog::Encoders(const std::string& codecId) const
{
    static const std::vector<CatalogEncoder> none;
    const auto it = m_encoders.find(codecId);
    return it == m_encoders.end() ? none : it->second;
}

bool Catalog::IsExternalEncoder(const std::string& codecId) const
{
    return std::find(m_externalEncoders.begin(), m_externalEncoders.end(), codecId) != m_externalEncoders.end();
}

// Both parts must match exactly. A filter variant meant for any codec is stored with an empty
// identifier, so asking for a particular codec does not fall back to it; the caller has to ask
// again with "". The pointer leads into the item list and is good while the catalog is held.
const CatalogItem* Catalog::FindItem(const std::string& kind, const std::string& identifier) const
{
    for (const CatalogItem& item : m_items) {
        if (item.kind == kind && item.identifier == identifier)
            return &item;
    }
    return nullptr;
}

// Null means the domain or the key is unknown, which keeps a missing text apart from one that is
// present but empty. Translate relies on this to move on to its next domain.
const std::string* Catalog::Text(const std::string& domain, const std::string& key) const
{
    const auto texts = m_texts.find(domain);
    if (texts == m_texts.end())
        return nullptr;
    const auto text = texts->second.find(key);
    return text == texts->second.end() ? nullptr : &text->second;
}

const std::map<std::string, std::string>& Catalog::Texts(const std::string& domain) const
{
    static const std::map<std::string, std::string> none;
    const auto it = m_texts.find(domain);
    return it == m_texts.end() ? none : it->second;
}

// Merges the trees in the given order into one catalog. Sections may be spread over several files,
// but an item, a preset id, a codec's encoder list or a text key given twice is an error, even
// across files, so no file silently overrides another. A failure throws before the catalog is
// returned, so callers do not see a half-filled one.
std::shared_ptr<const Catalog> Catalog::FromTrees(const std::vector<std::pair<std::string, Core::Property>>& files)
{
    auto catalog = std::make_shared<Catalog>();
    // Declared outside the file loop so that a preset id is also refused when it returns in a
    // later file.
    std::set<std::string> presetIds;
    for (const auto& file : files) {
        const std::string& origin = file.first;
        const Core::Property& tree = file.second;
        // The folder of the first file: ":/catalog/a.json" gives ":/catalog". Without files the
        // origin stays empty.
        if (catalog->m_origin.empty())
            catalog->m_origin = QFileInfo(QString::fromStdString(origin)).path().toStdString();
        RequireSection(tree, origin);
        for (const Core::Property& section : tree) {
            const std::string& name = section.Name();
            const std::string where = origin + ": " + name;
            RequireSection(section, where);
            // Searches the catalog being built, not just this section, so it also finds duplicates
            // from earlier files. The check has to come before the move, which empties the item.
            auto addItem = [&](CatalogItem item, const std::string& itemWhere) {
                if (catalog->FindItem(item.kind, item.identifier))
                    Fail(itemWhere, "defined twice");
                catalog->m_items.push_back(std::move(item));
            };
            if (name == CatalogKeys::FORMATS) {
                for (const Core::Property& format : section) {
                    const std::string itemWhere = where + "/" + format.Name();
                    addItem(ParseItem(Conf::IPreset::KEY_FORMAT, format.Name(), format, itemWhere), itemWhere);
                }
            } else if (name == CatalogKeys::CODECS) {
                for (const Core::Property& codecKind : section) {
                    // The key becomes the item's kind, so a misspelt one would otherwise store
                    // codecs that a look-up by the proper key cannot find.
                    if (codecKind.Name() != Conf::IPreset::KEY_FILTER_AUDIO_CODEC
                        && codecKind.Name() != Conf::IPreset::KEY_FILTER_VIDEO_CODEC)
                        Fail(where + "/" + codecKind.Name(), "not a codec key");
                    RequireSection(codecKind, where + "/" + codecKind.Name());
                    for (const Core::Property& codec : codecKind) {
                        const std::string itemWhere = where + "/" + codecKind.Name() + "/" + codec.Name();
                        CatalogItem item = ParseItem(codecKind.Name(), codec.Name(), codec, itemWhere);
                        // The codec id appears twice, as the entry's name and inside its defaults,
                        // and the two must agree; otherwise an item found under one id would hand
                        // out settings for another. The existence test comes first so that a
                        // missing tag is not read.
                        if (!item.defaults.ChildExists(Conf::IFormatCodec::TAG_CODEC_ID)
                            || item.defaults[Conf::IFormatCodec::TAG_CODEC_ID].GetString() != codec.Name())
                            Fail(itemWhere, "defaults must hold " + Conf::IFormatCodec::TAG_CODEC_ID + " = '"
                                                + codec.Name() + "'");
                        addItem(std::move(item), itemWhere);
                    }
                }
            } else if (name == CatalogKeys::FILTERS) {
                for (const Core::Property& filter : section) {
                    RequireSection(filter, where + "/" + filter.Name());
                    for (const Core::Property& variant : filter) {
                        const std::string itemWhere = where + "/" + filter.Name() + "/" + variant.Name();
                        // Variants are named by codec id, with "any" stored as an empty
                        // identifier. A filter with the variants "any" and "x" thus yields two
                        // items of the same kind, with the identifiers "" and "x".
                        const std::string codecId = variant.Name() == CatalogKeys::ANY_CODEC ? "" : variant.Name();
                        addItem(ParseItem(filter.Name(), codecId, variant, itemWhere), itemWhere);
                    }
                }
            } else if (name == CatalogKeys::ENCODERS) {
                for (const Core::Property& codec : section) {
                    const std::string codecWhere = where + "/" + codec.Name();
                    // Must precede the operator[] below, which creates the entry. A codec's
                    // encoders therefore have to stand together in one file; a second list is
                    // refused, not appended, even if the first was empty.
                    if (catalog->m_encoders.count(codec.Name()))
                        Fail(codecWhere, "defined twice");
                    RequireSection(codec, codecWhere);
                    std::vector<CatalogEncoder>& encoders = catalog->m_encoders[codec.Name()];
                    for (const Core::Property& entry : codec) {
                        CatalogEncoder encoder;
                        // An encoder is either a bare name or a node with 'name' and two optional
                        // flags; in a node, a missing 'hardware' reads as false and a missing
                        // 'available' as true.
                        if (entry.Type() == PropertyTypes::String) {
                            encoder.name = entry.GetString();
                        } else {
                            encoder.name = TextField(entry, "name", codecWhere);
                            encoder.hardware = OptionalBool(entry, "hardware", false, codecWhere);
                            encoder.available = OptionalBool(entry, "available", true, codecWhere);
                        }
                        if (encoder.name.empty())
                            Fail(codecWhere, "an encoder without a name");
                        encoders.push_back(encoder);
                    }
                }
            } else if (name == CatalogKeys::EXTERNAL_ENCODERS) {
                for (const Core::Property& codec : section) {
                    // The type is tested first, so GetString is reached for texts only.
                    if (codec.Type() != PropertyTypes::String || codec.GetString().empty())
                        Fail(where, "entries must be codec ids");
                    catalog->m_externalEncoders.push_back(codec.GetString());
                }
            } else if (name == CatalogKeys::PRESETS) {
                for (const Core::Property& preset : section) {
                    const std::string presetWhere = where + "/" + preset.Name();
                    // insert reports false in its second member when the id is already in the set.
                    if (!presetIds.insert(preset.Name()).second)
                        Fail(presetWhere, "defined twice");
                    std::list<std::string> tags;
                    if (preset.ChildExists("tags")) {
                        RequireSection(preset["tags"], presetWhere + "/tags");
                        for (const Core::Property& tag : preset["tags"]) {
                            if (tag.Type() != PropertyTypes::String)
                                Fail(presetWhere, "tags must be texts");
                            tags.push_back(tag.GetString());
                        }
                    }
                    const Core::Property& data = Child(preset, "data", presetWhere);
                    if (data.Type() != PropertyTypes::Array)
                        Fail(presetWhere, "'data' must be a preset tree");
                    catalog->m_presets.push_back(Conf::Preset::Create(data, preset.Name(),
                                                                      TextField(preset, "name", presetWhere),
                                                                      OptionalText(preset, "shortName", presetWhere),
                                                                      tags));
                }
            } else if (name == CatalogKeys::TEXTS) {
                for (const Core::Property& domain : section) {
                    RequireSection(domain, where + "/" + domain.Name());
                    // operator[] reuses a domain that an earlier file began, so a domain's texts
                    // may be split over files, unlike a codec's encoders. Translations are domains
                    // of their own, such as "core.de" beside "core".
                    std::map<std::string, std::string>& texts = catalog->m_texts[domain.Name()];
                    for (const Core::Property& text : domain) {
                        if (text.Type() != PropertyTypes::String)
                            Fail(where + "/" + domain.Name() + "/" + text.Name(), "must be a text");
                        // emplace leaves an existing text alone and reports false, which turns a
                        // repeated key into an error.
                        if (!texts.emplace(text.Name(), text.GetString()).second)
                            Fail(where + "/" + domain.Name() + "/" + text.Name(), "defined twice");
                    }
                }
            } else {
                // Refusing unknown names keeps a misspelt section from being dropped without
                // notice.
                Fail(where, "unknown section");
            }
        }
    }
    return catalog;
}

namespace {

// Reads and parses one file, and makes sure that a failure names it.
Core::Property ReadTree(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        BOOST_THROW_EXCEPTION(Core::IOException() << TagDescription("cannot read the catalog file '"
                                                                    + path.toStdString() + "': "
                                                                    + file.errorString().toStdString()));
    }
    const QByteArray bytes = file.readAll();
    // Built with an explicit length, so a zero byte does not cut the text short. The input is
    // given a pointer to this local, which therefore has to stay in scope until Deserialize
    // returns.
    const std::string text(bytes.constData(), size_t(bytes.size()));
    Core::Property tree;
    try {
        Core::PropertySerializer::Deserialize(tree, Core::DataInputString::Create(&text), true);
    } catch (Core::PropertyException& e) {
        // The parser sees just the text, so the path is added here. The bare throw passes on the
        // same exception object with its original type.
        e << TagDescription(path.toStdString() + ": " + e.what());
        throw;
    }
    return tree;
}

// A missing folder throws, while a folder without *.json files gives an empty catalog. One
// unreadable or invalid file fails the whole load.
CatalogPtr LoadFrom(const QString& directory)
{
    const QDir dir(directory);
    if (!dir.exists()) {
        BOOST_THROW_EXCEPTION(Core::IOException()
                              << TagDescription("no catalog folder '" + directory.toStdString() + "'"));
    }
    std::vector<std::pair<std::string, Core::Property>> files;
    // Sorting by name makes the merge order, and with it the order of presets and the file blamed
    // for a duplicate, independent of the file system.
    for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        files.emplace_back(info.filePath().toStdString(), ReadTree(info.filePath()));
    auto catalog = Catalog::FromTrees(files);
    return catalog;
}

std::mutex& ActiveMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Use the slot only with ActiveMutex held. As a local static it is created at the first call, so
// it is ready even for callers that run during static initialization.
CatalogPtr& ActiveSlot()
{
    static CatalogPtr active;
    return active;
}

} // namespace

CatalogPtr LoadCatalog(const std::string& directory)
{
    return LoadFrom(QString::fromStdString(directory));
}

CatalogPtr LoadBuiltInCatalog()
{
    return LoadFrom(QString::fromStdString(BUILT_IN_ORIGIN));
}

// Returns a copy of the shared pointer, so a caller keeps a consistent catalog while another is
// activated. The lock is held during the first load: other threads wait instead of loading again,
// and nothing that loading calls may come back here, because the mutex is not recursive.
CatalogPtr ActiveCatalog()
{
    std::lock_guard<std::mutex> lock(ActiveMutex());
    CatalogPtr& active = ActiveSlot();
    if (!active) {
        try {
            active = LoadBuiltInCatalog();
        } catch (const Orvex::Exception& e) {
            // A broken built-in catalog is a build fault; keep the host running
            // on empty data rather than throwing from every look-up.
            LOG(ERROR) << "cannot load the built-in catalog: " << boost::diagnostic_information(e);
            // The empty catalog fills the slot, so a failed load is neither repeated nor logged
            // again at later look-ups.
            active = Catalog::FromTrees({});
        }
    }
    return active;
}

// Replaces the catalog for later look-ups; callers that still hold the earlier one keep it alive.
// A null pointer empties the slot, so the next ActiveCatalog call loads the built-in catalog
// again.
void SetActiveCatalog(CatalogPtr catalog)
{
    std::lock_guard<std::mutex> lock(ActiveMutex());
    ActiveSlot() = std::move(catalog);
}

} // namespace Platform
} // namespace Orvex
