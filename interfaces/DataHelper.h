#pragma once
/// \brief Data helpers: the default settings, constraints and rules of one
/// container format, codec or filter, as the host's data describes them.
///
/// \code
/// auto helper = Orvex::Conf::CreateDataHelperAuto(Orvex::Conf::IPreset::KEY_FILTER_VIDEO_CODEC,
///                                                 Orvex::Conf::IFormatCodecVideo::CODEC_ID_H264);
/// if (helper) {
///     Orvex::Conf::ConstraintMap constraints;
///     helper->GetConstraints(constraints);     // tag -> constraint
///     Orvex::Core::Property defaults = helper->GetDefaultData();
/// }
/// \endcode
/// A rule reads: while the value at GetSourcePath passes GetCondition, the
/// setting at GetTargetPath is restricted by GetTargetConstraint. Paths are
/// item key + SEPARATOR + tag inside the item (for example
/// "audioCodec/codecId"); an empty source always holds.
#include "Property.h"
#include "PropertyConstraint.h"
#include "RefCount.h"
#include "orvex_platform_export.h"

#include <string>
#include <vector>

namespace Orvex {
namespace Conf {

class ORVEX_PLATFORM_EXPORT IPresetRule : public virtual IRefCountable
{
public:
    /// Full path of the setting the condition reads; may be empty.
    virtual const std::string& GetSourcePath() const = 0;
    /// Full path of the restricted setting.
    virtual const std::string& GetTargetPath() const = 0;
    virtual ConstraintPtr GetCondition() const = 0;
    virtual ConstraintPtr GetTargetConstraint() const = 0;
};

using PresetRulePtr = boost::intrusive_ptr<const IPresetRule>;

struct ORVEX_PLATFORM_EXPORT PresetRuleEntry
{
    /// The rule's id in the host's data (for logs).
    std::string id;
    PresetRulePtr rule;
};

class ORVEX_PLATFORM_EXPORT IDataHelper : public virtual IRefCountable
{
public:
    /// The item's default settings tree; a codec's holds TAG_CODEC_ID.
    virtual Core::Property GetDefaultData() const = 0;
    /// The kind and identifier the helper was created for, as "kind:identifier".
    virtual std::string GetDescription() const = 0;
    /// Appends the item's rules.
    virtual void GetRules(std::vector<PresetRuleEntry>& rules) const = 0;
    /// Adds the item's constraints: by tag for codecs and filters, by full
    /// preset path for a format (such as the codec-choice paths of IPreset::INDEX).
    virtual void GetConstraints(ConstraintMap& constraints) const = 0;
};

using DataHelperPtr = boost::intrusive_ptr<const IDataHelper>;

/// The helper of an item in the active catalog, or null when there is none.
/// kind is IPreset::KEY_FORMAT (identifier: container), a codec key (identifier:
/// codec id) or a filter class id (identifier: the empty text or the stream's
/// codec id; a filter without data for the codec falls back to its general data).
ORVEX_PLATFORM_EXPORT DataHelperPtr CreateDataHelperAuto(const std::string& kind, const std::string& identifier);

/// A consumer that only records: GetValue returns an Array of the values
/// offered through AddValue so far (children named "0", "1", ...); ranges and
/// steps are remembered but not part of the value.
class ORVEX_PLATFORM_EXPORT FakeConstraintConsumer
{
public:
    static boost::intrusive_ptr<IConstraintConsumer> Create();
};

} // namespace Conf
} // namespace Orvex
