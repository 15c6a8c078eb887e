#pragma once
/// \brief The platform's constraint objects: value lists, integer and floating
/// ranges, and the combinators that rule conditions are built from.
/// \code
/// using namespace Orvex::Conf;
/// auto modes = ValueListConstraint::Create();
/// modes->AddValue("bitrate.mode.cbr", Orvex::Core::Property("", std::string("cbr")));
/// modes->AddValue("bitrate.mode.vbr", Orvex::Core::Property("", std::string("vbr")));
/// ConstraintPtr bitrate = IntRangeConstraint::Create(32000, 320000, 1000);
/// ConstraintPtr notCbr = NotConstraint::Create(ValueListConstraint::Create({{"", Property("", std::string("cbr"))}}));
/// \endcode
/// Every object keeps a description key that Describe returns (empty unless set).
#include "PropertyConstraint.h"

#include <utility>
#include <vector>

namespace Orvex {
namespace Conf {

/// Holds the description key shared by every constraint class below.
class ORVEX_PLATFORM_EXPORT ConstraintBase : public virtual IPropertyConstraint
{
public:
    /// The text key Describe returns for every path.
    void SetDescription(std::string key) { m_description = std::move(key); }
    std::string Describe(const std::string& path) const override;

private:
    std::string m_description;
};

/// Allowed values in a fixed order, each with an untranslated label key.
class ORVEX_PLATFORM_EXPORT ValueListConstraint : public ConstraintBase
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)

public:
    using Entry = std::pair<std::string, Core::Property>; // label key, value
    static boost::intrusive_ptr<ValueListConstraint> Create(std::vector<Entry> entries = {});

    /// Appends a value (its name is dropped: offered values are unnamed).
    void AddValue(const std::string& label, const Core::Property& value);
    const std::vector<Entry>& Entries() const { return m_entries; }

    /// One AddValue per entry in order, then FinishValues.
    void Apply(const boost::intrusive_ptr<IConstraintConsumer>& consumer) const override;
    /// Equal (type and value) to one of the entries.
    bool IsAllowed(const Core::Property& value) const override;
    boost::intrusive_ptr<IPropertyConstraint> Clone() const override;

private:
    explicit ValueListConstraint(std::vector<Entry> entries);
    std::vector<Entry> m_entries;
};

/// Int64 values from minimum to maximum inclusive. The step is the control's
/// increment, not a validity rule: a value between steps is still allowed.
class ORVEX_PLATFORM_EXPORT IntRangeConstraint : public ConstraintBase
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)

public:
    static boost::intrusive_ptr<IntRangeConstraint> Create(int64_t minimum, int64_t maximum, int64_t step = 1);

    int64_t Minimum() const { return m_minimum; }
    int64_t Maximum() const { return m_maximum; }
    int64_t Step() const { return m_step; }

    /// SetMinimum, SetMaximum, SetStep in their integer forms.
    void Apply(const boost::intrusive_ptr<IConstraintConsumer>& consumer) const override;
    /// An Int64 within the bounds.
    bool IsAllowed(const Core::Property& value) const override;
    boost::intrusive_ptr<IPropertyConstraint> Clone() const override;

private:
    IntRangeConstraint(int64_t minimum, int64_t maximum, int64_t step);
    int64_t m_minimum;
    int64_t m_maximum;
    int64_t m_step;
};

/// Numbers from minimum to maximum inclusive; the step is the control's increment.
class ORVEX_PLATFORM_EXPORT FloatRangeConstraint : public ConstraintBase
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)

public:
    static boost::intrusive_ptr<FloatRangeConstraint> Create(double minimum, double maximum, double step);

    double Minimum() const { return m_minimum; }
    double Maximum() const { return m_maximum; }
    double Step() const { return m_step; }

    /// SetMinimum, SetMaximum, SetStep in their floating forms.
    void Apply(const boost::intrusive_ptr<IConstraintConsumer>& consumer) const override;
    /// A Double, Int64 or Ratio whose value lies within the bounds (NaN never does).
    bool IsAllowed(const Core::Property& value) const override;
    boost::intrusive_ptr<IPropertyConstraint> Clone() const override;

private:
    FloatRangeConstraint(double minimum, double maximum, double step);
    double m_minimum;
    double m_maximum;
    double m_step;
};

/// Allows everything and tells a consumer nothing.
class ORVEX_PLATFORM_EXPORT AnyValueConstraint : public ConstraintBase
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)

public:
    static boost::intrusive_ptr<AnyValueConstraint> Create();

    void Apply(const boost::intrusive_ptr<IConstraintConsumer>& consumer) const override;
    bool IsAllowed(const Core::Property& value) const override;
    boost::intrusive_ptr<IPropertyConstraint> Clone() const override;

private:
    AnyValueConstraint() = default;
};

/// Allowed when every member allows the value. Apply applies each member in
/// turn, so a consumer that intersects (the constraint merger) sees all of them.
class ORVEX_PLATFORM_EXPORT AllOfConstraint : public ConstraintBase
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)

public:
    static boost::intrusive_ptr<AllOfConstraint> Create(std::vector<ConstraintPtr> members);

    const std::vector<ConstraintPtr>& Members() const { return m_members; }
    void Apply(const boost::intrusive_ptr<IConstraintConsumer>& consumer) const override;
    /// True for no members.
    bool IsAllowed(const Core::Property& value) const override;
    boost::intrusive_ptr<IPropertyConstraint> Clone() const override;

private:
    explicit AllOfConstraint(std::vector<ConstraintPtr> members);
    std::vector<ConstraintPtr> m_members;
};

/// Allowed when at least one member allows the value. Apply offers the union:
/// the members' listed values in first-seen order (one FinishValues), and for
/// ranges the smallest range covering them all (integer form unless a member
/// used the floating one; the smallest step).
class ORVEX_PLATFORM_EXPORT AnyOfConstraint : public ConstraintBase
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)

public:
    static boost::intrusive_ptr<AnyOfConstraint> Create(std::vector<ConstraintPtr> members);

    const std::vector<ConstraintPtr>& Members() const { return m_members; }
    void Apply(const boost::intrusive_ptr<IConstraintConsumer>& consumer) const override;
    /// False for no members.
    bool IsAllowed(const Core::Property& value) const override;
    boost::intrusive_ptr<IPropertyConstraint> Clone() const override;

private:
    explicit AnyOfConstraint(std::vector<ConstraintPtr> members);
    std::vector<ConstraintPtr> m_members;
};

/// Allowed when the member does not allow the value. A complement cannot be
/// listed, so Apply tells a consumer nothing.
class ORVEX_PLATFORM_EXPORT NotConstraint : public ConstraintBase
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)

public:
    static boost::intrusive_ptr<NotConstraint> Create(ConstraintPtr member);

    const ConstraintPtr& Member() const { return m_member; }
    void Apply(const boost::intrusive_ptr<IConstraintConsumer>& consumer) const override;
    bool IsAllowed(const Core::Property& value) const override;
    boost::intrusive_ptr<IPropertyConstraint> Clone() const override;

private:
    explicit NotConstraint(ConstraintPtr member);
    ConstraintPtr m_member;
};

} // namespace Conf
} // namespace Orvex
