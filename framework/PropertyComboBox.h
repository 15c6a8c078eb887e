#pragma once
#include "Localization.h"
#include "PropertyConstraint.h"
#include "presetui_export.h"

#include <QComboBox>
#include <QPointer>
#include <vector>

namespace Orvex {
namespace Gui {
class UIValueFormatter;

/// \brief Binds a combo box to a property: a constraint offers the items, SetValue
/// selects one, GetValue reads the selected item's value back.
///
/// Item data (Qt::UserRole) by value type: Bool, Double and Int64 the number,
/// String its text, Ratio the list [numerator, denominator] (so that it reads
/// back as a Ratio), Array its serialized text (its index remembered until Reset).
///
/// Item texts from the localization domain follow a language change
/// (QEvent::LanguageChange), unless the box's owner has replaced them.
class PRESETUI_EXPORT PropertyComboBox : public Conf::IConstraintConsumer
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)
public:
    /// formatter may be null; it is not owned and must outlive the control.
    static boost::intrusive_ptr<Conf::IConstraintConsumer> Create(QComboBox* box, const std::string& domain,
                                                                  UIValueFormatter* formatter = nullptr);

    void Reset() override;
    void AddValue(const std::string& label, const Core::Property& value) override;
    void FinishValues() override;
    /// The list of values given since Reset is complete: the box measures its
    /// items once (FinishValues does this too; a proxy that selects by itself
    /// ends its list here).
    void EndList();
    void SetMaximum(int64_t) override {}
    void SetMaximum(double) override {}
    void SetMinimum(int64_t) override {}
    void SetMinimum(double) override {}
    void SetStep(int64_t) override {}
    void SetStep(double) override {}
    Core::Property GetValue() override;
    void SetValue(const Core::Property& value) override;

private:
    PropertyComboBox(QComboBox* box, const std::string& domain, UIValueFormatter* formatter);
    ~PropertyComboBox() override;

    QPointer<QComboBox> m_box; // not owned: belongs to the widget's form
    Core::DomainLocalizationManager m_localization;
    UIValueFormatter* m_formatter; // not owned, may be null
    std::vector<int> m_serializedItems; // indices whose data is a serialized tree
};

} // namespace Gui
} // namespace Orvex
