/*
 * Pins the behaviour of the Property tree: types and conversions, names, path look-ups, equality,
 * text form and exceptions. Many tests start from a fresh SampleTree and rely on its child order.
 * Since == ignores the outermost names, a test that cares about a name checks Name() separately.
 * The WideNode fixture keeps a node and a plain list of names in step: each change to the node is
 * repeated by hand in the list, and then both are compared. The last test builds a chain with
 * DeepChain and reaches its bottom with Deepest, both written as loops.
 */
#include "Exception.h"
#include "Property.h"
#include "PropertySerializer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

using Orvex::PropertyTypes;
using Orvex::Core::ChildNameIsNotFound;
using Orvex::Core::Property;
using Orvex::Core::PropertyException;

namespace {
// Copied during this binary's own static initialisation, so it depends on the same load order as
// the constant below.
const std::string S = Property::SEPARATOR;
// Built while this binary loads: the platform's constants are ready before the
// static initialisation of every library and program that links it.
const std::string kPathBuiltAtLoad = "video" + Property::SEPARATOR + "bitrate";

// Positions and counts in the tests depend on this shape: container at 0, video at 1 and audio at
// 2. Below video are bitrate 5000000 and codec/profile "high"; below audio is rate 48000.
Property SampleTree()
{
    Property preset("preset");
    preset.SetChild("container", "mp4");
    // This reference is not used after preset gains "audio", so nothing here needs a child's
    // address to survive an insertion into its parent.
    Property& video = preset.SetChild("video");
    video.SetChild("bitrate", int64_t(5000000));
    video.SetChild("codec").SetChild("profile", "high");
    preset.SetChild("audio").SetChild("rate", int64_t(48000));
    return preset;
}
} // namespace

TEST(Property, ConstructorsGiveTheMatchingType)
{
    struct Row {
        const char* name;
        Property property;
        PropertyTypes type;
    };
    // The C string row guards overload choice: a const char* converts to bool by a built-in
    // conversion, which C++ prefers over the user-defined one to std::string.
    const Row rows[] = {
        {"name alone is empty", Property("x"), PropertyTypes::Empty},
        {"bool", Property("x", true), PropertyTypes::Bool},
        {"int lands in Int64", Property("x", 7), PropertyTypes::Int64},
        {"unsigned lands in Int64", Property("x", 7u), PropertyTypes::Int64},
        {"int64", Property("x", int64_t(1) << 40), PropertyTypes::Int64},
        {"double", Property("x", 0.5), PropertyTypes::Double},
        {"C string", Property("x", "text"), PropertyTypes::String},
        {"std::string", Property("x", std::string("text")), PropertyTypes::String},
        {"ratio", Property("x", Property::RatioValue(30000, 1001)), PropertyTypes::Ratio},
        {"empty array", Property::MakeArray("x"), PropertyTypes::Array},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.property.Type(), row.type) << row.name;
        EXPECT_EQ(row.property.Name(), "x") << row.name;
    }
    // The numbers are pinned as well as the names: an enumerator inserted between Bool and Array
    // would push Array off 6.
    EXPECT_EQ(static_cast<int>(PropertyTypes::Bool), 1);
    EXPECT_EQ(static_cast<int>(PropertyTypes::Array), 6);
}

TEST(Property, IsEmptyOnlyWithoutValueAndChildren)
{
    EXPECT_TRUE(Property().IsEmpty());
    EXPECT_TRUE(Property("named").IsEmpty());
    // This property has the type Array and is still empty, so IsEmpty() and a type of Empty are
    // two different questions.
    EXPECT_TRUE(Property::MakeArray("a").IsEmpty());
    // false and "" are values like any others; emptiness depends on holding a value, not on what
    // the value is.
    EXPECT_FALSE(Property("", false).IsEmpty());
    EXPECT_FALSE(Property("", "").IsEmpty());
    EXPECT_FALSE(SampleTree().IsEmpty());
}

