// PropertySpinBox and PropertySlider behave alike on their Qt widgets: one
// typed suite runs over both.
#include "FrameworkFixtures.h"

#include "framework/PropertySlider.h"
#include "framework/PropertySpinBox.h"

#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>

using Orvex::Core::Property;

namespace {

// Pairs a Qt widget type with the control built on it. The tests work through the
// IConstraintConsumer pointer that Create returns, so one test body serves both pairs, and a
// further control with the same Create(widget) form needs just a Binding and an entry in Bindings.
template <class Widget, class Control>
struct Binding {
    using WidgetType = Widget;
    static boost::intrusive_ptr<Orvex::Conf::IConstraintConsumer> Create(Widget* widget)
    {
        return Control::Create(widget);
    }
};
using SpinBoxBinding = Binding<QSpinBox, Orvex::Gui::PropertySpinBox>;
using SliderBinding = Binding<QSlider, Orvex::Gui::PropertySlider>;

template <class B>
class IntegerRangeControls : public WidgetTest
{
protected:
    typename B::WidgetType widget;
    // Declared after the widget because its initialiser takes the widget's address. Members are
    // destroyed in reverse order, so this reference is dropped while the widget still exists.
    boost::intrusive_ptr<Orvex::Conf::IConstraintConsumer> control = B::Create(&widget);
};

using Bindings = ::testing::Types<SpinBoxBinding, SliderBinding>;
TYPED_TEST_SUITE(IntegerRangeControls, Bindings);

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

TYPED_TEST(IntegerRangeControls, IntegerBoundsAndStepReachTheWidget)
{
    // The casts choose the integer overloads: beside a double overload, a plain int argument would
    // be ambiguous.
    this->control->SetMinimum(int64_t(-5));
    this->control->SetMaximum(int64_t(50));
    this->control->SetStep(int64_t(5));
    EXPECT_EQ(this->widget.minimum(), -5);
    EXPECT_EQ(this->widget.maximum(), 50);
    EXPECT_EQ(this->widget.singleStep(), 5);
}

TYPED_TEST(IntegerRangeControls, BoundsBeyondTheIntRangeAreClampedNotWrapped)
{
    // 2^32 + 10 would wrap to 10, and 2^31 to a negative maximum.
    this->control->SetMaximum((int64_t(1) << 32) + 10);
    EXPECT_EQ(this->widget.maximum(), kIntMax);
    this->control->SetMaximum(int64_t(1) << 31);
    EXPECT_EQ(this->widget.maximum(), kIntMax);
    // The low 32 bits of the smallest int64_t are zero, so plain narrowing would give a minimum of
    // 0; those of the largest, used for the step below, would give -1.
    this->control->SetMinimum(std::numeric_limits<int64_t>::min());
    EXPECT_EQ(this->widget.minimum(), kIntMin);
    this->control->SetStep(std::numeric_limits<int64_t>::max());
    EXPECT_EQ(this->widget.singleStep(), kIntMax);
}

TYPED_TEST(IntegerRangeControls, DoubleFormsChangeNothing)
{
    // Read from the widget rather than written as constants, so the test holds for whatever range
    // and step the control starts with.
    const int minimum = this->widget.minimum();
    const int maximum = this->widget.maximum();
    const int step = this->widget.singleStep();
    this->control->SetMinimum(-3.5);
    this->control->SetMaximum(1e12);
    this->control->SetStep(0.25);
    EXPECT_EQ(this->widget.minimum(), minimum);
    EXPECT_EQ(this->widget.maximum(), maximum);
    EXPECT_EQ(this->widget.singleStep(), step);
}

TYPED_TEST(IntegerRangeControls, SetValueTakesTheIntegerOfAnyTypeClampedToTheRange)
{
    this->control->SetMinimum(int64_t(0));
    this->control->SetMaximum(int64_t(100));
    this->control->SetValue(Property("", int64_t(42)));
    EXPECT_EQ(this->widget.value(), 42);
    this->control->SetValue(Property("", Property::RatioValue(30, 2)));
    EXPECT_EQ(this->widget.value(), 15) << "any type goes through GetInt64";
    // 2^40 has 32 zero low bits: a wrapped value would show as 0, while clamping gives 2147483647
    // and then 100.
    this->control->SetValue(Property("", int64_t(1) << 40));
    EXPECT_EQ(this->widget.value(), 100) << "narrowed to the int maximum, then held by the widget's range";
}

TYPED_TEST(IntegerRangeControls, GetValueIsAnUnnamedInt64)
{
    // Set on the widget itself, so GetValue has to read the widget's current state and not a value
    // remembered from SetValue.
    this->widget.setRange(0, 10);
    this->widget.setValue(6);
    const Property value = this->control->GetValue();
    EXPECT_EQ(value.Type(), Orvex::PropertyTypes::Int64);
    EXPECT_EQ(value.GetInt64(), 6);
    EXPECT_TRUE(value.Name().empty());
}

TYPED_TEST(IntegerRangeControls, ListOperationsAreIgnored)
{
    this->widget.setRange(0, 10);
    this->widget.setValue(4);
    this->control->Reset();
    // 9 lies inside 0..10, so the range would not hide it if AddValue changed the value.
    this->control->AddValue("x", Property("", int64_t(9)));
    this->control->FinishValues();
    EXPECT_EQ(this->widget.value(), 4);
    EXPECT_EQ(this->widget.maximum(), 10);
}

} // namespace
