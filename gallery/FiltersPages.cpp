// Gallery pages of the filter widgets, loaded with the sample catalog's
// constraints and defaults: the resize widget in each frame-size state, the
// resample widgets with their "Same as input" entries.
#include "Gallery.h"

#include "DataHelper.h"
#include "FormatConstants.h"
#include "ProcConstants.h"
#include "app/SettingsStores.h"
#include "conf/Constraints.h"
#include "filters/SettingsWidgetAudioResample.h"
#include "filters/SettingsWidgetVideoResample.h"
#include "filters/SettingsWidgetVideoResize.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QVBoxLayout>
#include <stdexcept>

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

// The int64_t parameter fixes the stored type: a plain literal such as 48000 is an int and is
// widened on the way in.
Property Integer(int64_t value)
{
    return Property(std::string(), value);
}

// Gives the key under which the constraint map holds a resize setting: class id, separator,
// setting. The data tree nests the same two names instead, see ResizeData.
std::string ResizeTag(const std::string& key)
{
    return IResize::CLASS_ID + Property::SEPARATOR + key;
}

// A page showing a settings widget alone: the widget lives by its reference.
QWidget* Alone(const SettingsWidgetPtr& widget, std::shared_ptr<void>& keepAlive)
{
    // Stores a copy of the smart pointer, not of the widget. The widget therefore outlives the
    // caller's own pointer and is released with keepAlive.
    keepAlive = std::make_shared<SettingsWidgetPtr>(widget);
    return static_cast<QWidget*>(widget->GetWidgetPtr());
}

// A page showing a settings widget above the entries of one of its combo boxes
// (the box's own model in a list, as its popup would show them).
QWidget* WithEntries(const SettingsWidgetPtr& widget, const char* boxName, std::shared_ptr<void>& keepAlive)
{
    // The settings widget has two owners here: its reference, and the page, which becomes its Qt
    // parent through the layout. The reference has to go first, while the page still exists.
    struct Holder {
        std::unique_ptr<QWidget> page;
        SettingsWidgetPtr widget;
        // With both resets spelled out, the order of release does not depend on the order in which
        // the fields are declared.
        ~Holder()
        {
            widget.reset(); // leaves the page's layout
            // Deletes what is left on the page as its Qt children: the label, the list and the
            // layout.
            page.reset();
        }
    };
    auto holder = std::make_shared<Holder>();
    holder->page = std::make_unique<QWidget>();
    holder->widget = widget;
    auto* self = static_cast<QWidget*>(widget->GetWidgetPtr());
    // boxName must be the object name of a combo box inside the widget; the model and the current
    // row are taken from it below.
    auto* box = self->findChild<QComboBox*>(QString::fromLatin1(boxName));
    // Passing the page installs the layout on it, so the widgets added below become the page's
    // children and need no owner of their own.
    auto* layout = new QVBoxLayout(holder->page.get());
    layout->addWidget(self);
    layout->addWidget(new QLabel(QStringLiteral("Entries of %1:").arg(QString::fromLatin1(boxName))));
    auto* list = new QListView;
    layout->addWidget(list);
    // The list looks at the box's own model rather than a copy, so it shows the entries exactly in
    // the order the widget left them. The view does not take ownership of the model.
    list->setModel(box->model());
    // Marks the box's current entry in the list as well. If the box has no current entry, its
    // index is -1, the model index is invalid and no row is marked.
    list->setCurrentIndex(box->model()->index(box->currentIndex(), 0));
    // Makes room for all rows without scrolling, taking the first row's height for each. Five rows
    // of 20 px with a 1 px frame give 5 * 20 + 2 * 1 = 102 px. The model must be set by now, since
    // the row height comes from it.
    list->setFixedHeight(list->sizeHintForRow(0) * box->count() + 2 * list->frameWidth());
    QWidget* page = holder->page.get();
    keepAlive = holder;
    return page;
}

// The catalog's constraints and defaults of a filter (for any codec).
std::pair<Orvex::Conf::ConstraintMap, Property> CatalogData(const std::string& filter)
{
    // Callers get a complete pair or an exception, never an empty set standing in for a filter the
    // catalog does not know.
    const Orvex::Conf::DataHelperPtr helper = Orvex::Conf::CreateDataHelperAuto(filter, std::string());
    if (!helper)
        throw std::runtime_error("the catalog has no data for " + filter);
    Orvex::Conf::ConstraintMap constraints;
    helper->GetConstraints(constraints);
    // Returned by value, so a page can replace a constraint in its own map before loading the
    // widget, as the constraint size and audio pages do.
    return {constraints, helper->GetDefaultData()};
}

