// A caller may keep a control from GetControl longer than its widget lives.
// Once the widget is gone, every consumer operation on every control it handed
// out must do nothing and read nothing; run under ASan, a control that still
// points at its widget (a transform bound to it, say) shows as a use after free.
#include "LoadedWidgets.h"
#include "WidgetLeakCheck.h"

#include "FormatConstants.h"
#include "ProcConstants.h"
#include "Property.h"

#include <QPointer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Orvex::Core::Property;
using ControlPtr = boost::intrusive_ptr<Orvex::Conf::IConstraintConsumer>;

// The tags of the tree's leaves, relative to its root.
void CollectLeafTags(const Property& node, const std::string& prefix, std::vector<std::string>& tags)
{
    for (const Property& child : node) {
        const std::string tag = prefix.empty() ? child.Name() : prefix + Property::SEPARATOR + child.Name();
        if (child.Type() == Orvex::PropertyTypes::Array && child.Count() > 0)
            CollectLeafTags(child, tag, tags);
        else
            tags.push_back(tag);
    }
}

Property Size(int64_t width, int64_t height)
{
    Property size;
    size.SetChild(Orvex::Conf::IFormatCodecVideo::TAG_WIDTH, width);
    size.SetChild(Orvex::Conf::IFormatCodecVideo::TAG_HEIGHT, height);
    return size;
}

class HandedOutControls : public WidgetTest, public ::testing::WithParamInterface<LoadedWidgets::Kind>
{
};

TEST_P(HandedOutControls, DoNothingOnceTheirWidgetIsGone)
{
    Orvex::Gui::SettingsWidgetPtr widget = GetParam().create();
    ASSERT_TRUE(widget);
    std::vector<std::string> tags;
    CollectLeafTags(widget->GetData(), std::string(), tags);
    std::vector<std::pair<std::string, ControlPtr>> controls;
    for (const std::string& tag : tags)
        if (ControlPtr control = widget->GetControl(tag))
            controls.emplace_back(tag, control);
    ASSERT_FALSE(controls.empty()) << "no control found by the tags of its data";
    const QPointer<QWidget> self = static_cast<QWidget*>(widget->GetWidgetPtr());
    widget.reset();
    ASSERT_TRUE(self.isNull());

    for (const auto& [tag, control] : controls) {
        SCOPED_TRACE(tag);
        control->Reset();
        control->AddValue("custom", Property("", Orvex::Proc::IResize::FRAME_SIZE_CUSTOM));
        control->AddValue("size", Size(640, 480));
        control->AddValue("five", Property("", int64_t(5)));
        control->FinishValues();
        control->SetMinimum(int64_t(1));
        control->SetMaximum(int64_t(10));
        control->SetMinimum(0.5);
        control->SetMaximum(9.5);
        control->SetStep(int64_t(1));
        control->SetStep(0.5);
        control->SetValue(Property("", Orvex::Proc::IResize::FRAME_SIZE_CUSTOM));
        control->SetValue(Property("", int64_t(5)));
        EXPECT_TRUE(control->GetValue().IsEmpty()) << "no widget, no value";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, HandedOutControls, ::testing::ValuesIn(LoadedWidgets::AllKinds()),
                         [](const ::testing::TestParamInfo<LoadedWidgets::Kind>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
