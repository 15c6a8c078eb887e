#pragma once
/// \brief Constraints say which values a setting may take; consumers (the
/// controls of the settings widgets) are told so through Apply.
///
/// A list constraint calls AddValue(label, value) per allowed value, in its
/// order, then FinishValues once; a range constraint calls SetMinimum,
/// SetMaximum and SetStep. Apply never calls Reset: several constraints may be
/// applied in turn to one consumer.
#include "Property.h"
#include "RefCount.h"
#include "orvex_platform_export.h"

#include <map>
#include <string>

namespace Orvex {
namespace Conf {

class ORVEX_PLATFORM_EXPORT IConstraintConsumer : public virtual IRefCountable
{
public:
    /// Forget every value offered so far.
    virtual void Reset() = 0;
    /// Offer one allowed value; label is an untranslated text key, value unnamed.
    virtual void AddValue(const std::string& label, const Core::Property& value) = 0;
    /// One list of values is complete.
    virtual void FinishValues() = 0;
    virtual void SetMaximum(int64_t value) = 0;
    virtual void SetMaximum(double value) = 0;
    virtual void SetMinimum(int64_t value) = 0;
    virtual void SetMinimum(double value) = 0;
    virtual void SetStep(int64_t value) = 0;
    virtual void SetStep(double value) = 0;
    /// The current value, unnamed; an empty property when there is none.
    virtual Core::Property GetValue() = 0;
    virtual void SetValue(const Core::Property& value) = 0;
};

class ORVEX_PLATFORM_EXPORT IPropertyConstraint : public virtual IRefCountable
{
public:
    /// Tells the consumer what is allowed (see the class comment).
    virtual void Apply(const boost::intrusive_ptr<IConstraintConsumer>& consumer) const = 0;
    /// Whether the value passes.
    virtual bool IsAllowed(const Core::Property& value) const = 0;
    /// An independent copy of this constraint.
    virtual boost::intrusive_ptr<IPropertyConstraint> Clone() const = 0;
    /// A text key describing the restriction of the given setting; may be empty.
    virtual std::string Describe(const std::string& path) const = 0;
};

using ConstraintPtr = boost::intrusive_ptr<const IPropertyConstraint>;
/// Tag (or full path) to constraint, in ascending byte order of the key.
using ConstraintMap = std::map<std::string, ConstraintPtr>;

} // namespace Conf
} // namespace Orvex
