/*
 * A combo box is driven through its control in the order a form uses: Reset, AddValue for the
 * items, FinishValues, then SetValue and GetValue. The tests compare the index and text of the box
 * with the value the control reads back. A table runs this round over several property types, the
 * fixture's tests cover selection, order and forgetting, and the last group watches the enabled
 * state of a box without items. A value has to be set after FinishValues, which leaves nothing
 * selected.
 */
#include "FrameworkFixtures.h"
#include "LogCapture.h"

#include "Localization.h"
#include "PropertySerializer.h"
#include "framework/PropertyComboBox.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <gtest/gtest.h>

#include <ostream>

using namespace FrameworkFixtures;
using Orvex::PropertyTypes;
using Orvex::Core::Property;
using Orvex::Gui::PropertyComboBox;

namespace {

// A label key the "core" domain translates, so that a translated item text
// can be told from an untranslated one.
const std::string kTranslatedKey = "h264";

// Expected texts are looked up in the same domain the controls are created with, so they follow
// the catalog instead of being fixed here.
std::string Translated(const std::string& key)
{
    return Orvex::Core::GetLocalizationManagerForDomain("core").Translate(key);
}

// Trees made with different values differ in "codec" alone; the bitrate is the same, so telling
// two of them apart takes a comparison of the children.
Property SmallTree(const std::string& value)
{
    Property tree;
    tree.SetChild("codec", value);
    tree.SetChild("bitrate", int64_t(128000));
    return tree;
}

std::string Serialized(const Property& tree)
{
    std::string text;
    Orvex::Core::PropertySerializer::Serialize(tree, Orvex::Core::DataOutputString::Create(&text), true);
    return text;
}

struct ValueTypeRow {
    const char* name;
    Property value;
    Property other; // a second value of the same type
    bool withFormatter;
    std::string expectedText; // empty: the translated label
    // Read only when expectedText is empty; true then expects the label key itself.
    bool untranslated;
};

// A failing row reads as its case.
void PrintTo(const ValueTypeRow& row, std::ostream* out)
{
    *out << row.name;
}

class PropertyComboBoxValueTypes : public WidgetTest, public ::testing::WithParamInterface<ValueTypeRow>
{
};

TEST_P(PropertyComboBoxValueTypes, OfferedValueIsShownSelectedAndReadBack)
{
    const ValueTypeRow& row = GetParam();
    ASSERT_NE(Translated(kTranslatedKey), kTranslatedKey) << "the catalog no longer translates the key";
    QComboBox box;
    UnitsFormatter formatter;
    const auto control = PropertyComboBox::Create(&box, "core", row.withFormatter ? &formatter : nullptr);

    control->Reset();
    // The other value goes in first, so the tested one sits at index 1. A control that merely fell
    // back to the first item would show index 0 and fail.
    control->AddValue("other", row.other);
    control->AddValue(kTranslatedKey, row.value);
    control->FinishValues();
    control->SetValue(row.value);

    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.currentIndex(), 1);
    // A given text wins: the formatter row expects "5 units" although its label has a translation.
    // With no text, the bool and double rows expect "h264" as it stands, and the remaining rows
    // its translation.
    const std::string expectedText =
        !row.expectedText.empty() ? row.expectedText : row.untranslated ? kTranslatedKey : Translated(kTranslatedKey);
    EXPECT_EQ(box.itemText(1).toStdString(), expectedText);
    const Property back = control->GetValue();
    EXPECT_EQ(back.Type(), row.value.Type()) << Describe(back);
    EXPECT_EQ(back, row.value) << Describe(back);
    EXPECT_TRUE(back.Name().empty());

    control->SetValue(row.other);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(control->GetValue(), row.other);
}

