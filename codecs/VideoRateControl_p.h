#pragma once
#include "framework/ControlAlignmentImpl.h"
#include "framework/SettingsWidgetImpl.h"

#include <string>

namespace Orvex {
namespace Gui {
class BitrateSelectionWidget;

/// Registers the video rate-control controls on the block's form: the mode combo
/// (no formatter: the modes are texts), the bitrate edit with the block's bitrate
/// formatter and the quality slider; then aligns the mode and bitrate labels.
void RegisterVideoRateControls(SettingsWidgetImpl& widget, ControlAlignmentImpl& labels,
                               BitrateSelectionWidget& rate, const std::string& domain);

/// The tag of an encoding option, below the codec's encoding options node.
std::string EncodingOptionTag(const std::string& option);

} // namespace Gui
} // namespace Orvex
