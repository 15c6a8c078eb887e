// A generated widget's parameter id is the path of its value in the data tree.
// An id that is no such path (empty, not a text, with an empty name in it)
// must be refused by name, and must neither replace the host's tree with one
// control's value nor add nodes without a name; the other parameters are built.
#include "LogCapture.h"
#include "WidgetLeakCheck.h"

#include "Property.h"
#include "SettingsWidget.h"
#include "WidgetGenerator.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QWidget>
#include <gtest/gtest.h>

using Orvex::Core::Property;
using Orvex::Gui::ISettingsWidget;

namespace {

struct IdRow {
    const char* name;
    Property id; // the bad parameter's id
    std::string warning;
};

void PrintTo(const IdRow& row, std::ostream* out)
{
    *out << row.name;
}

class GeneratedParameterId : public WidgetTest, public ::testing::WithParamInterface<IdRow>
{
};

TEST_P(GeneratedParameterId, IsRefusedByNameAndTheRestIsBuilt)
{
    Property description("description");
    Property& bad = description.SetChild("bad");
    bad.SetChild(ISettingsWidget::KEY_PARAMETER_ID, GetParam().id);
    bad.SetChild(ISettingsWidget::KEY_CONTROL_TYPE_ID, ISettingsWidget::CONTROL_TYPE_CHECKBOX);
    Property& good = description.SetChild("good");
    good.SetChild(ISettingsWidget::KEY_PARAMETER_ID, std::string("count"));
    good.SetChild(ISettingsWidget::KEY_CONTROL_TYPE_ID, ISettingsWidget::CONTROL_TYPE_SPIN);
    LogCapture log;

    const auto widget = Orvex::Gui::WidgetGenerator::Create(description, "core");

    ASSERT_TRUE(widget);
    EXPECT_TRUE(log.Contains(google::GLOG_WARNING, GetParam().warning)) << log.Dump();
    auto* self = static_cast<QWidget*>(widget->GetWidgetPtr());
    EXPECT_TRUE(self->findChildren<QCheckBox*>().isEmpty()) << "no row for the refused parameter";
    ASSERT_EQ(self->findChildren<QSpinBox*>().size(), 1);

    Property data("");
    data.SetChild("keep", int64_t(5));
    data.SetChild("other", std::string("x"));
    data.SetChild("count", int64_t(3));
    widget->SetData(data);
    EXPECT_EQ(widget->GetData(), data) << "the host's tree comes back as it went in";
}

INSTANTIATE_TEST_SUITE_P(
    Ids, GeneratedParameterId,
    ::testing::Values(
        IdRow{"empty_text", Property(ISettingsWidget::KEY_PARAMETER_ID, std::string()),
              "Parameter 'bad' has the id '', which is not a path of non-empty names; it is skipped."},
        IdRow{"integer", Property(ISettingsWidget::KEY_PARAMETER_ID, int64_t(7)),
              "Parameter 'bad' has an id that is not a text; it is skipped."},
        IdRow{"no_value", Property(ISettingsWidget::KEY_PARAMETER_ID),
              "Parameter 'bad' has an id that is not a text; it is skipped."},
        IdRow{"empty_name_inside", Property(ISettingsWidget::KEY_PARAMETER_ID, std::string("a//b")),
              "Parameter 'bad' has the id 'a//b', which is not a path of non-empty names; it is skipped."},
        IdRow{"leading_separator", Property(ISettingsWidget::KEY_PARAMETER_ID, std::string("/a")),
              "Parameter 'bad' has the id '/a', which is not a path of non-empty names; it is skipped."},
        IdRow{"trailing_separator", Property(ISettingsWidget::KEY_PARAMETER_ID, std::string("a/")),
              "Parameter 'bad' has the id 'a/', which is not a path of non-empty names; it is skipped."}),
    [](const ::testing::TestParamInfo<IdRow>& info) { return std::string(info.param.name); });

} // namespace