// The row beyond the int range uses 1 << 40, which is 1099511627776. Cut to 32 bits it would be 0,
// so a value that passed through an int could not compare equal.
INSTANTIATE_TEST_SUITE_P(
    Table, PropertyComboBoxValueTypes,
    ::testing::Values(
        ValueTypeRow{"BoolShowsItsLabelUntranslated", Property("", true), Property("", false), false, "", true},
        ValueTypeRow{"DoubleShowsItsLabelUntranslated", Property("", 2.5), Property("", 0.5), false, "", true},
        ValueTypeRow{"Int64WithoutFormatterShowsTheTranslatedLabel", Property("", int64_t(48000)),
                     Property("", int64_t(44100)), false, "", false},
        ValueTypeRow{"Int64WithFormatterShowsTheFormattedValue", Property("", int64_t(5)), Property("", int64_t(7)),
                     true, "5 units", false},
        ValueTypeRow{"Int64BeyondIntRangeReadsBackWhole", Property("", int64_t(1) << 40), Property("", int64_t(-1)),
                     false, "", false},
        ValueTypeRow{"StringShowsTheTranslatedLabel", Property("", "h264"), Property("", "h265"), false, "", false},
        ValueTypeRow{"RatioReadsBackAsAnEqualRatio", Property("", Property::RatioValue(30000, 1001)),
                     Property("", Property::RatioValue(25, 1)), false, "", false},
        ValueTypeRow{"ArrayReadsBackAsAnEqualTree", SmallTree("h264"), SmallTree("h265"), false, "", false}),
    [](const ::testing::TestParamInfo<ValueTypeRow>& info) { return std::string(info.param.name); });

class PropertyComboBoxTest : public WidgetTest
{
protected:
    QComboBox box;
    // Declared after the box, so the box exists when Create takes its address and is destroyed
    // only after this pointer has let go of the control.
    boost::intrusive_ptr<Orvex::Conf::IConstraintConsumer> control = PropertyComboBox::Create(&box, "core");

    void OfferThree()
    {
        control->Reset();
        control->AddValue("a", Property("", "a"));
        control->AddValue("b", Property("", "b"));
        control->AddValue("c", Property("", "c"));
        control->FinishValues();
    }
};

// A keyboard user reaches the box with Tab; scrolling the wheel over a form
// does not focus it.
TEST_F(PropertyComboBoxTest, CreateLetsTabAndClickButNotTheWheelFocusTheBox)
{
    // StrongFocus combines Tab and click focus; WheelFocus would add the wheel.
    EXPECT_EQ(box.focusPolicy(), Qt::StrongFocus);
}

TEST_F(PropertyComboBoxTest, FinishedListHasNoSelectionAndNoValue)
{
    OfferThree();
    EXPECT_EQ(box.count(), 3);
    // QComboBox selects the first item by itself when one is added to an empty box, so -1 shows
    // that the control cleared that selection.
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_TRUE(control->GetValue().IsEmpty());
}

TEST_F(PropertyComboBoxTest, UnknownValueFallsBackToTheFirstItemOnlyWithoutSelection)
{
    OfferThree();
    control->SetValue(Property("", "zzz"));
    EXPECT_EQ(box.currentIndex(), 0) << "nothing was selected after FinishValues";

    control->SetValue(Property("", "c"));
    control->SetValue(Property("", "zzz"));
    EXPECT_EQ(box.currentIndex(), 2) << "a selection stays when the value is not offered";
}

TEST_F(PropertyComboBoxTest, ValuesItCannotShowChangeNothing)
{
    OfferThree();
    control->AddValue("empty", Property());
    EXPECT_EQ(box.count(), 3) << "an empty value adds no item";

    // With "b" selected, an unchanged index of 1 can be told both from a cleared selection (-1)
    // and from a fall back to the first item (0).
    control->SetValue(Property("", "b"));
    control->SetValue(Property());
    EXPECT_EQ(box.currentIndex(), 1);
}

TEST_F(PropertyComboBoxTest, RatioIsFoundByValueNotBySpelling)
{
    control->AddValue("pal", Property("", Property::RatioValue(25, 1)));
    control->AddValue("ntsc", Property("", Property::RatioValue(30000, 1001)));
    control->FinishValues();

    // 60000/2002 is 30000/1001 with both parts doubled, so a comparison of numerator and
    // denominator, or of their text, would miss the item at index 1.
    control->SetValue(Property("", Property::RatioValue(60000, 2002)));

    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(control->GetValue().GetRatio(), Property::RatioValue(30000, 1001));
}

