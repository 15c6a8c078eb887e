/*
 * Tests that property trees survive being written as JSON text and read back, and that bad input
 * or unwritable trees are refused with a message saying what and where. Small helpers wrap the
 * serializer around in-memory strings and build very deep trees or texts. The larger tests walk
 * tables of rows, each labelled so that a failure names its case. Reading is strict unless a test
 * passes false, and strict reading rejects a second child of the same name. The last test repeats
 * the reading through real files in a temporary folder.
 */
#include "Exception.h"
#include "PropertySerializer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

using Orvex::PropertyTypes;
using Orvex::Core::DataInputFile;
using Orvex::Core::DataInputString;
using Orvex::Core::DataOutputString;
using Orvex::Core::IOException;
using Orvex::Core::Property;
using Orvex::Core::PropertyException;
using Orvex::Core::PropertySerializer;

namespace {

// Starts from an empty string, so the result holds just what this one call wrote. Tests that need
// to see text already in the output call the serializer directly instead.
std::string Serialize(const Property& p, bool pretty = true)
{
    std::string text;
    PropertySerializer::Serialize(p, DataOutputString::Create(&text), pretty);
    return text;
}

// Lets every exception through, so callers can wrap it in EXPECT_THROW or ASSERT_NO_THROW. It
// always reads into a new property; tests about what happens to an existing target call the
// serializer themselves.
Property Deserialize(const std::string& text, bool strict = true)
{
    Property p;
    PropertySerializer::Deserialize(p, DataInputString::Create(&text), strict);
    return p;
}

uint64_t Bits(double d)
{
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

double FromBits(uint64_t bits)
{
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// Every node of a and b: same names, and doubles identical to the bit.
void ExpectIdentical(const Property& a, const Property& b, const std::string& where)
{
    // The ASSERT macros return from this call only, so after a mismatch in one child the caller's
    // loop still goes on to its siblings. They also need a function that returns void.
    ASSERT_EQ(a.Name(), b.Name()) << where;
    ASSERT_EQ(a.Type(), b.Type()) << where;
    if (a.Type() == PropertyTypes::Double) {
        // Comparing the doubles themselves would fail for equal NaNs and would let a lost minus
        // sign on zero pass.
        EXPECT_EQ(Bits(a.GetDouble()), Bits(b.GetDouble())) << where;
    }
    // NaN rows get here too, so they pass only if Property's own == holds two identical NaNs
    // equal.
    EXPECT_EQ(a, b) << where;
    // Has to come before the loop, which uses a's count to index into b. Going by position rather
    // than by name is what makes a changed child order fail.
    ASSERT_EQ(a.Count(), b.Count()) << where;
    for (size_t i = 0; i < a.Count(); ++i)
        ExpectIdentical(a[i], b[i], where + "/" + a[i].Name());
}

// The root counts as the first level: Deep(3) is root, n, n, with 42 in the innermost. Deep(1000)
// is the deepest tree the tests expect to be written, and Deep(1001) must be refused.
Property Deep(size_t levels)
{
    Property root("root");
    // Moves down to the child just added on each pass. It points into root's own tree, so the
    // value set through it after the loop lands in the innermost node.
    Property* node = &root;
    for (size_t i = 1; i < levels; ++i)
        node = &node->SetChild("n");
    *node = int64_t(42);
    return root;
}

// {"n": {"n": ... 1 ...}} with the given number of properties nested.
std::string Nested(size_t levels)
{
    // The outer brace and the levels - 1 inner ones make as many opening braces as are closed at
    // the end. Nested(2) gives {"n": {"n": 1}}. levels must be at least 1, or the braces do not
    // balance.
    std::string text = "{";
    for (size_t i = 1; i < levels; ++i)
        text += "\"n\": {";
    text += "\"n\": 1" + std::string(levels, '}');
    return text;
}

} // namespace

TEST(PropertySerializer, RoundTripIsLossless)
{
    using L = std::numeric_limits<int64_t>;
    using D = std::numeric_limits<double>;
    // The names are deliberately not in alphabetical order, so storage or output that sorts them
    // would be caught.
    Property order("order");
    for (const char* name : {"zeta", "alpha", "mid", "beta"})
        order.SetChild(name, name);
    // Holds an empty property beside an empty array. Both have no children, yet they must come
    // back as different types, which is why one is written as null and the other as {}.
    Property mixed("preset");
    mixed.SetChild("empty");
    mixed.SetChild("list", Property::MakeArray(""));
    mixed.SetChild("rate", Property("", Property::RatioValue(30000, 1001)));
    mixed.SetChild("flag", Property("", false));
    mixed.SetChild("nested").SetChild("deeper").SetChild("deepest", "x");
    // A leading dollar marks tags such as $ratio, so a real name starting with one is written with
    // an extra dollar. The name "$$double" already looks like an escaped "$double", so reading
    // must remove no more than writing added.
    Property dollars("$root");
    dollars.SetChild("$ratio", int64_t(1));
    dollars.SetChild("$$double", "two dollars");
    dollars.SetChild("$", "alone");
    Property unnamedChildren("");
    unnamedChildren.SetChild("", int64_t(1));

    struct Row {
        const char* name;
        Property property;
    };
    // The rows sit at the edges: both ends of int64, a double with no fraction that must not turn
    // into an integer, one that needs 17 digits, and a NaN whose sign and low bits 0x123 must
    // survive. Deep(1000) is exactly at the depth limit.
    const Row rows[] = {
        {"int64 minimum", Property("v", L::min())},
        {"int64 maximum", Property("v", L::max())},
        {"zero", Property("v", 0)},
        {"integral double stays double", Property("v", 3.0)},
        {"shortest double", Property("v", 0.1)},
        {"double needing 17 digits", Property("v", 0.30000000000000004)},
        {"negative zero", Property("v", -0.0)},
        {"smallest denormal", Property("v", D::denorm_min())},
        {"largest double", Property("v", D::max())},
        {"lowest double", Property("v", D::lowest())},
        {"infinity", Property("v", D::infinity())},
        {"minus infinity", Property("v", -D::infinity())},
        {"quiet NaN", Property("v", D::quiet_NaN())},
        {"NaN with sign and payload", Property("v", FromBits(0xfff0000000000123ull))},
        {"true", Property("v", true)},
        {"false", Property("v", false)},
        {"empty text", Property("v", "")},
        {"text with quotes, backslash and controls", Property("v", std::string("a\"b\\c\n\t\x01\x1f\x7f", 11))},
        {"text with NUL", Property("v", std::string("a\0b", 3))},
        {"UTF-8 text", Property("v", "Grüße, 日本語, 🎬")},
        {"UTF-8 name", Property("Größe 🎞", int64_t(1))},
        {"ratio", Property("v", Property::RatioValue(30000, 1001))},
        {"negative ratio", Property("v", Property::RatioValue(-24, 1))},
        {"ratio of extremes", Property("v", Property::RatioValue(L::max(), L::max() - 1))},
        {"ratio with int64 minimum", Property("v", Property::RatioValue(L::min(), 1))},
        {"empty property", Property("nothing")},
        {"unnamed empty property", Property()},
        {"empty array", Property::MakeArray("list")},
        {"child order", order},
        {"every type together", mixed},
        {"names starting with dollar", dollars},
        {"unnamed child", unnamedChildren},
        {"deep tree", Deep(1000)},
    };
    for (const Row& row : rows) {
        for (bool pretty : {true, false}) {
            // Labels every failure raised inside ExpectIdentical, which itself knows only the path
            // of the node, not the row or the layout.
            SCOPED_TRACE(std::string(row.name) + (pretty ? " (pretty)" : " (compact)"));
            const std::string text = Serialize(row.property, pretty);
            Property back;
            // A throw here ends the whole test, since there would be nothing to compare; later
            // rows are then not run.
            ASSERT_NO_THROW(back = Deserialize(text)) << text;
            ExpectIdentical(row.property, back, row.property.Name());
        }
    }
}

TEST(PropertySerializer, WritesTheDocumentedShape)
{
    Property preset("preset");
    preset.SetChild("container", "mp4");
    preset.SetChild("bitrate", int64_t(128000));
    preset.SetChild("quality", Property("", 1.0));
    preset.SetChild("rate", Property("", Property::RatioValue(30000, 1001)));
    preset.SetChild("none");
    preset.SetChild("list", Property::MakeArray(""));
    preset.SetChild("$x", true);
    // Fixes the compact form exactly: no spaces and no final newline. The double 1.0 keeps its
    // ".0", without which it would be read back as an integer.
    EXPECT_EQ(Serialize(preset, false),
              R"({"preset":{"container":"mp4","bitrate":128000,"quality":1.0,"rate":{"$ratio":[30000,1001]},)"
              R"("none":null,"list":{},"$$x":true}})");
    // JSON has no number for infinity, so it goes out as text under a tag.
    EXPECT_EQ(Serialize(Property("v", -std::numeric_limits<double>::infinity()), false), R"({"v":{"$double":"-inf"}})");
    // The pretty form indents by two spaces per level and ends with a newline, unlike the compact
    // one.
    EXPECT_EQ(Serialize(Property("v", int64_t(1))), "{\n  \"v\": 1\n}\n");
    Property nested("a");
    nested.SetChild("b", int64_t(1));
    EXPECT_EQ(Serialize(nested), "{\n  \"a\": {\n    \"b\": 1\n  }\n}\n");
}

TEST(PropertySerializer, ReadsHandWrittenText)
{
    // The text has spaces around it and a line break within, as a person might leave them. The
    // spelling of a number picks its type: 2.5e0 is a double, while -0 has neither fraction nor
    // exponent and becomes an int64.
    const Property p = Deserialize(R"(  {"defaults": {"bitrate": 128000, "mode": "cbr", "q": 2.5e0, "x": -0,
                                      "fps": {"$ratio": [50, 2]}}}  )");
    EXPECT_EQ(p.Name(), "defaults");
    EXPECT_EQ(p["bitrate"].GetInt64(), 128000);
    EXPECT_EQ(p["mode"].GetString(), "cbr");
    EXPECT_EQ(p["q"].Type(), PropertyTypes::Double);
    EXPECT_EQ(p["x"].Type(), PropertyTypes::Int64);
    EXPECT_EQ(p["fps"].GetRatio(), Property::RatioValue(25, 1)) << "reduced on reading";
}

