/*
 * Creates the settings widget for a container format, where the format has one.
 * CreateUiHelperFormat recognises the format, decides whether it has settings and stores both
 * facts in a UiHelperFormat; that object later reports the flag and makes the widget on request.
 */
#include "factories/UiHelperFormat.h"

#include "Exception.h"
#include "FormatConstants.h"
#include "UiHelpers.h"
#include "formats/SettingsWidgetFormatAvi.h"
#include "formats/SettingsWidgetFormatDvd.h"
#include "formats/SettingsWidgetFormatMp3.h"
#include "formats/SettingsWidgetFormatMp4.h"

#include <boost/assert/source_location.hpp>
#include <boost/throw_exception.hpp>

namespace Orvex {
namespace Gui {

using Conf::IFormatFile;

UiHelperFormat::UiHelperFormat(std::string formatId, bool hasSettings, const std::string& localizationDomain)
    : m_formatId(std::move(formatId)),
      m_hasSettings(hasSettings),
      m_localization(Core::GetLocalizationManagerForDomain(localizationDomain))
{
}

UiHelperFormat::~UiHelperFormat() = default;

bool UiHelperFormat::HasSettingsWidget() const
{
    return m_hasSettings;
}

// The flag is tested before the identifier and wins over it: an MP4 helper constructed with
// hasSettings false returns null. Each successful call makes a new widget without a parent, owned
// by the returned pointer.
boost::intrusive_ptr<ISettingsWidgetFormat> UiHelperFormat::CreateSettingsWidget() const
{
    if (!m_hasSettings)
        return nullptr;
    if (m_formatId == IFormatFile::FORMAT_AVI)
        return new SettingsWidgetFormatAvi(nullptr);
    if (m_formatId == IFormatFile::FORMAT_MP4)
        return new SettingsWidgetFormatMp4(nullptr);
    if (m_formatId == IFormatFile::FORMAT_MP3)
        return new SettingsWidgetFormatMp3(nullptr);
    if (m_formatId == IFormatFile::FORMAT_DVD)
        return new SettingsWidgetFormatDvd(m_localization.Domain(), nullptr);
    return nullptr;
}

} // namespace Gui
} // namespace Orvex

boost::intrusive_ptr<Orvex::Gui::IUiHelperFormat> CreateUiHelperFormat(const std::string& formatId,
                                                                        const std::string& localizationDomain)
{
    using Orvex::Conf::IFormatFile;
    bool hasSettings = false;
    // A new format needs a branch here, or it throws. If it sets true, CreateSettingsWidget needs
    // a matching branch too, or HasSettingsWidget would promise a widget that comes back null.
    if (formatId == IFormatFile::FORMAT_AVI)
        hasSettings = false;
    else if (formatId == IFormatFile::FORMAT_MP4)
        hasSettings = true;
    else if (formatId == IFormatFile::FORMAT_MP3)
        hasSettings = false;
    else if (formatId == IFormatFile::FORMAT_DVD)
        hasSettings = true;
    else
        boost::throw_exception(Orvex::Conf::HelperException()
                                   << Orvex::Conf::HelperException::TagTypeIsNotFound(formatId),
                               boost::source_location(__FILE__, __LINE__, "Create"));
    return new Orvex::Gui::UiHelperFormat(formatId, hasSettings, localizationDomain);
}