TEST_F(PropertyComboBoxTest, StringItemWithTreeTextReadsBackAsText)
{
    const std::string treeText = Serialized(SmallTree("h264"));
    // The tree at index 0 is forgotten by Reset; the text that takes its index
    // is plain text, however much it looks like a tree.
    control->AddValue("tree", SmallTree("h264"));
    // Whatever the control remembers about the tree at index 0 has to go with the items. Otherwise
    // the string added next, also at index 0, could be read back as a tree.
    control->Reset();
    control->AddValue("text", Property("", treeText));
    control->FinishValues();
    control->SetValue(Property("", treeText));

    const Property back = control->GetValue();
    EXPECT_EQ(back.Type(), PropertyTypes::String);
    EXPECT_EQ(back.GetString(), treeText);
}

TEST_F(PropertyComboBoxTest, ItemsKeepTheOrderOfferedAcrossTypes)
{
    control->AddValue("one", Property("", int64_t(1)));
    // The tree stands between two integers, so a control that handled trees apart from plain
    // values and lost their place would put "two" at index 1 instead of 2.
    control->AddValue("tree", SmallTree("x"));
    control->AddValue("two", Property("", int64_t(2)));
    control->FinishValues();

    control->SetValue(Property("", int64_t(2)));
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_EQ(control->GetValue(), Property("", int64_t(2)));
    control->SetValue(SmallTree("x"));
    EXPECT_EQ(control->GetValue(), SmallTree("x"));
}

TEST_F(PropertyComboBoxTest, TwoBoxesKeepTheirOwnItemsAndSelections)
{
    QComboBox otherBox;
    const auto other = PropertyComboBox::Create(&otherBox, "core");
    OfferThree();
    other->AddValue("x", Property("", "x"));
    other->FinishValues();

    // Both boxes have a selection before one is reset, so state shared between the controls would
    // show up as a lost item or value in the other box.
    control->SetValue(Property("", "c"));
    other->SetValue(Property("", "x"));
    control->Reset();

    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(otherBox.count(), 1);
    EXPECT_EQ(other->GetValue(), Property("", "x"));
}

} // namespace

namespace {

// Counts the changes of enabled state that reach a widget.
class EnabledChanges : public QObject
{
public:
    explicit EnabledChanges(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange)
            ++count;
        // Returning false lets the event go on to the widget, so watching does not alter how the
        // box reacts.
        return false;
    }
    int count = 0;
};

} // namespace

// A box out of sight that its load fills at once never goes through a
// disabled state; one that stays empty is disabled by the time it is seen,
// whether it is shown first or the event loop runs first.
TEST(EmptyListGuard, ABoxFilledBeforeItIsSeenKeepsItsEnabledState)
{
    QWidget window;
    auto* box = new QComboBox(&window);
    // The watch begins before Create, so a change made while the control is being set up is
    // counted too.
    EnabledChanges changes(box);
    const auto control = PropertyComboBox::Create(box, "core");
    control->Reset();
    control->AddValue("a", Property("", "a"));
    control->FinishValues();
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(box->isEnabled());
    // The final state alone would not show a flicker: a box disabled and enabled again also ends
    // up enabled, but with a count of 2.
    EXPECT_EQ(changes.count, 0);
}

TEST(EmptyListGuard, ABoxLeftEmptyIsDisabledWhenShown)
{
    QWidget window;
    auto* box = new QComboBox(&window);
    const auto control = PropertyComboBox::Create(box, "core");
    control->Reset();
    control->FinishValues();
    window.show();
    // No events are processed between show() and this check, so disabling the box only from a
    // queued call would come too late.
    EXPECT_FALSE(box->isEnabled()) << "shown before the event loop ran";
    // A single value enables the box at once, without waiting for FinishValues.
    control->AddValue("a", Property("", "a"));
    EXPECT_TRUE(box->isEnabled());
    control->Reset();
    EXPECT_FALSE(box->isEnabled()) << "a shown box emptied is disabled at once";
}

TEST(EmptyListGuard, ABoxLeftEmptyIsDisabledInTheNextRound)
{
    QWidget window;
    auto* box = new QComboBox(&window);
    const auto control = PropertyComboBox::Create(box, "core");
    // The window is never shown, and neither Reset nor FinishValues is called: creating a control
    // on an empty box is enough to have it disabled once pending events run.
    QApplication::processEvents();
    EXPECT_FALSE(box->isEnabled());
    control->AddValue("a", Property("", "a"));
    EXPECT_TRUE(box->isEnabled());
}
