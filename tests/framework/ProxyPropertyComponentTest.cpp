/*
 * Tests a control that stands in front of another one. Pairs given to AddValue are collected until
 * FinishValues, which runs a list transform that decides which pairs go on to the inner control
 * and which of them is selected. Single values pass through optional write and read transforms,
 * while ranges and steps are forwarded directly. The inner control is a recorder whose journal
 * shows the order of calls, except in the last test, where a real combo box takes its place.
 */
#include "FrameworkFixtures.h"

#include "framework/PropertyComboBox.h"
#include "framework/ProxyPropertyComponent.h"

#include <QComboBox>
#include <gtest/gtest.h>

using namespace FrameworkFixtures;
using Orvex::Core::Property;
using Orvex::Gui::ProxyPropertyComponent;

namespace {

using Calls = std::vector<std::string>;

class ProxyPropertyComponentTest : public WidgetTest
{
protected:
    // The fixture keeps its own reference so that the journal can be inspected after the same
    // object is given to a proxy.
    boost::intrusive_ptr<RecordingConsumer> inner{new RecordingConsumer};

    static Property Int(int64_t value) { return Property("", value); }
};

TEST_F(ProxyPropertyComponentTest, ValuesWaitForFinishAndPassThroughTheListTransform)
{
    ProxyPropertyComponent::ValueList seen;
    // Capturing locals by reference works because the transform runs inside FinishValues, while
    // they are still alive.
    const auto proxy = ProxyPropertyComponent::Create(
        inner, [&seen](const ProxyPropertyComponent::ValueList& values, int& selected) {
            seen = values;
            selected = 1;
            // Reversed and cut to two.
            return ProxyPropertyComponent::ValueList{values[2], values[1]};
        });
    proxy->AddValue("a", Int(1));
    proxy->AddValue("b", Int(2));
    proxy->AddValue("c", Int(3));
    EXPECT_TRUE(inner->calls.empty()) << "nothing reaches the inner control before FinishValues";

    proxy->FinishValues();

    // A fatal check, since the next line indexes into the list.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, "a");
    EXPECT_EQ(inner->calls, (Calls{"AddValue c=Int64:3", "AddValue b=Int64:2", "SetValue Int64:2"}))
        << "the selected pair is set right after it is added; FinishValues is not passed on";
}

// Two pairs have the indexes 0 and 1, so 5 matches neither. Both pairs are still added, but no
// SetValue follows.
TEST_F(ProxyPropertyComponentTest, SelectedOutOfRangeSelectsNothing)
{
    const auto proxy = ProxyPropertyComponent::Create(inner, [](const ProxyPropertyComponent::ValueList& values,
                                                                int& selected) {
        selected = 5;
        return values;
    });
    proxy->AddValue("a", Int(1));
    proxy->AddValue("b", Int(2));
    proxy->FinishValues();
    EXPECT_EQ(inner->calls, (Calls{"AddValue a=Int64:1", "AddValue b=Int64:2"}));
}

// The index starts at 0 when the transform leaves it untouched. SetValue therefore comes between
// the two AddValue calls, not after the whole list.
TEST_F(ProxyPropertyComponentTest, DefaultSelectionIsTheFirstPair)
{
    const auto proxy = ProxyPropertyComponent::Create(
        inner, [](const ProxyPropertyComponent::ValueList& values, int&) { return values; });
    proxy->AddValue("a", Int(1));
    proxy->AddValue("b", Int(2));
    proxy->FinishValues();
    EXPECT_EQ(inner->calls, (Calls{"AddValue a=Int64:1", "SetValue Int64:1", "AddValue b=Int64:2"}));
}

// FinishValues does not empty the collection: the second run sees "a" and "b", and only Reset
// brings it back to one pair, giving 1, 2, 1. Since the transform returns no pairs and selects -1,
// the journal holds nothing but the forwarded Reset.
TEST_F(ProxyPropertyComponentTest, CollectionGrowsUntilReset)
{
    std::vector<size_t> sizes;
    const auto proxy = ProxyPropertyComponent::Create(
        inner, [&sizes](const ProxyPropertyComponent::ValueList& values, int& selected) {
            sizes.push_back(values.size());
            selected = -1;
            return ProxyPropertyComponent::ValueList{};
        });
    proxy->AddValue("a", Int(1));
    proxy->FinishValues();
    proxy->AddValue("b", Int(2));
    proxy->FinishValues();
    proxy->Reset();
    proxy->AddValue("c", Int(3));
    proxy->FinishValues();

    EXPECT_EQ(sizes, (std::vector<size_t>{1, 2, 1}));
    EXPECT_EQ(inner->calls, (Calls{"Reset"}));
}

// The write transform is passed before the read transform. 128 becomes 128000 in the inner
// control, and dividing by 1000 on the way back restores 128.
TEST_F(ProxyPropertyComponentTest, WriteAndReadTransformsConvertOnTheWay)
{
    const auto proxy = ProxyPropertyComponent::Create(
        inner, [](const ProxyPropertyComponent::ValueList& values, int&) { return values; },
        [](const Property& v) { return Property("", v.GetInt64() * 1000); },
        [](const Property& v) { return Property("", v.GetInt64() / 1000); });

    proxy->SetValue(Int(128));
    EXPECT_EQ(inner->value, Int(128000));
    EXPECT_EQ(proxy->GetValue(), Int(128));
}

TEST_F(ProxyPropertyComponentTest, WithoutTransformsValuesPassUnchanged)
{
    const auto proxy = ProxyPropertyComponent::Create(
        inner, [](const ProxyPropertyComponent::ValueList& values, int&) { return values; });
    proxy->SetValue(Int(7));
    EXPECT_EQ(inner->value, Int(7));
    EXPECT_EQ(proxy->GetValue(), Int(7));
}

TEST_F(ProxyPropertyComponentTest, RangesArePassedOnInBothForms)
{
    const auto proxy = ProxyPropertyComponent::Create(
        inner, [](const ProxyPropertyComponent::ValueList& values, int&) { return values; });
    // The cast selects the integer overload; integer and floating-point arguments must reach the
    // inner control in the form they were given.
    proxy->SetMinimum(int64_t(1));
    proxy->SetMaximum(2.5);
    proxy->SetStep(int64_t(3));
    proxy->SetStep(0.5);
    EXPECT_EQ(inner->calls, (Calls{"SetMinimum int 1", "SetMaximum double 2.500000", "SetStep int 3",
                                   "SetStep double 0.500000"}));
}

TEST_F(ProxyPropertyComponentTest, InFrontOfAComboBoxTheChosenEntryIsShown)
{
    QComboBox box;
    const auto proxy = ProxyPropertyComponent::Create(
        Orvex::Gui::PropertyComboBox::Create(&box, "core"),
        [](const ProxyPropertyComponent::ValueList& values, int& selected) {
            // Drops what cannot be used and chooses the last that can.
            ProxyPropertyComponent::ValueList usable;
            for (const auto& pair : values)
                if (pair.second.GetInt64() > 0)
                    usable.push_back(pair);
            // The index refers to the returned list, not to the one received. With "zero" dropped,
            // index 1 is "two", while in the received list it would be "one". If nothing were
            // usable, the result would be -1, which selects nothing.
            selected = int(usable.size()) - 1;
            return usable;
        });
    proxy->AddValue("zero", Int(0));
    proxy->AddValue("one", Int(1));
    proxy->AddValue("two", Int(2));
    proxy->FinishValues();

    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.currentIndex(), 1);
    // The read goes through the proxy to the combo box's current entry, so it confirms the
    // selection as well as the transform.
    EXPECT_EQ(proxy->GetValue(), Int(2));
}

} // namespace