TEST(PropertySerializer, MalformedTextThrowsSayingWhatAndWhere)
{
    struct Row {
        const char* name;
        std::string text;
        std::string message; // a fragment the message must hold
    };
    // Texts holding a NUL are built with an explicit length, since a plain literal would be cut
    // there. Nested(1000) plus "x" must fail on the trailing x, which shows that 1000 levels pass
    // the depth check. A 30-digit integer still fits a double's range, while a 400-digit one
    // exceeds even that and gives another message. The bits 0x3ff0000000000000 are 1.0, which has
    // a plain JSON form and is refused as a tag.
    const Row rows[] = {
        {"empty input", "", "unexpected end of input"},
        {"truncated", R"({"a": {"b": 1)", "end of input"},
        {"truncated inside a string", R"({"a": "abc)", "line 1, column 11: syntax error while parsing value - invalid string: missing closing quote"},
        {"trailing garbage", R"({"a": 1} x)", "expected end of input"},
        {"text after a NUL byte", std::string("{\"r\":1}\0garbage", 15), "a NUL byte at line 1, column 8"},
        {"NUL byte at the end", std::string("{\"r\":\n1}\0", 9), "a NUL byte at line 2, column 3"},
        {"NUL byte inside a string", std::string("{\"r\": \"a\0b\"}", 12), "a NUL byte at line 1, column 9"},
        {"not an object", "42", "must be a JSON object"},
        {"top-level array", "[1, 2]", "JSON array"},
        {"two roots", R"({"a": 1, "b": 2})", "second root property 'b'"},
        {"no root", "{}", "empty outer object"},
        {"array as value", R"({"a": {"b": [1]}})", "a JSON array; a property with children is written as an object at 'a/b'"},
        {"integer above int64", R"({"a": {"b": 9223372036854775808}})", "9223372036854775808 does not fit"},
        {"integer below int64", R"({"a": -9223372036854775809})", "-9223372036854775809 does not fit"},
        {"30-digit integer", R"({"a": 1)" + std::string(29, '0') + "}", "does not fit"},
        {"400-digit integer", R"({"a": 1)" + std::string(399, '0') + "}", "number overflow parsing '1000"},
        {"deepest allowed", Nested(1000) + "x", "expected end of input"},
        {"double overflow", R"({"a": 1e999})", "number overflow"},
        {"invalid UTF-8 in a value", "{\"a\": \"\xff\"}", "ill-formed UTF-8"},
        {"invalid UTF-8 in a name", "{\"a\xc3\": 1}", "UTF-8"},
        {"overlong UTF-8", "{\"a\": \"\xc0\xaf\"}", "UTF-8"},
        {"lone surrogate escape", R"({"a": "\ud800"})", "surrogate"},
        {"unknown tag", R"({"a": {"$bitrate": 1}})", "unknown tag '$bitrate'"},
        {"tag after a child", R"({"a": {"b": 1, "$ratio": [1, 2]}})", "unknown tag '$ratio' among child names"},
        {"extra key beside a tag", R"({"a": {"$ratio": [1, 2], "b": 1}})", "beside the tag"},
        {"ratio with one number", R"({"a": {"$ratio": [1]}})", "exactly two integers"},
        {"ratio with three numbers", R"({"a": {"$ratio": [1, 2, 3]}})", "exactly two integers"},
        {"ratio of zero denominator", R"({"a": {"$ratio": [1, 0]}})", "denominator 0"},
        {"ratio of negative denominator", R"({"a": {"$ratio": [1, -2]}})", "denominator -2"},
        {"ratio of doubles", R"({"a": {"$ratio": [1.5, 2]}})", "needs integers"},
        {"ratio as text", R"({"a": {"$ratio": "1/2"}})", "ratio needs [numerator, denominator]"},
        {"unreducible minimum ratio", R"({"a": {"$ratio": [-9223372036854775808, 2]}})", "cannot be reduced"},
        {"tag without value", R"({"a": {"$double": "zero"}})", "'zero' as a tagged double"},
        {"finite bits as tagged double", R"({"a": {"$double": "0x3ff0000000000000"}})", "as a tagged double"},
        {"duplicate child", R"({"a": {"b": 1, "c": 2, "b": 3}})", "second child named 'b' at 'a'"},
        {"comment", R"({"a": 1 /* no */})", "parse error"},
        {"control character in string", "{\"a\": \"x\ny\"}", "control character"},
        {"too deep", Nested(1001), "deeper than 1000 levels"},
    };
    for (const Row& row : rows) {
        Property target;
        try {
            // Strict is needed for the duplicate child row. Only PropertyException is caught
            // below, so an exception of an unrelated type fails the test.
            PropertySerializer::Deserialize(target, DataInputString::Create(&row.text), true);
            ADD_FAILURE() << row.name << ": no exception";
        } catch (const PropertyException& e) {
            const std::string message = e.what();
            // Every message opens with the kind of source; for files the path takes the place of
            // "string".
            EXPECT_NE(message.find("cannot read property tree from string: "), std::string::npos)
                << row.name << ": " << message;
            EXPECT_NE(message.find(row.message), std::string::npos) << row.name << ": " << message;
        }
        // Many rows break off after valid parts, such as {"a": {"b": 1, and even those parts must
        // not show up in the target.
        EXPECT_TRUE(target.IsEmpty() && target.Name().empty()) << row.name << ": target changed";
    }
}

