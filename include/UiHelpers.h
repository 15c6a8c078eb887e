#pragma once
/// \brief The widget factories of the preset UI library.
///
/// Ask a helper for the settings widget of a filter or codec, or of a container
/// format; the helper answers whether a widget exists and creates it:
/// \code
/// #include <UiHelpers.h>
/// auto helper = CreateUiHelper(settings, Orvex::Conf::IPreset::KEY_FILTER_VIDEO_CODEC,
///                              Orvex::Conf::IFormatCodecVideo::CODEC_ID_H264, "core");
/// if (Orvex::Gui::SettingsWidgetPtr widget = helper->CreateSettingsWidget(0))
///     layout->addWidget(static_cast<QWidget*>(widget->GetWidgetPtr()));
/// \endcode
/// Created widgets have no parent: the caller places them and keeps a reference.
/// An identifier the factories do not know throws Orvex::Conf::HelperException
/// carrying it as HelperException::TagTypeIsNotFound.
#include "SettingsManager.h"
#include "UiHelper.h"
#include "presetui_export.h"

#include <memory>
#include <string>

/// The helper of a filter class identifier, or of a codec key
/// (IPreset::KEY_FILTER_AUDIO_CODEC, KEY_FILTER_VIDEO_CODEC) with its codec id.
/// Throws Orvex::Conf::HelperException for a pair it does not serve.
PRESETUI_EXPORT boost::intrusive_ptr<Orvex::Gui::IUiHelper> CreateUiHelper(
    const std::shared_ptr<Orvex::App::ISettingsManager>& settingsManager, const std::string& filterId,
    const std::string& codecId, const std::string& localizationDomain);

/// The helper of a container format (IFormatFile::FORMAT_*).
/// Throws Orvex::Conf::HelperException for an unknown format.
PRESETUI_EXPORT boost::intrusive_ptr<Orvex::Gui::IUiHelperFormat> CreateUiHelperFormat(
    const std::string& formatId, const std::string& localizationDomain);
