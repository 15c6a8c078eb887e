// The generated settings widget: from a parameter description to form rows,
// controls and change notifications.
#include "LogCapture.h"
#include "WidgetLeakCheck.h"
#include "Property.h"
#include "SettingsWidget.h"
#include "WidgetGenerator.h"
#include "conf/Constraints.h"
#include "framework/DynamicSettingsWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Orvex::Core::Property;
using Orvex::Gui::ISettingsWidget;
using Orvex::Gui::SettingsWidgetPtr;
using Orvex::Gui::WidgetGenerator;

// Feeds hand-built parameter descriptions to WidgetGenerator::Create and checks the widget that
// comes back: its form rows, its data and the setting paths it announces. Parameter() and
// Description() assemble the Property tree that goes in; WidgetOf() and FormOf() reach the Qt side
// of what comes out, where tests find inputs by type or row and press keys on them. A change then
// travels from the Qt input to the registered sink and shows in GetData(). Sinks are locals
// registered by address, so tests take them off again before they go out of scope.
struct RecordingSink : Orvex::Gui::ISettingsWidgetNotificationSink {
    void OnSettingChanged(const std::string& fullPath) override { paths.push_back(fullPath); }
    std::vector<std::string> paths;
};

// One parameter description; an empty controlType or caption leaves that key out.
Property Parameter(const std::string& name, const std::string& tag, const std::string& controlType,
                   const std::string& caption = std::string())
{
    Property parameter(name);
    // An empty tag leaves its key out too, which is how the "noId" parameter comes to lack a
    // mandatory field.
    if (!tag.empty())
        parameter.SetChild(ISettingsWidget::KEY_PARAMETER_ID, tag);
    if (!controlType.empty())
        parameter.SetChild(ISettingsWidget::KEY_CONTROL_TYPE_ID, controlType);
    if (!caption.empty())
        parameter.SetChild(ISettingsWidget::KEY_LABEL_LID, caption);
    return parameter;
}

// Files each parameter under its own name, so the names within one description have to differ. The
// name is only the key here; controls and data are addressed by the tag inside the parameter.
Property Description(const std::vector<Property>& parameters)
{
    Property description("description");
    for (const Property& parameter : parameters)
        description.SetChild(parameter.Name(), parameter);
    return description;
}

// An Array without children: what an emptied description is.
Property EmptyDescription()
{
    // The child "p" is added only to be removed again: setting a child is what turns the property
    // into an array, and the type has to survive the removal.
    Property description = Description({Parameter("p", "t", ISettingsWidget::CONTROL_TYPE_SPIN)});
    description.RemoveChild("p");
    return description;
}

// Borrows the Qt widget without taking a reference, so the result is good only while a
// SettingsWidgetPtr keeps the widget alive. The cast is not checked at run time, and the pointer
// must not be null; callers assert that first.
QWidget* WidgetOf(const SettingsWidgetPtr& widget)
{
    return static_cast<QWidget*>(widget->GetWidgetPtr());
}

// Finds the form layout by its object name, searching nested layouts as well. A renamed layout
// gives null here, and the tests that count rows would dereference it.
QFormLayout* FormOf(const SettingsWidgetPtr& widget)
{
    return WidgetOf(widget)->findChild<QFormLayout*>(QStringLiteral("layout"));
}

// Every test also checks that no widget outlives it.
class GeneratedWidget : public WidgetTest {};

// A property holding a plain string has no parameters to walk through. Create answers with a null
// pointer and an error in the log, not with an empty widget.
TEST_F(GeneratedWidget, RefusesADescriptionThatIsNoArray)
{
    LogCapture log;
    EXPECT_EQ(WidgetGenerator::Create(Property("description", std::string("checkbox")), "core"), nullptr);
    EXPECT_TRUE(log.Contains(google::GLOG_ERROR, "The 'description' parameter must be an array.")) << log.Dump();
}

TEST_F(GeneratedWidget, EmptyArrayGivesAWidgetWithoutRows)
{
    const Property description = EmptyDescription();
    // Guards the premise of the test: if the emptied description were no array, Create would
    // refuse it and the test would be about the other case.
    ASSERT_EQ(description.Type(), Orvex::PropertyTypes::Array);

    SettingsWidgetPtr widget = WidgetGenerator::Create(description, "core");
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(FormOf(widget)->rowCount(), 0);
    EXPECT_EQ(widget->GetData().Count(), 0u);
}

