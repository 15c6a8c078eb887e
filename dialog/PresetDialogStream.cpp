#include "dialog/PresetDialogStream.h"

#include "AlertBox.h"
#include "Exception.h"
#include "FormatConstants.h"
#include "Localization.h"
#include "ProcConstants.h"
#include "UiHelpers.h"
#include "dialog/PresetDialogSupport_p.h"
#include "dialog/TabStops_p.h"
#include "framework/ConstraintMerger.h"
#include "framework/SlotGuard.h"
#include "ui_PresetDialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLayout>
#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <algorithm>
#include <utility>

namespace Orvex {
namespace Gui {

using Conf::IFormatCodec;
using Conf::IPreset;
using Core::Property;
using DialogDetail::CodecChoicePath;
using DialogDetail::DOMAIN;

namespace {

// The tag inside an item: the path without its first component.
std::string TagOf(const std::string& path)
{
    const size_t separator = path.find(Property::SEPARATOR);
    // Only the first separator cuts, so a deeper tag keeps its own: with "." as separator, "a.b.c"
    // gives "b.c", and "a" gives an empty string.
    return separator == std::string::npos ? std::string() : path.substr(separator + Property::SEPARATOR.size());
}

// A value of another type reads as empty text, so callers handle a missing id and a mistyped one
// in the same way.
std::string TextOf(const Property& value)
{
    return value.Type() == PropertyTypes::String ? value.GetString() : std::string();
}

// Restores the stream's active flag however the scope ends.
class ActiveScope
{
public:
    // The old value is taken in the initializer list, before the body overwrites the flag. Nested
    // scopes therefore unwind correctly: an inner one gives back what the outer one had set, not
    // simply true.
    ActiveScope(bool& active, bool during) : m_active(active), m_previous(active) { m_active = during; }
    ~ActiveScope() { m_active = m_previous; }
    ActiveScope(const ActiveScope&) = delete;
    ActiveScope& operator=(const ActiveScope&) = delete;

private:
    bool& m_active;
    bool m_previous;
};

// Tells whether applying a constraint does anything besides offering a value
// list (ranges, steps, values, resets all reach a control at once).
class ApplyProbe : public Conf::IConstraintConsumer
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)
public:
    // Starts true and can only turn false, so one direct call among many value offers is enough. A
    // constraint that calls nothing counts as a pure value list too.
    bool onlyValues = true;

    void Reset() override { onlyValues = false; }
    void AddValue(const std::string&, const Property&) override {}
    void FinishValues() override {}
    void SetMaximum(int64_t) override { onlyValues = false; }
    void SetMaximum(double) override { onlyValues = false; }
    void SetMinimum(int64_t) override { onlyValues = false; }
    void SetMinimum(double) override { onlyValues = false; }
    void SetStep(int64_t) override { onlyValues = false; }
    void SetStep(double) override { onlyValues = false; }
    // Reading counts as direct as well: what such a constraint does may depend on the control's
    // current value, so repeating it could give another result. No control stands behind the
    // probe, hence the empty answer.
    Property GetValue() override
    {
        onlyValues = false;
        return Property();
    }
    void SetValue(const Property&) override { onlyValues = false; }
};

} // namespace

PresetDialog::Stream::Stream() = default;

// PlaceWidget registered this stream as a sink with its widgets. The registration is withdrawn
// before the entries go, so that a widget still held elsewhere does not report to a destroyed
// stream.
PresetDialog::Stream::~Stream()
{
    m_active = false;
    for (auto& [layout, entry] : m_widgets) {
        if (entry.widget)
            entry.widget->RemoveNotificationSink(this);
    }
    m_widgets.clear();
}

void PresetDialog::Stream::Clear()
{
    if (m_codecControl)
        m_codecControl->Reset();
    // The index tables hold positions in m_rules or run parallel to it, so they are emptied
    // together with it; a position left over would point past the end.
    m_rules.clear();
    m_rulesBySource.clear();
    m_rulesByTarget.clear();
    m_ruleOnlyValues.clear();
    m_ruleSourceIds.clear();
    m_resetTargets.clear();
    for (auto& [layout, entry] : m_widgets) {
        if (entry.widget)
            entry.widget->RemoveNotificationSink(this);
    }
    m_widgets.clear();
    // m_ruleSource itself is kept; only the flag drops until SetRuleSource is called again.
    m_ruleSourceCurrent = false;
}

