#pragma once
// Small test doubles shared by the framework tests: a settings widget built on
// SettingsWidgetBase the way the concrete widgets are, a recording sink, two
// constraints, a recording consumer and a formatter with a recognisable text.
#include "WidgetLeakCheck.h"

#include "PropertyConstraint.h"
#include "SettingsWidget.h"
#include "UIValueFormatter.h"
#include "framework/SettingsWidgetBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QWidget>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace FrameworkFixtures {

std::string Path(std::initializer_list<std::string> components);

// Clicks a check box on its indicator, as a user would; its centre may lie
// outside the click area when a layout stretches the box.
void ClickIndicator(QCheckBox* box);

// A settings widget with a combo box ("mode"), a spin box ("options/level") and
// a check box ("options/enabled"), two aligned captions, and every input
// change announced through NotifySettingChanged. Deletes itself at the last
// Release, as every concrete widget does.
class FixtureSettingsWidget : public QWidget,
                              public Orvex::Gui::SettingsWidgetBase<>,
                              public LiveCounted<FixtureSettingsWidget>
{
public:
    static const char* Root() { return "fixture"; }
    static std::string TagMode() { return "mode"; }
    static std::string TagLevel() { return Path({"options", "level"}); }
    static std::string TagEnabled() { return Path({"options", "enabled"}); }

    explicit FixtureSettingsWidget(QWidget* parent = nullptr);

    QComboBox* modeBox;
    QSpinBox* levelSpin;
    QCheckBox* enabledCheck;
    QLabel* modeLabel;
    QLabel* levelLabel;
};

// The same widget, deciding that no control serves any tag.
class ControllessSettingsWidget : public FixtureSettingsWidget
{
public:
    boost::intrusive_ptr<Orvex::Conf::IConstraintConsumer> GetControl(const std::string&) override { return nullptr; }
};

// Appends (its own name, full path) to a shared journal on every notification.
class RecordingSink : public Orvex::Gui::ISettingsWidgetNotificationSink, public LiveCounted<RecordingSink>
{
public:
    using Journal = std::vector<std::pair<std::string, std::string>>;
    RecordingSink(std::string name, Journal& journal) : m_name(std::move(name)), m_journal(journal) {}
    void OnSettingChanged(const std::string& fullPath) override { m_journal.emplace_back(m_name, fullPath); }

private:
    std::string m_name;
    Journal& m_journal;
};

// A sink that fails, as a host's sink might.
class ThrowingSink : public Orvex::Gui::ISettingsWidgetNotificationSink
{
public:
    void OnSettingChanged(const std::string& fullPath) override;
};

// Offers its values in order, then FinishValues.
class ValueListConstraint : public Orvex::Conf::IPropertyConstraint, public LiveCounted<ValueListConstraint>
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)
public:
    using Values = std::vector<std::pair<std::string, Orvex::Core::Property>>;
    static boost::intrusive_ptr<const Orvex::Conf::IPropertyConstraint> Create(Values values);

    void Apply(const boost::intrusive_ptr<Orvex::Conf::IConstraintConsumer>& consumer) const override;
    bool IsAllowed(const Orvex::Core::Property& value) const override;
    boost::intrusive_ptr<Orvex::Conf::IPropertyConstraint> Clone() const override;
    std::string Describe(const std::string&) const override { return {}; }

private:
    explicit ValueListConstraint(Values values) : m_values(std::move(values)) {}
    Values m_values;
};

// Sets minimum, maximum and step, in that order.
class RangeConstraint : public Orvex::Conf::IPropertyConstraint, public LiveCounted<RangeConstraint>
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)
public:
    static boost::intrusive_ptr<const Orvex::Conf::IPropertyConstraint> Create(int64_t minimum, int64_t maximum,
                                                                               int64_t step);

    void Apply(const boost::intrusive_ptr<Orvex::Conf::IConstraintConsumer>& consumer) const override;
    bool IsAllowed(const Orvex::Core::Property& value) const override;
    boost::intrusive_ptr<Orvex::Conf::IPropertyConstraint> Clone() const override;
    std::string Describe(const std::string&) const override { return {}; }

private:
    RangeConstraint(int64_t minimum, int64_t maximum, int64_t step) : m_min(minimum), m_max(maximum), m_step(step) {}
    int64_t m_min, m_max, m_step;
};

// Records every call as a line ("AddValue a=Int64:1", "SetValue Int64:2", ...)
// and answers GetValue with the last value set.
class RecordingConsumer : public Orvex::Conf::IConstraintConsumer, public LiveCounted<RecordingConsumer>
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)
public:
    std::vector<std::string> calls;
    Orvex::Core::Property value;

    void Reset() override { calls.push_back("Reset"); }
    void AddValue(const std::string& label, const Orvex::Core::Property& v) override;
    void FinishValues() override { calls.push_back("FinishValues"); }
    void SetMaximum(int64_t v) override { calls.push_back("SetMaximum int " + std::to_string(v)); }
    void SetMaximum(double v) override { calls.push_back("SetMaximum double " + std::to_string(v)); }
    void SetMinimum(int64_t v) override { calls.push_back("SetMinimum int " + std::to_string(v)); }
    void SetMinimum(double v) override { calls.push_back("SetMinimum double " + std::to_string(v)); }
    void SetStep(int64_t v) override { calls.push_back("SetStep int " + std::to_string(v)); }
    void SetStep(double v) override { calls.push_back("SetStep double " + std::to_string(v)); }
    Orvex::Core::Property GetValue() override { return value; }
    void SetValue(const Orvex::Core::Property& v) override;
};

// "Type:text" of a value, for readable expectations.
std::string Describe(const Orvex::Core::Property& value);

// Shows integers as "<n> units" and reads that back; a bare number reads too.
class UnitsFormatter : public Orvex::Gui::UIValueFormatter
{
protected:
    QString FormatPlain(const Orvex::Core::Property& value, const QLocale& locale) const override;
    Orvex::Core::Property ParsePlain(const QString& text, Orvex::PropertyTypes type,
                                     const QLocale& locale) const override;
};

} // namespace FrameworkFixtures

namespace Orvex {
namespace Core {
// Failure messages show trees as their serialized text.
void PrintTo(const Property& property, std::ostream* out);
} // namespace Core
} // namespace Orvex
