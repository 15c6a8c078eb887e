// Gallery pages of the rate-control block, the codec widgets and the codec chooser,
// loaded with the sample catalog's codec constraints and default data.
#include "CodecFactory.h"
#include "CodecSelectionDialog.h"
#include "DataHelper.h"
#include "FormatConstants.h"
#include "Gallery.h"
#include "Preset.h"
#include "codecs/BitrateSelectionWidget.h"
#include "codecs/SettingsWidgetAudioCodec.h"
#include "codecs/SettingsWidgetVideoCodecCVBR.h"
#include "codecs/SettingsWidgetVideoCodecMpeg4.h"
#include "codecs/SettingsWidgetVideoCodecX264.h"
#include "codecs/SettingsWidgetVideoCodecX265.h"
#include "conf/Constraints.h"
#include "framework/PropertyComboBox.h"
#include "framework/PropertyEditBox.h"
#include "framework/PropertySlider.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <stdexcept>

namespace {

using Orvex::Conf::IFormatCodec;
using Orvex::Conf::IFormatCodecAudio;
using Orvex::Conf::IFormatCodecVideo;
using Orvex::Conf::IPreset;
using Orvex::Core::Property;
using Orvex::Gui::SettingsWidgetPtr;

const char* const kDomain = "core";

// The gallery sizes a page as a window, which Qt caps at two thirds of the
// (small) offscreen screen; a settings widget is shown at its preferred size.
// Combo boxes measure their items on first show, so the size is taken after it.
QWidget* AtPreferredSize(QWidget* page)
{
    page->show();
    QApplication::processEvents();
    // A minimum size still holds when the page is resized later, which a plain resize() would not
    // ensure.
    page->setMinimumSize(page->sizeHint());
    return page;
}

// The catalog's data for one codec. The pages look up the same tags, such as TAG_BITRATE, in both
// members.
struct CatalogCodec {
    Orvex::Conf::ConstraintMap constraints;
    Property defaults;
};

// A null helper means the catalog has nothing for this pair of key and id. That throws with both
// names in the message, before the helper is used.
CatalogCodec FromCatalog(const std::string& codecKey, const std::string& codecId)
{
    const Orvex::Conf::DataHelperPtr helper = Orvex::Conf::CreateDataHelperAuto(codecKey, codecId);
    if (!helper)
        throw std::runtime_error("the catalog has no data for " + codecKey + " " + codecId);
    CatalogCodec codec;
    helper->GetConstraints(codec.constraints);
    codec.defaults = helper->GetDefaultData();
    return codec;
}

// A tag without an entry throws with its name, so RateBlockPage can call Apply on the result in
// the same expression.
Orvex::Conf::ConstraintPtr ConstraintOf(const CatalogCodec& codec, const std::string& tag)
{
    const auto found = codec.constraints.find(tag);
    if (found == codec.constraints.end())
        throw std::runtime_error("the catalog gives no constraint for " + tag);
    return found->second;
}

// ---------------------------------------------------------------------------
// The rate-control block alone, with controls made as an embedding widget makes them.

struct RateBlock {
    // Must stay above controls: those are made around this widget's child inputs, and members are
    // destroyed in reverse order of declaration.
    std::unique_ptr<Orvex::Gui::BitrateSelectionWidget> widget;
    std::vector<boost::intrusive_ptr<Orvex::Conf::IConstraintConsumer>> controls; // declared last: released first
};

// Builds the block, wraps its inputs in controls, constrains them and then fills in the codec's
// defaults and the mode to show. The returned pointer does not own the page; keep does, so the
// page is valid as long as the caller holds on to it.
QWidget* RateBlockPage(std::shared_ptr<void>& keep, bool audio, const std::string& mode)
{
    const CatalogCodec codec = audio ? FromCatalog(IPreset::KEY_FILTER_AUDIO_CODEC, IFormatCodecAudio::CODEC_ID_AAC)
                                     : FromCatalog(IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodecVideo::CODEC_ID_H264);
    auto block = std::make_shared<RateBlock>();
    block->widget = std::make_unique<Orvex::Gui::BitrateSelectionWidget>(audio, kDomain);
    Orvex::Gui::BitrateSelectionWidget& rate = *block->widget;
    // The inputs are found by type and object name, so the names here must match those the block
    // gives its children; findChild returns null where none matches.
    auto* const modeBox = rate.findChild<QComboBox*>(QStringLiteral("bitrateTypeBox"));
    auto* const slider = rate.findChild<QSlider*>(QStringLiteral("qualitySlider"));

    const auto modes = Orvex::Gui::PropertyComboBox::Create(modeBox, kDomain, audio ? rate.GetFormatter() : nullptr);
    const auto quality = Orvex::Gui::PropertySlider::Create(slider);
    // The audio variant takes its bitrate from a combo box and the video variant from a line edit.
    // Both end up as one pointer type, so the constraint and the value below are applied without
    // asking which it is.
    const auto bitrate = audio ? Orvex::Gui::PropertyComboBox::Create(
                                     rate.findChild<QComboBox*>(QStringLiteral("audioBitrateBox")), kDomain,
                                     rate.GetFormatter())
                               : Orvex::Gui::PropertyEditBox::Create(
                                     rate.findChild<QLineEdit*>(QStringLiteral("bitrateEdit")), rate.GetFormatter());
    // These references keep the controls alive after the local pointers go out of scope, for as
    // long as the page is shown.
    block->controls = {modes, quality, bitrate};

    const Orvex::Conf::ConstraintPtr catalogModes = ConstraintOf(codec, IFormatCodec::TAG_BITRATE_MODE);
    catalogModes->Apply(modes);
    // A mode the codec does not offer (the automatic one for audio, an unknown
    // one) is added so the page shows it, labelled as the catalog would.
    if (!catalogModes->IsAllowed(Property("", mode))) {
        // With mode "lossless" the added entry is labelled "Lossless" and carries the value
        // "lossless"; the automatic mode gets its own label instead.
        const std::string label = mode == IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO ? "bitrateMode.cbrAuto" : "Lossless";
        Orvex::Conf::ValueListConstraint::Create({{label, Property("", mode)}})->Apply(modes);
    }
    ConstraintOf(codec, IFormatCodec::TAG_BITRATE)->Apply(bitrate);
    ConstraintOf(codec, IFormatCodec::TAG_QUALITY)->Apply(quality);
    // Values follow the constraints, so each control already has its list or range when its value
    // arrives. The mode comes last, when bitrate and quality hold their defaults.
    bitrate->SetValue(codec.defaults[IFormatCodec::TAG_BITRATE]);
    quality->SetValue(codec.defaults[IFormatCodec::TAG_QUALITY]);
    modes->SetValue(Property("", mode));

    QWidget* const page = block->widget.get();
    // A shared_ptr<void> remembers the deleter it was made with, so letting go of keep destroys a
    // complete RateBlock, the controls before the widget.
    keep = block;
    return AtPreferredSize(page);
}

struct ModePage {
    const char* suffix;
    // A reference, not a copy, so the string it binds to has to outlive the entry; the constants
    // and kUnknownMode do.
    const std::string& mode;
};

// Must be defined above kRateBlockPages, whose initializer reads it: globals of one source file
// are initialized in the order of their definitions.
const std::string kUnknownMode = "lossless";

// Registers two variants with four modes each, so eight pages, from codecs-bitrate-audio-cbr to
// codecs-bitrate-video-unknown. No widget is made here: a block is built when a page's lambda is
// called. The returned 0 only gives kRateBlockPages something to be initialized with.
int RegisterRateBlockPages()
{
    const ModePage modes[] = {{"cbr", IFormatCodec::TAG_BITRATE_MODE_CBR},
                              {"auto", IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO},
                              {"vbr", IFormatCodec::TAG_BITRATE_MODE_VBR},
                              {"unknown", kUnknownMode}};
    for (const bool audio : {true, false}) {
        for (const ModePage& page : modes) {
            // The lambda captures this string by value, because the modes array and page no longer
            // exist once this function has returned.
            const std::string mode = page.mode; // the constants are initialized by now
            const QString variant = audio ? QStringLiteral("audio") : QStringLiteral("video");
            Gallery::Register(Gallery::Page{
                QStringLiteral("codecs-bitrate-%1-%2").arg(variant, QLatin1String(page.suffix)),
                QStringLiteral("rate-control block, %1 variant, mode %2").arg(variant, QString::fromStdString(mode)),
                [audio, mode](std::shared_ptr<void>& keep) { return RateBlockPage(keep, audio, mode); }});
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------
// The codec settings widgets, loaded as the preset dialog loads them.

QWidget* CodecWidgetPage(std::shared_ptr<void>& keep, SettingsWidgetPtr widget, const std::string& codecKey,
                         const std::string& codecId, int advanced)
{
    // Shared by the codec pages: it works through the settings widget interface alone and needs no
    // concrete class. An unknown codec throws here, before the widget is touched.
    const CatalogCodec codec = FromCatalog(codecKey, codecId);
    // The order matters: the reset comes first so that it cannot undo what follows, then the
    // constraints say what each control may hold, and the defaults are set on controls already
    // constrained.
    widget->ResetControls();
    widget->SetConstraints(codec.constraints);
    widget->SetData(codec.defaults);
    // GetWidgetPtr returns a void pointer made from a QWidget pointer, so it must be cast back to
    // exactly that type; with several base classes, the address of another base can differ.
    auto* const page = static_cast<QWidget*>(widget->GetWidgetPtr());
    // Called by name through Qt's meta-object system, so the widget's class must offer
    // showAdvancedSettings(bool) as a slot or invokable method. A value of 1 passes true, 0 passes
    // false, and -1 skips the call.
    if (advanced >= 0)
        QMetaObject::invokeMethod(page, "showAdvancedSettings", Q_ARG(bool, advanced == 1));
    // The page pointer is taken above because widget is empty after this move. The reference now
    // in keep is what holds the page alive; without it the last release would delete the widget.
    keep = std::make_shared<SettingsWidgetPtr>(std::move(widget));
    return AtPreferredSize(page);
}

// Describes a page for one widget class. The key and the id come as pointers and are read only
// inside the lambda: this function runs during static initialization, when strings defined in
// other source files may not be constructed yet, though their addresses are already valid.
template <class Widget>
Gallery::Page CodecPage(const char* name, const char* description, const std::string* codecKey,
                        const std::string* codecId, int advanced)
{
    return Gallery::Page{QString::fromLatin1(name), QString::fromLatin1(description),
                         [=](std::shared_ptr<void>& keep) {
                             // A new widget starts with a count of 0, so it goes straight into a
                             // counted pointer, which takes the first reference. Each call of the
                             // lambda builds a widget of its own.
                             return CodecWidgetPage(keep, SettingsWidgetPtr(new Widget(kDomain)), *codecKey,
                                                    *codecId, advanced);
                         }};
}

// The value does not matter: initializing this constant is what registers the pages, during static
// initialization.
const int kRateBlockPages = RegisterRateBlockPages();

// advanced: 1 shown, 0 hidden, -1 the widget has no advanced part
const int kCodecPages[] = {
    Gallery::Register(CodecPage<Orvex::Gui::SettingsWidgetAudioCodec>(
        "codecs-audio-aac", "audio codec widget with the catalog's AAC data", &IPreset::KEY_FILTER_AUDIO_CODEC,
        &IFormatCodecAudio::CODEC_ID_AAC, -1)),
    Gallery::Register(CodecPage<Orvex::Gui::SettingsWidgetVideoCodecX264>(
        "codecs-x264-advanced", "H.264 widget with its advanced part", &IPreset::KEY_FILTER_VIDEO_CODEC,
        &IFormatCodecVideo::CODEC_ID_H264, 1)),
    Gallery::Register(CodecPage<Orvex::Gui::SettingsWidgetVideoCodecX264>(
        "codecs-x264-basic", "H.264 widget without its advanced part", &IPreset::KEY_FILTER_VIDEO_CODEC,
        &IFormatCodecVideo::CODEC_ID_H264, 0)),
    Gallery::Register(CodecPage<Orvex::Gui::SettingsWidgetVideoCodecX265>(
        "codecs-x265-advanced", "H.265 widget with its advanced part", &IPreset::KEY_FILTER_VIDEO_CODEC,
        &IFormatCodecVideo::CODEC_ID_H265, 1)),
    Gallery::Register(CodecPage<Orvex::Gui::SettingsWidgetVideoCodecX265>(
        "codecs-x265-basic", "H.265 widget without its advanced part", &IPreset::KEY_FILTER_VIDEO_CODEC,
        &IFormatCodecVideo::CODEC_ID_H265, 0)),
    Gallery::Register(CodecPage<Orvex::Gui::SettingsWidgetVideoCodecMpeg4>(
        "codecs-mpeg4-advanced", "MPEG-4 widget with its advanced part", &IPreset::KEY_FILTER_VIDEO_CODEC,
        &IFormatCodecVideo::CODEC_ID_MPEG4, 1)),
    Gallery::Register(CodecPage<Orvex::Gui::SettingsWidgetVideoCodecMpeg4>(
        "codecs-mpeg4-basic", "MPEG-4 widget without its advanced part", &IPreset::KEY_FILTER_VIDEO_CODEC,
        &IFormatCodecVideo::CODEC_ID_MPEG4, 0)),
    Gallery::Register(CodecPage<Orvex::Gui::SettingsWidgetVideoCodecCVBR>(
        "codecs-cvbr-vp9", "generic video codec widget with the catalog's VP9 data",
        &IPreset::KEY_FILTER_VIDEO_CODEC, &IFormatCodecVideo::CODEC_ID_VP9, -1)),
};

// ---------------------------------------------------------------------------
// The codec chooser, with the automatic codec selected (information button) and without.

QWidget* ChooserPage(std::shared_ptr<void>& keep, const std::string& selected)
{
    // The audio codecs Matroska allows, as the preset dialog hands them to its chooser.
    const Orvex::Conf::DataHelperPtr format =
        Orvex::Conf::CreateDataHelperAuto(IPreset::KEY_FORMAT, Orvex::Conf::IFormatFile::FORMAT_MKV);
    if (!format)
        throw std::runtime_error("the catalog has no Matroska format");
    Orvex::Conf::ConstraintMap formatConstraints;
    format->GetConstraints(formatConstraints);
    // The format's constraints are keyed by whole paths, so the codec choice is reached through
    // the streams key, the index, the audio stream type and the codec key. SEPARATOR is written
    // out only around the codec key; the parts before it are joined as they stand.
    const std::string choicePath = IPreset::KEY_STREAMS + IPreset::INDEX + IPreset::STREAM_TYPE_AUDIO +
                                   Property::SEPARATOR + IPreset::KEY_FILTER_AUDIO_CODEC + Property::SEPARATOR +
                                   IFormatCodec::TAG_CODEC_ID;
    const auto choice = formatConstraints.find(choicePath);
    if (choice == formatConstraints.end())
        throw std::runtime_error("the catalog gives no constraint for " + choicePath);

    // Counted from the start, so an exception while the chooser is being filled releases it.
    boost::intrusive_ptr<Orvex::Gui::CodecSelectionDialog> chooser(
        new Orvex::Gui::CodecSelectionDialog(IPreset::KEY_FILTER_AUDIO_CODEC, kDomain));
    chooser->ResetControls();
    // The constraint found under the long path is handed on under the bare tag, since the chooser
    // is given one codec's settings and not the whole preset tree.
    chooser->SetConstraints({{IFormatCodec::TAG_CODEC_ID, choice->second}});
    // The tree has the same root name as the chooser and a single child, the id of the codec to
    // select.
    Property data(IPreset::KEY_FILTER_AUDIO_CODEC);
    data.SetChild(IFormatCodec::TAG_CODEC_ID, selected);
    chooser->SetData(data);
    QWidget* const page = chooser.get();
    // The host's style sheet draws the help button by its "styleHint"; this one
    // stands in for it, so the button is recognisable here.
    page->setStyleSheet(QStringLiteral("QPushButton[styleHint=\"helpButton\"] { qproperty-text: \"?\"; }"));
    // A second reference to the same chooser; the local one ends with this function and this one
    // keeps the page alive.
    keep = std::make_shared<SettingsWidgetPtr>(chooser);
    return AtPreferredSize(page);
}

// The codec id is read inside the lambda, so when the page is built and not when it is registered.
GALLERY_PAGE("codecs-chooser-auto", "codec chooser with the automatic codec selected",
             [](std::shared_ptr<void>& keep) { return ChooserPage(keep, IFormatCodec::CODEC_ID_AUTO); });
GALLERY_PAGE("codecs-chooser-mp3", "codec chooser with MP3 selected",
             [](std::shared_ptr<void>& keep) { return ChooserPage(keep, IFormatCodecAudio::CODEC_ID_MP3); });

} // namespace