void PresetDialog::Stream::SetRuleSource(const Conf::DataHelperPtr& formatHelper)
{
    m_ruleSource = formatHelper;
    m_ruleSourceCurrent = true;
}

void PresetDialog::Stream::InitStream(const Property& streamData)
{
    if (!m_form)
        return;
    // A reload is as quiet as the first load: the new widgets' answers to the
    // loaded values are no user changes, and the rules are applied once at the end.
    m_active = false;
    m_data = streamData;
    const bool video = m_type == IPreset::STREAM_TYPE_VIDEO;
    const std::string& codecKey = video ? IPreset::KEY_FILTER_VIDEO_CODEC : IPreset::KEY_FILTER_AUDIO_CODEC;
    m_separators[m_codecLayout] = video ? m_form->line : m_form->line_3;

    const std::string codecIdPath = CodecChoicePath(codecKey);
    if (m_codecControl && m_data.ChildExistsByPath(codecIdPath))
        m_codecControl->SetValue(m_data.ChildByPath(codecIdPath));
    SyncCodecSettings(codecKey);

    const std::vector<std::pair<QLayout*, std::string>> items =
        video ? std::vector<std::pair<QLayout*, std::string>>{{m_form->videoResizeLayout, Proc::IFilterResize::CLASS_ID},
                                                              {m_form->videoCodecLayout, IPreset::KEY_FILTER_VIDEO_CODEC},
                                                              {m_form->videoFrameRateLayout, Proc::IFilterFrameRate::CLASS_ID}}
              : std::vector<std::pair<QLayout*, std::string>>{{m_form->audioCodecLayout, IPreset::KEY_FILTER_AUDIO_CODEC},
                                                              {m_form->audioResampleLayout, Proc::IFilterResample::CLASS_ID}};

    for (const auto& [layout, key] : items) {
        if (!m_data.ChildExists(key))
            continue;
        const Property& item = m_data[key];
        const std::string codecId =
            item.ChildExists(IFormatCodec::TAG_CODEC_ID) ? TextOf(item[IFormatCodec::TAG_CODEC_ID]) : std::string();
        PlaceWidget(layout, key, codecId);
    }

    ReloadRules();

    for (const auto& [layout, key] : items) {
        const auto found = m_widgets.find(layout);
        if (found == m_widgets.end() || !m_data.ChildExists(key))
            continue;
        const WidgetEntry entry = found->second;
        LoadWidget(entry, Property(m_data[key]));
    }

    m_active = true;
    ApplyRules(std::string());
}

// Makes the tree follow the chooser. If the tree says codec A and the chooser holds B, A's
// settings are replaced by B's defaults; if both agree, or the chooser has no text value, the
// loaded settings stay untouched.
void PresetDialog::Stream::SyncCodecSettings(const std::string& codecKey)
{
    if (!m_codecControl || !m_data.ChildExists(codecKey))
        return;
    const Property value = m_codecControl->GetValue();
    if (value.Type() != PropertyTypes::String || value.IsEmpty())
        return;
    const std::string& chosen = value.GetString();
    const Property& codec = m_data[codecKey];
    const std::string current =
        codec.ChildExists(IFormatCodec::TAG_CODEC_ID) ? TextOf(codec[IFormatCodec::TAG_CODEC_ID]) : std::string();
    if (chosen.empty() || chosen == current)
        return;
    try {
        if (const Conf::DataHelperPtr helper = Conf::CreateDataHelperAuto(codecKey, chosen)) {
            Property defaults = helper->GetDefaultData();
            // InitStream reads the id back from the tree to pick the widget, so it is written
            // explicitly, whatever the defaults contain.
            defaults.SetChild(IFormatCodec::TAG_CODEC_ID, chosen);
            m_data.SetChild(codecKey, defaults);
        }
    } catch (const Conf::HelperException& e) {
        // The tree is replaced only in the last step of the try block, so after a failed helper
        // call the load goes on with the codec settings it had.
        LOG(ERROR) << boost::diagnostic_information(e);
    }
}

