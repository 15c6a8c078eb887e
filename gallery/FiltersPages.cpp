// Gallery pages of the filter widgets: the resize widget in each frame-size
// state, the resample widgets with the "Same as input" entries.
#include "Gallery.h"

#include "FormatConstants.h"
#include "ProcConstants.h"
#include "app/SettingsStores.h"
#include "conf/Constraints.h"
#include "filters/SettingsWidgetAudioResample.h"
#include "filters/SettingsWidgetVideoResample.h"
#include "filters/SettingsWidgetVideoResize.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

namespace {

using Orvex::Conf::IFormatCodecAudio;
using Orvex::Conf::IFormatCodecVideo;
using Orvex::Conf::ValueListConstraint;
using Orvex::Core::Property;
using Orvex::Gui::SettingsWidgetPtr;
using Orvex::Proc::IFilterFrameRate;
using Orvex::Proc::IFilterResample;
using Orvex::Proc::IFilterResize;
using Orvex::Proc::IResample;
using Orvex::Proc::IResize;

const std::string kDomain = "core";

Property Text(const std::string& text)
{
    return Property(std::string(), text);
}

Property Integer(int64_t value)
{
    return Property(std::string(), value);
}

Property Rate(int64_t numerator, int64_t denominator)
{
    return Property(std::string(), Property::RatioValue(numerator, denominator));
}

std::string ResizeTag(const std::string& key)
{
    return IResize::CLASS_ID + Property::SEPARATOR + key;
}

// A page showing a settings widget alone: the widget lives by its reference.
QWidget* Alone(const SettingsWidgetPtr& widget, std::shared_ptr<void>& keepAlive)
{
    keepAlive = std::make_shared<SettingsWidgetPtr>(widget);
    return static_cast<QWidget*>(widget->GetWidgetPtr());
}

// A page showing a settings widget above the entries of one of its combo boxes
// (the box's own model in a list, as its popup would show them).
QWidget* WithEntries(const SettingsWidgetPtr& widget, const char* boxName, std::shared_ptr<void>& keepAlive)
{
    struct Holder {
        std::unique_ptr<QWidget> page;
        SettingsWidgetPtr widget;
        ~Holder()
        {
            widget.reset(); // leaves the page's layout
            page.reset();
        }
    };
    auto holder = std::make_shared<Holder>();
    holder->page = std::make_unique<QWidget>();
    holder->widget = widget;
    auto* self = static_cast<QWidget*>(widget->GetWidgetPtr());
    auto* box = self->findChild<QComboBox*>(QString::fromLatin1(boxName));
    auto* layout = new QVBoxLayout(holder->page.get());
    layout->addWidget(self);
    layout->addWidget(new QLabel(QStringLiteral("Entries of %1:").arg(QString::fromLatin1(boxName))));
    auto* list = new QListView;
    list->setModel(box->model());
    list->setCurrentIndex(box->model()->index(box->currentIndex(), 0));
    list->setFixedHeight(list->sizeHintForRow(0) * box->count() + 2 * list->frameWidth());
    layout->addWidget(list);
    QWidget* page = holder->page.get();
    keepAlive = holder;
    return page;
}

Orvex::Conf::ConstraintMap ResizeConstraints()
{
    return {
        {ResizeTag(IResize::FRAME_SIZE_MODE), ValueListConstraint::Create({{"original", Text(IResize::FRAME_SIZE_ORIGINAL)},
                                                                           {"custom", Text(IResize::FRAME_SIZE_CUSTOM)}})},
        {ResizeTag(IResize::METHOD), ValueListConstraint::Create({{"Bilinear", Text("bilinear")},
                                                                  {"Bicubic", Text("bicubic")},
                                                                  {"Lanczos", Text("lanczos")}})},
        {ResizeTag(IFormatCodecVideo::TAG_WIDTH), Orvex::Conf::IntRangeConstraint::Create(16, 4096, 2)},
        {ResizeTag(IFormatCodecVideo::TAG_HEIGHT), Orvex::Conf::IntRangeConstraint::Create(16, 4096, 2)},
    };
}

Property ResizeData(const std::string& frameSize, int64_t width, int64_t height, const std::string& mode)
{
    Property data(IFilterResize::CLASS_ID);
    Property& resize = data.SetChild(IResize::CLASS_ID);
    resize.SetChild(IResize::FRAME_SIZE_MODE, frameSize);
    resize.SetChild(IFormatCodecVideo::TAG_WIDTH, width);
    resize.SetChild(IFormatCodecVideo::TAG_HEIGHT, height);
    resize.SetChild(IResize::METHOD, std::string("bicubic"));
    resize.SetChild(IResize::MODE, mode);
    return data;
}

// The resize widget loaded with custom 1000 x 700 and then switched to the
// entry, as a user's choice would.
QWidget* ResizeEntry(const QString& entry, std::shared_ptr<void>& keepAlive,
                     const std::string& mode = IResize::MODE_LETTERBOX)
{
    SettingsWidgetPtr widget(
        new Orvex::Gui::SettingsWidgetVideoResize(Orvex::Platform::CreateMemorySettingsManager(), kDomain));
    widget->ResetControls();
    widget->SetConstraints(ResizeConstraints());
    widget->SetData(ResizeData(IResize::FRAME_SIZE_CUSTOM, 1000, 700, mode));
    auto* box = static_cast<QWidget*>(widget->GetWidgetPtr())->findChild<QComboBox*>(QStringLiteral("frameSizeBox"));
    box->setCurrentIndex(box->findText(entry));
    return Alone(widget, keepAlive);
}

GALLERY_PAGE("resize-same-as-input", "Resize, \"Same as input\": size and method frames and quality disabled, both previews original",
             [](std::shared_ptr<void>& keep) { return ResizeEntry(QStringLiteral("Same as input"), keep); });
GALLERY_PAGE("resize-half", "Resize, \"1/2 of original size\": size and method frames disabled, quality enabled",
             [](std::shared_ptr<void>& keep) { return ResizeEntry(QStringLiteral("1/2 of original size"), keep); });
GALLERY_PAGE("resize-quarter", "Resize, \"1/4 of original size\": as 1/2",
             [](std::shared_ptr<void>& keep) { return ResizeEntry(QStringLiteral("1/4 of original size"), keep); });
GALLERY_PAGE("resize-custom", "Resize, \"Custom...\" 1000 x 700 locked: everything enabled, crop mode preview",
             [](std::shared_ptr<void>& keep) {
                 return ResizeEntry(QStringLiteral("Custom..."), keep, IResize::MODE_CROP);
             });
GALLERY_PAGE("resize-preset", "Resize, preset 1280 x 720: fields filled from the preset, stretch preview",
             [](std::shared_ptr<void>& keep) {
                 return ResizeEntry(QStringLiteral("1280 x 720"), keep, IResize::MODE_STRETCH);
             });
GALLERY_PAGE("resize-smart-fit", "Resize, \"Smart fit...\": method frame disabled with smart fit only, help button shown",
             [](std::shared_ptr<void>& keep) { return ResizeEntry(QStringLiteral("Smart fit..."), keep); });
GALLERY_PAGE("resize-up-to", "Resize, \"Up to size...\": method frame disabled with up to only, help button shown",
             [](std::shared_ptr<void>& keep) { return ResizeEntry(QStringLiteral("Up to size..."), keep); });
GALLERY_PAGE("resize-auto", "Resize, \"Custom...\" with the auto mode preview",
             [](std::shared_ptr<void>& keep) {
                 return ResizeEntry(QStringLiteral("Custom..."), keep, IResize::MODE_AUTO);
             });
GALLERY_PAGE("resize-constraint-size", "Resize with a constraint's sizes: list replaced, size fields disabled and filled, letterbox preview",
             [](std::shared_ptr<void>& keep) {
                 SettingsWidgetPtr widget(new Orvex::Gui::SettingsWidgetVideoResize(
                     Orvex::Platform::CreateMemorySettingsManager(), kDomain));
                 Orvex::Conf::ConstraintMap constraints = ResizeConstraints();
                 auto size = [](int64_t w, int64_t h) {
                     Property p;
                     p.SetChild(IFormatCodecVideo::TAG_WIDTH, w);
                     p.SetChild(IFormatCodecVideo::TAG_HEIGHT, h);
                     return p;
                 };
                 constraints[ResizeTag(IResize::FRAME_SIZE_MODE)] = ValueListConstraint::Create(
                     {{"PAL 720 x 576", size(720, 576)}, {"NTSC 720 x 480", size(720, 480)}});
                 widget->ResetControls();
                 widget->SetConstraints(constraints);
                 widget->SetData(ResizeData(IResize::FRAME_SIZE_CUSTOM, 720, 480, IResize::MODE_LETTERBOX));
                 return WithEntries(widget, "frameSizeBox", keep);
             });

GALLERY_PAGE("frame-rate-list", "Frame rate: rates sorted ascending, the marker entry \"Same as input\" selected",
             [](std::shared_ptr<void>& keep) {
                 SettingsWidgetPtr widget(new Orvex::Gui::SettingsWidgetVideoResample(kDomain));
                 const auto marker = Orvex::Proc::SettingsFilterFrameRate::MARK_USE_ORIGINAL_FRAMERATE;
                 widget->SetConstraints({{IFormatCodecVideo::TAG_FPS,
                                          ValueListConstraint::Create({{"30", Rate(30, 1)},
                                                                       {"25", Rate(25, 1)},
                                                                       {"29.97", Rate(30000, 1001)},
                                                                       {"original", Property("", marker)},
                                                                       {"23.976", Rate(24000, 1001)},
                                                                       {"60", Rate(60, 1)}})}});
                 Property data(IFilterFrameRate::CLASS_ID);
                 data.SetChild(IFormatCodecVideo::TAG_FPS, Property("", marker));
                 widget->SetData(data);
                 return WithEntries(widget, "frameRateBox", keep);
             });

QWidget* AudioPage(const char* boxName, std::shared_ptr<void>& keep)
{
    SettingsWidgetPtr widget(new Orvex::Gui::SettingsWidgetAudioResample(kDomain));
    std::vector<ValueListConstraint::Entry> layouts;
    for (const Orvex::Conf::LayoutRecord& record : Orvex::Conf::LayoutRecord::All())
        layouts.emplace_back(record.label, Text(record.tag));
    const std::string sampleRateTag = IResample::CLASS_ID + Property::SEPARATOR + IFormatCodecAudio::TAG_SAMPLE_RATE;
    const std::string layoutTag = IResample::CLASS_ID + Property::SEPARATOR + IFormatCodecAudio::TAG_LAYOUT;
    widget->SetConstraints({{sampleRateTag, ValueListConstraint::Create({{"", Integer(48000)},
                                                                         {"", Integer(44100)},
                                                                         {"", Integer(-1)},
                                                                         {"", Integer(22050)},
                                                                         {"", Integer(96000)}})},
                            {layoutTag, ValueListConstraint::Create(layouts)}});
    Property data(IFilterResample::CLASS_ID);
    Property& resample = data.SetChild(IResample::CLASS_ID);
    resample.SetChild(IFormatCodecAudio::TAG_SAMPLE_RATE, int64_t(-1));
    resample.SetChild(IFormatCodecAudio::TAG_LAYOUT, Orvex::Conf::LayoutRecord::Find(0).tag);
    widget->SetData(data);
    return WithEntries(widget, boxName, keep);
}

GALLERY_PAGE("audio-resample-sample-rates", "Audio resample: sample rates ascending, -1 first as \"Same as input\" (selected)",
             [](std::shared_ptr<void>& keep) { return AudioPage("sampleRateBox", keep); });
GALLERY_PAGE("audio-resample-channels", "Audio resample: channel layouts in offered order, layout 0 as \"Same as input\" (selected)",
             [](std::shared_ptr<void>& keep) { return AudioPage("channelsBox", keep); });

} // namespace