TEST_F(GeneratedWidget, FormHasTheFixedObjectNames)
{
    SettingsWidgetPtr widget = WidgetGenerator::Create(EmptyDescription(), "core");
    ASSERT_NE(widget, nullptr);
    QWidget* form = WidgetOf(widget);
    EXPECT_EQ(form->objectName(), QStringLiteral("DynamicSettingsWidget"));
    EXPECT_NE(form->findChild<QVBoxLayout*>(QStringLiteral("verticalLayout")), nullptr);
    ASSERT_NE(FormOf(widget), nullptr);
    EXPECT_EQ(FormOf(widget)->labelAlignment(), Qt::AlignRight | Qt::AlignVCenter);
    // Without a Qt parent nothing but the reference count decides how long the form lives.
    EXPECT_EQ(form->parent(), nullptr);
}

TEST_F(GeneratedWidget, SkipsMalformedParametersAndKeepsTheOthers)
{
    LogCapture log;
    // The three malformed entries sit between two good ones, so the last row appears only if the
    // generator carries on after a bad entry. "noType" lacks the control type, "noId" lacks the
    // tag, and "scalar" is a string with no children at all.
    const Property description = Description({
        Parameter("first", "a", ISettingsWidget::CONTROL_TYPE_CHECKBOX),
        Parameter("noType", "b", std::string()),
        Parameter("noId", std::string(), ISettingsWidget::CONTROL_TYPE_SPIN),
        Property("scalar", std::string("spin")),
        Parameter("last", "c", ISettingsWidget::CONTROL_TYPE_SPIN),
    });

    SettingsWidgetPtr widget = WidgetGenerator::Create(description, "core");
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(log.Contains(google::GLOG_WARNING, "Parameter 'noType' doesn't have all mandatory fields."))
        << log.Dump();
    EXPECT_TRUE(log.Contains(google::GLOG_WARNING, "Parameter 'noId' doesn't have all mandatory fields."));
    EXPECT_TRUE(log.Contains(google::GLOG_WARNING, "Parameter 'scalar' is not an array."));
    EXPECT_EQ(FormOf(widget)->rowCount(), 2);
    // Controls are looked up by tag, not by parameter name: "a" belongs to "first" and "b" to the
    // skipped "noType".
    EXPECT_NE(widget->GetControl("a"), nullptr);
    EXPECT_EQ(widget->GetControl("b"), nullptr);
    EXPECT_NE(widget->GetControl("c"), nullptr);
}

// The caption is added independently of the control, so a type the generator does not know still
// takes up a row, with an empty field cell, no control and no entry in the data.
TEST_F(GeneratedWidget, UnknownControlTypeWithCaptionAddsOnlyTheCaption)
{
    SettingsWidgetPtr widget = WidgetGenerator::Create(
        Description({Parameter("p", "t", "dial", "label.speed")}), "core");
    ASSERT_NE(widget, nullptr);
    QFormLayout* form = FormOf(widget);
    ASSERT_EQ(form->rowCount(), 1);
    QLayoutItem* caption = form->itemAt(0, QFormLayout::LabelRole);
    ASSERT_NE(caption, nullptr);
    auto* label = qobject_cast<QLabel*>(caption->widget());
    ASSERT_NE(label, nullptr);
    // This caption appears as the key itself, whereas "bitrateMode.cbr" in the combo box test
    // appears as a translated text.
    EXPECT_EQ(label->text(), QStringLiteral("label.speed"));
    EXPECT_EQ(form->itemAt(0, QFormLayout::FieldRole), nullptr);
    EXPECT_EQ(widget->GetControl("t"), nullptr);
    EXPECT_FALSE(widget->GetData().ChildExists("t"));
}

TEST_F(GeneratedWidget, UnknownControlTypeWithoutCaptionAddsNoRow)
{
    SettingsWidgetPtr widget = WidgetGenerator::Create(Description({Parameter("p", "t", "dial")}), "core");
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(FormOf(widget)->rowCount(), 0);
}

// What each control type puts into a fresh widget's data, and which Qt input carries it.
struct FreshValueRow {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    std::string controlType;
    const char* inputClass;
    // False means the path must be missing from the data altogether; expected is then not looked
    // at.
    bool hasValue;
    Property expected;
    // Lets gtest print a row by its name; without it a failure message would show the raw bytes of
    // the struct.
    friend void PrintTo(const FreshValueRow& row, std::ostream* os) { *os << row.name; }
};