void PresetDialog::Stream::PlaceWidget(QLayout* layout, const std::string& itemKey, const std::string& codecId)
{
    if (!layout)
        return;
    std::string uiId = codecId;
    if (codecId == Conf::IFormatCodecVideo::CODEC_ID_MJPEG && m_ruleSource) {
        // An image sequence of MJPEG frames is a series of JPEG pictures: JPEG's widget (none).
        const Property formatDefaults = m_ruleSource->GetDefaultData();
        if (formatDefaults.ChildExists(Conf::IFormatFile::TAG_CONTAINER) &&
            TextOf(formatDefaults[Conf::IFormatFile::TAG_CONTAINER]) == Conf::IFormatFile::FORMAT_IMAGE2)
            uiId = Conf::IFormatCodecVideo::CODEC_ID_JPEG;
    }

    UiHelperPtr uiHelper;
    try {
        uiHelper = CreateUiHelper(m_settingsManager, itemKey, uiId, DOMAIN);
    } catch (const Conf::HelperException& e) {
        // A codec this machine has no widget for (one the catalog lacks): the
        // rest of the preset still loads, and its settings stay as they are.
        LOG(WARNING) << "No settings widget for '" << itemKey << "' '" << uiId << "'; its settings are kept as they are";
        VLOG(50) << boost::diagnostic_information(e);
    }
    const Conf::DataHelperPtr dataHelper = Conf::CreateDataHelperAuto(itemKey, codecId);
    const SettingsWidgetPtr widget = uiHelper ? uiHelper->CreateSettingsWidget(0) : SettingsWidgetPtr();

    if (dataHelper) {
        WidgetEntry& entry = m_widgets[layout];
        if (entry.widget)
            entry.widget->RemoveNotificationSink(this);
        entry = WidgetEntry{itemKey, dataHelper, widget};
    }

    const auto separator = m_separators.find(layout);
    if (widget && widget->GetWidgetPtr()) {
        widget->AddNotificationSink(this);
        auto* qwidget = static_cast<QWidget*>(widget->GetWidgetPtr());
        layout->addWidget(qwidget);
        if (separator != m_separators.end() && separator->second)
            separator->second->show();
        DialogDetail::ConnectAdvancedHook(qwidget, m_advancedButton);
    } else if (separator != m_separators.end() && separator->second) {
        separator->second->hide();
    }
}

// Gives the widget its constraints first and its data second, so the values meet controls that
// already know their lists and ranges. An empty value asks for the helper's defaults, which is how
// a codec change fills the new widget.
void PresetDialog::Stream::LoadWidget(const WidgetEntry& entry, const Property& value)
{
    if (!entry.helper)
        return;
    {
        // The controls' answers to their new constraints are no user changes.
        ActiveScope quiet(m_active, false);
        if (entry.widget) {
            entry.widget->ResetControls();
            Conf::ConstraintMap constraints;
            entry.helper->GetConstraints(constraints);
            entry.widget->SetConstraints(constraints);
        }
    }
    const Property tree = value.IsEmpty() ? entry.helper->GetDefaultData() : value;
    // The quiet scope has ended here: while m_active is true, reports caused by SetData pass
    // through OnSettingChanged like any other change.
    if (entry.widget)
        entry.widget->SetData(tree);
    else if (!entry.key.empty())
        m_data.SetChild(entry.key, tree);
}

// Swaps only the widget and its entry; the caller must reload the rules and fill the widget
// afterwards. PlaceWidget creates its helpers before it touches m_widgets, so if one of them
// throws, the previous entry stays in force.
void PresetDialog::Stream::ChangeCodec(const std::string& codecKey, const std::string& codecId)
{
    try {
        PlaceWidget(m_codecLayout, codecKey, codecId);
    } catch (const Conf::HelperException& e) {
        LOG(ERROR) << boost::diagnostic_information(e);
    }
    // The new codec's widget stands where the old one stood, and so do its tab stops.
    if (m_form)
        DialogDetail::OrderTabStops(m_form->mediaDataWidget->window());
}

