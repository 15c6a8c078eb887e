/*
 * Implements constraints that judge a value through IsAllowed and tell a consumer what to offer
 * through Apply. The range and list-combinator Create functions log and repair doubtful arguments
 * instead of failing, so later calls find positive steps and no null members. Combinators pass
 * both questions on to their members. Any-of is the special case: it collects the members' offers
 * in a UnionCollector and replays the union to the real consumer. Apply does nothing for a null
 * consumer.
 */
#include "conf/Constraints.h"

#include <glog/logging.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Orvex {
namespace Conf {

namespace {

// Copies only the data into a fresh property, which leaves the name behind.
Core::Property Unnamed(const Core::Property& value)
{
    Core::Property unnamed;
    unnamed.CopyDataFrom(value);
    return unnamed;
}

// Apply and IsAllowed of the combinators dereference members without a check, so nulls must go
// before construction. The order of the others is kept: a, null, b, null becomes a, b and logs 2.
std::vector<ConstraintPtr> WithoutNulls(std::vector<ConstraintPtr> members, const char* kind)
{
    const auto nulls = std::remove(members.begin(), members.end(), nullptr);
    if (nulls != members.end()) {
        LOG(WARNING) << kind << " constraint built with " << (members.end() - nulls)
                     << " null member(s); they are left out";
        members.erase(nulls, members.end());
    }
    return members;
}

/// Records what the members of an any-of constraint offer, to offer the union.
class UnionCollector : public IConstraintConsumer
{
    // Apply takes its consumer as an intrusive pointer, so the collector needs a reference count
    // of its own.
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)

public:
    // Ignored, so a member that calls it cannot discard what earlier members offered.
    void Reset() override {}
    void AddValue(const std::string& label, const Core::Property& value) override
    {
        // The first label wins for equal values: offers (a, 1), (b, 2) followed by (c, 2), (d, 3)
        // leave 1, 2 and 3 labelled a, b and d.
        for (const auto& entry : values) {
            if (entry.second == value)
                return;
        }
        values.emplace_back(label, Unnamed(value));
    }
    // Ignored because each listing member sends its own; Replay sends a single one after the whole
    // union.
    void FinishValues() override {}
    // Integer bounds are recorded in both forms, since a later member may still switch the union
    // to floating.
    void SetMaximum(int64_t value) override { Widen(maximum, static_cast<double>(value), intMaximum, value, true); }
    void SetMaximum(double value) override
    {
        // Never cleared again: one floating call makes Replay use the double fields for both
        // bounds and the step. The 0 passed below as integer bound is a filler that Replay then
        // ignores.
        floating = true;
        Widen(maximum, value, intMaximum, 0, true);
    }
    void SetMinimum(int64_t value) override { Widen(minimum, static_cast<double>(value), intMinimum, value, false); }
    void SetMinimum(double value) override
    {
        floating = true;
        Widen(minimum, value, intMinimum, 0, false);
    }
    void SetStep(int64_t value) override
    {
        // The smallest step wins, so steps 1000 and 500 offer 500. The double copy below follows
        // the same rule.
        if (!intStep || value < *intStep)
            intStep = value;
        if (!step || static_cast<double>(value) < *step)
            step = static_cast<double>(value);
    }
    void SetStep(double value) override
    {
        // The integer step needs no update, as Replay no longer reads it once this is set.
        floating = true;
        if (!step || value < *step)
            step = value;
    }
    // The collector stands for no control, so it has no current value to report and drops any it
    // is given.
    Core::Property GetValue() override { return Core::Property(); }
    void SetValue(const Core::Property&) override {}

    // Sends the union to the consumer: values first, then one form of the range. It changes
    // nothing in the collector.
    void Replay(IConstraintConsumer& consumer) const
    {
        // Without listed values FinishValues is withheld too, so a union of ranges does not look
        // like an empty list.
        if (!values.empty()) {
            for (const auto& entry : values)
                consumer.AddValue(entry.first, entry.second);
            consumer.FinishValues();
        }
        // Integers 1 to 10 with step 1 joined with 0.5 to 5 with step 0.5 arrive as minimum 0.5,
        // maximum 10, step 0.5, all in double form. A part that no member set is not sent.
        if (floating) {
            if (minimum)
                consumer.SetMinimum(*minimum);
            if (maximum)
                consumer.SetMaximum(*maximum);
            if (step)
                consumer.SetStep(*step);
        } else {
            // The integer fields are sent rather than the doubles, which cannot hold every int64_t
            // beyond 2^53 exactly.
            if (intMinimum)
                consumer.SetMinimum(*intMinimum);
            if (intMaximum)
                consumer.SetMaximum(*intMaximum);
            if (intStep)
                consumer.SetStep(*intStep);
        }
    }

private:
    // Moves a bound outwards only; the first call sets it. With upper set, 192000 followed by
    // 320000 gives 320000, and a later 96000 changes nothing. Both forms are compared separately,
    // so the integer one never passes through a double.
    static void Widen(std::optional<double>& bound, double value, std::optional<int64_t>& intBound, int64_t intValue,
                      bool upper)
    {
        if (!bound || (upper ? value > *bound : value < *bound))
            bound = value;
        if (!intBound || (upper ? intValue > *intBound : intValue < *intBound))
            intBound = intValue;
    }

public:
    std::vector<ValueListConstraint::Entry> values;
    std::optional<double> minimum, maximum, step;
    // Meaningful only while floating is false, because the double setters put fillers into the
    // bounds and skip the step.
    std::optional<int64_t> intMinimum, intMaximum, intStep;
    bool floating = false;
};

} // namespace

