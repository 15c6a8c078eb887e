#pragma once
#include "PropertyConstraint.h"
#include "presetui_export.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>

namespace Orvex {
namespace Gui {

/// \brief Sits in front of another control and filters, rewrites or reorders what
/// a constraint offers (value-list transform) and converts values on the way in
/// (write transform) and out (read transform).
///
/// FinishValues hands the values collected since Reset to the list transform
/// and passes its result to the inner control, setting the selected pair's
/// value right after adding it; FinishValues itself is not passed on. An empty
/// list transform passes the values unchanged; a null inner control makes
/// every call do nothing (logged once, at creation).
class PRESETUI_EXPORT ProxyPropertyComponent : public Conf::IConstraintConsumer
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)
public:
    using ValuePair = std::pair<std::string, Core::Property>;
    using ValueList = std::deque<ValuePair>;
    /// Takes the collected pairs and the selected index (0 on entry, by
    /// reference) and returns the pairs to pass on.
    using ListTransform = std::function<ValueList(const ValueList& values, int& selected)>;
    using ValueTransform = std::function<Core::Property(const Core::Property&)>;

    static boost::intrusive_ptr<Conf::IConstraintConsumer> Create(const boost::intrusive_ptr<Conf::IConstraintConsumer>& inner,
                                                                  ListTransform listTransform,
                                                                  ValueTransform writeTransform = {},
                                                                  ValueTransform readTransform = {});

    void Reset() override;
    void AddValue(const std::string& label, const Core::Property& value) override;
    void FinishValues() override;
    void SetMaximum(int64_t value) override;
    void SetMaximum(double value) override;
    void SetMinimum(int64_t value) override;
    void SetMinimum(double value) override;
    void SetStep(int64_t value) override;
    void SetStep(double value) override;
    Core::Property GetValue() override;
    void SetValue(const Core::Property& value) override;

private:
    ProxyPropertyComponent(const boost::intrusive_ptr<Conf::IConstraintConsumer>& inner, ListTransform listTransform,
                           ValueTransform writeTransform, ValueTransform readTransform);
    ~ProxyPropertyComponent() override;

    boost::intrusive_ptr<Conf::IConstraintConsumer> m_inner;
    ValueList m_values;
    ListTransform m_listTransform;
    ValueTransform m_writeTransform;
    ValueTransform m_readTransform;
};

} // namespace Gui
} // namespace Orvex