TEST(PropertySerializer, FailedReadLeavesTheTargetUntouched)
{
    Property target("kept", int64_t(7));
    // The input ends after two complete children, so a reader that filled the target as it went
    // would already have changed it.
    const std::string text = R"({"new": {"a": 1, "b": 2, "c": )";
    EXPECT_THROW(PropertySerializer::Deserialize(target, DataInputString::Create(&text), true), PropertyException);
    EXPECT_EQ(target.Name(), "kept");
    EXPECT_EQ(target.GetInt64(), 7);
}

TEST(PropertySerializer, StrictRejectsDuplicateNamesInWideNodesToo)
{
    // Beyond the first children names are checked through an index: a late duplicate must still be found.
    std::string text = R"({"wide": {)";
    // Each entry ends with a comma, which the closing k57 entry relies on. Its value 0 differs
    // from the first k57's 57, so the look-up below shows which of the two was found.
    for (int i = 0; i < 100; ++i)
        text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ",";
    text += R"("k57": 0}})";
    EXPECT_THROW(Deserialize(text, true), PropertyException);

    const Property lenient = Deserialize(text, false);
    EXPECT_EQ(lenient.Count(), 101u) << "non-strict keeps both";
    EXPECT_EQ(lenient["k57"].GetInt64(), 57) << "look-ups find the first";
    // Writing does not refuse duplicate names, but the result can be read back only without
    // strict.
    EXPECT_EQ(Deserialize(Serialize(lenient), false), lenient);
}

