/*
 * Holds a preset in memory: an id, two names, a list of tags without duplicates and a property
 * tree with its streams. Both factory functions end in the same constructor, which copies the tree
 * and filters the tags. Access to a stream is checked against the current stream count first, so a
 * bad index throws an error that names the preset and the operation.
 */
#include "Preset.h"

#include "Exception.h"
#include "FormatConstants.h"

#include <QUuid>
#include <algorithm>
#include <cctype>

namespace Orvex {
namespace Conf {

namespace {

class PresetImpl final : public IPreset
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)

public:
    PresetImpl(const Core::Property& data, std::string id, std::string name, std::string shortName,
               std::list<std::string> tags)
        : m_id(std::move(id)), m_name(std::move(name)), m_shortName(std::move(shortName))
    {
        // The tree of a preset is unnamed; a caller's named node must not leak
        // its name into what CopyPresetData hands out.
        m_data.CopyDataFrom(data);
        // Goes through AddTag so that a tag repeated in the list is stored once, at its first
        // position.
        for (std::string& tag : tags)
            AddTag(tag);
    }

    void AddTag(const std::string& tag) override
    {
        if (!HasTag(tag))
            m_tags.push_back(tag);
    }

    void GetTags(std::list<std::string>& tags) const override { tags = m_tags; }

    bool HasTag(const std::string& tag) const override
    {
        return std::find(m_tags.begin(), m_tags.end(), tag) != m_tags.end();
    }

    void RemoveTag(const std::string& tag) override { m_tags.remove(tag); }

    std::string GetId() const override { return m_id; }
    void SetId(const std::string& id) override { m_id = id; }

    Core::Property CopyPresetData() const override { return m_data; }
    // Refers to the live tree: later SetStreamData and SetPresetData calls change what the caller
    // sees. CopyPresetData gives an independent copy.
    const Core::Property& GetPresetData() const override { return m_data; }

    std::string GetShortName() const override
    {
        // A stored short name wins; the container is only a fallback and is not saved, so it
        // follows later changes of the tree.
        if (!m_shortName.empty() || !m_data.ChildExists(IFormatFile::TAG_CONTAINER))
            return m_shortName;
        // A copy made from a bare tree still needs a word for the dialog title.
        std::string container = m_data[IFormatFile::TAG_CONTAINER].GetString();
        // The lambda takes unsigned char because toupper is undefined for negative values, which a
        // plain char may hold.
        std::transform(container.begin(), container.end(), container.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return container;
    }
    void SetShortName(const std::string& shortName) override { m_shortName = shortName; }

    std::string GetName() const override { return m_name; }
    void SetName(const std::string& name) override { m_name = name; }

    const Core::Property& GetStreamData(unsigned index) const override
    {
        CheckStreamIndex(index, "GetStreamData");
        return m_data[IPreset::KEY_STREAMS][size_t(index)];
    }

    // A missing streams node counts as zero streams, so every index is then rejected.
    unsigned StreamCount() const override
    {
        if (!m_data.ChildExists(IPreset::KEY_STREAMS))
            return 0;
        return static_cast<unsigned>(m_data[IPreset::KEY_STREAMS].Count());
    }

    void SetStreamData(unsigned index, const Core::Property& stream) override
    {
        CheckStreamIndex(index, "SetStreamData");
        // Replaces the value but keeps the node's own name, so a stream passed in under another
        // name does not rename its place in the list.
        m_data[IPreset::KEY_STREAMS][size_t(index)].CopyDataFrom(stream);
    }

    // References obtained earlier from GetStreamData must not be used after this, as the old
    // children are destroyed.
    void SetPresetData(const Core::Property& data) override { m_data.CopyDataFrom(data); }

private:
    void CheckStreamIndex(unsigned index, const char* operation) const
    {
        // With two streams the indexes 0 and 1 pass and 2 throws.
        if (index >= StreamCount()) {
            BOOST_THROW_EXCEPTION(Core::PropertyException()
                                  << TagDescription(std::string(operation) + ": preset '" + m_id
                                                    + "' has no stream " + std::to_string(index)));
        }
    }

    std::string m_id;
    std::string m_name;
    std::string m_shortName;
    std::list<std::string> m_tags;
    Core::Property m_data;
};

} // namespace

// Gives the preset a fresh id, "user-" plus a random UUID, and leaves name, short name and tags
// empty.
PresetPtr Preset::Create(const Core::Property& data)
{
    const std::string id = "user-" + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    return Create(data, id, std::string(), std::string(), {});
}

PresetPtr Preset::Create(const Core::Property& data, const std::string& id, const std::string& name,
                         const std::string& shortName, const std::list<std::string>& tags)
{
    return PresetPtr(new PresetImpl(data, id, name, shortName, tags));
}

} // namespace Conf
} // namespace Orvex
