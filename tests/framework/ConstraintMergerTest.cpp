// ConstraintMerger: several constraints applied to one control leave it the
// values all of them allow; ranges and values pass straight through.
#include "FrameworkFixtures.h"
#include "LogCapture.h"
#include "TestName.h"

#include "framework/ConstraintMerger.h"
#include "framework/PropertyComboBox.h"

#include <QComboBox>
#include <gtest/gtest.h>

using namespace FrameworkFixtures;
using Orvex::Core::Property;
using Orvex::Gui::ConstraintMerger;

namespace {

// The rows that expect this message fail if its wording changes, which keeps the checks for its
// absence meaningful.
const char* const kNoIntersection = "ConstraintMerger::ApplyConstraints: Constraints values does not have intersection.";

using List = ValueListConstraint::Values;

// The empty first argument is the property's name. The text is the value, which Describe prints as
// "String:a" for "a".
Property Text(const char* text)
{
    return Property(std::string(), std::string(text));
}

// A list whose labels are the values' own texts.
List Texts(std::initializer_list<const char*> texts)
{
    List list;
    for (const char* text : texts)
        list.emplace_back(text, Text(text));
    return list;
}

// The expected lines are in RecordingConsumer's format and are compared as a whole, so an extra,
// lacking or reordered call fails the row.
struct MergeRow {
    const char* name;
    std::vector<List> lists; // each applied as one constraint (AddValue... FinishValues)
    std::vector<std::string> expected; // what the target hears from ApplyConstraints
    bool noIntersection;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name
// instead of the bytes of the struct.
void PrintTo(const MergeRow& row, std::ostream* out)
{
    *out << row.name;
}

class ConstraintMergerIntersection : public WidgetTest, public ::testing::WithParamInterface<MergeRow>
{
};

// In the first row the lists are a b c, b c d and c b. The last is the shortest and both its
// values occur in the other two, so the target hears c, then b, then FinishValues.
TEST_P(ConstraintMergerIntersection, TargetReceivesTheCommonValuesInTheShortestListsOrder)
{
    const MergeRow& row = GetParam();
    boost::intrusive_ptr<RecordingConsumer> target(new RecordingConsumer);
    const auto merger = ConstraintMerger::Create(target);
    // Each Apply ends in FinishValues and so closes one list in the merger. Nothing may reach the
    // target yet, because a later list can still rule a value out.
    for (const List& list : row.lists)
        ValueListConstraint::Create(list)->Apply(merger);
    EXPECT_TRUE(target->calls.empty()) << "values reached the control before ApplyConstraints";

    // Created after the lists were applied, so that the error is looked for in what
    // ApplyConstraints logs.
    LogCapture log;
    merger->ApplyConstraints();

    EXPECT_EQ(target->calls, row.expected);
    EXPECT_EQ(log.Contains(google::GLOG_ERROR, kNoIntersection), row.noIntersection) << log.Dump();
}

// An entry matches only if label, value and value type agree: integer 1 and double 1.0 under the
// label x share nothing. Among equally long lists the first leads: b a c against a b d and c a b
// loses c and leaves b, a. Row names contain spaces, which GoogleTest does not accept in test
// names, so they go through TestName.
INSTANTIATE_TEST_SUITE_P(
    Rows, ConstraintMergerIntersection,
    ::testing::Values(
        MergeRow{"three lists follow the shortest one",
                 {Texts({"a", "b", "c"}), Texts({"b", "c", "d"}), Texts({"c", "b"})},
                 {"AddValue c=String:c", "AddValue b=String:b", "FinishValues"},
                 false},
        MergeRow{"a single list passes in its order",
                 {Texts({"z", "a", "m"})},
                 {"AddValue z=String:z", "AddValue a=String:a", "AddValue m=String:m", "FinishValues"},
                 false},
        MergeRow{"no common value gives only FinishValues and the error",
                 {Texts({"a", "b"}), Texts({"c", "d"})},
                 {"FinishValues"},
                 true},
        MergeRow{"equal values under different labels do not match",
                 {List{{"low", Text("x")}}, List{{"Low", Text("x")}}},
                 {"FinishValues"},
                 true},
        MergeRow{"equal labels with different values do not match",
                 {List{{"x", Property(std::string(), int64_t(1))}}, List{{"x", Property(std::string(), 1.0)}}},
                 {"FinishValues"},
                 true},
        MergeRow{"a constraint that offers nothing adds no list",
                 {Texts({"a", "b"}), List{}},
                 {"AddValue a=String:a", "AddValue b=String:b", "FinishValues"},
                 false},
        MergeRow{"the first of equally short lists sets the order",
                 {Texts({"b", "a", "c"}), Texts({"a", "b", "d"}), Texts({"c", "a", "b"})},
                 {"AddValue b=String:b", "AddValue a=String:a", "FinishValues"},
                 false},
        MergeRow{"duplicates of the shortest list are forwarded one by one",
                 {Texts({"a", "a", "b"}), Texts({"a", "b", "c", "d"})},
                 {"AddValue a=String:a", "AddValue a=String:a", "AddValue b=String:b", "FinishValues"},
                 false}),
    [](const ::testing::TestParamInfo<MergeRow>& info) { return TestName(info.param.name); });

class ConstraintMergerTest : public WidgetTest
{
protected:
    // Members are initialized in declaration order, so target must stay above merger, whose
    // initializer passes it on.
    boost::intrusive_ptr<RecordingConsumer> target{new RecordingConsumer};
    boost::intrusive_ptr<ConstraintMerger> merger = ConstraintMerger::Create(target);
};

TEST_F(ConstraintMergerTest, RangesAndValuesPassStraightThroughAndLeaveNothingToMerge)
{
    // The range arrives through the integer overloads and the three calls after it through the
    // double ones; the recorded lines name the overload, so a conversion on the way would show.
    RangeConstraint::Create(1, 9, 2)->Apply(merger);
    merger->SetMaximum(2.5);
    merger->SetMinimum(0.5);
    merger->SetStep(0.25);
    merger->SetValue(Property(std::string(), int64_t(7)));
    // std::to_string prints a double with six decimals, hence 2.500000 for 2.5.
    const std::vector<std::string> direct = {"SetMinimum int 1",         "SetMaximum int 9",
                                             "SetStep int 2",            "SetMaximum double 2.500000",
                                             "SetMinimum double 0.500000", "SetStep double 0.250000",
                                             "SetValue Int64:7"};
    EXPECT_EQ(target->calls, direct);

    LogCapture log;
    merger->ApplyConstraints();
    // Not even FinishValues is sent here, unlike the case where lists exist but share no value.
    EXPECT_EQ(target->calls, direct) << "only ranges were applied: there is no list to offer";
    EXPECT_FALSE(log.Contains(google::GLOG_ERROR, kNoIntersection));
    EXPECT_EQ(merger->GetValue(), Property(std::string(), int64_t(7))) << "GetValue is the target's value";
}

TEST_F(ConstraintMergerTest, ValuesNeverFinishedAreNotMerged)
{
    // Without FinishValues the list stays open: ApplyConstraints neither offers its value nor
    // throws it away, so "a" is still there when "b" joins it below.
    merger->AddValue("a", Text("a"));
    merger->ApplyConstraints();
    EXPECT_TRUE(target->calls.empty());

    merger->AddValue("b", Text("b"));
    merger->FinishValues();
    merger->ApplyConstraints();
    EXPECT_EQ(target->calls, (std::vector<std::string>{"AddValue a=String:a", "AddValue b=String:b", "FinishValues"}))
        << "the open list becomes one list at FinishValues";
}

TEST_F(ConstraintMergerTest, ListsSurviveApplyAndGoAtReset)
{
    ValueListConstraint::Create(Texts({"a", "b"}))->Apply(merger);
    ValueListConstraint::Create(Texts({"b"}))->Apply(merger);
    // Applied twice on purpose: the lists a b and b are kept, so the second call computes and
    // sends the same single b again.
    merger->ApplyConstraints();
    merger->ApplyConstraints();
    EXPECT_EQ(target->calls,
              (std::vector<std::string>{"AddValue b=String:b", "FinishValues", "AddValue b=String:b", "FinishValues"}));

    // Clears only the target's record. The merger still holds both lists, so the lone "Reset"
    // expected below shows that Reset dropped them.
    target->calls.clear();
    merger->AddValue("open", Text("open"));
    merger->Reset();
    merger->ApplyConstraints();
    EXPECT_EQ(target->calls, std::vector<std::string>{"Reset"}) << "Reset reaches the target and forgets every list";

    // The open list went with the Reset too: only the new list is offered.
    merger->AddValue("c", Text("c"));
    merger->FinishValues();
    merger->ApplyConstraints();
    // The record was not cleared since the Reset, so that line still leads. A surviving open list
    // would add "open" before c.
    EXPECT_EQ(target->calls, (std::vector<std::string>{"Reset", "AddValue c=String:c", "FinishValues"}));
}

TEST_F(WidgetTest, ConstraintMergerWithoutTargetAcceptsEveryCall)
{
    // A merger may be created without a target. Each call must then be accepted, and GetValue
    // answers with an empty, unnamed property.
    const auto lone = ConstraintMerger::Create(nullptr);
    LogCapture log;
    lone->Reset();
    ValueListConstraint::Create(Texts({"a"}))->Apply(lone);
    RangeConstraint::Create(0, 1, 1)->Apply(lone);
    lone->SetMaximum(1.0);
    lone->SetMinimum(0.0);
    lone->SetStep(0.5);
    lone->SetValue(Text("a"));
    lone->ApplyConstraints();
    EXPECT_TRUE(lone->GetValue().IsEmpty());
    EXPECT_TRUE(lone->GetValue().Name().empty());
    EXPECT_FALSE(log.Contains(google::GLOG_ERROR, kNoIntersection)) << "without a target nothing is merged";
}

// The sequence rule application runs: a combo box ends up with the
// intersection and keeps its value where the intersection still offers it.
TEST_F(WidgetTest, ConstraintMergerNarrowsAComboBoxAndItKeepsAnOfferedValue)
{
    QComboBox box;
    const auto control = Orvex::Gui::PropertyComboBox::Create(&box, "core", nullptr);
    ValueListConstraint::Create(Texts({"a", "b", "c"}))->Apply(control);
    control->SetValue(Text("c"));

    const auto merger = ConstraintMerger::Create(control);
    ValueListConstraint::Create(Texts({"c", "b", "a"}))->Apply(merger);
    ValueListConstraint::Create(Texts({"b", "c"}))->Apply(merger);
    // The value is read before Reset and written back after ApplyConstraints, once the new items
    // are in place. The lists c b a and b c leave b and c in the order of the shorter one, so the
    // earlier c is still offered and stays.
    const Property shown = control->GetValue();
    control->Reset();
    merger->ApplyConstraints();
    control->SetValue(shown);

    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.itemData(0).toString(), "b");
    EXPECT_EQ(box.itemData(1).toString(), "c");
    EXPECT_EQ(control->GetValue(), Text("c"));

    // A value the intersection drops falls back to the first offered item.
    const auto narrower = ConstraintMerger::Create(control);
    // A new merger knows nothing of the earlier lists, so a and b are offered and c is gone.
    // Writing c back then selects a, the first item.
    ValueListConstraint::Create(Texts({"a", "b"}))->Apply(narrower);
    const Property before = control->GetValue();
    control->Reset();
    narrower->ApplyConstraints();
    control->SetValue(before);
    EXPECT_EQ(control->GetValue(), Text("a"));
}

} // namespace
