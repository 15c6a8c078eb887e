#pragma once
/// \brief A conversion preset: an identified, named, tagged settings tree.
///
/// The tree holds IFormatFile::TAG_CONTAINER and KEY_STREAMS, an Array of
/// stream trees named "0", "1", ...; each stream holds KEY_TYPE_ID, its codec
/// key (KEY_FILTER_AUDIO_CODEC or KEY_FILTER_VIDEO_CODEC) and one child per
/// filter.
/// \code
/// boost::intrusive_ptr<Orvex::Conf::IPreset> copy = Orvex::Conf::Preset::Create(listed->CopyPresetData());
/// copy->SetName("My preset");
/// copy->AddTag(Orvex::Conf::IPreset::KEY_USER_PRESET);
/// \endcode
#include "Property.h"
#include "RefCount.h"
#include "orvex_platform_export.h"

#include <list>
#include <string>

namespace Orvex {
namespace Conf {

class ORVEX_PLATFORM_EXPORT IPreset : public virtual IRefCountable
{
public:
    /// Tag of presets the user saved; only these may be overwritten and deleted.
    static const std::string KEY_USER_PRESET;
    /// Tag of the built-in presets.
    static const std::string KEY_DEFAULT_PRESET;
    /// Data-helper kind of container formats; root name of the format widgets.
    static const std::string KEY_FORMAT;
    static const std::string KEY_STREAMS;
    static const std::string KEY_TYPE_ID;
    static const std::string STREAM_TYPE_AUDIO;
    static const std::string STREAM_TYPE_VIDEO;
    static const std::string KEY_FILTER_AUDIO_CODEC;
    static const std::string KEY_FILTER_VIDEO_CODEC;
    /// Infix of a format's codec-choice constraint path:
    /// KEY_STREAMS + INDEX + stream type + SEPARATOR + codec key + SEPARATOR + TAG_CODEC_ID,
    /// e.g. "streams:video/videoCodec/codecId".
    static const std::string INDEX;

    virtual void AddTag(const std::string& tag) = 0;
    /// Replaces the content of tags with this preset's tags, in the order added.
    virtual void GetTags(std::list<std::string>& tags) const = 0;
    virtual bool HasTag(const std::string& tag) const = 0;
    /// No effect when the tag is absent.
    virtual void RemoveTag(const std::string& tag) = 0;
    virtual std::string GetId() const = 0;
    virtual void SetId(const std::string& id) = 0;
    virtual Core::Property CopyPresetData() const = 0;
    virtual const Core::Property& GetPresetData() const = 0;
    /// The word for the dialog title; the container's name when none was set.
    virtual std::string GetShortName() const = 0;
    virtual void SetShortName(const std::string& shortName) = 0;
    virtual std::string GetName() const = 0;
    virtual void SetName(const std::string& name) = 0;
    /// Stream number index of KEY_STREAMS; throws PropertyException when there is none.
    virtual const Core::Property& GetStreamData(unsigned index) const = 0;
    virtual unsigned StreamCount() const = 0;
    /// Replaces stream number index (keeping its name); throws PropertyException when there is none.
    virtual void SetStreamData(unsigned index, const Core::Property& stream) = 0;
    virtual void SetPresetData(const Core::Property& data) = 0;
};

using PresetPtr = boost::intrusive_ptr<IPreset>;
using ConstPresetPtr = boost::intrusive_ptr<const IPreset>;

class ORVEX_PLATFORM_EXPORT Preset
{
public:
    /// A new, independent preset holding a copy of the tree, with a fresh
    /// unique id ("user-" + a UUID), no name and no tags.
    static PresetPtr Create(const Core::Property& data);
    /// A new preset with the given identity.
    static PresetPtr Create(const Core::Property& data, const std::string& id, const std::string& name,
                            const std::string& shortName, const std::list<std::string>& tags);
};

} // namespace Conf
} // namespace Orvex