// Edits are not written back to m_data, so items with a widget are read from the widget; m_data
// serves only those without one. Keys of the loaded tree that got no entry are left out of the
// result.
Property PresetDialog::Stream::CollectData() const
{
    Property result("stream");
    result.SetChild(IPreset::KEY_TYPE_ID, m_type);
    for (const auto& [layout, entry] : m_widgets) {
        if (entry.key.empty())
            continue;
        if (entry.widget)
            result.SetChild(entry.key, entry.widget->GetData());
        else if (m_data.ChildExists(entry.key))
            result.SetChild(entry.key, m_data[entry.key]);
    }
    return result;
}

void PresetDialog::Stream::OnSettingChanged(const std::string& fullPath)
{
    GuardSlot("PresetDialog::Stream::OnSettingChanged", [&] {
        if (!m_active)
            return;
        if (m_loading && (fullPath == CodecChoicePath(IPreset::KEY_FILTER_AUDIO_CODEC) ||
                          fullPath == CodecChoicePath(IPreset::KEY_FILTER_VIDEO_CODEC)))
            return;
        // Rules that narrow each other would chase an edit around for ever: while
        // this setting's change is applied, its own echoes are no new change.
        if (!m_changing.insert(fullPath).second) {
            VLOG(51) << "Setting '" << fullPath << "' changed again while its change is applied; ignored.";
            return;
        }
        struct Done
        {
            std::set<std::string>& changing;
            const std::string& path;
            ~Done() { changing.erase(path); }
        } done{m_changing, fullPath};
        std::string rulesFrom = fullPath; // the setting whose rules run; empty: all of the stream's
        for (const std::string* codecKey : {&IPreset::KEY_FILTER_AUDIO_CODEC, &IPreset::KEY_FILTER_VIDEO_CODEC}) {
            if (fullPath != CodecChoicePath(*codecKey))
                continue;
            const Property value = m_codecControl ? m_codecControl->GetValue() : Property();
            if (value.IsEmpty())
                break;
            const std::string codecId = TextOf(value);
            if (codecId.empty()) {
                if (m_dialogSink)
                    m_dialogSink->OnSettingChanged(fullPath);
                return;
            }
            // Rate control survives a codec change where the new codec accepts it.
            std::vector<std::pair<std::string, Property>> remembered;
            for (const std::string* tag :
                 {&IFormatCodec::TAG_BITRATE_MODE, &IFormatCodec::TAG_BITRATE, &IFormatCodec::TAG_QUALITY}) {
                const std::string path = *codecKey + Property::SEPARATOR + *tag;
                if (const auto control = FindControl(path))
                    remembered.emplace_back(path, control->GetValue());
            }
            ResetRuleTargets(fullPath);
            ChangeCodec(*codecKey, codecId);
            ReloadRules();
            {
                // The new widget's answers to its defaults and to the values carried
                // over are no user changes: as at the end of a load, the stream's
                // rules are applied once, below, instead of after each control.
                ActiveScope quiet(m_active, false);
                const auto codecEntry = m_widgets.find(m_codecLayout);
                if (codecEntry != m_widgets.end()) {
                    const WidgetEntry entry = codecEntry->second;
                    LoadWidget(entry, Property());
                }
                for (const auto& [path, saved] : remembered) {
                    if (saved.IsEmpty())
                        continue;
                    if (const auto control = FindControl(path))
                        control->SetValue(saved);
                }
            }
            rulesFrom.clear();
            break;
        }
        ApplyRules(rulesFrom);
        if (m_dialogSink)
            m_dialogSink->OnSettingChanged(fullPath);
    });
}

void PresetDialog::Stream::ReloadRules()
{
    VLOG(52) << "ReloadRules()";
    google::FlushLogFiles(google::GLOG_INFO);
    m_rules.clear();
    std::vector<Conf::PresetRuleEntry> collected;
    if (m_ruleSource)
        m_ruleSource->GetRules(collected);
    for (const auto& [layout, entry] : m_widgets) {
        if (entry.helper)
            entry.helper->GetRules(collected);
    }
    m_rules.reserve(collected.size());
    for (Conf::PresetRuleEntry& entry : collected) {
        // Later code dereferences the rule, its target constraint and, for a rule with a source,
        // its condition without checking, so incomplete rules must not get into m_rules. A rule
        // without a source needs no condition because it always applies.
        const bool usable = entry.rule && entry.rule->GetTargetConstraint() &&
                            (entry.rule->GetSourcePath().empty() || entry.rule->GetCondition());
        if (!usable) {
            LOG(WARNING) << "Rule '" << entry.id << "' has no rule object, target constraint or condition; ignored.";
            continue;
        }
        m_rules.push_back(std::move(entry));
    }
    // The indexes refer to rules by position, so each rebuild of m_rules has to be followed by
    // this call.
    IndexRules();
}

