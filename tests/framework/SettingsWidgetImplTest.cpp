// The shared work of every settings widget, exercised through a small widget
// built on SettingsWidgetBase the way the concrete widgets are.
#include "FrameworkFixtures.h"
#include "LogCapture.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace FrameworkFixtures;
using Orvex::Core::Property;
using Orvex::Gui::ISettingsWidget;

namespace {

class SettingsWidgetImplTest : public WidgetTest
{
protected:
    // Handed out the way factories hand widgets out: unparented, counted.
    boost::intrusive_ptr<FixtureSettingsWidget> widget{new FixtureSettingsWidget};

    // Gives the combo box its two entries and the spin box the range 0 to 9 in steps of 1. Tests
    // that set a mode call this first, because a combo box without items has nothing to select.
    void OfferModes()
    {
        ISettingsWidget::ConstraintMap constraints;
        constraints[FixtureSettingsWidget::TagMode()] =
            ValueListConstraint::Create({{"fast", Property("", "fast")}, {"slow", Property("", "slow")}});
        constraints[FixtureSettingsWidget::TagLevel()] = RangeConstraint::Create(0, 9, 1);
        // The reset must come before the constraints, since it empties the combo box and would
        // otherwise remove the entries just offered.
        widget->ResetControls();
        widget->SetConstraints(constraints);
    }

