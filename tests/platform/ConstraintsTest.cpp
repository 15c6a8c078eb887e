/*
 * Checks how constraints report themselves to a consumer and which values they allow. A recording
 * consumer turns the calls made by Apply into lines of text, so that a table row can compare their
 * order, number type and values in one go. A second table pairs constraints and values with the
 * expected IsAllowed answer. The remaining tests cover description keys, the independence of
 * clones, and how bad arguments to Create are repaired with a warning in the log.
 */
#include "conf/Constraints.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Orvex::Conf;
using Orvex::Core::Property;

namespace {

/// Writes down every consumer call in order.
class RecordingConsumer : public IConstraintConsumer
{
    // The consumer is counted by intrusive_ptr, so it is created with new and deletes itself when
    // the last pointer goes.
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)

public:
    std::vector<std::string> calls;

    void Reset() override { calls.push_back("Reset"); }
    // The value's own name is added when it has one, so a constraint that passes a name on
    // produces a line that differs from the expected one.
    void AddValue(const std::string& label, const Property& value) override
    {
        calls.push_back("AddValue " + label + "=" + Orvex::Core::PropertyValueToString(value) +
                        (value.Name().empty() ? "" : " named " + value.Name()));
    }
    void FinishValues() override { calls.push_back("FinishValues"); }
    void SetMaximum(int64_t v) override { calls.push_back("SetMaximum int " + std::to_string(v)); }
    void SetMaximum(double v) override { calls.push_back("SetMaximum double " + Text(v)); }
    void SetMinimum(int64_t v) override { calls.push_back("SetMinimum int " + std::to_string(v)); }
    void SetMinimum(double v) override { calls.push_back("SetMinimum double " + Text(v)); }
    void SetStep(int64_t v) override { calls.push_back("SetStep int " + std::to_string(v)); }
    void SetStep(double v) override { calls.push_back("SetStep double " + Text(v)); }
    // Answers with an empty property and records nothing, so a read would leave no trace in the
    // compared calls.
    Property GetValue() override { return Property(); }
    void SetValue(const Property&) override { calls.push_back("SetValue"); }

private:
    // Formats through Property so that 51.0 reads "51", as the rows expect; std::to_string would
    // give "51.000000".
    static std::string Text(double v) { return Orvex::Core::PropertyValueToString(Property("", v)); }
};

// Makes a text value without a name, the form in which the tables state most of their texts.
Property Text(const char* s)
{
    return Property("", s);
}

// Applies the constraint to a fresh recorder, so no calls from another row are mixed in, and
// returns a copy of the calls before the recorder is released.
std::vector<std::string> CallsOf(const ConstraintPtr& constraint)
{
    boost::intrusive_ptr<RecordingConsumer> consumer(new RecordingConsumer());
    constraint->Apply(consumer);
    return consumer->calls;
}

using Calls = std::vector<std::string>;

} // namespace