// Takes the parameter through WithParamInterface because WidgetTest already brings the
// testing::Test base; TestWithParam would add a second one.
class FreshGetData : public WidgetTest, public testing::WithParamInterface<FreshValueRow> {};

TEST_P(FreshGetData, HoldsTheControlsStartingValueUnderItsTag)
{
    const FreshValueRow& row = GetParam();
    SettingsWidgetPtr widget =
        WidgetGenerator::Create(Description({Parameter("p", "group/setting", row.controlType, "caption")}), "core");
    ASSERT_NE(widget, nullptr);

    QFormLayout* form = FormOf(widget);
    ASSERT_EQ(form->rowCount(), 1);
    QLayoutItem* field = form->itemAt(0, QFormLayout::FieldRole);
    ASSERT_NE(field, nullptr);
    // A slider's field cell holds a layout with the slider as its first item, while the other
    // inputs sit in the cell directly. For a layout item widget() is null, which selects the
    // second branch.
    QWidget* input = field->widget() ? field->widget() : field->layout()->itemAt(0)->widget();
    ASSERT_NE(input, nullptr);
    EXPECT_STREQ(input->metaObject()->className(), row.inputClass);
    // Holds for the slider as well: a nested layout is no widget, so what it contains becomes a
    // child of the form.
    EXPECT_EQ(input->parentWidget(), WidgetOf(widget));

    const Property data = widget->GetData();
    // The tag was given with a literal slash and is looked up with Property::SEPARATOR, so the
    // test also relies on the two being the same. The single tag has to come back as two levels,
    // "group" with a child "setting".
    const std::string path = "group" + Property::SEPARATOR + "setting";
    ASSERT_EQ(data.ChildExistsByPath(path), row.hasValue);
    if (row.hasValue) {
        EXPECT_EQ(data.ChildByPath(path), row.expected);
    }
}

// A combo box without entries has no current index and so contributes nothing, while the other
// four have a value from the start. The row names end up in the test names, for example
// PerControlType/FreshGetData.HoldsTheControlsStartingValueUnderItsTag/spin_holds_zero.
INSTANTIATE_TEST_SUITE_P(
    PerControlType, FreshGetData,
    testing::Values(FreshValueRow{"combo_has_no_selection", ISettingsWidget::CONTROL_TYPE_COMBO, "QComboBox", false, {}},
                    FreshValueRow{"edit_holds_empty_text", ISettingsWidget::CONTROL_TYPE_EDIT, "QLineEdit", true,
                                  Property("", std::string())},
                    FreshValueRow{"slider_holds_zero", ISettingsWidget::CONTROL_TYPE_SLIDER, "QSlider", true,
                                  Property("", int64_t(0))},
                    FreshValueRow{"spin_holds_zero", ISettingsWidget::CONTROL_TYPE_SPIN, "QSpinBox", true,
                                  Property("", int64_t(0))},
                    FreshValueRow{"checkbox_holds_false", ISettingsWidget::CONTROL_TYPE_CHECKBOX, "QCheckBox", true,
                                  Property("", false)}),
    [](const testing::TestParamInfo<FreshValueRow>& info) { return std::string(info.param.name); });

TEST_F(GeneratedWidget, CheckBoxWithoutCaptionAnnouncesSeparatorAndTag)
{
    SettingsWidgetPtr widget =
        WidgetGenerator::Create(Description({Parameter("p", "t", ISettingsWidget::CONTROL_TYPE_CHECKBOX)}), "core");
    ASSERT_NE(widget, nullptr);
    QFormLayout* form = FormOf(widget);
    ASSERT_EQ(form->rowCount(), 1);
    EXPECT_EQ(form->itemAt(0, QFormLayout::LabelRole), nullptr);
    auto* check = qobject_cast<QCheckBox*>(form->itemAt(0, QFormLayout::FieldRole)->widget());
    ASSERT_NE(check, nullptr);
    // With no caption in the form there is no label to measure.
    EXPECT_EQ(widget->GetMaxLabelWidth(), 0);

    RecordingSink sink;
    widget->AddNotificationSink(&sink);
    WidgetOf(widget)->show();
    QTest::keyClick(check, Qt::Key_Space);
    widget->RemoveNotificationSink(&sink);

    EXPECT_TRUE(check->isChecked());
    // One key press must give exactly one path. It begins with the separator, while the data holds
    // the same setting under the bare tag "t".
    EXPECT_EQ(sink.paths, std::vector<std::string>{Property::SEPARATOR + "t"});
    EXPECT_EQ(widget->GetData()["t"], Property("", true));
}

