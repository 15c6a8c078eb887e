#include "framework/PropertyEditBox.h"

#include "Exception.h"
#include "UIValueFormatter.h"

#include <QDoubleValidator>
#include <QEvent>
#include <QKeyEvent>
#include <boost/exception/diagnostic_information.hpp>
#include <cmath>
#include <glog/logging.h>
#include <limits>

namespace Orvex {
namespace Gui {

namespace {
std::string ToUtf8(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), size_t(utf8.size()));
}

// Numbers are shown, validated and read in the line edit's locale (which
// follows QLocale::setDefault unless the host sets one), without group
// separators: they would fight the typing, and a German "3.5" must not read as 35.
QLocale NumberLocale(const QLineEdit* edit)
{
    QLocale locale = edit ? edit->locale() : QLocale::c();
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

// The integer nearest to a bound on its inside (a fractional bottom rounds up,
// a fractional top down), kept inside the Int64 range: the corrected value
// must pass the bound it was corrected to.
int64_t IntegerInside(double bound, bool isBottom)
{
    const double rounded = isBottom ? std::ceil(bound) : std::floor(bound);
    if (rounded >= 9223372036854775807.0)
        return std::numeric_limits<int64_t>::max();
    if (rounded <= -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(rounded);
}

// A decimal integer; a whole number the validator lets through with a trailing
// decimal point ("2,") is that number, not 0. Anything else reads as 0.
int64_t ReadWholeNumber(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const qlonglong value = locale.toLongLong(text, &ok);
    if (ok)
        return value;
    const double number = locale.toDouble(text, &ok);
    if (ok && std::isfinite(number) && std::trunc(number) == number)
        return IntegerInside(number, true);
    return 0;
}
} // namespace

boost::intrusive_ptr<Conf::IConstraintConsumer> PropertyEditBox::Create(QLineEdit* edit, UIValueFormatter* formatter)
{
    boost::intrusive_ptr<PropertyEditBox> control(new PropertyEditBox(edit, formatter));
    if (edit) {
        connect(edit, &QLineEdit::editingFinished, control.get(), &PropertyEditBox::onTextEditFinished);
        connect(control.get(), &PropertyEditBox::ValueFixed, edit, &QLineEdit::textEdited);
        edit->installEventFilter(control.get());
    }
    return control;
}

PropertyEditBox::PropertyEditBox(QLineEdit* edit, UIValueFormatter* formatter)
    : m_edit(edit), m_value(std::string(), std::string()), m_formatter(formatter)
{
}

PropertyEditBox::~PropertyEditBox() = default;

void PropertyEditBox::SetMaximum(int64_t value)
{
    InstallRange(true, double(value));
}

void PropertyEditBox::SetMaximum(double value)
{
    InstallRange(true, value);
}

void PropertyEditBox::SetMinimum(int64_t value)
{
    InstallRange(false, double(value));
}

void PropertyEditBox::SetMinimum(double value)
{
    InstallRange(false, value);
}

void PropertyEditBox::InstallRange(bool maximum, double value)
{
    if (!m_edit)
        return;
    const QValidator* previous = m_edit->validator();
    auto* validator = new QDoubleValidator(this);
    if (const auto* range = qobject_cast<const QDoubleValidator*>(previous))
        validator->setRange(range->bottom(), range->top(), range->decimals());
    validator->setNotation(QDoubleValidator::StandardNotation);
    // The same locale as SetValue writes and ReadText reads with.
    validator->setLocale(NumberLocale(m_edit));
    if (maximum)
        validator->setTop(value);
    else
        validator->setBottom(value);
    FitDecimals(validator);
    m_edit->setValidator(validator);
    // Each bound replaces the validator; the one it replaces is dropped when it
    // is ours, so repeated constraint passes do not pile validators up.
    if (previous && previous->parent() == this)
        delete previous;
}

bool PropertyEditBox::WholeNumbersOnly() const
{
    // A formatter may show an integer as a fraction of a larger unit ("128,5" kbps).
    return m_type == PropertyTypes::Int64 && !m_formatter;
}

void PropertyEditBox::FitDecimals(QDoubleValidator* validator) const
{
    // An integer read without a formatter has no fraction: the validator must
    // not let one through ("2,5" would be kept on screen and read as 0).
    if (WholeNumbersOnly() && validator->parent() == this)
        validator->setDecimals(0);
}

Core::Property PropertyEditBox::ReadText(const QLocale& locale) const
{
    const QString text = m_edit ? m_edit->text() : QString();
    switch (m_type) {
    case PropertyTypes::Double:
        // Text that is no number reads as 0, as QString::toDouble did.
        return Core::Property(std::string(), locale.toDouble(text.trimmed()));
    case PropertyTypes::Int64:
        if (m_formatter)
            return m_formatter->Parse(text, PropertyTypes::Int64, locale);
        return Core::Property(std::string(), ReadWholeNumber(text.trimmed(), locale));
    case PropertyTypes::String:
        if (m_formatter)
            return m_formatter->Parse(text, PropertyTypes::String, locale);
        return Core::Property(std::string(), ToUtf8(text));
    default:
        return Core::Property();
    }
}

Core::Property PropertyEditBox::GetValue()
{
    switch (m_type) {
    case PropertyTypes::Double:
    case PropertyTypes::Int64:
    case PropertyTypes::String:
        // Without its line edit (the form went away first) there is no value to report.
        if (!m_edit)
            return Core::Property();
        m_value = ReadText(NumberLocale(m_edit));
        break;
    default:
        LOG(INFO) << "Call with unsupported type.";
        break;
    }
    return m_value;
}

void PropertyEditBox::SetValue(const Core::Property& value)
{
    m_type = value.Type();
    if (!m_edit)
        return;
    const QLocale locale = NumberLocale(m_edit);
    QString text;
    switch (m_type) {
    case PropertyTypes::Double:
        text = locale.toString(value.GetDouble(), 'g', 6);
        break;
    case PropertyTypes::Int64:
        text = m_formatter ? m_formatter->FormatValue(value, locale) : locale.toString(qlonglong(value.GetInt64()));
        // The range came first, while the type was not known yet.
        if (auto* range = qobject_cast<QDoubleValidator*>(const_cast<QValidator*>(m_edit->validator())))
            FitDecimals(range);
        break;
    case PropertyTypes::String: {
        // A text is not held to a numeric range.
        const QValidator* previous = m_edit->validator();
        m_edit->setValidator(nullptr);
        if (previous && previous->parent() == this)
            delete previous;
        text = QString::fromUtf8(value.GetString().c_str(), int(value.GetString().size()));
        break;
    }
    default:
        LOG(INFO) << "Call with unsupported type.";
        break;
    }
    m_textLocale = locale;
    m_edit->setText(text);
    onTextEditFinished();
}

void PropertyEditBox::onTextEditFinished()
{
    if (m_fixing || !m_edit)
        return;
    if (m_type != PropertyTypes::Double && m_type != PropertyTypes::Int64)
        return;
    const auto* range = qobject_cast<const QDoubleValidator*>(m_edit->validator());
    if (!range)
        return;
    try {
        const Core::Property read = ReadText(NumberLocale(m_edit));
        const double value = m_type == PropertyTypes::Double ? read.GetDouble() : double(read.GetInt64());
        const bool belowBottom = value < range->bottom();
        if (!belowBottom && !(value > range->top()))
            return;
        const double bound = belowBottom ? range->bottom() : range->top();
        const Core::Property corrected = m_type == PropertyTypes::Double
            ? Core::Property(std::string(), bound)
            : Core::Property(std::string(), IntegerInside(bound, belowBottom));
        // A formatter whose text does not read back exactly could otherwise
        // make the check inside SetValue correct again, without end.
        m_fixing = true;
        SetValue(corrected);
        m_fixing = false;
        emit ValueFixed(m_edit->text());
    } catch (const std::exception& e) {
        m_fixing = false;
        VLOG(50) << boost::diagnostic_information(e);
    }
}

bool PropertyEditBox::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::LocaleChange) {
        if (watched == m_edit.data())
            ApplyLocale();
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::FocusOut)
        return false;
    // qobject_cast fails while the line edit is being destroyed (it sends a
    // focus-out from ~QWidget), so a half-destroyed edit is never touched.
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || edit != m_edit.data() || edit->hasAcceptableInput())
        return false;
    bool finished = type == QEvent::FocusOut;
    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        finished = key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    if (finished)
        onTextEditFinished();
    return false;
}

void PropertyEditBox::ApplyLocale()
{
    auto* range = qobject_cast<QDoubleValidator*>(const_cast<QValidator*>(m_edit->validator()));
    if (m_type != PropertyTypes::Double && m_type != PropertyTypes::Int64) {
        if (range && range->parent() == this)
            range->setLocale(NumberLocale(m_edit));
        return;
    }
    // The shown number was written in the old locale; the line edit already
    // reports the new one, and without a range there is no validator holding it.
    const Core::Property value = ReadText(m_textLocale);
    if (range && range->parent() == this)
        range->setLocale(NumberLocale(m_edit));
    if (!value.IsEmpty())
        SetValue(value);
}

} // namespace Gui
} // namespace Orvex
