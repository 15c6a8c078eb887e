/*
 * Turns a catalog description into a constraint object. BuildConstraint picks the class from the
 * node's "type", reads the fields through the checking helpers and hands them to that class's
 * Create. Combinators nest, so it calls itself for their descriptions, either directly or through
 * Members. Malformed data ends in Fail, which throws, so a caller gets a complete constraint or an
 * exception. The where text grows with the nesting and leads the message.
 */
#include "catalog/CatalogConstraints.h"

#include "Exception.h"
#include "conf/Constraints.h"

namespace Orvex {
namespace Platform {

namespace {

// Does not return, so callers need no branch after it and may use the checked data at once.
[[noreturn]] void Fail(const std::string& where, const std::string& problem)
{
    BOOST_THROW_EXCEPTION(Conf::ConfException() << TagDescription(where + ": " + problem));
}

const Core::Property& Field(const Core::Property& node, const std::string& key, const std::string& where)
{
    // Checked before the lookup so that a missing field is reported with its place in the catalog.
    if (!node.ChildExists(key))
        Fail(where, "missing '" + key + "'");
    return node[key];
}

int64_t IntField(const Core::Property& node, const std::string& key, const std::string& where)
{
    const Core::Property& field = Field(node, key, where);
    // There is no conversion: a Double is refused here even when its value is whole.
    if (field.Type() != PropertyTypes::Int64)
        Fail(where, "'" + key + "' must be an integer");
    return field.GetInt64();
}

double NumberField(const Core::Property& node, const std::string& key, const std::string& where)
{
    const Core::Property& field = Field(node, key, where);
    // Integers pass too, so a floating range may be written with bounds such as 0 and 1.
    if (field.Type() != PropertyTypes::Int64 && field.Type() != PropertyTypes::Double)
        Fail(where, "'" + key + "' must be a number");
    return field.GetDouble();
}

// Builds the list for allOf and anyOf, in catalog order. An empty list is not refused here; the
// resulting all-of then allows every value and the any-of none.
std::vector<Conf::ConstraintPtr> Members(const Core::Property& node, const std::string& where)
{
    const Core::Property& of = Field(node, "of", where);
    // Nodes with named children also have the Array type, so a single description placed here
    // passes this check. It then fails in BuildConstraint, because its "type" child is a text and
    // not a node.
    if (of.Type() != PropertyTypes::Array)
        Fail(where, "'of' must list constraints");
    std::vector<Conf::ConstraintPtr> members;
    for (const Core::Property& member : of)
        members.push_back(BuildConstraint(member, where + "/of/" + member.Name()));
    return members;
}

} // namespace

// Checks the node, builds by type, then attaches the description. With where "f", a "not" around
// an int without "min" recurses with "f/of" and reports "f/of: missing 'min'".
Conf::ConstraintPtr BuildConstraint(const Core::Property& node, const std::string& where)
{
    using namespace Conf;
    if (node.Type() != PropertyTypes::Array)
        Fail(where, "a constraint must be a node with a 'type'");
    const Core::Property& typeNode = Field(node, "type", where);
    if (typeNode.Type() != PropertyTypes::String)
        Fail(where, "'type' must be a text");
    const std::string& type = typeNode.GetString();

    // Held as ConstraintBase because SetDescription, called after the branches, is declared there.
    boost::intrusive_ptr<ConstraintBase> constraint;
    if (type == "values") {
        const Core::Property& values = Field(node, "values", where);
        if (values.Type() != PropertyTypes::Array)
            Fail(where, "'values' must list entries");
        auto list = ValueListConstraint::Create();
        for (const Core::Property& entry : values) {
            const std::string entryWhere = where + "/values/" + entry.Name();
            std::string label;
            if (entry.ChildExists("label")) {
                if (entry["label"].Type() != PropertyTypes::String)
                    Fail(entryWhere, "'label' must be a text key");
                label = entry["label"].GetString();
            }
            // Field covers only an absent child; one that is present but Empty needs the check
            // below.
            const Core::Property& value = Field(entry, "value", entryWhere);
            if (value.Type() == PropertyTypes::Empty)
                Fail(entryWhere, "'value' must not be empty");
            list->AddValue(label, value);
        }
        // A list without entries would refuse every value, so it is treated as a mistake in the
        // catalog.
        if (list->Entries().empty())
            Fail(where, "a value list without values");
        constraint = list;
    } else if (type == "int") {
        const int64_t minimum = IntField(node, "min", where);
        const int64_t maximum = IntField(node, "max", where);
        const int64_t step = node.ChildExists("step") ? IntField(node, "step", where) : 1;
        // Tested here because Create would only log a warning and repair the numbers. Equal bounds
        // pass and allow a single value.
        if (minimum > maximum || step <= 0)
            Fail(where, "an empty range or a step below 1");
        constraint = IntRangeConstraint::Create(minimum, maximum, step);
    } else if (type == "float") {
        const double minimum = NumberField(node, "min", where);
        const double maximum = NumberField(node, "max", where);
        const double step = NumberField(node, "step", where);
        // The negated comparisons also catch NaN, for which every ordered comparison is false.
        if (!(minimum <= maximum) || !(step > 0))
            Fail(where, "an empty range or a step not above 0");
        constraint = FloatRangeConstraint::Create(minimum, maximum, step);
    } else if (type == "any") {
        constraint = AnyValueConstraint::Create();
    } else if (type == "allOf") {
        constraint = AllOfConstraint::Create(Members(node, where));
    } else if (type == "anyOf") {
        constraint = AnyOfConstraint::Create(Members(node, where));
    } else if (type == "not") {
        // Here "of" is one description and not a list, so the place gets no member name.
        constraint = NotConstraint::Create(BuildConstraint(Field(node, "of", where), where + "/of"));
    } else {
        Fail(where, "unknown constraint type '" + type + "'");
    }

    if (node.ChildExists("description")) {
        if (node["description"].Type() != PropertyTypes::String)
            Fail(where, "'description' must be a text key");
        constraint->SetDescription(node["description"].GetString());
    }
    return constraint;
}

} // namespace Platform
} // namespace Orvex