TEST_F(GeneratedWidget, ThrowingSubscriberDoesNotReachQtsEventLoop)
{
    // Throws an int, which a handler for std::exception alone would let through. The sink is
    // declared before the widget and so outlives it.
    struct ThrowingSink : Orvex::Gui::ISettingsWidgetNotificationSink {
        void OnSettingChanged(const std::string&) override { throw 42; }
    } sink;
    SettingsWidgetPtr widget =
        WidgetGenerator::Create(Description({Parameter("p", "t", ISettingsWidget::CONTROL_TYPE_CHECKBOX)}), "core");
    ASSERT_NE(widget, nullptr);
    widget->AddNotificationSink(&sink);
    LogCapture log;
    auto* check = WidgetOf(widget)->findChild<QCheckBox*>();
    QTest::keyClick(check, Qt::Key_Space);
    widget->RemoveNotificationSink(&sink);
    // The exception must not undo the toggle: the box keeps its new state although the subscriber
    // failed.
    EXPECT_TRUE(check->isChecked());
    // The quotes are empty because the generated widget has no name; the brackets hold the
    // announced path, separator plus tag.
    EXPECT_EQ(log.CountContaining("A notification sink of widget '' failed on [/t]"), 1) << log.Dump();
}

// Parameter names and tags differ on purpose of the check, "e" against "edit" and so on, so a path
// built from the name would be noticed.
TEST_F(GeneratedWidget, EveryInputAnnouncesItsOwnTag)
{
    SettingsWidgetPtr widget = WidgetGenerator::Create(
        Description({Parameter("e", "edit", ISettingsWidget::CONTROL_TYPE_EDIT),
                     Parameter("s", "spin", ISettingsWidget::CONTROL_TYPE_SPIN),
                     Parameter("l", "slider", ISettingsWidget::CONTROL_TYPE_SLIDER)}),
        "core");
    ASSERT_NE(widget, nullptr);
    QWidget* form = WidgetOf(widget);
    form->show();
    RecordingSink sink;
    widget->AddNotificationSink(&sink);

    // The spin box has a line edit of its own inside it, but findChild prefers the least deeply
    // nested match, so the keys go to the edit that is a direct child of the form.
    QTest::keyClicks(form->findChild<QLineEdit*>(), "ab");
    QTest::keyClick(form->findChild<QSpinBox*>(), Qt::Key_Up);
    QTest::keyClick(form->findChild<QSlider*>(), Qt::Key_Right);
    widget->RemoveNotificationSink(&sink);

    const std::string sep = Property::SEPARATOR;
    // The edit appears twice because each typed character changes the text. One Up and one Right
    // move the spin box and the slider from 0 to 1, giving one path each.
    EXPECT_EQ(sink.paths, (std::vector<std::string>{sep + "edit", sep + "edit", sep + "spin", sep + "slider"}));
    const Property data = widget->GetData();
    EXPECT_EQ(data["edit"], Property("", std::string("ab")));
    EXPECT_EQ(data["spin"], Property("", int64_t(1)));
    EXPECT_EQ(data["slider"], Property("", int64_t(1)));
}