TEST(Constraints, ApplyCallOrder)
{
    auto list = ValueListConstraint::Create({{"mode.vbr", Text("vbr")}, {"mode.cbr", Text("cbr")}});
    // The name "named" is there to be dropped: the expected line is "AddValue mode.abr=abr"
    // without " named named".
    list->AddValue("mode.abr", Property("named", "abr"));
    // Repeats the value "cbr" under another label. In the any-of row the first label, mode.cbr,
    // wins and the repeat disappears, while all-of passes this list on unchanged.
    auto otherList = ValueListConstraint::Create({{"mode.cbr.again", Text("cbr")}, {"mode.crf", Text("crf")}});
    struct Row {
        const char* name;
        ConstraintPtr constraint;
        Calls calls;
    };
    // Any-of joins ranges by the lowest minimum, highest maximum and smallest step: 10..20 step 5
    // with -5..15 step 2 gives -5..20 step 2. One floating member turns all three calls into the
    // double overloads. A list ends with one FinishValues, even when it is empty or a union of two
    // lists.
    const Row rows[] = {
        {"value list in its order, names dropped, one FinishValues",
         list,
         {"AddValue mode.vbr=vbr", "AddValue mode.cbr=cbr", "AddValue mode.abr=abr", "FinishValues"}},
        {"empty value list still finishes", ValueListConstraint::Create(), {"FinishValues"}},
        {"integer range", IntRangeConstraint::Create(32000, 320000, 1000),
         {"SetMinimum int 32000", "SetMaximum int 320000", "SetStep int 1000"}},
        {"floating range", FloatRangeConstraint::Create(0.5, 51, 0.25),
         {"SetMinimum double 0.5", "SetMaximum double 51", "SetStep double 0.25"}},
        {"any value tells nothing", AnyValueConstraint::Create(), {}},
        {"not tells nothing", NotConstraint::Create(list), {}},
        {"all-of applies each member in turn",
         AllOfConstraint::Create({IntRangeConstraint::Create(0, 10, 1), otherList}),
         {"SetMinimum int 0", "SetMaximum int 10", "SetStep int 1", "AddValue mode.cbr.again=cbr", "AddValue mode.crf=crf",
          "FinishValues"}},
        {"any-of offers the union of lists in first-seen order",
         AnyOfConstraint::Create({list, otherList}),
         {"AddValue mode.vbr=vbr", "AddValue mode.cbr=cbr", "AddValue mode.abr=abr", "AddValue mode.crf=crf",
          "FinishValues"}},
        {"any-of of integer ranges covers them with the smallest step",
         AnyOfConstraint::Create({IntRangeConstraint::Create(10, 20, 5), IntRangeConstraint::Create(-5, 15, 2)}),
         {"SetMinimum int -5", "SetMaximum int 20", "SetStep int 2"}},
        {"any-of with a floating member goes floating",
         AnyOfConstraint::Create({IntRangeConstraint::Create(10, 20, 5), FloatRangeConstraint::Create(0.5, 1.5, 0.1)}),
         {"SetMinimum double 0.5", "SetMaximum double 20", "SetStep double 0.1"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CallsOf(row.constraint), row.calls) << row.name;
}

TEST(Constraints, IsAllowed)
{
    // The labels are empty because they play no part in IsAllowed. One text and one Int64 value
    // let the rows show that the type has to match too: 2 is listed, 2.0 is not.
    auto modes = ValueListConstraint::Create({{"", Text("cbr")}, {"", Property("", int64_t(2))}});
    auto bitrate = IntRangeConstraint::Create(32000, 320000, 1000);
    auto quality = FloatRangeConstraint::Create(0.5, 51, 0.5);
    // Comparisons with NaN are false, so a check written as "below minimum or above maximum" would
    // let it through; the row below demands that it is refused.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* name;
        ConstraintPtr constraint;
        Property value;
        bool allowed;
    };
    // The step does not limit values: 128001 passes although the step is 1000. Integer ranges take
    // Int64 and no double, floating ranges also take Int64 and Ratio. Without members, any-of
    // refuses since nothing matches, and all-of allows since nothing objects.
    const Row rows[] = {
        {"listed text", modes, Property("mode", "cbr"), true},
        {"unlisted text", modes, Text("vbr"), false},
        {"listed Int64", modes, Property("", int64_t(2)), true},
        {"same number, other type", modes, Property("", 2.0), false},
        {"empty value", modes, Property(), false},
        {"range minimum", bitrate, Property("", int64_t(32000)), true},
        {"range maximum", bitrate, Property("", int64_t(320000)), true},
        {"between steps is still allowed", bitrate, Property("", int64_t(128001)), true},
        {"below range", bitrate, Property("", int64_t(31999)), false},
        {"above range", bitrate, Property("", int64_t(320001)), false},
        {"double in integer range", bitrate, Property("", 64000.0), false},
        {"text in integer range", bitrate, Text("64000"), false},
        {"double in floating range", quality, Property("", 23.5), true},
        {"Int64 in floating range", quality, Property("", int64_t(51)), true},
        {"Ratio in floating range", quality, Property("", Property::RatioValue(1, 2)), true},
        {"above floating range", quality, Property("", 51.01), false},
        {"NaN in floating range", quality, Property("", nan), false},
        {"any value", AnyValueConstraint::Create(), Property(), true},
        {"not of listed", NotConstraint::Create(modes), Text("cbr"), false},
        {"not of unlisted", NotConstraint::Create(modes), Text("vbr"), true},
        {"any-of, second member", AnyOfConstraint::Create({modes, bitrate}), Property("", int64_t(64000)), true},
        {"any-of, no member", AnyOfConstraint::Create({modes, bitrate}), Text("vbr"), false},
        {"any-of of nothing", AnyOfConstraint::Create({}), Property(), false},
        {"all-of, both", AllOfConstraint::Create({bitrate, NotConstraint::Create(modes)}), Property("", int64_t(64000)), true},
        {"all-of, one fails", AllOfConstraint::Create({bitrate, IntRangeConstraint::Create(0, 100)}),
         Property("", int64_t(64000)), false},
        {"all-of of nothing", AllOfConstraint::Create({}), Property(), true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.constraint->IsAllowed(row.value), row.allowed) << row.name;
}

TEST(Constraints, DescribeReturnsTheKeySetPerObject)
{
    // Until a key is set, Describe returns an empty text.
    auto range = IntRangeConstraint::Create(0, 10);
    EXPECT_EQ(range->Describe("video/bitrate"), "");
    range->SetDescription("rule.bitrate.range");
    EXPECT_EQ(range->Describe("video/bitrate"), "rule.bitrate.range");
    // Has the same bounds as the first range, which shows that the key is not shared between equal
    // constraints.
    auto other = IntRangeConstraint::Create(0, 10);
    EXPECT_EQ(other->Describe("video/bitrate"), "") << "the key belongs to one object";
    auto notRange = NotConstraint::Create(range);
    EXPECT_EQ(notRange->Describe("x"), "") << "a combinator has its own key";
}

TEST(Constraints, CloneIsIndependent)
{
    auto list = ValueListConstraint::Create({{"a", Text("a")}});
    list->SetDescription("key");
    // The clone is taken between two sets of changes: it must hold what was set before this line
    // and nothing of what follows.
    boost::intrusive_ptr<IPropertyConstraint> clone = list->Clone();
    list->AddValue("b", Text("b"));
    list->SetDescription("changed");
    EXPECT_TRUE(clone->IsAllowed(Text("a")));
    EXPECT_FALSE(clone->IsAllowed(Text("b")));
    EXPECT_EQ(clone->Describe(""), "key");
    // The one reference is the local pointer; a count copied along with the object would keep the
    // clone from being freed at the right time.
    EXPECT_EQ(clone->GetRefCount(), 1u) << "a clone starts its own count";
}

TEST(Constraints, BadArgumentsAreLoggedAndMended)
{
    // Has to exist before the constraints are created, since the warnings are logged inside
    // Create.
    LogCapture log;
    // Both mistakes are in one call: bounds 10 and 0 become 0 and 10, and step 0 becomes 1. Each
    // repair has its own warning.
    auto range = IntRangeConstraint::Create(10, 0, 0);
    EXPECT_EQ(range->Minimum(), 0);
    EXPECT_EQ(range->Maximum(), 10);
    EXPECT_EQ(range->Step(), 1);
    EXPECT_TRUE(log.Contains(google::GLOG_WARNING, "integer range with minimum 10 above maximum 0; the bounds are swapped"))
        << log.Dump();
    EXPECT_TRUE(log.Contains(google::GLOG_WARNING, "integer range with step 0; step 1 is used")) << log.Dump();

    // The null member is dropped and the range 0..1 stays, so the any-of still works and allows 1.
    auto any = AnyOfConstraint::Create({nullptr, IntRangeConstraint::Create(0, 1)});
    EXPECT_EQ(any->Members().size(), 1u);
    EXPECT_TRUE(log.Contains(google::GLOG_WARNING, "any-of constraint built with 1 null member(s); they are left out"))
        << log.Dump();
    EXPECT_TRUE(any->IsAllowed(Property("", int64_t(1))));

    // With no member to negate, the constraint allows any value instead of failing on a null
    // pointer.
    auto notNothing = NotConstraint::Create(nullptr);
    EXPECT_TRUE(notNothing->IsAllowed(Text("x")));
    EXPECT_TRUE(log.Contains(google::GLOG_WARNING, "not-constraint built without a member; it allows every value"))
        << log.Dump();
}
