/*
 * Treats a group of radio buttons as one property value: each button is paired with a Property at
 * creation, reading returns the value of a checked button, and writing checks the button whose
 * value matches. Values come back without the name they were registered with.
 */
#include "FrameworkFixtures.h"
#include "LogCapture.h"

#include "framework/PropertyRadioGroup.h"

#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using Orvex::Core::Property;
using Orvex::Gui::PropertyRadioGroup;

namespace {

class PropertyRadioGroupTest : public WidgetTest
{
protected:
    QWidget form;
    // The form is the parent of both buttons and deletes them, so the raw pointers need no
    // cleanup.
    QRadioButton* pal = new QRadioButton(QStringLiteral("PAL"), &form);
    QRadioButton* ntsc = new QRadioButton(QStringLiteral("NTSC"), &form);
    // One value is registered with a name and one without, so a test can show that reading drops
    // it.
    boost::intrusive_ptr<Orvex::Conf::IConstraintConsumer> control =
        PropertyRadioGroup::Create({{Property("named", "pal"), pal}, {Property("", "ntsc"), ntsc}});

    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(pal);
        layout->addWidget(ntsc);
    }
};

TEST_F(PropertyRadioGroupTest, ReadsTheValueOfTheClickedButtonUnnamed)
{
    form.show();
    QTest::mouseClick(ntsc, Qt::LeftButton);
    EXPECT_EQ(control->GetValue(), Property("", "ntsc"));
    QTest::mouseClick(pal, Qt::LeftButton);
    const Property value = control->GetValue();
    EXPECT_EQ(value, Property("", "pal"));
    EXPECT_TRUE(value.Name().empty());
}

TEST_F(PropertyRadioGroupTest, SetValueChecksTheMatchingButton)
{
    control->SetValue(Property("", "ntsc"));
    EXPECT_TRUE(ntsc->isChecked());
    EXPECT_FALSE(pal->isChecked());
}

// Neither button starts out checked, so the first read gives an empty Property. An unknown value
// then changes no button.
TEST_F(PropertyRadioGroupTest, MissingSelectionAndUnknownValueAreWarnedAbout)
{
    LogCapture log;
    EXPECT_TRUE(control->GetValue().IsEmpty());
    EXPECT_TRUE(log.Contains(google::GLOG_WARNING, "No radio button is checked!")) << log.Dump();

    control->SetValue(Property("", "secam"));
    EXPECT_TRUE(log.Contains(google::GLOG_WARNING, "Radio button is not found!")) << log.Dump();
    EXPECT_FALSE(pal->isChecked() || ntsc->isChecked());
}

TEST_F(PropertyRadioGroupTest, TheFirstCheckedButtonInCreateOrderWins)
{
    // Not exclusive: both can be checked, the order given to Create decides.
    pal->setAutoExclusive(false);
    ntsc->setAutoExclusive(false);
    // The second button is checked first, so the result cannot follow from the order of checking.
    ntsc->setChecked(true);
    pal->setChecked(true);
    EXPECT_EQ(control->GetValue(), Property("", "pal"));
}

} // namespace
