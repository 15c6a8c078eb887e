#include "UIValueFormatter.h"

#include "Localization.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace Orvex {
namespace Gui {

namespace {

Core::Property Unnamed(const Core::Property& value)
{
    Core::Property unnamed;
    unnamed.CopyDataFrom(value);
    return unnamed;
}

bool IsNumeric(PropertyTypes type)
{
    return type == PropertyTypes::Int64 || type == PropertyTypes::Double || type == PropertyTypes::Ratio ||
           type == PropertyTypes::Bool;
}

// A value of the requested type carrying the given one; texts and arrays do not convert.
Core::Property Converted(const Core::Property& value, PropertyTypes type)
{
    // Strings and other non-numeric values come back with their own type, whatever type was
    // requested.
    if (value.Type() == type || !IsNumeric(value.Type()))
        return Unnamed(value);
    switch (type) {
    case PropertyTypes::Int64: return Core::Property(std::string(), value.GetInt64());
    case PropertyTypes::Double: return Core::Property(std::string(), value.GetDouble());
    case PropertyTypes::Bool: return Core::Property(std::string(), value.GetBool());
    case PropertyTypes::Ratio:
        // Only whole numbers and booleans become ratios, with the integer as the ratio's value; a
        // Double gives a default-constructed property.
        if (value.Type() == PropertyTypes::Int64 || value.Type() == PropertyTypes::Bool)
            return Core::Property(std::string(), Core::Property::RatioValue(value.GetInt64()));
        return Core::Property();
    default: return Unnamed(value);
    }
}

// The locale as edit boxes use it: its digits, decimal point and signs, but no
// group separators, neither written nor accepted (a German "3.5" is no 35).
QLocale Plain(QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

// A number written in C form ("-12.5") in the locale's digits, decimal point and minus.
QString Localized(const QString& text, const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return text;
    // Each digit is mapped by its distance from the locale's zero, which relies on the ten digits
    // being consecutive characters. With a German locale "-12.5" becomes "-12,5".
    const QChar zero = locale.zeroDigit();
    QString localized;
    localized.reserve(text.size());
    for (const QChar c : text) {
        if (c.isDigit())
            localized += QChar(zero.unicode() + (c.unicode() - u'0'));
        else if (c == QLatin1Char('.'))
            localized += locale.decimalPoint();
        else if (c == QLatin1Char('-'))
            localized += locale.negativeSign();
        else
            localized += c;
    }
    return localized;
}

// "12.345" from 12345 / 1000: exact, without trailing zeros.
QString ScaledDecimal(int64_t value, int64_t scale, int decimals)
{
    // The sign is kept apart because the whole part can be zero: -500 at scale 1000 gives "0" and
    // ".5", and only the prefix makes it "-0.5".
    const bool negative = value < 0;
    // Through unsigned: the magnitude of the Int64 minimum has no signed form.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    QString text = QString::number(magnitude / static_cast<uint64_t>(scale));
    const uint64_t fraction = magnitude % static_cast<uint64_t>(scale);
    if (fraction != 0) {
        // Padding restores the zeros the remainder lost: 12045 at scale 1000 leaves 45, which
        // becomes "045" and so "12.045". This needs scale to be 10 to the power of decimals.
        QString digits = QString::number(fraction).rightJustified(decimals, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    return negative ? QLatin1Char('-') + text : text;
}

/// Numbers shown in a larger unit: value / scale, followed by the unit name
/// unless the caption next to the value already names it.
class ScaledFormatter : public UIValueFormatter
{
public:
    // unitKey: the catalog text ("core" domain) of the unit as the language
    // writes it ("кГц"), looked up at each use; without one the unit is shown
    // as given. Either form is read back.
    ScaledFormatter(int64_t scale, int decimals, QString unit, QString baseUnit, bool showUnit,
                    std::string unitKey = std::string())
        : m_scale(scale), m_decimals(decimals), m_unit(std::move(unit)), m_baseUnit(std::move(baseUnit)),
          m_showUnit(showUnit), m_unitKey(std::move(unitKey))
    {
    }

protected:
    QString FormatPlain(const Core::Property& value, const QLocale& locale) const override
    {
        switch (value.Type()) {
        case PropertyTypes::Int64:
            return Localized(ScaledDecimal(value.GetInt64(), m_scale, m_decimals), locale) + Suffix();
        case PropertyTypes::Double:
        case PropertyTypes::Ratio: {
            const double v = value.GetDouble();
            if (!std::isfinite(v))
                return UIValueFormatter::FormatPlain(value, locale);
            return Plain(locale).toString(v / static_cast<double>(m_scale), 'g', 15) + Suffix();
        }
        default: return UIValueFormatter::FormatPlain(value, locale);
        }
    }

    Core::Property ParsePlain(const QString& text, PropertyTypes type, const QLocale& locale) const override
    {
        QString number = text.trimmed();
        double factor = static_cast<double>(m_scale);
        const QString unit = ShownUnit();
        if (unit != m_unit && number.endsWith(unit, Qt::CaseInsensitive)) {
            number.chop(unit.size());
        } else if (number.endsWith(m_unit, Qt::CaseInsensitive)) {
            number.chop(m_unit.size());
        } else if (number.endsWith(m_baseUnit, Qt::CaseInsensitive)) {
            number.chop(m_baseUnit.size());
            factor = 1;
        }
        bool ok = false;
        const double shown = Plain(locale).toDouble(number.trimmed(), &ok);
        if (!ok || !std::isfinite(shown))
            return Core::Property();
        const double base = std::round(shown * factor);
        if (type == PropertyTypes::Double)
            return Core::Property(std::string(), shown * factor);
        // Beyond the Int64 range there is no integer to return.
        if (!(base >= -9223372036854775808.0 && base < 9223372036854775808.0))
            return Core::Property();
        return Converted(Core::Property(std::string(), static_cast<int64_t>(base)), type);
    }

private:
    QString ShownUnit() const
    {
        if (m_unitKey.empty())
            return m_unit;
        const std::string text = Core::GetLocalizationManagerForDomain("core").Translate(m_unitKey);
        return text.empty() || text == m_unitKey ? m_unit : QString::fromStdString(text);
    }

    QString Suffix() const { return m_showUnit ? QLatin1Char(' ') + ShownUnit() : QString(); }

    int64_t m_scale;
    int m_decimals;
    QString m_unit;
    QString m_baseUnit;
    bool m_showUnit;
    std::string m_unitKey;
};

} // namespace

UIValueFormatter::~UIValueFormatter() = default;

QString UIValueFormatter::FormatValue(const Core::Property& value, const QLocale& locale) const
{
    for (const auto& marker : m_markers) {
        if (marker.first == value)
            return marker.second;
    }
    return FormatPlain(value, locale);
}

Core::Property UIValueFormatter::Parse(const QString& text, PropertyTypes type, const QLocale& locale) const
{
    const QString trimmed = text.trimmed();
    // Markers come before number parsing, so a marker text wins even if it would also parse as a
    // number. The comparison ignores surrounding blanks but not case, and the earliest added match
    // is used.
    for (const auto& marker : m_markers) {
        if (marker.second.trimmed() == trimmed)
            return Converted(marker.first, type);
    }
    return ParsePlain(trimmed, type, locale);
}

void UIValueFormatter::AddMarkerValue(const Core::Property& value, const QString& text)
{
    // Adding a value that already has a marker replaces its text, so a value has at most one
    // entry.
    for (auto& marker : m_markers) {
        if (marker.first == value) {
            marker.second = text;
            return;
        }
    }
    m_markers.emplace_back(Unnamed(value), text);
}

QString UIValueFormatter::FormatPlain(const Core::Property& value, const QLocale& locale) const
{
    switch (value.Type()) {
    case PropertyTypes::Int64: return Plain(locale).toString(qlonglong(value.GetInt64()));
    case PropertyTypes::Double:
        // The shortest form that reads back as the same double; infinities and NaN fall through to
        // the generic conversion below.
        if (std::isfinite(value.GetDouble()))
            return Plain(locale).toString(value.GetDouble(), 'g', QLocale::FloatingPointShortest);
        break;
    case PropertyTypes::Ratio: {
        const Core::Property::RatioValue ratio = value.GetRatio();
        const QLocale plain = Plain(locale);
        return plain.toString(qlonglong(ratio.numerator())) + QLatin1Char('/') +
               plain.toString(qlonglong(ratio.denominator()));
    }
    default: break;
    }
    return QString::fromStdString(Core::PropertyValueToString(value));
}

Core::Property UIValueFormatter::ParsePlain(const QString& text, PropertyTypes type, const QLocale& locale) const
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    const QLocale plain = Plain(locale);
    switch (type) {
    case PropertyTypes::Int64: {
        const qlonglong v = plain.toLongLong(trimmed, &ok);
        return ok ? Core::Property(std::string(), static_cast<int64_t>(v)) : Core::Property();
    }
    case PropertyTypes::Double: {
        const double v = plain.toDouble(trimmed, &ok);
        return ok ? Core::Property(std::string(), v) : Core::Property();
    }
    case PropertyTypes::Bool:
        // Booleans are matched as these exact lowercase words in every locale.
        if (trimmed == QLatin1String("true"))
            return Core::Property(std::string(), true);
        if (trimmed == QLatin1String("false"))
            return Core::Property(std::string(), false);
        return Core::Property();
    case PropertyTypes::String: return Core::Property(std::string(), trimmed.toStdString());
    case PropertyTypes::Ratio: {
        const int slash = trimmed.indexOf(QLatin1Char('/'));
        bool okDen = true;
        const qlonglong num = plain.toLongLong(slash < 0 ? trimmed : trimmed.left(slash), &ok);
        // Text without a slash is a whole number over 1: "25" gives 25/1, while "30000/1001" is
        // split at the first slash.
        const qlonglong den = slash < 0 ? 1 : plain.toLongLong(trimmed.mid(slash + 1), &okDen);
        // A negative denominator would need the numerator negated, which overflows for the minimum.
        if (!ok || !okDen || den <= 0 || (num == std::numeric_limits<qlonglong>::min() && den != 1))
            return Core::Property();
        return Core::Property(std::string(), Core::Property::RatioValue(num, den));
    }
    default: return Core::Property();
    }
}

UIValueFormatter* CreateBitrateUIValueFormatter()
{
    // Bitrates are shown in editable fields captioned "Bitrate (kbps)": a unit in
    // the text would make the number validator of such a field reject every keystroke.
    return new ScaledFormatter(1000, 3, QStringLiteral("kbps"), QStringLiteral("bps"), false);
}

UIValueFormatter* CreateSampleRateUIValueFormatter()
{
    return new ScaledFormatter(1000, 3, QStringLiteral("kHz"), QStringLiteral("Hz"), true, "unit.kHz");
}

} // namespace Gui
} // namespace Orvex