std::string ConstraintBase::Describe(const std::string&) const
{
    // The path plays no part: one key serves wherever the constraint is used.
    return m_description;
}

// ---- value list ----

ValueListConstraint::ValueListConstraint(std::vector<Entry> entries)
{
    // Goes through AddValue so that entries given at creation lose their names as well.
    for (auto& entry : entries)
        AddValue(entry.first, entry.second);
}

boost::intrusive_ptr<ValueListConstraint> ValueListConstraint::Create(std::vector<Entry> entries)
{
    return new ValueListConstraint(std::move(entries));
}

void ValueListConstraint::AddValue(const std::string& label, const Core::Property& value)
{
    // Duplicates are kept, and each is offered again by Apply.
    m_entries.emplace_back(label, Unnamed(value));
}

void ValueListConstraint::Apply(const boost::intrusive_ptr<IConstraintConsumer>& consumer) const
{
    if (!consumer)
        return;
    for (const auto& entry : m_entries)
        consumer->AddValue(entry.first, entry.second);
    // Sent even when there are no entries, so the consumer learns that the list is complete.
    consumer->FinishValues();
}

bool ValueListConstraint::IsAllowed(const Core::Property& value) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& entry) { return entry.second == value; });
}

boost::intrusive_ptr<IPropertyConstraint> ValueListConstraint::Clone() const
{
    return new ValueListConstraint(*this);
}

// ---- integer range ----

IntRangeConstraint::IntRangeConstraint(int64_t minimum, int64_t maximum, int64_t step)
    : m_minimum(minimum), m_maximum(maximum), m_step(step)
{
}

// Always yields a usable range: bounds 10 and 1 become 1 to 10, and a step of 0 or less becomes 1.
boost::intrusive_ptr<IntRangeConstraint> IntRangeConstraint::Create(int64_t minimum, int64_t maximum, int64_t step)
{
    if (minimum > maximum) {
        LOG(WARNING) << "integer range with minimum " << minimum << " above maximum " << maximum
                     << "; the bounds are swapped";
        std::swap(minimum, maximum);
    }
    if (step <= 0) {
        LOG(WARNING) << "integer range with step " << step << "; step 1 is used";
        step = 1;
    }
    return new IntRangeConstraint(minimum, maximum, step);
}

void IntRangeConstraint::Apply(const boost::intrusive_ptr<IConstraintConsumer>& consumer) const
{
    if (!consumer)
        return;
    consumer->SetMinimum(m_minimum);
    consumer->SetMaximum(m_maximum);
    consumer->SetStep(m_step);
}

bool IntRangeConstraint::IsAllowed(const Core::Property& value) const
{
    // The type is tested first, so a Double 64.0 is refused even by a range that contains 64.
    if (value.Type() != PropertyTypes::Int64)
        return false;
    const int64_t v = value.GetInt64();
    return v >= m_minimum && v <= m_maximum;
}

boost::intrusive_ptr<IPropertyConstraint> IntRangeConstraint::Clone() const
{
    return new IntRangeConstraint(*this);
}

// ---- floating range ----

FloatRangeConstraint::FloatRangeConstraint(double minimum, double maximum, double step)
    : m_minimum(minimum), m_maximum(maximum), m_step(step)
{
}

boost::intrusive_ptr<FloatRangeConstraint> FloatRangeConstraint::Create(double minimum, double maximum, double step)
{
    // NaN bounds are kept, not repaired. IsAllowed compares against them, and such comparisons are
    // false, so nothing passes.
    if (std::isnan(minimum) || std::isnan(maximum)) {
        LOG(WARNING) << "floating range with a NaN bound; it allows no value";
    } else if (minimum > maximum) {
        LOG(WARNING) << "floating range with minimum " << minimum << " above maximum " << maximum
                     << "; the bounds are swapped";
        std::swap(minimum, maximum);
    }
    // Written as a negation so that a NaN step is replaced too.
    if (!(step > 0)) {
        LOG(WARNING) << "floating range with step " << step << "; step 1 is used";
        step = 1;
    }
    return new FloatRangeConstraint(minimum, maximum, step);
}

void FloatRangeConstraint::Apply(const boost::intrusive_ptr<IConstraintConsumer>& consumer) const
{
    if (!consumer)
        return;
    consumer->SetMinimum(m_minimum);
    consumer->SetMaximum(m_maximum);
    consumer->SetStep(m_step);
}

