/*
 * Provides an effect widget with fixed answers and a sink that turns each panel callback into a
 * text entry. Several sinks can share one journal, which then shows the order between them, and a
 * hook lets a test act from inside the callback.
 */
#pragma once
// Small stand-ins for the panel tests: an effect widget that only has to be a
// reference-counted QWidget, and sinks that record what reached them.
#include "EffectGui.h"
#include "WidgetLeakCheck.h"

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace EffectTest {

class FakeEffectGui : public QWidget, public Orvex::Gui::IEffectGui, public LiveCounted<FakeEffectGui>
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)
public:
    explicit FakeEffectGui(std::string name = "fake") : m_name(std::move(name)) {}

    std::string ClassID() const override { return "fake-effect"; }
    std::string GetEffectName() const override { return m_name; }
    std::string GetEffectCategory() const override { return "Test"; }
    QImage GetEffectIcon() const override { return {}; }

    void AddNotificationSink(Orvex::Gui::ISettingsWidgetNotificationSink*) override {}
    void RemoveNotificationSink(Orvex::Gui::ISettingsWidgetNotificationSink*) override {}
    void SetConstraints(const ConstraintMap&) override {}
    // Data is dropped and GetData returns an empty property, so this widget cannot serve a test
    // that reads back what it set.
    void SetData(const Orvex::Core::Property&) override {}
    Orvex::Core::Property GetData() override { return {}; }
    boost::intrusive_ptr<Orvex::Conf::IConstraintConsumer> GetControl(const std::string&) override { return {}; }
    void ResetControls() override {}
    int GetMaxLabelWidth() override { return 0; }
    void SetLabelWidth(int) override {}
    // Callers cast the void pointer back to QWidget, so it must be made from exactly that base;
    // the other bases may lie at different addresses.
    void* GetWidgetPtr() override { return static_cast<QWidget*>(this); }

private:
    const std::string m_name;
};

// Appends "<operation>@<name>" to a shared journal; an optional hook runs after.
class RecordingSink : public Orvex::Gui::IEffectPanelSink
{
public:
    virtual ~RecordingSink() = default;

    // Separate from construction so that sinks can be array elements. The journal is not owned and
    // must outlive the last call.
    void Init(std::string name, std::vector<std::string>* journal)
    {
        m_name = std::move(name);
        m_journal = journal;
    }

    void OnReset() override { Record("Reset"); }
    void OnApply() override { Record("Apply"); }
    void OnCancel() override { Record("Cancel"); }

    std::function<void()> afterCall;

private:
    void Record(const char* operation)
    {
        // Needs Init first, as the journal pointer is not checked. The entry is written before the
        // hook, so it remains even if the hook throws.
        m_journal->push_back(std::string(operation) + "@" + m_name);
        if (afterCall)
            afterCall();
    }

    std::string m_name;
    std::vector<std::string>* m_journal = nullptr;
};

} // namespace EffectTest
