/*
 * Declares a text control that takes no part in value lists, limits or steps; of the constraint
 * calls, only Reset has an effect, emptying the text.
 */
#pragma once
#include "PropertyConstraint.h"
#include "presetui_export.h"

#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>

namespace Orvex {
namespace Gui {

/// \brief Binds a multi-line text edit to a String property.
class PRESETUI_EXPORT PropertyTextEdit : public QObject, public Conf::IConstraintConsumer
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)
public:
    static boost::intrusive_ptr<Conf::IConstraintConsumer> Create(QPlainTextEdit* edit);

    void Reset() override;
    void AddValue(const std::string&, const Core::Property&) override {}
    void FinishValues() override {}
    void SetMaximum(int64_t) override {}
    void SetMaximum(double) override {}
    void SetMinimum(int64_t) override {}
    void SetMinimum(double) override {}
    void SetStep(int64_t) override {}
    void SetStep(double) override {}
    Core::Property GetValue() override;
    void SetValue(const Core::Property& value) override;

private:
    explicit PropertyTextEdit(QPlainTextEdit* edit);
    ~PropertyTextEdit() override;

    QPointer<QPlainTextEdit> m_edit; // not owned: belongs to the widget's form
    // Starts as String, so text can be read before the first SetValue; each SetValue then replaces
    // it, even with a type the control does not show.
    PropertyTypes m_type = PropertyTypes::String;
};

} // namespace Gui
} // namespace Orvex