TEST(Property, ScalarAssignmentReplacesTypeAndKeepsName)
{
    Property p("rate", 0.5);
    // A plain value brings its own type along and leaves the name alone, because it has none to
    // give.
    p = int64_t(44100);
    EXPECT_EQ(p.Type(), PropertyTypes::Int64);
    EXPECT_EQ(p.GetInt64(), 44100);
    p = "auto";
    EXPECT_EQ(p.Type(), PropertyTypes::String);
    EXPECT_EQ(p.GetString(), "auto");
    p = Property::RatioValue(25, 1);
    // A ratio built from one number has the denominator 1, so 25 equals 25/1.
    EXPECT_EQ(p.GetRatio(), Property::RatioValue(25));
    EXPECT_EQ(p.Name(), "rate");

    Property tree = SampleTree();
    tree = true; // a tree turns scalar: its children go
    EXPECT_EQ(tree.Type(), PropertyTypes::Bool);
    EXPECT_EQ(tree.Count(), 0u);
}

TEST(Property, CopyAndMoveAssignmentTakeTheName)
{
    Property target("old", 1);
    const Property source = SampleTree();
    // Assigning a Property carries the name over, unlike assigning a plain value; CopyDataFrom is
    // the call that keeps the target's name.
    target = source;
    EXPECT_EQ(target.Name(), "preset");
    EXPECT_EQ(target, source);

    Property moved("x");
    // The right side is a temporary copy, so source is still whole for the comparison below.
    moved = Property(source);
    EXPECT_EQ(moved.Name(), "preset");
    EXPECT_EQ(moved, source);
}

TEST(Property, AssignmentFromOwnDescendantIsSafe)
{
    Property tree = SampleTree();
    // Dropping the old children before the new value is taken out would destroy the source halfway
    // through the assignment.
    tree = tree["video"]; // the source lives inside the target
    EXPECT_EQ(tree.Name(), "video");
    EXPECT_EQ(tree["bitrate"].GetInt64(), 5000000);

    Property other = SampleTree();
    // The same overlap from two levels down: codec's children replace all of other's, so profile
    // becomes a direct child while the name stays "preset".
    other.CopyDataFrom(other.ChildByPath("video" + S + "codec"));
    EXPECT_EQ(other.Name(), "preset");
    EXPECT_EQ(other["profile"].GetString(), "high");
}

TEST(Property, MismatchingAccessorsConvertOrYieldNeutralValues)
{
    // Truncation is towards zero, so -2.9 gives -2 where rounding down would give -3.
    EXPECT_EQ(Property("", 2.9).GetInt64(), 2);
    EXPECT_EQ(Property("", -2.9).GetInt64(), -2);
    // 1e300 is far above the int64 maximum of about 9.2e18. Casting it, or a NaN, straight to
    // int64_t is undefined in C++, so the range has to be tested before the conversion.
    EXPECT_EQ(Property("", 1e300).GetInt64(), std::numeric_limits<int64_t>::max()) << "saturates, no UB";
    EXPECT_EQ(Property("", std::numeric_limits<double>::quiet_NaN()).GetInt64(), 0);
    EXPECT_EQ(Property("", Property::RatioValue(-7, 2)).GetInt64(), -3) << "quotient, truncated";
    EXPECT_DOUBLE_EQ(Property("", Property::RatioValue(1, 4)).GetDouble(), 0.25);
    EXPECT_DOUBLE_EQ(Property("", int64_t(3)).GetDouble(), 3.0);
    EXPECT_TRUE(Property("", int64_t(3)).GetBool());
    // Accessors do not parse or format text: "true" is not read as a bool, and the integer 3 gives
    // no string. PropertyValueToString is the way to a value's text.
    EXPECT_FALSE(Property("", "true").GetBool());
    EXPECT_EQ(Property("", int64_t(3)).GetString(), "");
    // The neutral ratio is 0/1, so its denominator is not zero and a caller may divide by it.
    EXPECT_EQ(Property("", "x").GetRatio(), Property::RatioValue(0, 1));
    EXPECT_EQ(SampleTree().GetInt64(), 0);
}

TEST(Property, SetChildAddsInOrderAndReplacesInPlace)
{
    Property tree = SampleTree();
    ASSERT_EQ(tree.Count(), 3u);
    Property& replaced = tree.SetChild("container", int64_t(4));
    EXPECT_EQ(&replaced, &tree[size_t(0)]) << "replacement keeps the position";
    EXPECT_EQ(tree.Count(), 3u);
    EXPECT_EQ(tree["container"].Type(), PropertyTypes::Int64);

    tree.SetChild("video"); // name alone: replaced by an empty child
    // SetChild with a name alone does not find and return an existing child: the old subtree, here
    // bitrate and codec, is lost.
    EXPECT_TRUE(tree["video"].IsEmpty());
    EXPECT_EQ(tree[size_t(1)].Name(), "video");

    Property& added = tree.SetChild("format", Property("ignored name", "avi"));
    EXPECT_EQ(added.Name(), "format") << "the child takes the given name";
    EXPECT_EQ(tree[size_t(3)].GetString(), "avi");

    std::vector<std::string> names;
    for (const Property& child : tree)
        names.push_back(child.Name());
    EXPECT_EQ(names, (std::vector<std::string>{"container", "video", "audio", "format"}));
}