// The catalog's defaults with the frame size, size and mode replaced.
Property ResizeData(Property defaults, const std::string& frameSize, int64_t width, int64_t height,
                    const std::string& mode)
{
    // The parameter is taken by value and this is a reference into it, so the assignments below
    // change the tree that is returned and not the caller's defaults. Settings not assigned here
    // keep their default.
    Property& resize = defaults[IResize::CLASS_ID];
    resize[IResize::FRAME_SIZE_MODE] = frameSize;
    resize[IFormatCodecVideo::TAG_WIDTH] = width;
    resize[IFormatCodecVideo::TAG_HEIGHT] = height;
    resize[IResize::MODE] = mode;
    return defaults;
}

// A fixed entry of the frame-size list as the widget shows it, in the
// current language.
QString Fixed(const char* source)
{
    return QCoreApplication::translate("SettingsWidgetVideoResize", source);
}

// A preset size of the list, in the digits of the widgets' locale, without
// group separators, as the widget writes it ("1280 x 720", not "1,280 x 720").
QString Size(int width, int height)
{
    QLocale numbers;
    numbers.setNumberOptions(numbers.numberOptions() | QLocale::OmitGroupSeparator);
    return numbers.toString(width) + QStringLiteral(" x ") + numbers.toString(height);
}

// The resize widget loaded with custom 1000 x 700 and then switched to the
// entry, as a user's choice would.
QWidget* ResizeEntry(const QString& entry, std::shared_ptr<void>& keepAlive,
                     const std::string& mode = IResize::MODE_LETTERBOX, bool locked = true)
{
    const auto settings = Orvex::Platform::CreateMemorySettingsManager();
    settings->WriteBool("keepRatioState", locked);
    SettingsWidgetPtr widget(new Orvex::Gui::SettingsWidgetVideoResize(settings, kDomain));
    const auto [constraints, defaults] = CatalogData(IFilterResize::CLASS_ID);
    widget->ResetControls();
    widget->SetConstraints(constraints);
    widget->SetData(ResizeData(defaults, IResize::FRAME_SIZE_CUSTOM, 1000, 700, mode));
    auto* box = static_cast<QWidget*>(widget->GetWidgetPtr())->findChild<QComboBox*>(QStringLiteral("frameSizeBox"));
    const int index = box->findText(entry);
    if (index < 0)
        throw std::runtime_error("the frame-size list has no entry '" + entry.toStdString() + "'");
    box->setCurrentIndex(index);
    return Alone(widget, keepAlive);
}

GALLERY_PAGE("resize-same-as-input",
             "Resize, \"Same as input\": size and method frames and quality disabled, both previews original",
             [](std::shared_ptr<void>& keep) { return ResizeEntry(Fixed("Same as input"), keep); });
GALLERY_PAGE("resize-half", "Resize, \"1/2 of original size\": size and method frames disabled, quality enabled",
             [](std::shared_ptr<void>& keep) { return ResizeEntry(Fixed("1/2 of original size"), keep); });
GALLERY_PAGE("resize-quarter", "Resize, \"1/4 of original size\": as 1/2",
             [](std::shared_ptr<void>& keep) { return ResizeEntry(Fixed("1/4 of original size"), keep); });
GALLERY_PAGE("resize-custom", "Resize, \"Custom...\" 1000 x 700 locked: everything enabled, crop mode preview",
             [](std::shared_ptr<void>& keep) {
                 return ResizeEntry(Fixed("Custom..."), keep, IResize::MODE_CROP);
             });
GALLERY_PAGE("resize-custom-unlocked",
             "Resize, \"Custom...\" 1000 x 700 with the proportions lock open, letterbox preview",
             [](std::shared_ptr<void>& keep) {
                 return ResizeEntry(Fixed("Custom..."), keep, IResize::MODE_LETTERBOX, false);
             });
GALLERY_PAGE("resize-preset", "Resize, preset 1280 x 720: fields filled from the preset, stretch preview",
             [](std::shared_ptr<void>& keep) {
                 return ResizeEntry(Size(1280, 720), keep, IResize::MODE_STRETCH);
             });