void PresetDialog::Stream::IndexRules()
{
    m_rulesBySource.clear();
    m_rulesByTarget.clear();
    m_ruleOnlyValues.assign(m_rules.size(), false);
    m_ruleSourceIds.assign(m_rules.size(), 0);
    std::unordered_map<std::string, int> sourceIds;
    for (size_t i = 0; i < m_rules.size(); ++i) {
        const Conf::IPresetRule& rule = *m_rules[i].rule;
        // Equal sources share a number, so the rule walk compares integers instead of strings:
        // sources a, b, a become 0, 1, 0. For a known source emplace inserts nothing and returns
        // the number given first.
        m_ruleSourceIds[i] = sourceIds.emplace(rule.GetSourcePath(), static_cast<int>(sourceIds.size())).first->second;
        m_rulesBySource[rule.GetSourcePath()].push_back(i);
        m_rulesByTarget[rule.GetTargetPath()].push_back(i);
        // A dry run: the constraint is applied to the probe, so no control is touched while its
        // kind is found out.
        const boost::intrusive_ptr<ApplyProbe> probe(new ApplyProbe);
        rule.GetTargetConstraint()->Apply(probe);
        m_ruleOnlyValues[i] = probe->onlyValues;
    }
}

// The pointer leads into m_widgets and is good only until that map changes. Callers that go on to
// run widget code copy the entry first.
const PresetDialog::Stream::WidgetEntry* PresetDialog::Stream::FindWidgetEntry(const std::string& path) const
{
    const size_t separator = path.find(Property::SEPARATOR);
    if (separator == std::string::npos)
        return nullptr;
    const std::string key = path.substr(0, separator);
    for (const auto& [layout, entry] : m_widgets) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

boost::intrusive_ptr<Conf::IConstraintConsumer> PresetDialog::Stream::FindControl(const std::string& path) const
{
    // The codec chooser is held apart from the settings widgets, so its path is answered before
    // they are searched. The result is null if no chooser is set.
    if (path == CodecChoicePath(IPreset::KEY_FILTER_VIDEO_CODEC) ||
        path == CodecChoicePath(IPreset::KEY_FILTER_AUDIO_CODEC))
        return m_codecControl;
    const WidgetEntry* entry = FindWidgetEntry(path);
    if (!entry || !entry->widget)
        return nullptr;
    return entry->widget->GetControl(TagOf(path));
}

// Works out, per target, a merger holding the constraints that apply now; handing them to the
// controls is left to ApplyRules. An empty path walks all rules, any other path only the rules
// starting there, plus the rules without source of targets that were just reset.
PresetDialog::Stream::TargetMap PresetDialog::Stream::CollectRuleConstraints(const std::string& changedPath) const
{
    TargetMap targets;

    // A rule is applied to a target's merger once per place in the rule walk below.
    // Applying a pure value list again only repeats a list the merger already
    // holds, which changes neither the intersection nor its order, so such
    // repeats are skipped; a constraint that reaches the control directly
    // (ranges, values) is applied every time. Conditions of the repeated walk
    // are remembered until something may have changed a control.
    enum class Holds : char { Unknown, Yes, No };
    std::vector<Holds> holds(m_rules.size(), Holds::Unknown);
    std::map<std::string, std::vector<bool>> applied; // per target: rule positions already applied

    // Controls do not change during the walk; their values only when a
    // constraint reaches a control directly (then the remembered ones go).
    std::unordered_map<std::string, boost::intrusive_ptr<Conf::IConstraintConsumer>> controls;
    const auto control = [&](const std::string& path) {
        // A missing control is remembered as null too, so it is not searched for again.
        auto found = controls.find(path);
        if (found == controls.end())
            found = controls.emplace(path, FindControl(path)).first;
        return found->second;
    };
    std::unordered_map<std::string, Property> values;
    // The returned reference points into values, which applyTo may clear. It must therefore be
    // used up before the next applyTo; visit reads it only for its condition check.
    const auto valueOf = [&](const std::string& path, Conf::IConstraintConsumer& consumer) -> const Property& {
        auto found = values.find(path);
        if (found == values.end())
            found = values.emplace(path, consumer.GetValue()).first;
        return found->second;
    };

    const auto applyTo = [&](size_t index, const std::string& target, ConstraintMerger* merger) {
        std::vector<bool>& done = applied[target];
        if (done.empty())
            done.assign(m_rules.size(), false);
        if (m_ruleOnlyValues[index] && done[index])
            return;
        done[index] = true;
        // The temporary pointer takes a reference and drops it again; the merger survives because
        // targets owns it.
        m_rules[index].rule->GetTargetConstraint()->Apply(boost::intrusive_ptr<Conf::IConstraintConsumer>(merger));
        if (!m_ruleOnlyValues[index]) {
            // The control may have a new value now, and any rule may have it as its source, so all
            // remembered conditions go, not just those for this target.
            std::fill(holds.begin(), holds.end(), Holds::Unknown);
            values.clear();
        }
    };
    const auto otherRuleHolds = [&](size_t index) {
        if (holds[index] == Holds::Unknown) {
            const Conf::IPresetRule& rule = *m_rules[index].rule;
            // A rule without source always holds, here too: otherwise a target that
            // another rule narrows would lose it until the next load.
            bool result = rule.GetSourcePath().empty();
            if (!result) {
                if (const auto source = control(rule.GetSourcePath()))
                    result = rule.GetCondition()->IsAllowed(valueOf(rule.GetSourcePath(), *source));
            }
            holds[index] = result ? Holds::Yes : Holds::No;
        }
        return holds[index] == Holds::Yes;
    };

    const auto visit = [&](size_t index) {
        const Conf::IPresetRule& rule = *m_rules[index].rule;
        const std::string& source = rule.GetSourcePath();
        const std::string& target = rule.GetTargetPath();
        if (!source.empty()) {
            const auto sourceControl = control(source);
            if (!sourceControl) {
                LOG(WARNING) << "Setting '" << source << "' is not found!";
                return;
            }
            const Property& value = valueOf(source, *sourceControl);
            if (value.IsEmpty() || !rule.GetCondition()->IsAllowed(value))
                return;
        }
        const auto targetControl = control(target);
        if (!targetControl) {
            VLOG(51) << "Setting '" << target << "' is not found!";
            return;
        }
        // Reached only once a rule holds. A target for which no visited rule holds is missing from
        // the result, and ApplyRules leaves its control alone.
        boost::intrusive_ptr<ConstraintMerger>& merger = targets[target];
        if (!merger)
            merger = ConstraintMerger::Create(targetControl);
        applyTo(index, target, merger.get());

        // Every other rule on this target that holds now narrows it too.
        const auto sameTarget = m_rulesByTarget.find(target);
        if (sameTarget == m_rulesByTarget.end())
            return;
        // Rules sharing the source are left out because the walk visits them itself. Take rules 0
        // and 1 from a to t and rule 2 from b to t, all holding, and a change of a: visiting 0
        // applies 0 and 2; visiting 1 applies 1, and 2 again only if it is more than a value list.
        const int sourceId = m_ruleSourceIds[index];
        for (const size_t other : sameTarget->second) {
            if (m_ruleSourceIds[other] == sourceId)
                continue; // same source and same target
            if (otherRuleHolds(other))
                applyTo(other, target, merger.get());
        }
    };

    if (changedPath.empty()) {
        for (size_t i = 0; i < m_rules.size(); ++i)
            visit(i);
        return targets;
    }
    std::vector<size_t> rules;
    const auto bySource = m_rulesBySource.find(changedPath);
    if (bySource != m_rulesBySource.end())
        rules = bySource->second;
    // A target given back its own constraint gets its rules without source again.
    const auto noSource = m_rulesBySource.find(std::string());
    if (noSource != m_rulesBySource.end()) {
        for (const size_t i : noSource->second) {
            if (m_resetTargets.count(m_rules[i].rule->GetTargetPath()) != 0)
                rules.push_back(i);
        }
        // Restores the order of the full walk: positions 2 and 5 from the source, followed by 1
        // without source, become 1, 2, 5. A rule has one source, so none can appear twice.
        std::sort(rules.begin(), rules.end());
    }
    for (const size_t i : rules)
        visit(i);
    return targets;
}

// Resets the targets of the changed setting before collecting, which lifts the limits its previous
// value had imposed; merging alone could only narrow them further.
void PresetDialog::Stream::ApplyRules(const std::string& changedPath)
{
    if (!changedPath.empty())
        ResetRuleTargets(changedPath);
    const TargetMap targets = CollectRuleConstraints(changedPath);
    // The collection above has used these marks. They go before the loop, whose FeedSetting calls
    // can re-enter this method for another setting.
    m_resetTargets.clear();
    for (const auto& [path, merger] : targets) {
        if (!merger)
            continue;
        // Looked up for each target in turn, since an earlier turn may have changed the codec and
        // with it the widget.
        const auto control = FindControl(path);
        if (!control)
            continue;
        // Taken before Reset, which may empty the control. The value goes back last, when the
        // merged constraints are in place.
        const Property saved = control->GetValue();
        FeedSetting(path, saved, [&] {
            control->Reset();
            merger->ApplyConstraints();
            // Controls return unnamed values: the loaded tree's value comes back where the new list allows it.
            Property value = saved;
            if ((saved.IsEmpty() || saved.Name().empty()) && m_data.ChildExistsByPath(path))
                value = m_data.ChildByPath(path);
            if (!value.IsEmpty())
                control->SetValue(value);
        });
    }
}

// Reports at most one change per hand-over. If the value was 5 and work takes the control through
// 1 back to 5, nothing is reported; if it ends at 1, OnSettingChanged runs once.
template <class Work>
void PresetDialog::Stream::FeedSetting(const std::string& path, const Property& before, Work&& work)
{
    // A control that is emptied and refilled reports each step (the first value
    // offered becomes current, then the value set). Those reports are echoes of
    // this hand-over, and acting on them would re-enter it half done: they are
    // ignored, and a changed value counts as one change once it is in place.
    const bool echoesIgnored = m_changing.insert(path).second;
    {
        // The block around this must close before the comparison below: OnSettingChanged inserts
        // the path itself and would dismiss the call as an echo if it were still in the set.
        struct Done
        {
            std::set<std::string>& changing;
            const std::string& path;
            bool erase;
            ~Done()
            {
                if (erase)
                    changing.erase(path);
            }
        } done{m_changing, path, echoesIgnored};
        work();
    }
    // The path was already being changed further out; that outer call removes it and deals with
    // the final value.
    if (!echoesIgnored)
        return;
    const auto control = FindControl(path);
    if (control && control->GetValue() != before)
        OnSettingChanged(path);
}

void PresetDialog::Stream::ResetRuleTargets(const std::string& changedPath)
{
    // Without a control for the source its rules cannot be evaluated, so their targets keep what
    // they have.
    const auto bySource = m_rulesBySource.find(changedPath);
    if (bySource == m_rulesBySource.end() || !FindControl(changedPath))
        return;
    // Each target once: resetting a target again with the value its first reset
    // restored leaves it as it is, and many rules may share one target. The
    // paths are copied first, since resetting runs widget code.
    std::vector<std::string> targets;
    std::set<std::string> seen;
    for (const size_t i : bySource->second) {
        const std::string& target = m_rules[i].rule->GetTargetPath();
        if (seen.insert(target).second)
            targets.push_back(target);
    }
    for (const std::string& path : targets) {
        const auto target = FindControl(path);
        if (!target)
            continue;
        const Property saved = target->GetValue();
        // Tells CollectRuleConstraints that this target is back to its own constraint and needs
        // its rules without source applied anew.
        m_resetTargets.insert(path);
        FeedSetting(path, saved, [&] {
            target->Reset();
            ResetSetting(path, saved);
        });
    }
}

// Gives one control back the constraint its helper defines, without the rules' narrowing, and then
// its value. An empty value is replaced by the helper's default; if there is none, the node stays
// as the widget returned it.
void PresetDialog::Stream::ResetSetting(const std::string& targetPath, const Property& value)
{
    const WidgetEntry* found = FindWidgetEntry(targetPath);
    if (!found || !found->helper || !found->widget)
        return;
    const WidgetEntry entry = *found;
    Conf::ConstraintMap all;
    entry.helper->GetConstraints(all);
    const std::string tag = TagOf(targetPath);
    // Holds at most this one tag, so the widget is not handed constraints for its other settings,
    // which rules may have narrowed.
    Conf::ConstraintMap own;
    const auto constraint = all.find(tag);
    if (constraint != all.end() && constraint->second)
        own.emplace(tag, constraint->second);
    else
        VLOG(51) << "Setting '" << targetPath << "' has no constraint of its own.";
    {
        ActiveScope quiet(m_active, false);
        entry.widget->SetConstraints(own);
    }

    // The widget takes data as a whole tree, so the current tree is read, one node is changed and
    // everything is written back.
    Property tree = entry.widget->GetData();
    if (!tree.ChildExistsByPath(tag)) {
        VLOG(51) << "Setting '" << targetPath << "' is not found!";
        return;
    }
    Property& node = tree.ChildByPath(tag);
    if (!value.IsEmpty()) {
        node.CopyDataFrom(value);
    } else {
        const Property defaults = entry.helper->GetDefaultData();
        if (defaults.ChildExistsByPath(tag))
            node.CopyDataFrom(defaults.ChildByPath(tag));
    }
    entry.widget->SetData(tree);
}

bool PresetDialog::Stream::ValidateRules(bool alert, const std::string& onlyPath) const
{
    for (const Conf::PresetRuleEntry& entry : m_rules) {
        const Conf::IPresetRule& rule = *entry.rule;
        const std::string& source = rule.GetSourcePath();
        const std::string& target = rule.GetTargetPath();
        if (!onlyPath.empty() && onlyPath != source)
            continue;
        if (!source.empty()) {
            const auto control = FindControl(source);
            if (!control)
                continue;
            const Property value = control->GetValue();
            if (value.IsEmpty() || !rule.GetCondition()->IsAllowed(value))
                continue;
        }
        const auto targetControl = FindControl(target);
        if (!targetControl)
            continue;
        bool allowed = false;
        try {
            allowed = rule.GetTargetConstraint()->IsAllowed(targetControl->GetValue());
        } catch (const Orvex::Exception& e) {
            VLOG(50) << boost::diagnostic_information(e);
        }
        if (allowed)
            continue;

        if (alert) {
            const std::string description = Core::GetLocalizationManagerForDomain(DOMAIN).Translate(
                rule.GetTargetConstraint()->Describe(target));
            // Without a description the user must still learn why OK does
            // nothing: the generic reason, and the line for the catalog's author.
            if (description.empty())
                LOG(ERROR) << "Rule (" << source << "->" << target << ") does not contains a constraint description.";
            const QString reason =
                description.empty()
                    ? QCoreApplication::translate("PresetDialog", "The settings of this preset contradict each other.")
                    : QString::fromStdString(description);
            Util::AlertBox::Exec(0, QString(),
                                 QCoreApplication::translate("PresetDialog", "Invalid preset settings: %1").arg(reason),
                                 QMessageBox::NoButton, QMessageBox::NoButton, nullptr,
                                 Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        }
        return false;
    }
    return true;
}

bool PresetDialog::Stream::HasAdvancedSettings() const
{
    for (const auto& [layout, entry] : m_widgets) {
        if (!entry.widget)
            continue;
        if (auto* widget = static_cast<QWidget*>(entry.widget->GetWidgetPtr())) {
            // A widget that never set this property yields an invalid QVariant, which toBool turns
            // into false.
            if (widget->property(ISettingsWidget::HAS_ADVANCED_SETTINGS.c_str()).toBool())
                return true;
        }
    }
    return false;
}

} // namespace Gui
} // namespace Orvex
