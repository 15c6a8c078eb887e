/*
 * Holds what the video codec widgets share: registering the rate-control block's controls and
 * building the path of an encoding option.
 */
#include "codecs/VideoRateControl_p.h"

#include "FormatConstants.h"
#include "codecs/BitrateSelectionWidget.h"
#include "framework/PropertyComboBox.h"
#include "framework/PropertyEditBox.h"
#include "framework/PropertySlider.h"
#include "ui_BitrateSelectionWidget.h"

namespace Orvex {
namespace Gui {

void RegisterVideoRateControls(SettingsWidgetImpl& widget, ControlAlignmentImpl& labels,
                               BitrateSelectionWidget& rate, const std::string& domain)
{
    using Conf::IFormatCodec;
    Ui::BitrateSelectionWidget* const form = rate.Form();
    widget.RegisterControl(IFormatCodec::TAG_BITRATE_MODE, PropertyComboBox::Create(form->bitrateTypeBox, domain));
    // Video bitrates are typed, so the control is an edit box with the block's formatter; the
    // audio widget uses a combo box instead.
    widget.RegisterControl(IFormatCodec::TAG_BITRATE, PropertyEditBox::Create(form->bitrateEdit, rate.GetFormatter()));
    widget.RegisterControl(IFormatCodec::TAG_QUALITY, PropertySlider::Create(form->qualitySlider));
    labels.AddLabel(form->bitrateTypeLabel);
    labels.AddLabel(form->bitrateLabel);
}

std::string EncodingOptionTag(const std::string& option)
{
    // The option is appended unchecked: an empty one gives a path that ends in the separator.
    return Conf::IFormatCodec::TAG_CODEC_OPTIONS_ENCODE + Core::Property::SEPARATOR + option;
}

} // namespace Gui
} // namespace Orvex
