// A control points at a Qt widget it does not own. When the form goes away
// first, the control must neither crash when used nor when released (ASan
// reports a use after free here if it kept a raw pointer).
#include "FrameworkFixtures.h"
#include "LogCapture.h"

#include "framework/NumericLineEdit.h"
#include "framework/PropertyCheckBox.h"
#include "framework/PropertyComboBox.h"
#include "framework/PropertyEditBox.h"
#include "framework/PropertyRadioGroup.h"
#include "framework/PropertySlider.h"
#include "framework/PropertySpinBox.h"
#include "framework/PropertyTextEdit.h"
#include "framework/ProxyPropertyComponent.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <functional>
#include <gtest/gtest.h>

#include <ostream>

using Orvex::Core::Property;
using ControlPtr = boost::intrusive_ptr<Orvex::Conf::IConstraintConsumer>;

namespace {

// The name becomes part of the test's name, so it holds letters only. The control comes from a
// function because its Qt widget needs a form, and that exists only once the test body runs.
struct ControlRow {
    const char* name;
    // Builds the Qt widget inside form and the control bound to it.
    std::function<ControlPtr(QWidget* form)> create;
};

// A failing row reads as its case.
void PrintTo(const ControlRow& row, std::ostream* out)
{
    *out << row.name;
}

class DestroyedWidgetControls : public WidgetTest, public ::testing::WithParamInterface<ControlRow>
{
};

TEST_P(DestroyedWidgetControls, AreSafeToUseAndReleaseAfterTheirFormWentAway)
{
    // Created on the heap so that the test can delete it while the control is still referenced.
    auto* form = new QWidget;
    ControlPtr control = GetParam().create(form);
    // The range is set before the value, so 5 lies within 0 to 10 when it arrives.
    control->SetMinimum(int64_t(0));
    control->SetMaximum(int64_t(10));
    control->SetValue(Property("", int64_t(5)));

    // Deleting the form deletes its child widgets too, so from here on the control has no Qt
    // widget behind it.
    delete form;

    control->Reset();
    control->AddValue("a", Property("", int64_t(1)));
    control->FinishValues();
    control->SetMinimum(int64_t(1));
    control->SetMaximum(2.0);
    control->SetStep(int64_t(1));
    control->SetValue(Property("", int64_t(2)));
    EXPECT_TRUE(control->GetValue().IsEmpty()) << "no widget, no value";
    // Released explicitly as the last step, so a control that touches its widget while being
    // destroyed does so inside this test.
    control.reset();
}

INSTANTIATE_TEST_SUITE_P(
    Controls, DestroyedWidgetControls,
    ::testing::Values(
        ControlRow{"ComboBox",
                   [](QWidget* form) { return Orvex::Gui::PropertyComboBox::Create(new QComboBox(form), "core"); }},
        ControlRow{"CheckBox", [](QWidget* form) { return Orvex::Gui::PropertyCheckBox::Create(new QCheckBox(form)); }},
        ControlRow{"RadioGroup",
                   [](QWidget* form) {
                       // The group maps the value 5 to this one button. Checking it gives the
                       // group a selection before the form goes, yet GetValue must be empty
                       // afterwards.
                       auto* button = new QRadioButton(form);
                       button->setChecked(true);
                       return Orvex::Gui::PropertyRadioGroup::Create({{Property("", int64_t(5)), button}});
                   }},
        ControlRow{"SpinBox", [](QWidget* form) { return Orvex::Gui::PropertySpinBox::Create(new QSpinBox(form)); }},
        ControlRow{"Slider", [](QWidget* form) { return Orvex::Gui::PropertySlider::Create(new QSlider(form)); }},
        ControlRow{"EditBox",
                   [](QWidget* form) { return Orvex::Gui::PropertyEditBox::Create(new Orvex::Gui::NumericLineEdit(form)); }},
        ControlRow{"TextEdit",
                   [](QWidget* form) {
                       auto control = Orvex::Gui::PropertyTextEdit::Create(new QPlainTextEdit(form));
                       control->SetValue(Property("", "text"));
                       return control;
                   }},
        ControlRow{"ProxyOverComboBox",
                   [](QWidget* form) {
                       // The function returns the list unchanged and leaves its int argument
                       // alone, so this row exercises the proxy's forwarding to a combo box whose
                       // widget is gone.
                       return Orvex::Gui::ProxyPropertyComponent::Create(
                           Orvex::Gui::PropertyComboBox::Create(new QComboBox(form), "core"),
                           [](const Orvex::Gui::ProxyPropertyComponent::ValueList& values, int&) { return values; });
                   }}),
    [](const ::testing::TestParamInfo<ControlRow>& info) { return std::string(info.param.name); });

// Runs once, outside the rows: a TEST_F has no parameter, so GetParam must not be called here.
TEST_F(DestroyedWidgetControls, ASettingsWidgetReadsPastAControlWhoseWidgetWentAway)
{
    boost::intrusive_ptr<FrameworkFixtures::FixtureSettingsWidget> widget(new FrameworkFixtures::FixtureSettingsWidget);
    widget->levelSpin->setValue(3);
    // The result is dropped but the call is needed: it reads 3 into the widget's tree, and that is
    // the value expected after the spin box is gone.
    widget->GetData();
    delete widget->levelSpin;

    // Clears only the fixture's own pointer, which now dangles. The control registered for the
    // level tag remains and is asked again by GetData.
    widget->levelSpin = nullptr;
    LogCapture log;
    const Property data = widget->GetData();

    EXPECT_EQ(data.ChildByPath(FrameworkFixtures::FixtureSettingsWidget::TagLevel()).GetInt64(), 3)
        << "the last value read stays in the tree";
    EXPECT_TRUE(log.Contains(LogCapture::Verbose(51), "No value in control with tag '" +
                                                          FrameworkFixtures::FixtureSettingsWidget::TagLevel() + "'"))
        << log.Dump();
}

} // namespace