TEST(Property, SetChildWithValuesFromTheSameTree)
{
    Property tree = SampleTree();
    // The text and the subtree live in the tree that grows; they must be copied first.
    tree.SetChild("copy", tree["container"].GetString());
    tree.SetChild("video2", tree["video"]);
    // At the moment of copying, tree holds container, video, audio, copy and video2. The copy
    // therefore has 5 children and does not contain itself.
    tree.SetChild("self", tree);
    EXPECT_EQ(tree["copy"].GetString(), "mp4");
    EXPECT_EQ(tree["video2"], tree["video"]);
    EXPECT_EQ(tree["self"].Count(), 5u);
    EXPECT_EQ(tree["self"]["video2"]["bitrate"].GetInt64(), 5000000);
}

TEST(Property, SetChildOverloadsPickTheValueType)
{
    Property tree("t");
    EXPECT_EQ(tree.SetChild("bool", true).Type(), PropertyTypes::Bool) << "a bool must not become Int64 1";
    // An int or unsigned argument converts equally well to bool, int64_t or double, so with only
    // those overloads these two calls would be ambiguous.
    EXPECT_EQ(tree.SetChild("int", 5).Type(), PropertyTypes::Int64);
    EXPECT_EQ(tree.SetChild("unsigned", 5u).Type(), PropertyTypes::Int64);
    EXPECT_EQ(tree.SetChild("double", 2.5).Type(), PropertyTypes::Double);
    EXPECT_EQ(tree.SetChild("ratio", Property::RatioValue(25)).Type(), PropertyTypes::Ratio);
    EXPECT_EQ(tree.SetChild("text", "x").Type(), PropertyTypes::String);
    EXPECT_EQ(tree.SetChild("string", std::string("x")).Type(), PropertyTypes::String);
}

TEST(Property, SetChildOnScalarThrowsAndChangesNothing)
{
    Property scalar("n", int64_t(5));
    // A property without a value accepts children, as the tree in the test above does, but one
    // that holds a scalar refuses. The refusal has to come before the value is touched, as the
    // next line checks.
    EXPECT_THROW(scalar.SetChild("x"), PropertyException);
    EXPECT_EQ(scalar.GetInt64(), 5);
}

TEST(Property, MissingChildrenThrowChildNameIsNotFound)
{
    Property tree = SampleTree();
    // The const reference selects the const operator[]. Neither form creates a missing child the
    // way std::map does.
    const Property& constTree = tree;
    EXPECT_THROW(tree["nothing"], ChildNameIsNotFound);
    EXPECT_THROW(constTree["nothing"], ChildNameIsNotFound);
    // There are three children, so 3 is the first index past the end; a bad index raises the same
    // exception as a bad name.
    EXPECT_THROW(tree[size_t(3)], ChildNameIsNotFound);
    EXPECT_THROW(tree.ChildByPath("video" + S + "nothing"), ChildNameIsNotFound);
    // container holds the text "mp4" and so has no children; a path that goes on below a scalar is
    // reported as a missing child, not as a type error.
    EXPECT_THROW(constTree.ChildByPath("container" + S + "deeper"), ChildNameIsNotFound);
    EXPECT_THROW(Property("", 1)[size_t(0)], ChildNameIsNotFound);
    // EXPECT_THROW cannot look at the message, so the exception is caught by hand, and ADD_FAILURE
    // covers the case where nothing is thrown.
    try {
        tree["nothing"];
        ADD_FAILURE() << "no exception";
    } catch (const Orvex::Exception& e) {
        // Caught as the base as well, with a message naming both sides.
        EXPECT_STREQ(e.what(), "no child 'nothing' in property 'preset'");
    }
}