TEST(PropertySerializer, WritingRefusesWhatCouldNotBeRead)
{
    std::string text = "kept";
    // The string is filled beforehand and passed directly, so that a partial write would be
    // visible.
    EXPECT_THROW(PropertySerializer::Serialize(Deep(1001), DataOutputString::Create(&text), true), PropertyException);
    EXPECT_EQ(text, "kept") << "a failed write leaves the output as it was";
    Property bad("tree");
    // These are the first two bytes of a three-byte UTF-8 sequence. The message counts from the
    // start of the broken sequence, hence byte 0, and gives the path from the root down.
    bad.SetChild("ok").SetChild("name", std::string("\xe2\x82", 2));
    try {
        Serialize(bad);
        ADD_FAILURE() << "no exception";
    } catch (const PropertyException& e) {
        EXPECT_NE(std::string(e.what()).find("not valid UTF-8 (byte 0) at 'tree/ok/name'"), std::string::npos)
            << e.what();
    }
}

TEST(PropertySerializer, AppendsToTheOutputString)
{
    std::string text = "prefix";
    PropertySerializer::Serialize(Property("a", 1), DataOutputString::Create(&text), false);
    EXPECT_EQ(text, R"(prefix{"a":1})");
}

TEST(DataStreams, FileInputReadsAndNamesMissingFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("tree.json").toStdString();
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before it is read.
    std::ofstream(path) << R"({"a": {"b": "c"}})";
    EXPECT_TRUE(Orvex::Core::FileExists(Orvex::ioPath(path)));
    Property p;
    PropertySerializer::Deserialize(p, DataInputFile::Create(Orvex::ioPath(path)), true);
    EXPECT_EQ(p["b"].GetString(), "c");

    const std::string missing = dir.filePath("missing.json").toStdString();
    EXPECT_FALSE(Orvex::Core::FileExists(Orvex::ioPath(missing)));
    EXPECT_FALSE(Orvex::Core::FileExists(Orvex::ioPath(dir.path().toStdString()))) << "a folder is no file";
    // Opening alone must throw, before anything is read, and a folder counts as a failure just
    // like a missing file. The message has to quote the path.
    for (const std::string& bad : {missing, dir.path().toStdString()}) {
        try {
            DataInputFile::Create(Orvex::ioPath(bad));
            ADD_FAILURE() << bad << ": no exception";
        } catch (const IOException& e) {
            EXPECT_NE(std::string(e.what()).find("'" + bad + "'"), std::string::npos) << e.what();
        }
    }

    // This file opens without trouble and fails only in parsing, so the error is a
    // PropertyException rather than an IOException, but it must still name the file.
    const std::string broken = dir.filePath("broken.json").toStdString();
    std::ofstream(broken) << R"({"a": )";
    try {
        Property q;
        PropertySerializer::Deserialize(q, DataInputFile::Create(Orvex::ioPath(broken)), true);
        ADD_FAILURE() << "no exception";
    } catch (const PropertyException& e) {
        EXPECT_NE(std::string(e.what()).find("from file '" + broken + "'"), std::string::npos) << e.what();
    }
}