bool FloatRangeConstraint::IsAllowed(const Core::Property& value) const
{
    switch (value.Type()) {
    case PropertyTypes::Double:
    case PropertyTypes::Int64:
    // These three types are compared as double, so an Int64 5 fits a range from 0.5 to 10.
    case PropertyTypes::Ratio: {
        const double v = value.GetDouble();
        return v >= m_minimum && v <= m_maximum;
    }
    default: return false;
    }
}

boost::intrusive_ptr<IPropertyConstraint> FloatRangeConstraint::Clone() const
{
    return new FloatRangeConstraint(*this);
}

// ---- any value ----

boost::intrusive_ptr<AnyValueConstraint> AnyValueConstraint::Create()
{
    return new AnyValueConstraint();
}

// With no call made, the consumer keeps whatever limits it already had.
void AnyValueConstraint::Apply(const boost::intrusive_ptr<IConstraintConsumer>&) const {}

bool AnyValueConstraint::IsAllowed(const Core::Property&) const
{
    return true;
}

boost::intrusive_ptr<IPropertyConstraint> AnyValueConstraint::Clone() const
{
    return new AnyValueConstraint(*this);
}

// ---- all of ----

AllOfConstraint::AllOfConstraint(std::vector<ConstraintPtr> members) : m_members(std::move(members)) {}

boost::intrusive_ptr<AllOfConstraint> AllOfConstraint::Create(std::vector<ConstraintPtr> members)
{
    return new AllOfConstraint(WithoutNulls(std::move(members), "all-of"));
}

void AllOfConstraint::Apply(const boost::intrusive_ptr<IConstraintConsumer>& consumer) const
{
    if (!consumer)
        return;
    // Members talk to the consumer directly, so calls repeat. For 1 to 10 and 5 to 20 it receives
    // both pairs of bounds; a consumer that keeps only the last would show 5 to 20, while
    // IsAllowed accepts just 5 to 10.
    for (const auto& member : m_members)
        member->Apply(consumer);
}

bool AllOfConstraint::IsAllowed(const Core::Property& value) const
{
    return std::all_of(m_members.begin(), m_members.end(),
                       [&](const ConstraintPtr& member) { return member->IsAllowed(value); });
}

// Copies the list of pointers, so the clone shares its member objects with the original.
boost::intrusive_ptr<IPropertyConstraint> AllOfConstraint::Clone() const
{
    return new AllOfConstraint(*this);
}

// ---- any of ----

AnyOfConstraint::AnyOfConstraint(std::vector<ConstraintPtr> members) : m_members(std::move(members)) {}

boost::intrusive_ptr<AnyOfConstraint> AnyOfConstraint::Create(std::vector<ConstraintPtr> members)
{
    return new AnyOfConstraint(WithoutNulls(std::move(members), "any-of"));
}

void AnyOfConstraint::Apply(const boost::intrusive_ptr<IConstraintConsumer>& consumer) const
{
    if (!consumer)
        return;
    // A new collector for each call keeps the constraint itself unchanged and carries nothing over
    // from an earlier Apply.
    boost::intrusive_ptr<UnionCollector> collector(new UnionCollector());
    for (const auto& member : m_members)
        member->Apply(collector);
    // Runs after the last member, since any member can still widen the range or switch its form.
    collector->Replay(*consumer);
}

bool AnyOfConstraint::IsAllowed(const Core::Property& value) const
{
    // Stops at the first member that accepts the value.
    return std::any_of(m_members.begin(), m_members.end(),
                       [&](const ConstraintPtr& member) { return member->IsAllowed(value); });
}

boost::intrusive_ptr<IPropertyConstraint> AnyOfConstraint::Clone() const
{
    return new AnyOfConstraint(*this);
}

// ---- not ----

NotConstraint::NotConstraint(ConstraintPtr member) : m_member(std::move(member)) {}

boost::intrusive_ptr<NotConstraint> NotConstraint::Create(ConstraintPtr member)
{
    // A null member is only reported here and is kept, so the other methods must allow for it.
    if (!member)
        LOG(WARNING) << "not-constraint built without a member; it allows every value";
    return new NotConstraint(std::move(member));
}

void NotConstraint::Apply(const boost::intrusive_ptr<IConstraintConsumer>&) const {}

// The complement spans all types: around an integer range from 1 to 10 it accepts 11, but also a
// text, because the range refuses anything that is not an Int64.
bool NotConstraint::IsAllowed(const Core::Property& value) const
{
    // Without a member nothing is excluded.
    return !m_member || !m_member->IsAllowed(value);
}

boost::intrusive_ptr<IPropertyConstraint> NotConstraint::Clone() const
{
    // The clone points to the same member object; only the pointer and the description are copied.
    return new NotConstraint(*this);
}

} // namespace Conf
} // namespace Orvex