    // Builds a tree with an entry for each of the widget's three tags: "mode" directly under the
    // root, "level" and "enabled" below "options".
    static Property FullTree(const std::string& mode, int64_t level, bool enabled)
    {
        Property tree(FixtureSettingsWidget::Root());
        tree.SetChild("mode", mode);
        // SetChild returns a reference into the tree, so the children added through it end up in
        // the returned value.
        Property& options = tree.SetChild("options");
        options.SetChild("level", level);
        options.SetChild("enabled", Property("", enabled));
        return tree;
    }
};

// No SetData has run, so the widget's tree starts without children. Writing the level creates
// "options", and writing the check box state reuses it, hence the count of 1.
TEST_F(SettingsWidgetImplTest, GetDataOnAFreshWidgetCreatesThePathsOfControlsWithAValue)
{
    LogCapture log;
    widget->levelSpin->setValue(4);

    const Property data = widget->GetData();

    // The combo box has no items and thus no value; the other two create their paths.
    EXPECT_EQ(data.Name(), FixtureSettingsWidget::Root());
    EXPECT_FALSE(data.ChildExists("mode"));
    ASSERT_TRUE(data.ChildExistsByPath(FixtureSettingsWidget::TagLevel()));
    EXPECT_EQ(data.ChildByPath(FixtureSettingsWidget::TagLevel()).GetInt64(), 4);
    EXPECT_EQ(data.ChildByPath(FixtureSettingsWidget::TagLevel()).Name(), "level");
    // The check box was never touched, but unlike an empty combo box it still has a value to
    // write.
    ASSERT_TRUE(data.ChildExistsByPath(FixtureSettingsWidget::TagEnabled()));
    EXPECT_EQ(data.ChildByPath(FixtureSettingsWidget::TagEnabled()).Type(), Orvex::PropertyTypes::Bool);
    EXPECT_EQ(data.Count(), 1u) << "only 'options' besides the missing 'mode'";
    EXPECT_TRUE(log.Contains(LogCapture::Verbose(51), "No value in control with tag 'mode'")) << log.Dump();
    EXPECT_TRUE(log.Contains(LogCapture::Verbose(51),
                             "Key '" + FixtureSettingsWidget::TagLevel() + "'' is not found in the hierarchy"))
        << log.Dump();
}

TEST_F(SettingsWidgetImplTest, SetDataShowsEveryTagAndGetDataWritesUserChangesOverTheTree)
{
    OfferModes();
    // "slow" is the second entry offered, so seeing it selected is not just the effect of a
    // default choice.
    Property tree = FullTree("slow", 7, true);
    tree.SetChild("untouched", std::string("kept"));
    widget->SetData(tree);

    EXPECT_EQ(widget->modeBox->currentText(), "slow");
    EXPECT_EQ(widget->levelSpin->value(), 7);
    EXPECT_TRUE(widget->enabledCheck->isChecked());

    widget->show();
    ClickIndicator(widget->enabledCheck);
    // The step is 1, so one key press takes the level from 7 to 6. The click before it unticks the
    // box.
    QTest::keyClick(widget->levelSpin, Qt::Key_Down);

    const Property data = widget->GetData();
    EXPECT_EQ(data["mode"].GetString(), "slow");
    EXPECT_EQ(data["options"]["level"], Property("", int64_t(6)));
    EXPECT_EQ(data["options"]["enabled"], Property("", false));
    EXPECT_EQ(data["untouched"].GetString(), "kept") << "entries without a control pass through";
    EXPECT_EQ(widget->GetData(), data) << "reading twice changes nothing";
}

TEST_F(SettingsWidgetImplTest, SetDataWithMissingTagsLeavesThoseControlsAndLogsThem)
{
    OfferModes();
    widget->SetData(FullTree("slow", 7, true));
    // Capturing starts after the first SetData, so the messages below belong to the partial tree
    // alone.
    LogCapture log;

    // Only "mode" is present here. The other two controls must keep the 7 and the tick from the
    // full tree instead of falling back to defaults.
    Property partial(FixtureSettingsWidget::Root());
    partial.SetChild("mode", std::string("fast"));
    widget->SetData(partial);

    EXPECT_EQ(widget->modeBox->currentText(), "fast");
    EXPECT_EQ(widget->levelSpin->value(), 7);
    EXPECT_TRUE(widget->enabledCheck->isChecked());
    EXPECT_TRUE(log.Contains(LogCapture::Verbose(51),
                             "Child doesn't exist by path '" + FixtureSettingsWidget::TagLevel() + "'"))
        << log.Dump();
    EXPECT_TRUE(log.Contains(LogCapture::Verbose(51),
                             "Child doesn't exist by path '" + FixtureSettingsWidget::TagEnabled() + "'"));
    EXPECT_TRUE(log.Contains(LogCapture::Verbose(52), "Setting data..."));
    EXPECT_TRUE(log.Contains(LogCapture::Verbose(52), "Done setting data."));
    // GetData writes the controls over the tree of the last SetData, creating
    // the paths that tree lacked.
    const Property data = widget->GetData();
    EXPECT_EQ(data["mode"].GetString(), "fast");
    EXPECT_EQ(data["options"]["level"], Property("", int64_t(7)));
    EXPECT_EQ(data["options"]["enabled"], Property("", true));
}

TEST_F(SettingsWidgetImplTest, SetDataWithAWronglyNamedTreeLogsAndStillShowsIt)
{
    OfferModes();
    LogCapture log;
    Property tree = FullTree("slow", 3, false);
    Property renamed("other");
    // Copying the data brings the children over but not the name, so this is the complete tree
    // under a different root name.
    renamed.CopyDataFrom(tree);

    widget->SetData(renamed);

    EXPECT_TRUE(log.Contains(LogCapture::Verbose(51),
                             "Property names aren't the same ('fixture' vs. 'other'), is this an intent?"))
        << log.Dump();
    EXPECT_EQ(widget->levelSpin->value(), 3);
    EXPECT_EQ(widget->GetData().Name(), FixtureSettingsWidget::Root()) << "the widget's tree keeps its name";
}

TEST_F(SettingsWidgetImplTest, SetDataWithAScalarTreeSkipsEveryTagAndGetDataDoesNotThrow)
{
    LogCapture log;
    // A recognizable value that must still be there after a SetData that finds no tag.
    widget->levelSpin->setValue(5);

    // The root itself holds the number 12 and has no children, so none of the tags can be looked
    // up.
    widget->SetData(Property(FixtureSettingsWidget::Root(), int64_t(12)));

    EXPECT_EQ(widget->levelSpin->value(), 5);
    EXPECT_TRUE(log.Contains(LogCapture::Verbose(51), "No data found for tag 'mode'")) << log.Dump();
    // Paths cannot be created under a scalar: each control is skipped, logged.
    Property data;
    // Declared outside the macro so that the result can be checked afterwards. The exceptions
    // raised while creating paths are caught and logged inside GetData, and the scalar 12 comes
    // back unchanged.
    EXPECT_NO_THROW(data = widget->GetData());
    EXPECT_EQ(data.GetInt64(), 12);
    EXPECT_GE(log.CountContaining("PropertyException"), 1) << log.Dump();
}

TEST_F(SettingsWidgetImplTest, SetDataWithAnEmptyTreeReappliesTheWidgetsOwnTree)
{
    OfferModes();
    widget->SetData(FullTree("slow", 8, true));
    // Differs from the 8 in the tree, so applying the earlier tree again would show as a jump back
    // to 8.
    widget->levelSpin->setValue(2);

    LogCapture log;
    widget->SetData(Property());

    // Copying the empty tree empties the widget's own tree too, so nothing is
    // found for any tag and the controls keep what they show.
    EXPECT_EQ(widget->levelSpin->value(), 2);
    EXPECT_TRUE(log.Contains(LogCapture::Verbose(51), "No data found for tag 'mode'")) << log.Dump();
}

// An unregistered tag is logged and skipped without an exception. The three arguments of the other
// constraint arrive as minimum 10, maximum 20 and step 5.
TEST_F(SettingsWidgetImplTest, SetConstraintsWithAnUnknownTagAppliesTheOthers)
{
    LogCapture log;
    ISettingsWidget::ConstraintMap constraints;
    constraints["nosuch"] = RangeConstraint::Create(0, 1, 1);
    constraints[FixtureSettingsWidget::TagLevel()] = RangeConstraint::Create(10, 20, 5);

    widget->SetConstraints(constraints);

    EXPECT_TRUE(log.Contains(LogCapture::Verbose(51), "Unknown control tag: nosuch")) << log.Dump();
    EXPECT_EQ(widget->levelSpin->minimum(), 10);
    EXPECT_EQ(widget->levelSpin->maximum(), 20);
    EXPECT_EQ(widget->levelSpin->singleStep(), 5);
}

TEST_F(SettingsWidgetImplTest, ResetControlsEmptiesTheOfferedItems)
{
    OfferModes();
    // Makes sure there is something to remove, so the later count of 0 is the work of
    // ResetControls.
    ASSERT_EQ(widget->modeBox->count(), 2);
    widget->ResetControls();
    EXPECT_EQ(widget->modeBox->count(), 0);
}

TEST_F(SettingsWidgetImplTest, GetControlKnowsRegisteredTagsOnly)
{
    LogCapture log;
    EXPECT_TRUE(widget->GetControl(FixtureSettingsWidget::TagMode()));
    // "options" is a node on the way to two registered tags, but no control is registered for it,
    // so the result is a null pointer.
    EXPECT_FALSE(widget->GetControl("options"));
    EXPECT_TRUE(log.Contains(LogCapture::Verbose(51), "Unknown control tag: options")) << log.Dump();
}

// The reference count shows ownership: 2 means the test and the widget both hold the control, and
// 1 after the replacement means the widget has let go of it.
TEST_F(SettingsWidgetImplTest, RegisterControlReplacesAndReleasesTheEarlierControl)
{
    boost::intrusive_ptr<RecordingConsumer> first(new RecordingConsumer);
    boost::intrusive_ptr<RecordingConsumer> second(new RecordingConsumer);
    widget->RegisterControl("extra", first);
    EXPECT_EQ(first->GetRefCount(), 2u);

    widget->RegisterControl("extra", second);

    EXPECT_EQ(first->GetRefCount(), 1u);
    EXPECT_EQ(widget->GetControl("extra"), second);
}

// With no control handed out, neither the constraint nor the data reaches the spin box. SetData
// still stores the tree, and GetData returns exactly that tree even though the spin box has since
// been set to 3.
TEST_F(SettingsWidgetImplTest, AnOverriddenGetControlDecidesForEveryOperation)
{
    boost::intrusive_ptr<ControllessSettingsWidget> controlless(new ControllessSettingsWidget);
    ISettingsWidget::ConstraintMap constraints;
    constraints[FixtureSettingsWidget::TagLevel()] = RangeConstraint::Create(10, 20, 5);
    controlless->SetConstraints(constraints);
    controlless->SetData(FullTree("slow", 15, true));

    EXPECT_NE(controlless->levelSpin->minimum(), 10) << "SetConstraints asked the override";
    EXPECT_NE(controlless->levelSpin->value(), 15) << "SetData asked the override";
    controlless->levelSpin->setValue(3);
    EXPECT_EQ(controlless->GetData(), FullTree("slow", 15, true)) << "GetData asked the override";
}

// The higher address is registered first and also twice, yet the journal must list the lower one
// first and each sink once. Neither the order of registration nor its repetition may show in the
// notifications.
TEST_F(SettingsWidgetImplTest, SinksHearFullPathsInAscendingPointerOrderOncePerSink)
{
    RecordingSink::Journal journal;
    // Elements of an array ascend in address: "low" sits below "high".
    RecordingSink sinks[2] = {{"low", journal}, {"high", journal}};
    RecordingSink* low = &sinks[0];
    RecordingSink* high = &sinks[1];
    const std::string lowName = "low";
    const std::string highName = "high";
    widget->AddNotificationSink(high);
    widget->AddNotificationSink(low);
    widget->AddNotificationSink(high);

    LogCapture log;
    widget->show();
    ClickIndicator(widget->enabledCheck);

    // Sinks receive the root name, the separator and the tag joined together, while the widget
    // registers its controls under the tag alone.
    const std::string fullPath = std::string("fixture") + Property::SEPARATOR + FixtureSettingsWidget::TagEnabled();
    const RecordingSink::Journal expected{{lowName, fullPath}, {highName, fullPath}};
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(log.Contains(LogCapture::Verbose(52), "The setting [" + FixtureSettingsWidget::TagEnabled() +
                                                          "] has changed; notifying the subscribers using the full path [" +
                                                          fullPath + "]..."))
        << log.Dump();

    journal.clear();
    // One removal is enough even though this sink was added twice. The next click is then heard by
    // the other sink alone.
    widget->RemoveNotificationSink(high);
    widget->RemoveNotificationSink(high); // unknown by now: nothing happens
    ClickIndicator(widget->enabledCheck);
    EXPECT_EQ(journal, (RecordingSink::Journal{{lowName, fullPath}}));
    // The widget is a fixture member and outlives the local sinks, so the last one is taken out
    // before it is destroyed.
    widget->RemoveNotificationSink(low);
}

// An exception from one sink must neither escape through the click nor stop the notification of
// the rest. Sinks are called in address order, and the order of two separate locals is not fixed,
// so the checks hold whichever is called first.
TEST_F(SettingsWidgetImplTest, AFailingSinkIsLoggedAndTheOthersStillHear)
{
    RecordingSink::Journal journal;
    ThrowingSink failing;
    RecordingSink recording("recording", journal);
    widget->AddNotificationSink(&failing);
    widget->AddNotificationSink(&recording);
    LogCapture log;

    widget->show();
    EXPECT_NO_THROW(ClickIndicator(widget->enabledCheck));

    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(log.CountContaining("sink failed for fixture"), 1) << log.Dump();
    // Both sinks are locals and are destroyed before the widget, which must not keep pointers to
    // them.
    widget->RemoveNotificationSink(&failing);
    widget->RemoveNotificationSink(&recording);
}

TEST_F(SettingsWidgetImplTest, GetWidgetPtrIsTheWidgetItself)
{
    const boost::intrusive_ptr<ISettingsWidget> asInterface = widget;
    // An object with several base classes can have a different address for each, so both sides are
    // converted to the same base before they are compared.
    EXPECT_EQ(static_cast<QWidget*>(asInterface->GetWidgetPtr()), static_cast<QWidget*>(widget.get()));
}

} // namespace