GALLERY_PAGE("resize-smart-fit",
             "Resize, \"Smart fit...\": method frame disabled with smart fit only, help button shown",
             [](std::shared_ptr<void>& keep) { return ResizeEntry(Fixed("Smart fit..."), keep); });
GALLERY_PAGE("resize-up-to", "Resize, \"Up to size...\": method frame disabled with up to only, help button shown",
             [](std::shared_ptr<void>& keep) { return ResizeEntry(Fixed("Up to size..."), keep); });
GALLERY_PAGE("resize-auto", "Resize, \"Custom...\" with the auto mode preview", [](std::shared_ptr<void>& keep) {
    return ResizeEntry(Fixed("Custom..."), keep, IResize::MODE_AUTO);
});
GALLERY_PAGE("resize-constraint-size",
             "Resize with a constraint's sizes: list replaced, size fields disabled and filled, letterbox preview",
             [](std::shared_ptr<void>& keep) {
                 SettingsWidgetPtr widget(new Orvex::Gui::SettingsWidgetVideoResize(
                     Orvex::Platform::CreateMemorySettingsManager(), kDomain));
                 auto [constraints, defaults] = CatalogData(IFilterResize::CLASS_ID);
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
                 widget->SetData(ResizeData(defaults, IResize::FRAME_SIZE_CUSTOM, 720, 480, IResize::MODE_LETTERBOX));
                 return WithEntries(widget, "frameSizeBox", keep);
             });

GALLERY_PAGE("frame-rate-list",
             "Frame rate: the catalog's rates sorted ascending, the marker \"Same as input\" (default) selected",
             [](std::shared_ptr<void>& keep) {
                 SettingsWidgetPtr widget(new Orvex::Gui::SettingsWidgetVideoResample(kDomain));
                 const auto [constraints, defaults] = CatalogData(IFilterFrameRate::CLASS_ID);
                 widget->ResetControls();
                 widget->SetConstraints(constraints);
                 // The defaults go in unchanged, so the entry marked in the list is the catalog's
                 // own default.
                 widget->SetData(defaults);
                 return WithEntries(widget, "frameRateBox", keep);
             });

// The catalog's sample rates offered out of order (a rule could narrow them
// so), and its layouts.
QWidget* AudioPage(const char* boxName, std::shared_ptr<void>& keep)
{
    SettingsWidgetPtr widget(new Orvex::Gui::SettingsWidgetAudioResample(kDomain));
    auto [constraints, defaults] = CatalogData(IFilterResample::CLASS_ID);
    // Two class ids are involved: the catalog is asked by IFilterResample, but the constraint's
    // key starts with IResample. Mixing them up would add an unrelated key and leave the catalog's
    // list in force.
    const std::string sampleRateTag = IResample::CLASS_ID + Property::SEPARATOR + IFormatCodecAudio::TAG_SAMPLE_RATE;
    // Offered as 48000, 44100, -1, 22050, 96000; in ascending order that is -1, 22050, 44100,
    // 48000, 96000. The offered order must stay unsorted, or the page no longer shows any sorting.
    constraints[sampleRateTag] = ValueListConstraint::Create({{"sampleRate.48000", Integer(48000)},
                                                              {"sampleRate.44100", Integer(44100)},
                                                              {"sampleRate.original", Integer(-1)},
                                                              {"sampleRate.22050", Integer(22050)},
                                                              {"sampleRate.96000", Integer(96000)}});
    widget->ResetControls();
    widget->SetConstraints(constraints);
    widget->SetData(defaults);
    return WithEntries(widget, boxName, keep);
}

// Both audio pages load the same data and differ in the box whose entries are listed. The layouts
// are untouched by the replaced sample rates.
GALLERY_PAGE(
    "audio-resample-sample-rates",
    "Audio resample: rates offered out of order shown ascending, -1 first as \"Same as input\" (default, selected)",
    [](std::shared_ptr<void>& keep) { return AudioPage("sampleRateBox", keep); });
GALLERY_PAGE(
    "audio-resample-channels",
    "Audio resample: the catalog's layouts in offered order, layout 0 as \"Same as input\" (default, selected)",
    [](std::shared_ptr<void>& keep) { return AudioPage("channelsBox", keep); });

} // namespace