TEST_F(GeneratedWidget, ComboGetsItsItemsFromConstraintsAndCaptionFromTheDomain)
{
    SettingsWidgetPtr widget = WidgetGenerator::Create(
        Description({Parameter("p", "codec/mode", ISettingsWidget::CONTROL_TYPE_COMBO, "bitrateMode.cbr")}), "core");
    ASSERT_NE(widget, nullptr);
    QFormLayout* form = FormOf(widget);
    auto* caption = qobject_cast<QLabel*>(form->itemAt(0, QFormLayout::LabelRole)->widget());
    auto* box = qobject_cast<QComboBox*>(form->itemAt(0, QFormLayout::FieldRole)->widget());
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral("Constant bitrate")); // the sample catalog's "core" text
    // The description alone supplies no entries; they come with the constraints.
    EXPECT_EQ(box->count(), 0);

    const std::string tag = "codec" + Property::SEPARATOR + "mode";
    // Keyed by the bare tag, without the leading separator that announced paths have.
    Orvex::Conf::ConstraintMap constraints;
    constraints[tag] = Orvex::Conf::ValueListConstraint::Create(
        {{"bitrateMode.cbr", Property("", std::string("cbr"))}, {"bitrateMode.vbr", Property("", std::string("vbr"))}});
    // The entries have to be there before the data arrives, since "cbr" can only be selected from
    // a filled list.
    widget->ResetControls();
    widget->SetConstraints(constraints);
    Property data;
    data.SetChild("codec").SetChild("mode", std::string("cbr"));
    widget->SetData(data);
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->currentText(), QStringLiteral("Constant bitrate"));

    // Registered after loading, so the paths below come from the key press alone.
    RecordingSink sink;
    widget->AddNotificationSink(&sink);
    WidgetOf(widget)->show();
    // End jumps to the last entry, here from "cbr" at index 0 to "vbr" at index 1.
    QTest::keyClick(box, Qt::Key_End);
    widget->RemoveNotificationSink(&sink);
    EXPECT_EQ(sink.paths, std::vector<std::string>{Property::SEPARATOR + tag});
    EXPECT_EQ(widget->GetData().ChildByPath(tag), Property("", std::string("vbr")));
}

TEST_F(GeneratedWidget, SliderValueLabelStartsAtZeroAndFollowsTheSlider)
{
    Property parameter = Parameter("p", "volume", ISettingsWidget::CONTROL_TYPE_SLIDER, "caption");
    // This child asks for the value label; the next test leaves it out and gets the slider alone.
    parameter.SetChild(ISettingsWidget::CONTROL_SLIDER_LABEL_RIGHT, int64_t(1));
    SettingsWidgetPtr widget = WidgetGenerator::Create(Description({parameter}), "core");
    ASSERT_NE(widget, nullptr);

    QLayout* row = FormOf(widget)->itemAt(0, QFormLayout::FieldRole)->layout();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->count(), 2);
    auto* slider = qobject_cast<QSlider*>(row->itemAt(0)->widget());
    auto* value = qobject_cast<QLabel*>(row->itemAt(1)->widget());
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(row->contentsMargins(), QMargins());
    // Differs from Qt's own default maximum of 99, which a slider without a value label keeps.
    EXPECT_EQ(slider->maximum(), 100);
    EXPECT_EQ(value->text(), QStringLiteral("0"));
    // Room for the widest value, so the label does not grow while dragging.
    EXPECT_GE(value->minimumWidth(), value->fontMetrics().horizontalAdvance(QStringLiteral("100")));

    WidgetOf(widget)->show();
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(value->text(), QStringLiteral("100"));
    EXPECT_EQ(widget->GetData()["volume"], Property("", int64_t(100)));
}

TEST_F(GeneratedWidget, SliderWithoutValueLabelKeepsQtsRange)
{
    SettingsWidgetPtr widget =
        WidgetGenerator::Create(Description({Parameter("p", "volume", ISettingsWidget::CONTROL_TYPE_SLIDER)}), "core");
    ASSERT_NE(widget, nullptr);
    QLayout* row = FormOf(widget)->itemAt(0, QFormLayout::FieldRole)->layout();
    ASSERT_NE(row, nullptr);
    // The slider is wrapped in a layout even when it has no label beside it, so code reading the
    // cell can treat both cases alike.
    EXPECT_EQ(row->count(), 1);
    // Compares with a newly made QSlider instead of a number, so the test follows whatever default
    // Qt has.
    EXPECT_EQ(qobject_cast<QSlider*>(row->itemAt(0)->widget())->maximum(), QSlider().maximum());
}

TEST_F(GeneratedWidget, WidgetDeletesItselfWithTheLastReference)
{
    SettingsWidgetPtr widget =
        WidgetGenerator::Create(Description({Parameter("p", "t", ISettingsWidget::CONTROL_TYPE_COMBO)}), "core");
    ASSERT_NE(widget, nullptr);
    // QPointer turns null when its object is destroyed. No events are processed after reset(), so
    // a deletion merely scheduled with deleteLater() would leave it set and fail the test.
    QPointer<QWidget> form = WidgetOf(widget);
    widget.reset();
    EXPECT_TRUE(form.isNull());
}

} // namespace
