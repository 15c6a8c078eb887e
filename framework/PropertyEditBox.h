#pragma once
#include "PropertyConstraint.h"
#include "presetui_export.h"

#include <QLineEdit>
#include <QLocale>
#include <QObject>
#include <QPointer>

class QDoubleValidator;

namespace Orvex {
namespace Gui {
class UIValueFormatter;

/// \brief Binds a line edit to a number or a text, keeping numbers inside the
/// range that constraints set (held in the line edit's QDoubleValidator).
///
/// A correction is emitted as ValueFixed, which Create connects to the line
/// edit's textEdited signal, so it reaches the owner's edit handler as if typed.
///
/// Numbers are shown, validated and read in the line edit's locale() (its
/// decimal point and digits, no group separators; an Int64 without a formatter
/// takes no decimal point at all); a change of that locale shows the value
/// again in the new one.
///
/// The correction runs on editingFinished and after every SetValue. A plain
/// QLineEdit does not emit editingFinished for text its validator finds out of
/// range, so the control also watches the line edit for Return, Enter and focus
/// loss and corrects such text itself.
class PRESETUI_EXPORT PropertyEditBox : public QObject, public Conf::IConstraintConsumer
{
    Q_OBJECT
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)
public:
    /// formatter may be null; it is not owned and must outlive the control.
    static boost::intrusive_ptr<Conf::IConstraintConsumer> Create(QLineEdit* edit,
                                                                  UIValueFormatter* formatter = nullptr);

    void Reset() override {}
    void AddValue(const std::string&, const Core::Property&) override {}
    void FinishValues() override {}
    void SetMaximum(int64_t value) override;
    void SetMaximum(double value) override;
    void SetMinimum(int64_t value) override;
    void SetMinimum(double value) override;
    void SetStep(int64_t) override {}
    void SetStep(double) override {}
    Core::Property GetValue() override;
    void SetValue(const Core::Property& value) override;

signals:
    void ValueFixed(const QString& text);

public slots:
    void onTextEditFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PropertyEditBox(QLineEdit* edit, UIValueFormatter* formatter);
    ~PropertyEditBox() override;

    /// The line edit's text read as a value of the current type, numbers in the locale.
    Core::Property ReadText(const QLocale& locale) const;
    /// After the line edit's locale changed: the validator and the text follow it.
    void ApplyLocale();
    void InstallRange(bool maximum, double value);
    /// Int64 shown without a formatter: the text is a whole number.
    bool WholeNumbersOnly() const;
    void FitDecimals(QDoubleValidator* validator) const;

    QPointer<QLineEdit> m_edit; // not owned: belongs to the widget's form
    Core::Property m_value;
    PropertyTypes m_type = PropertyTypes::String;
    UIValueFormatter* m_formatter; // not owned, may be null
    QLocale m_textLocale = QLocale::c(); // the locale the shown number was written in
    bool m_fixing = false; // a correction is being shown: do not correct again
};

} // namespace Gui
} // namespace Orvex
