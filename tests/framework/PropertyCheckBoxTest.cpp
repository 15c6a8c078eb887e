/*
 * Checks a control that maps a check box to a bool value and back: clicks and states set on the
 * box are read through GetValue, and the effect of SetValue is read from the box.
 */
#include "FrameworkFixtures.h"

#include "framework/PropertyCheckBox.h"

#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

using Orvex::Core::Property;

namespace {

class PropertyCheckBoxTest : public WidgetTest
{
protected:
    QCheckBox box{QStringLiteral("Enabled")};
    boost::intrusive_ptr<Orvex::Conf::IConstraintConsumer> control = Orvex::Gui::PropertyCheckBox::Create(&box);
};

TEST_F(PropertyCheckBoxTest, ReadsWhatTheUserClicked)
{
    box.show();
    FrameworkFixtures::ClickIndicator(&box);
    EXPECT_EQ(control->GetValue(), Property("", true));
    FrameworkFixtures::ClickIndicator(&box);
    EXPECT_EQ(control->GetValue(), Property("", false));
}

TEST_F(PropertyCheckBoxTest, OnlyABoolValueChangesTheBox)
{
    control->SetValue(Property("", true));
    EXPECT_TRUE(box.isChecked());

    // An unchecked box would hide a conversion of these values to false, so the box is checked
    // beforehand.
    control->SetValue(Property("", int64_t(0)));
    control->SetValue(Property("", "false"));
    control->SetValue(Property());
    EXPECT_TRUE(box.isChecked());
}

TEST_F(PropertyCheckBoxTest, PartiallyCheckedReadsAsFalse)
{
    box.setTristate(true);
    // QCheckBox::isChecked() is true in this state, so the value has to rest on the full check
    // state.
    box.setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(control->GetValue(), Property("", false));
}

} // namespace
