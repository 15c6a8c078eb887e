#pragma once
// A consumer that keeps everything a constraint tells it, for tests that
// inspect constraints (labels, values, ranges).
#include "PropertyConstraint.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class RecordingConsumer : public Orvex::Conf::IConstraintConsumer
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)

public:
    static boost::intrusive_ptr<RecordingConsumer> Create() { return new RecordingConsumer; }

    void Reset() override { *this = RecordingConsumer(); }
    void AddValue(const std::string& label, const Orvex::Core::Property& value) override
    {
        values.emplace_back(label, value);
    }
    void FinishValues() override { ++finished; }
    void SetMaximum(int64_t value) override { maximum = double(value); }
    void SetMaximum(double value) override { maximum = value; }
    void SetMinimum(int64_t value) override { minimum = double(value); }
    void SetMinimum(double value) override { minimum = value; }
    void SetStep(int64_t value) override { step = double(value); }
    void SetStep(double value) override { step = value; }
    Orvex::Core::Property GetValue() override { return Orvex::Core::Property(); }
    void SetValue(const Orvex::Core::Property&) override {}

    bool IsRange() const { return minimum.has_value() && maximum.has_value(); }

    std::vector<std::pair<std::string, Orvex::Core::Property>> values;
    int finished = 0;
    std::optional<double> minimum;
    std::optional<double> maximum;
    std::optional<double> step;
};

// What the constraint tells a fresh consumer, as a copy that outlives the
// consumer (safe in a range-for: `for (auto& v : Record(c).values)`).
inline RecordingConsumer Record(const Orvex::Conf::ConstraintPtr& constraint)
{
    auto consumer = RecordingConsumer::Create();
    constraint->Apply(consumer);
    return *consumer;
}