TEST(Property, PathOperations)
{
    Property tree = SampleTree();
    struct Row {
        const char* name;
        std::string path;
        bool exists;
    };
    // Separators are not trimmed: "video/" and "/video" do not mean "video" and find nothing. Only
    // a wholly empty path stands for the property itself.
    const Row rows[] = {
        {"direct child", "container", true},
        {"two levels", "video" + S + "bitrate", true},
        {"three levels", "video" + S + "codec" + S + "profile", true},
        {"missing leaf", "video" + S + "quality", false},
        {"below a scalar", "container" + S + "x", false},
        {"trailing separator", "video" + S, false},
        {"leading separator", S + "video", false},
        {"empty path is the property itself", "", true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(tree.ChildExistsByPath(row.path), row.exists) << row.name;

    // The result is a reference into the tree. Assigning plain text through it keeps the name
    // "profile", so the same path still leads there.
    tree.ChildByPath("video" + S + "codec" + S + "profile") = "main";
    EXPECT_EQ(tree["video"]["codec"]["profile"].GetString(), "main");
    EXPECT_EQ(&tree.ChildByPath(""), &tree);
}

TEST(Property, RemoveChild)
{
    Property tree = SampleTree();
    EXPECT_TRUE(tree.RemoveChild("video"));
    // Removing an absent child returns false, whereas operator[] throws for one.
    EXPECT_FALSE(tree.RemoveChild("video"));
    EXPECT_FALSE(tree.ChildExists("video"));
    // audio has moved from 2 to 1: an index taken before a removal may point at another child
    // after it.
    EXPECT_EQ(tree[size_t(1)].Name(), "audio");
}

TEST(Property, CopyDataFromKeepsTheName)
{
    Property target("target", 1);
    target.CopyDataFrom(SampleTree());
    EXPECT_EQ(target.Name(), "target");
    EXPECT_EQ(target.Count(), 3u);
    EXPECT_EQ(target, SampleTree());
}

TEST(Property, Equality)
{
    struct Row {
        const char* name;
        Property a;
        Property b;
        bool equal;
    };
    // Despite the variable's name, this is a SampleTree with a fourth child, used by the "an extra
    // child" row.
    Property renamedChild = SampleTree();
    renamedChild.SetChild("extra", int64_t(1));
    // The next three trees differ in one respect each: reordered has ordered's children the other
    // way round, and otherChildName has the same values with the second child called c.
    Property reordered("preset");
    reordered.SetChild("b", int64_t(2));
    reordered.SetChild("a", int64_t(1));
    Property ordered("preset");
    ordered.SetChild("a", int64_t(1));
    ordered.SetChild("b", int64_t(2));
    Property otherChildName("preset");
    otherChildName.SetChild("a", int64_t(1));
    otherChildName.SetChild("c", int64_t(2));
    // Under IEEE rules a NaN differs from itself, so comparing doubles with a plain == would make
    // a property holding NaN unequal to its own copy.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Types are not converted for a comparison: the integer 1 and the double 1.0 differ although
    // GetDouble() would turn the first into the second.
    const Row rows[] = {
        {"top-level names are ignored", Property("a", 1), Property("b", 1), true},
        {"int64 is not double", Property("", 1), Property("", 1.0), false},
        {"bool is not int64", Property("", true), Property("", 1), false},
        {"ratio is not double", Property("", Property::RatioValue(1, 2)), Property("", 0.5), false},
        {"ratios compare reduced", Property("", Property::RatioValue(2, 4)), Property("", Property::RatioValue(1, 2)), true},
        {"empty is not an empty array", Property(""), Property::MakeArray(""), false},
        {"two empty properties", Property("x"), Property("y"), true},
        {"NaN equals NaN", Property("", nan), Property("", nan), true},
        {"different texts", Property("", "a"), Property("", "b"), false},
        {"equal trees", SampleTree(), SampleTree(), true},
        {"an extra child", SampleTree(), renamedChild, false},
        {"child order matters", ordered, reordered, false},
        {"child names matter", ordered, otherChildName, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.a == row.b, row.equal) << row.name;
        // Checking != and the reversed order ensures that the operators cannot contradict each
        // other and that the result does not depend on the side.
        EXPECT_EQ(row.a != row.b, !row.equal) << row.name;
        EXPECT_EQ(row.b == row.a, row.equal) << row.name << " (reversed)";
    }
}

TEST(Property, SwapExchangesNamesAndValues)
{
    Property a = SampleTree();
    Property b("b", 2.5);
    Orvex::Core::swap(a, b);
    EXPECT_EQ(a.Name(), "b");
    EXPECT_EQ(a.GetDouble(), 2.5);
    EXPECT_EQ(b.Name(), "preset");
    EXPECT_EQ(b, SampleTree());
}

TEST(Property, ValueToString)
{
    struct Row {
        const char* name;
        Property property;
        std::string text;
    };
    // The int64 minimum has no positive counterpart, so printing a minus sign and then the negated
    // value would overflow. 0.1 must take the fewest digits that read back the same, not
    // 0.10000000000000001. The text does not reveal the type: 25.0 looks like an integer, and
    // empty properties and arrays look like an empty string.
    const Row rows[] = {
        {"true", Property("", true), "true"},
        {"false", Property("", false), "false"},
        {"int64 minimum", Property("", std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {"shortest double", Property("", 0.1), "0.1"},
        {"integral double", Property("", 25.0), "25"},
        {"text as is", Property("", "a/b"), "a/b"},
        {"ratio", Property("", Property::RatioValue(30000, 1001)), "30000/1001"},
        {"negative ratio keeps sign on numerator", Property("", Property::RatioValue(1, -2)), "-1/2"},
        {"empty", Property(""), ""},
        {"array", SampleTree(), ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Orvex::Core::PropertyValueToString(row.property), row.text) << row.name;
}

TEST(Property, SeparatorIsReadyAtLoad)
{
    // The path tests build their paths from S and would follow a changed separator; here the
    // character itself is pinned.
    EXPECT_EQ(Property::SEPARATOR, "/");
    EXPECT_EQ(kPathBuiltAtLoad, "video/bitrate");
}

namespace {
// A wide node beside a plain list of its names: after every change the node's
// look-ups must give the first child of each name, as a scan of the list does.
class WideNode : public ::testing::Test
{
protected:
    // The tests also use literal positions up to 200 and the name "more599", the last of 2 * 300
    // added children, so a new width means changing those too.
    static constexpr int kWidth = 300; // well above the size where a node indexes its names

    // Runs before each test, so each starts with child "cN" at position N holding the value N.
    void SetUp() override
    {
        for (int i = 0; i < kWidth; ++i)
            Add("c" + std::to_string(i), i);
    }

    // Mirrors SetChild in the list: a known name is replaced in place and leaves the list as it
    // is, a new one goes to the end of both.
    void Add(const std::string& name, int64_t value)
    {
        node.SetChild(name, value);
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }

    // Every name ever used, plus some never used, looked up in the node.
    void ExpectLookupsMatchTheChildren(const std::string& step)
    {
        // A failed ASSERT leaves only this function, not the test that called it, so the later
        // steps still run.
        ASSERT_EQ(node.Count(), names.size()) << step;
        for (size_t i = 0; i < names.size(); ++i)
            ASSERT_EQ(node[i].Name(), names[i]) << step << ": order at " << i;
        std::vector<std::string> probes = names;
        // Probes c0 to c319: the 300 names from SetUp, including those since removed or renamed
        // away, and 20 that were never used. A stale index entry would still answer for a name
        // that is gone.
        for (int i = 0; i < kWidth + 20; ++i)
            probes.push_back("c" + std::to_string(i));
        probes.push_back("");
        for (const std::string& name : probes) {
            const auto first = std::find(names.begin(), names.end(), name);
            const bool exists = first != names.end();
            ASSERT_EQ(node.ChildExists(name), exists) << step << ": '" << name << "'";
            ASSERT_EQ(std::as_const(node).ChildExists(name), exists) << step << ": '" << name << "'";
            if (exists) {
                // Addresses are compared, not values or names, because with duplicates only the
                // position tells which child was found.
                ASSERT_EQ(&node[name], &node[size_t(first - names.begin())]) << step << ": first '" << name << "'";
                if (!name.empty()) { // the empty path is the node itself
                    ASSERT_EQ(&node.ChildByPath(name), &node[name]) << step;
                }
            }
        }
    }

    Property node{"wide"};
    std::vector<std::string> names; // the expected children's names, in order
};

TEST_F(WideNode, LookupsFollowEveryChange)
{
    ExpectLookupsMatchTheChildren("built");

    node.SetChild("c7", int64_t(-7));
    EXPECT_EQ(node["c7"].GetInt64(), -7);
    ExpectLookupsMatchTheChildren("replaced in place");

    // Every child after position 10 moves down by one, so from here on c11 is at 10 and a position
    // no longer matches the number in the name.
    ASSERT_TRUE(node.RemoveChild("c10"));
    names.erase(names.begin() + 10);
    ExpectLookupsMatchTheChildren("removed");

    // The assignment is made on the child, not through a call on the node, so a name index built
    // earlier must still take notice of it.
    node[size_t(20)] = Property("renamed", 1);
    names[20] = "renamed";
    ExpectLookupsMatchTheChildren("renamed by assignment through an index");

    // Removing c10 put the original c30 at 29, so the one at 200 comes second and look-ups must
    // still lead to 29.
    node[size_t(200)] = Property("c30", 2); // a second 'c30', after the first
    names[200] = "c30";
    ExpectLookupsMatchTheChildren("renamed to a later duplicate");

    node[size_t(5)] = Property("c30", 3); // now the first 'c30' is at 5
    names[5] = "c30";
    ExpectLookupsMatchTheChildren("renamed to an earlier duplicate");

    // Another way to rename a child without calling the node: Swap through an iterator, with a
    // partner that has no parent.
    auto it = node.begin() + 40;
    Property outside("outside", 4);
    it->Swap(outside);
    names[40] = "outside";
    ExpectLookupsMatchTheChildren("swapped with a property outside the tree");

    // The generic std::swap goes through a temporary with one move construction and two move
    // assignments, so a child is moved from while still in its place.
    std::swap(node[size_t(50)], node[size_t(60)]);
    std::swap(names[50], names[60]);
    ExpectLookupsMatchTheChildren("two children swapped");

    Property moved = std::move(node[size_t(70)]); // the child stays, emptied
    // The name is read back from the node because the test does not assume what name a moved-from
    // child has.
    names[70] = node[size_t(70)].Name();
    ExpectLookupsMatchTheChildren("moved from");
    node[size_t(70)] = Property("back", 5);
    names[70] = "back";
    ExpectLookupsMatchTheChildren("moved-from child renamed");

    // An index shared between copy and original would show the new name in node, or lead copy's
    // look-ups to node's children; the address check below covers the latter.
    Property copy = node;
    copy[size_t(80)] = Property("only in the copy", 6);
    ExpectLookupsMatchTheChildren("a copy renamed a child");
    EXPECT_TRUE(copy.ChildExists("only in the copy"));
    EXPECT_EQ(&copy["c30"], &copy[size_t(5)]);

    // Takes the node from 299 to 899 children. If they move to larger storage on the way, anything
    // that pointed at them is out of date.
    for (int i = 0; i < 2 * kWidth; ++i)
        Add("more" + std::to_string(i), i);
    // "more599" is also the name of the last child, at 898, so the first match has to jump from
    // there to 3.
    node[size_t(3)] = Property("more599", 7);
    names[3] = "more599";
    ExpectLookupsMatchTheChildren("grown past its storage, then renamed");

    // The wide node is copied below another parent and then moved out into a property of its own,
    // where look-ups must still work. Position 0 held c0, so after the renaming that name must be
    // gone.
    Property holder("holder");
    holder.SetChild("wide", node);
    Property taken = std::move(holder["wide"]);
    taken[size_t(0)] = Property("first", 8);
    EXPECT_EQ(&taken["first"], &taken[size_t(0)]);
    EXPECT_FALSE(taken.ChildExists(names[0]));
}

TEST_F(WideNode, DuplicatesAndRemovalsKeepFirstMatch)
{
    // Children of one name at 100 and 150: removing the first uncovers the second.
    node[size_t(150)] = Property("c100", 9);
    names[150] = "c100";
    ExpectLookupsMatchTheChildren("duplicate");
    EXPECT_EQ(node["c100"].GetInt64(), 100);
    // RemoveChild takes the first match, at 100, so that entry leaves the list and the second
    // child slides from 150 to 149. The values tell the two apart: 100 is the original, 9 the
    // duplicate.
    ASSERT_TRUE(node.RemoveChild("c100"));
    names.erase(names.begin() + 100);
    EXPECT_EQ(node["c100"].GetInt64(), 9);
    ExpectLookupsMatchTheChildren("first of two removed");

    // Renaming the first away uncovers the later one too.
    node[size_t(10)] = Property("c200", 10);
    names[10] = "c200";
    // No look-up comes between the two renamings. The original c200, now at 199 after the removal,
    // must be found again by its value 200.
    node[size_t(10)] = Property("gone", 11);
    names[10] = "gone";
    EXPECT_EQ(node["c200"].GetInt64(), 200);
    ExpectLookupsMatchTheChildren("earlier duplicate renamed away");
}
} // namespace

namespace {

// A chain of nested Arrays built in code, as deep as no file may be; each
// level also holds a scalar and, every tenth, enough siblings for a name index.
Orvex::Core::Property DeepChain(size_t depth, int64_t leaf)
{
    Orvex::Core::Property root("root");
    // A pointer, because it has to move on to each new level; building in a loop keeps the stack
    // use independent of the depth.
    Orvex::Core::Property* node = &root;
    for (size_t level = 0; level < depth; ++level) {
        node->SetChild("level", int64_t(level));
        // Levels 0, 10, 20 and so on get 22 children: level, s0 to s19 and next.
        if (level % 10 == 0) {
            for (int sibling = 0; sibling < 20; ++sibling)
                node->SetChild("s" + std::to_string(sibling), sibling);
        }
        // next is the last child added at its level, so the parent does not grow any more while
        // the pointer leads into it.
        node = &node->SetChild("next");
    }
    node->SetChild("leaf", leaf);
    return root;
}

// Follows "next" until there is none, which in a DeepChain is the node holding "leaf". The result
// refers into root, so callers can write through it while root lives.
Orvex::Core::Property& Deepest(Orvex::Core::Property& root)
{
    Orvex::Core::Property* node = &root;
    while (node->ChildExists("next"))
        node = &(*node)["next"];
    return *node;
}

} // namespace

// Copying, comparing, assigning and destroying work at any depth (a recursion
// on the depth overflowed the stack at about 100 000 levels); only the text
// form refuses what no reader would take back.
TEST(Property, TreesOfAnyDepthCopyCompareAndGoWithoutRecursion)
{
    constexpr size_t kDepth = 200000;
    Orvex::Core::Property deep = DeepChain(kDepth, 7);
    {
        // The inner scope destroys the copies while deep is still alive; the comparison after it
        // shows that deep has not suffered.
        Orvex::Core::Property copy(deep);
        EXPECT_TRUE(copy == deep);
        EXPECT_EQ(Deepest(copy)["leaf"].GetInt64(), 7);
        // Only the very last scalar changes, so the comparison has to reach the bottom to see it.
        Deepest(copy)["leaf"] = int64_t(8);
        EXPECT_TRUE(copy != deep) << "a difference at the bottom is seen";
        EXPECT_EQ(Deepest(deep)["leaf"].GetInt64(), 7) << "the copy is independent";

        // Lookups by name in the copied wide levels use their own index.
        EXPECT_EQ(copy["s19"].GetInt64(), 19);
        // Ten steps along next lead from the root to level 10, the first wide level below it.
        EXPECT_EQ(copy["next"]["next"]["next"]["next"]["next"]["next"]["next"]["next"]["next"]["next"]["s5"].GetInt64(),
                  5);

        Orvex::Core::Property assigned("other");
        assigned = deep;
        EXPECT_EQ(assigned.Name(), "root");
        EXPECT_TRUE(assigned == deep);
        Orvex::Core::Property data("kept");
        data.CopyDataFrom(deep);
        EXPECT_EQ(data.Name(), "kept");
        EXPECT_TRUE(data["next"] == deep["next"]);
    } // the copies go here
    EXPECT_TRUE(deep == DeepChain(kDepth, 7));
    // The shorter chain has its leaf where deep still has level and next, so this difference also
    // lies at the bottom.
    EXPECT_FALSE(deep == DeepChain(kDepth - 1, 7)) << "one level less";

    std::string text;
    // The depth has to be found too great before the first output, or a partial text would be left
    // behind.
    EXPECT_THROW(Orvex::Core::PropertySerializer::Serialize(deep, Orvex::Core::DataOutputString::Create(&text), true),
                 Orvex::Core::PropertyException);
    EXPECT_TRUE(text.empty()) << "nothing of a refused tree is written";
}
