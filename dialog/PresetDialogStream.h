#pragma once
// One stream of the preset dialog: the codec and filter widgets of one tab,
// the stream's rules, and its copy of the stream tree.
#include "PresetDialog.h"

#include "DataHelper.h"
#include "Property.h"
#include "PropertyConstraint.h"
#include "SettingsManager.h"
#include "SettingsWidget.h"

#include <QPointer>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QAbstractButton;
class QLayout;
class QWidget;

namespace Orvex {
namespace Gui {

class ConstraintMerger;

class PresetDialog::Stream : public virtual ISettingsWidgetNotificationSink
{
public:
    struct WidgetEntry
    {
        std::string key;               // codec key or filter class id
        Conf::DataHelperPtr helper;
        SettingsWidgetPtr widget;      // may be null; the last release deletes it
    };
    using TargetMap = std::map<std::string, boost::intrusive_ptr<ConstraintMerger>>;

    Stream();
    ~Stream() override;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    void SetType(const std::string& type) { m_type = type; }
    const std::string& Type() const { return m_type; }
    void SetCodecControl(const boost::intrusive_ptr<Conf::IConstraintConsumer>& control) { m_codecControl = control; }
    const boost::intrusive_ptr<Conf::IConstraintConsumer>& GetCodecControl() const { return m_codecControl; }
    void SetCodecLayout(QLayout* layout) { m_codecLayout = layout; }
    void SetDialogSink(ISettingsWidgetNotificationSink* sink) { m_dialogSink = sink; }
    void SetSettingsManager(const std::shared_ptr<App::ISettingsManager>& settings) { m_settingsManager = settings; }
    void SetForm(Ui::PresetDialog* form) { m_form = form; }
    void SetAdvancedButton(QAbstractButton* button) { m_advancedButton = button; }

    /// Forgets the widgets and rules of the previous load.
    void Clear();
    /// Set while the dialog loads a preset: the codec chooser's changes then build
    /// no codec widget, since refilling it passes over codecs that are no choice
    /// and InitStream places the widget of the preset's own codec.
    void SetLoading(bool loading) { m_loading = loading; }
    void InitStream(const Core::Property& streamData);
    void SetRuleSource(const Conf::DataHelperPtr& formatHelper);
    /// True when SetRuleSource ran since the last Clear: the stream belongs to this load.
    bool HasCurrentRuleSource() const { return m_ruleSourceCurrent; }
    void PlaceWidget(QLayout* layout, const std::string& itemKey, const std::string& codecId);
    void LoadWidget(const WidgetEntry& entry, const Core::Property& value);
    void SyncCodecSettings(const std::string& codecKey);

    // Change tracking.
    void ChangeCodec(const std::string& codecKey, const std::string& codecId);
    Core::Property CollectData() const;
    void OnSettingChanged(const std::string& fullPath) override;

    // Rules.
    void ReloadRules();
    const WidgetEntry* FindWidgetEntry(const std::string& path) const;
    boost::intrusive_ptr<Conf::IConstraintConsumer> FindControl(const std::string& path) const;
    TargetMap CollectRuleConstraints(const std::string& changedPath) const;
    void ApplyRules(const std::string& changedPath);
    void ResetRuleTargets(const std::string& changedPath);
    void ResetSetting(const std::string& targetPath, const Core::Property& value);
    bool ValidateRules(bool alert, const std::string& onlyPath) const;
    bool Validate() const { return ValidateRules(true, std::string()); }

    /// Whether some widget of the stream declares an advanced section.
    bool HasAdvancedSettings() const;
    const std::map<QLayout*, WidgetEntry>& Widgets() const { return m_widgets; }

private:
    void IndexRules();
    /// Runs work that hands the setting at path new values, then reports the setting
    /// as changed once when its value differs from before.
    template <class Work>
    void FeedSetting(const std::string& path, const Core::Property& before, Work&& work);

    std::string m_type;
    boost::intrusive_ptr<Conf::IConstraintConsumer> m_codecControl;
    QLayout* m_codecLayout = nullptr;                     // owned by the form
    ISettingsWidgetNotificationSink* m_dialogSink = nullptr; // the dialog, not owned
    std::shared_ptr<App::ISettingsManager> m_settingsManager;
    Ui::PresetDialog* m_form = nullptr;                   // the dialog's, not owned
    QPointer<QAbstractButton> m_advancedButton;           // owned by the form
    std::map<QLayout*, WidgetEntry> m_widgets;
    std::map<QLayout*, QWidget*> m_separators;            // lines owned by the form
    std::vector<Conf::PresetRuleEntry> m_rules;
    bool m_active = false;
    bool m_loading = false;
    Conf::DataHelperPtr m_ruleSource;
    Core::Property m_data;

    bool m_ruleSourceCurrent = false;
    // Rule positions in m_rules by source path and by target path, rebuilt by
    // ReloadRules, so collecting the rules of one change does not scan them all.
    std::unordered_map<std::string, std::vector<size_t>> m_rulesBySource;
    std::unordered_map<std::string, std::vector<size_t>> m_rulesByTarget;
    // Per rule: its target constraint only offers a value list (see CollectRuleConstraints).
    std::vector<bool> m_ruleOnlyValues;
    std::vector<int> m_ruleSourceIds; // per rule: its source path as a number, equal for equal paths
    // Targets that ResetRuleTargets gave back their own constraint since the last
    // ApplyRules: their rules without source are applied to them again.
    std::set<std::string> m_resetTargets;
    // Settings whose change OnSettingChanged is applying now.
    std::set<std::string> m_changing;
};

} // namespace Gui
} // namespace Orvex
