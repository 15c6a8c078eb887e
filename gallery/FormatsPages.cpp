// Gallery pages of the container format widgets and of a generated widget.
#include "Gallery.h"

#include "DataHelper.h"
#include "FormatConstants.h"
#include "Preset.h"
#include "ProcConstants.h"
#include "Property.h"
#include "UiHelpers.h"
#include "WidgetGenerator.h"
#include "conf/Constraints.h"
#include "formats/SettingsWidgetFormatAvi.h"
#include "formats/SettingsWidgetFormatMp3.h"
#include "formats/SettingsWidgetFormatMp4.h"

#include <QWidget>

namespace {

using Orvex::Conf::IFormatCodec;
using Orvex::Conf::IFormatCodecVideo;
using Orvex::Conf::IFormatFile;
using Orvex::Conf::IPreset;
using Orvex::Core::Property;
using Orvex::Gui::ISettingsWidget;

// Keeps the widget alive until the picture is taken and hands out its QWidget.
template <class Ptr>
QWidget* Keep(const Ptr& widget, std::shared_ptr<void>& keepAlive)
{
    // A null widget gives a null page and leaves keepAlive as it was.
    if (!widget)
        return nullptr;
    // Copies the smart pointer, which adds a reference, so the widget survives the end of the
    // lambda that created it.
    keepAlive = std::make_shared<Ptr>(widget);
    return static_cast<QWidget*>(widget->GetWidgetPtr());
}

// Loads the widget the way the preset dialog does, with the catalog's
// constraints and default tree of the container.
template <class Ptr>
QWidget* LoadFromCatalog(const Ptr& widget, const std::string& format, std::shared_ptr<void>& keepAlive)
{
    // The container's name selects the data within the format key; the filter pages pass an empty
    // string in its place.
    const Orvex::Conf::DataHelperPtr helper = Orvex::Conf::CreateDataHelperAuto(IPreset::KEY_FORMAT, format);
    // Both pointers are tested before either is used, so a missing widget or missing catalog data
    // ends in a null page.
    if (!widget || !helper)
        return nullptr;
    Orvex::Conf::ConstraintMap constraints;
    helper->GetConstraints(constraints);
    // The data comes last, because its values are to be selected from what the constraints offer.
    widget->ResetControls();
    widget->SetConstraints(constraints);
    widget->SetData(helper->GetDefaultData());
    return Keep(widget, keepAlive);
}

GALLERY_PAGE("format-avi", "AVI container widget (no controls) with the catalog's AVI defaults",
             [](std::shared_ptr<void>& keep) -> QWidget* {
                 // Held through the common SettingsWidgetFormatPtr rather than a pointer to the
                 // concrete class, so the AVI, MP3 and MP4 pages use the same instantiation of
                 // LoadFromCatalog.
                 Orvex::Gui::SettingsWidgetFormatPtr widget(new Orvex::Gui::SettingsWidgetFormatAvi);
                 return LoadFromCatalog(widget, IFormatFile::FORMAT_AVI, keep);
             });

GALLERY_PAGE("format-mp3", "MP3 container widget (no controls) with the catalog's MP3 defaults",
             [](std::shared_ptr<void>& keep) -> QWidget* {
                 Orvex::Gui::SettingsWidgetFormatPtr widget(new Orvex::Gui::SettingsWidgetFormatMp3);
                 return LoadFromCatalog(widget, IFormatFile::FORMAT_MP3, keep);
             });

GALLERY_PAGE("format-mp4", "MP4 container widget with the catalog's MP4 defaults",
             [](std::shared_ptr<void>& keep) -> QWidget* {
                 Orvex::Gui::SettingsWidgetFormatPtr widget(new Orvex::Gui::SettingsWidgetFormatMp4);
                 return LoadFromCatalog(widget, IFormatFile::FORMAT_MP4, keep);
             });

GALLERY_PAGE("format-dvd", "DVD container widget from its factory, with the catalog's DVD defaults (PAL, 4:3, constant bitrate)",
             [](std::shared_ptr<void>& keep) -> QWidget* {
                 // The factory's helper is not kept. Just the widget's own reference goes into
                 // keep, so the widget has to work without the helper.
                 return LoadFromCatalog(CreateUiHelperFormat(IFormatFile::FORMAT_DVD, "core")->CreateSettingsWidget(),
                                        IFormatFile::FORMAT_DVD, keep);
             });

GALLERY_PAGE("format-dvd-ntsc-widescreen", "DVD container widget: NTSC chosen, 16:9, automatic bitrate",
             [](std::shared_ptr<void>& keep) -> QWidget* {
                 // Does the steps of LoadFromCatalog by hand, since the default tree has to be
                 // edited before it reaches SetData.
                 const Orvex::Conf::DataHelperPtr helper =
                     Orvex::Conf::CreateDataHelperAuto(IPreset::KEY_FORMAT, IFormatFile::FORMAT_DVD);
                 if (!helper)
                     return nullptr;
                 Property data = helper->GetDefaultData();
                 data.SetChild(IFormatFile::TAG_DVD_STANDARD, IFormatFile::DVD_STANDARD_NTSC);
                 const std::string s = Property::SEPARATOR;
                 // A reference into data, so the edits below land in the tree that is loaded.
                 // Streams are keyed by their number as text, and "0" is the first.
                 Property& video = data[IPreset::KEY_STREAMS]["0"];
                 video[IPreset::KEY_FILTER_VIDEO_CODEC].SetChild(IFormatCodec::TAG_BITRATE_MODE,
                                                                 IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO);
                 // In a container's tree the resize settings sit two levels below the stream: the
                 // filter's id, then the resize id.
                 Property& resize = video[Orvex::Proc::IFilterResize::CLASS_ID][Orvex::Proc::IResize::CLASS_ID];
                 // Height and aspect have to change along with the standard. The aspect is that of
                 // a pixel, not of the picture: at a width of 720, 720 * 32 / 27 is about 853, and
                 // 853 to 480 is 16:9.
                 resize.SetChild(IFormatCodecVideo::TAG_HEIGHT, int64_t(480));
                 resize.SetChild(IFormatCodecVideo::TAG_ASPECTX, int64_t(32));
                 resize.SetChild(IFormatCodecVideo::TAG_ASPECTY, int64_t(27));
                 auto widget = CreateUiHelperFormat(IFormatFile::FORMAT_DVD, "core")->CreateSettingsWidget();
                 Orvex::Conf::ConstraintMap constraints;
                 helper->GetConstraints(constraints);
                 widget->ResetControls();
                 widget->SetConstraints(constraints);
                 widget->SetData(data);
                 return Keep(widget, keep);
             });

// Builds the description of one control. The tag serves as the property's name and as the
// parameter id, and the callers below also use it as the key in the description.
Property Parameter(const std::string& tag, const std::string& controlType, const std::string& caption)
{
    Property parameter(tag);
    parameter.SetChild(ISettingsWidget::KEY_PARAMETER_ID, tag);
    parameter.SetChild(ISettingsWidget::KEY_CONTROL_TYPE_ID, controlType);
    parameter.SetChild(ISettingsWidget::KEY_LABEL_LID, caption);
    return parameter;
}

// Description, constraints and data are separate trees joined by the same keys, such as "mode" or
// "passes". A key renamed in one of them has to be renamed in the others.
GALLERY_PAGE("generated-widget", "Generated widget: one parameter of each control type", [](std::shared_ptr<void>& keep) -> QWidget* {
    Property description("description");
    description.SetChild("mode", Parameter("mode", ISettingsWidget::CONTROL_TYPE_COMBO, "Mode"));
    description.SetChild("title", Parameter("title", ISettingsWidget::CONTROL_TYPE_EDIT, "Title"));
    Property slider = Parameter("strength", ISettingsWidget::CONTROL_TYPE_SLIDER, "Strength");
    // An extra that just the slider carries. It is set before the slider is added to the
    // description, so the result does not depend on whether SetChild copies.
    slider.SetChild(ISettingsWidget::CONTROL_SLIDER_LABEL_RIGHT, Property("", true));
    description.SetChild("strength", slider);
    description.SetChild("passes", Parameter("passes", ISettingsWidget::CONTROL_TYPE_SPIN, "Passes"));
    description.SetChild("enabled", Parameter("enabled", ISettingsWidget::CONTROL_TYPE_CHECKBOX, "Enabled"));
    auto widget = Orvex::Gui::WidgetGenerator::Create(description, "core");

    // Constraints are given for "mode" and "passes"; the title, the slider and the check box are
    // loaded without one.
    Orvex::Conf::ConstraintMap constraints;
    // Each pair is a label and the value behind it. The data below must name the value, so
    // "balanced" selects the entry labelled "Balanced".
    constraints["mode"] = Orvex::Conf::ValueListConstraint::Create(
        {{"Fast", Property("", std::string("fast"))}, {"Balanced", Property("", std::string("balanced"))}});
    constraints["passes"] = Orvex::Conf::IntRangeConstraint::Create(1, 4, 1);
    Property data;
    data.SetChild("mode", std::string("balanced"));
    data.SetChild("title", std::string("Holiday video"));
    // The number types are spelled out because a bare 35 would be an int, while integer settings
    // in these pages are int64_t.
    data.SetChild("strength", int64_t(35));
    // Has to lie in the range set above: 2 is within 1 to 4.
    data.SetChild("passes", int64_t(2));
    data.SetChild("enabled", Property("", true));
    widget->ResetControls();
    widget->SetConstraints(constraints);
    widget->SetData(data);
    return Keep(widget, keep);
});

} // namespace
