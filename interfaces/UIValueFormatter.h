#pragma once
/// \brief Display texts of numeric setting values, with fixed texts for marker values.
/// \code
/// std::unique_ptr<Orvex::Gui::UIValueFormatter> f(Orvex::Gui::CreateSampleRateUIValueFormatter());
/// f->AddMarkerValue(Orvex::Core::Property("Auto", int64_t(-1)), "Same as input");
/// f->FormatValue(Orvex::Core::Property("", int64_t(44100)));  // "44.1 kHz"
/// f->Parse("Same as input", Orvex::PropertyTypes::Int64);       // Int64 -1
/// \endcode
/// Parse inverts FormatValue (marker texts included) and also accepts a bare
/// number in display units; text it cannot read gives an empty property.
///
/// Numbers are written and read in the given locale (its digits, decimal
/// point and signs, never group separators): pass the locale() of the widget
/// that shows the text to both calls. The default, QLocale::c(), is the
/// locale-independent form ("44.1 kHz").
#include "Property.h"
#include "orvex_platform_export.h"

#include <QLocale>
#include <QString>
#include <utility>
#include <vector>

namespace Orvex {
namespace Gui {

class ORVEX_PLATFORM_EXPORT UIValueFormatter
{
public:
    virtual ~UIValueFormatter();

    QString FormatValue(const Core::Property& value, const QLocale& locale = QLocale::c()) const;
    Core::Property Parse(const QString& text, PropertyTypes type, const QLocale& locale = QLocale::c()) const;
    /// The value is shown, and parsed back, as this fixed text.
    void AddMarkerValue(const Core::Property& value, const QString& text);

protected:
    /// Display text of a value that is no marker, numbers in the locale.
    virtual QString FormatPlain(const Core::Property& value, const QLocale& locale) const;
    /// Value of a text that is no marker, numbers in the locale; an empty
    /// property when unreadable.
    virtual Core::Property ParsePlain(const QString& text, PropertyTypes type, const QLocale& locale) const;

private:
    std::vector<std::pair<Core::Property, QString>> m_markers;
};

/// Bitrates are Int64 bits per second, shown as a number of kilobits without the
/// unit, which the caption names ("Bitrate (kbps)"): 128000 -> "128". Parse also
/// accepts "128 kbps" and "500 bps".
ORVEX_PLATFORM_EXPORT UIValueFormatter* CreateBitrateUIValueFormatter();
/// Sample rates are Int64 Hz, shown in kilohertz: 44100 -> "44.1 kHz" ("44,1 kHz"
/// in a German locale).
ORVEX_PLATFORM_EXPORT UIValueFormatter* CreateSampleRateUIValueFormatter();

} // namespace Gui
} // namespace Orvex
