/*
 * Edits a DVD preset by keeping the whole preset tree in the base class and rewriting the parts
 * that depend on each other. Box and edit signals enter through guarded slots; a change of TV
 * standard or aspect reads the tree with the base GetData, changes it by path, stores it with the
 * base SetData and then notifies. The path constants are shared by control registration, reads and
 * writes, so a setting has one spelling. Frame aspect is not stored: SetData derives it from frame
 * size and pixel aspect, and UpdateAspect does the reverse. SetData has to supply a tree before a
 * choice can take effect.
 */
#include "formats/SettingsWidgetFormatDvd.h"

#include "Exception.h"
#include "FormatConstants.h"
#include "Preset.h"
#include "ProcConstants.h"
#include "codecs/BitrateSelectionWidget.h"
#include "ui_BitrateSelectionWidget.h"
#include "framework/OwnItemTexts.h"
#include "framework/PropertyComboBox.h"
#include "framework/PropertyEditBox.h"
#include "framework/SlotGuard.h"
#include "framework/TabStops.h"
#include "ui_SettingsWidgetFormatDvd.h"
#include "framework/ScreenReader.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>
#include <vector>

namespace Orvex {
namespace Gui {

using Conf::IFormatCodec;
using Conf::IFormatCodecAudio;
using Conf::IFormatCodecVideo;
using Conf::IFormatFile;
using Conf::IPreset;
using Core::Property;

namespace {

// Puts the separator between parts only: nothing is added while the path is still empty, so the
// result never starts with one because of the joining. Parts may themselves be joined paths, as
// VIDEO_STREAM is below.
std::string Join(std::initializer_list<std::string> parts)
{
    std::string path;
    for (const std::string& part : parts) {
        if (!path.empty())
            path += Property::SEPARATOR;
        path += part;
    }
    return path;
}

// Where the DVD widget reads and writes the stream settings of a preset tree.
const std::string VIDEO_STREAM = Join({IPreset::KEY_STREAMS, "0"});
const std::string AUDIO_STREAM = Join({IPreset::KEY_STREAMS, "1"});
// Built from VIDEO_STREAM, so it must stay below it: constants of one source file are initialised
// from top to bottom, and a path used earlier would still be empty.
const std::string VIDEO_RESIZE = Join({VIDEO_STREAM, Proc::IFilterResize::CLASS_ID, Proc::IResize::CLASS_ID});
const std::string AUDIO_RESAMPLE = Join({AUDIO_STREAM, Proc::IFilterResample::CLASS_ID, Proc::IResample::CLASS_ID});

const std::string PATH_BITRATE_MODE = Join({VIDEO_STREAM, IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodec::TAG_BITRATE_MODE});
const std::string PATH_BITRATE = Join({VIDEO_STREAM, IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodec::TAG_BITRATE});
const std::string PATH_FRAME_SIZE_MODE = Join({VIDEO_RESIZE, Proc::IResize::FRAME_SIZE_MODE});
const std::string PATH_WIDTH = Join({VIDEO_RESIZE, IFormatCodecVideo::TAG_WIDTH});
const std::string PATH_HEIGHT = Join({VIDEO_RESIZE, IFormatCodecVideo::TAG_HEIGHT});
const std::string PATH_ASPECT_X = Join({VIDEO_RESIZE, IFormatCodecVideo::TAG_ASPECTX});
const std::string PATH_ASPECT_Y = Join({VIDEO_RESIZE, IFormatCodecVideo::TAG_ASPECTY});
const std::string PATH_FRAME_RATE = Join({VIDEO_STREAM, Proc::IFilterFrameRate::CLASS_ID, IFormatCodecVideo::TAG_FPS});
const std::string PATH_SAMPLE_RATE = Join({AUDIO_RESAMPLE, IFormatCodecAudio::TAG_SAMPLE_RATE});
const std::string PATH_CHANNEL_LAYOUT = Join({AUDIO_RESAMPLE, IFormatCodecAudio::TAG_LAYOUT});

const std::string ASPECT_16_9 = "16:9";
const std::string ASPECT_4_3 = "4:3";

// The aspect choice, in list order: labels (in the class's own context, as
// tr() would look them up) and values.
const char* const ASPECT_CONTEXT = "Orvex::Gui::SettingsWidgetFormatDvd";
std::vector<std::pair<const char*, std::string>> AspectEntries()
{
    // QT_TRANSLATE_NOOP only marks the text for extraction and returns it untranslated; the lookup
    // happens where the entries are used. The context is spelled out in each macro because the
    // extraction tool reads literals, and it must equal ASPECT_CONTEXT.
    return {{QT_TRANSLATE_NOOP("Orvex::Gui::SettingsWidgetFormatDvd", "16:9 HDTV"), ASPECT_16_9},
            {QT_TRANSLATE_NOOP("Orvex::Gui::SettingsWidgetFormatDvd", "4:3 Standard TV"), ASPECT_4_3}};
}

// Throws when the path is missing, so callers check first or let the exception pass on. The value
// should lie within 0 to 4294967295, as the cast keeps only the low 32 bits.
uint32_t ReadUInt32(const Property& tree, const std::string& path)
{
    return static_cast<uint32_t>(tree.ChildByPath(path).GetInt64());
}

// Writes value at path, creating the nodes on the way; the leaf takes the last
// component as its name.
void WriteByPath(Property& tree, const std::string& path, const Property& value)
{
    Property* node = &tree;
    std::string::size_type start = 0;
    // One name is handled per round. For a path of the names a, b and c, the first two rounds step
    // into a and b, and the third finds no further separator, sets c and returns.
    for (;;) {
        const std::string::size_type end = path.find(Property::SEPARATOR, start);
        const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos) {
            node->SetChild(name, value);
            return;
        }
        // A node that exists is entered as it is, so its other children stay.
        if (!node->ChildExists(name))
            node->SetChild(name);
        // Points into the caller's tree, not at a copy, so the leaf set in the last round lands
        // there.
        node = &(*node)[name];
        start = end + Property::SEPARATOR.size();
    }
}

} // namespace

const char* const SettingsWidgetFormatDvd::ASPECT_TAG = "tag_aspect";

SettingsWidgetFormatDvd::SettingsWidgetFormatDvd(const std::string& localizationDomain, QWidget* parent)
    : QWidget(parent),
      SettingsWidgetFormatBase(IPreset::KEY_FORMAT, this),
      m_ui(std::make_unique<Ui::SettingsWidgetFormatDvd>()),
      m_bitrateWidget(new BitrateSelectionWidget(false, localizationDomain, this)),
      m_localization(Core::GetLocalizationManagerForDomain(localizationDomain))
{
    m_ui->setupUi(this);
    NameControlsAfterLabels(this);
    // Only hidden: the disc type box inside is still connected and registered below.
    m_ui->dvdTypeFrame->hide();
    m_ui->bitrateLayout->addWidget(m_bitrateWidget);
    // The rate-control block was made before the form's own boxes, so its tab
    // stops would come first; it stands below them, and so do its tab stops.
    QWidget* previous = m_ui->aspectRatioBox;
    for (QWidget* stop : OwnTabStops(m_bitrateWidget)) {
        QWidget::setTabOrder(previous, stop);
        previous = stop;
    }

    Ui::BitrateSelectionWidget& bitrateForm = *m_bitrateWidget->Form();
    connect(bitrateForm.bitrateTypeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingsWidgetFormatDvd::onBitrateModeChanged);
    // textChanged also fires when code sets the text, not just when the user types.
    connect(bitrateForm.bitrateEdit, &QLineEdit::textChanged, this, &SettingsWidgetFormatDvd::onBitrateValueChanged);
    // These two controls are registered under their full path in the tree, while the TV standard
    // and disc size below use a bare tag.
    RegisterControl(PATH_BITRATE_MODE, PropertyComboBox::Create(bitrateForm.bitrateTypeBox, localizationDomain, nullptr));
    RegisterControl(PATH_BITRATE, PropertyEditBox::Create(bitrateForm.bitrateEdit, m_bitrateWidget->GetFormatter()));
    AddLabel(bitrateForm.bitrateTypeLabel);
    AddLabel(bitrateForm.bitrateLabel);

    connect(m_ui->tvStandardBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingsWidgetFormatDvd::onTVStandardChanged);
    connect(m_ui->aspectRatioBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingsWidgetFormatDvd::onAspectChanged);
    connect(m_ui->dvdTypeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingsWidgetFormatDvd::onDVDTypeChanged);

    const ControlPtr standard = PropertyComboBox::Create(m_ui->tvStandardBox, localizationDomain, nullptr);
    const ControlPtr diskSize = PropertyComboBox::Create(m_ui->dvdTypeBox, localizationDomain, nullptr);
    m_comboControls[IFormatFile::TAG_DVD_STANDARD] = standard;
    m_comboControls[IFormatFile::TAG_DISK_SIZE] = diskSize;
    RegisterControl(IFormatFile::TAG_DVD_STANDARD, standard);
    RegisterControl(IFormatFile::TAG_DISK_SIZE, diskSize);

    // The aspect choice is the widget's own: it is fed here, not by constraints,
    // and stays out of the tree (it is stored as the pixel aspect instead).
    const ControlPtr aspect = PropertyComboBox::Create(m_ui->aspectRatioBox, localizationDomain, nullptr);
    // Must be set before the box is filled: its signal is already connected, and a signal raised
    // by filling would run UpdateAspect, which dereferences this entry.
    m_comboControls[ASPECT_TAG] = aspect;
    for (const auto& [label, value] : AspectEntries())
        aspect->AddValue(QCoreApplication::translate(ASPECT_CONTEXT, label).toStdString(), Property(std::string(), value));
    aspect->FinishValues();
}

// Defined in this file because the header only declares the form class, and unique_ptr needs the
// complete type to delete it.
SettingsWidgetFormatDvd::~SettingsWidgetFormatDvd()
{
    // The form's inputs are deleted after this object's own parts: none of their
    // signals may reach a slot of it any more.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

void SettingsWidgetFormatDvd::SetData(const Property& data)
{
    // The audio changes go into a copy, since the caller's tree is const. Nodes that are absent
    // are not created.
    Property copy = data;
    // A DVD takes its audio as it comes: the resampler keeps rate and layout.
    if (copy.ChildExistsByPath(PATH_SAMPLE_RATE))
        copy.ChildByPath(PATH_SAMPLE_RATE) = Property(IFormatCodecAudio::TAG_SAMPLE_RATE, int64_t(-1));
    if (copy.ChildExistsByPath(PATH_CHANNEL_LAYOUT))
        copy.ChildByPath(PATH_CHANNEL_LAYOUT) =
            Property(IFormatCodecAudio::TAG_LAYOUT, IFormatCodecAudio::TAG_CH_LAYOUT_UNKNOWN);
    // The tree is loaded before the aspect is worked out, so an exception from the reads below
    // leaves the new tree in place.
    SettingsWidgetFormatBase::SetData(copy);

    // Read from the caller's tree: a missing child throws ChildNameIsNotFound to the caller.
    uint32_t frameX = 0;
    uint32_t frameY = 0;
    IFormatCodecVideo::PixelToFrameAspect(ReadUInt32(data, PATH_WIDTH), ReadUInt32(data, PATH_HEIGHT),
                                          ReadUInt32(data, PATH_ASPECT_X), ReadUInt32(data, PATH_ASPECT_Y), frameX,
                                          frameY);
    // Only an exact 4:3 selects that entry; every other ratio shows as 16:9. For example, 720x480
    // with pixel aspect 8:9 gives 5760:4320, which is 4:3.
    const bool standardTv = frameX == 4 && frameY == 3;
    m_comboControls[ASPECT_TAG]->SetValue(Property(std::string(), standardTv ? ASPECT_4_3 : ASPECT_16_9));
}

void SettingsWidgetFormatDvd::onTVStandardChanged()
{
    GuardSlot("onTVStandardChanged", [this] { ApplyTVStandard(); });
}

void SettingsWidgetFormatDvd::onAspectChanged()
{
    GuardSlot("onAspectChanged", [this] { UpdateAspect(); });
}

void SettingsWidgetFormatDvd::onDVDTypeChanged()
{
    // No other value depends on the disc type, so a notification is enough.
    GuardSlot("onDVDTypeChanged", [this] { NotifySettingChanged(IFormatFile::TAG_DISK_SIZE); });
}

void SettingsWidgetFormatDvd::onBitrateModeChanged()
{
    GuardSlot("onBitrateModeChanged", [this] { NotifySettingChanged(PATH_BITRATE_MODE); });
}

void SettingsWidgetFormatDvd::onBitrateValueChanged()
{
    GuardSlot("onBitrateValueChanged", [this] { NotifySettingChanged(PATH_BITRATE); });
}

// Rewrites frame size mode, width, height and frame rate for the chosen standard, then has
// UpdateAspect fit the pixel aspect to them.
void SettingsWidgetFormatDvd::ApplyTVStandard()
{
    // A cleared box (ResetControls) names no standard: nothing to apply.
    const Property standard = m_comboControls[IFormatFile::TAG_DVD_STANDARD]->GetValue();
    if (standard.Type() != PropertyTypes::String)
        return;
    Property data = SettingsWidgetFormatBase::GetData();
    // All four nodes are checked before the first write, so a tree that lacks one is left wholly
    // unchanged and no notification is sent.
    for (const std::string* path : {&PATH_FRAME_SIZE_MODE, &PATH_WIDTH, &PATH_HEIGHT, &PATH_FRAME_RATE}) {
        if (!data.ChildExistsByPath(*path))
            return;
    }
    // The defaults are 30000/1001, about 29.97 frames per second, and 480 lines. They apply to
    // every standard but PAL, also when the tree names none.
    Property::RatioValue frameRate(30000, 1001);
    int64_t height = 480;
    if (data.ChildExistsByPath(IFormatFile::TAG_DVD_STANDARD) &&
        data.ChildByPath(IFormatFile::TAG_DVD_STANDARD).GetString() == IFormatFile::DVD_STANDARD_PAL) {
        frameRate = Property::RatioValue(25, 1);
        height = 576;
    }
    // The mode has to become custom along with the numbers, since the size is now given by width
    // and height.
    data.ChildByPath(PATH_FRAME_SIZE_MODE) = Proc::IResize::FRAME_SIZE_CUSTOM;
    data.ChildByPath(PATH_WIDTH) = int64_t(720);
    data.ChildByPath(PATH_HEIGHT) = height;
    data.ChildByPath(PATH_FRAME_RATE) = frameRate;
    // The base version is called on purpose. This class's SetData would derive the aspect again
    // from the old pixel aspect and the new height: 720x480 at 8:9 is 4:3, but 720x576 at 8:9 is
    // 10:9, and the box would jump to 16:9.
    SettingsWidgetFormatBase::SetData(data);
    NotifySettingChanged(IFormatFile::TAG_DVD_STANDARD);
    // The pixel aspect depends on the new height.
    UpdateAspect();
}

// Turns the chosen frame aspect into a pixel aspect for the current frame size. For 16:9 at
// 720x576 that is 16*576 to 9*720, or 64:45; at 720x480 it is 32:27.
void SettingsWidgetFormatDvd::UpdateAspect()
{
    Property data = SettingsWidgetFormatBase::GetData();
    const Property aspect = m_comboControls[ASPECT_TAG]->GetValue();
    // Width and height must exist because ReadUInt32 throws without them. A value that is not a
    // string means that no aspect is chosen.
    if (!data.ChildExistsByPath(PATH_WIDTH) || !data.ChildExistsByPath(PATH_HEIGHT) ||
        aspect.Type() != PropertyTypes::String)
        return;
    const bool wide = aspect.GetString() == ASPECT_16_9;
    uint32_t aspectX = 0;
    uint32_t aspectY = 0;
    IFormatCodecVideo::FrameToPixelAspect(ReadUInt32(data, PATH_WIDTH), ReadUInt32(data, PATH_HEIGHT), wide ? 16 : 4,
                                          wide ? 9 : 3, aspectX, aspectY);
    // The pixel aspect nodes were not checked above and may be missing, hence the write that
    // creates them.
    WriteByPath(data, PATH_ASPECT_X, Property(IFormatCodecVideo::TAG_ASPECTX, int64_t(aspectX)));
    WriteByPath(data, PATH_ASPECT_Y, Property(IFormatCodecVideo::TAG_ASPECTY, int64_t(aspectY)));
    SettingsWidgetFormatBase::SetData(data);
    // ASPECT_TAG is not sent, as it is only a key of m_comboControls and names no node in the
    // tree. After a change of standard this is the second notification.
    NotifySettingChanged(std::string());
}

void SettingsWidgetFormatDvd::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Other events need nothing beyond the base handling.
    if (event->type() != QEvent::LanguageChange)
        return;
    GuardSlot("changeEvent", [this] {
        m_ui->retranslateUi(this);
        // The aspect entries are the widget's own texts: the catalog would
        // leave them in the language they were added in.
        std::vector<OwnItemText> aspects;
        for (const auto& [label, value] : AspectEntries())
            aspects.push_back({QString::fromStdString(value), label});
        RetranslateOwnItems(m_ui->aspectRatioBox, ASPECT_CONTEXT, aspects);
    });
}

} // namespace Gui
} // namespace Orvex
