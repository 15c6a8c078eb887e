#include "SettingsWidgetVideoResize.h"

#include "FormatConstants.h"
#include "ProcConstants.h"
#include "filters/LockCheckBoxStyle.h"
#include "framework/OwnItemTexts.h"
#include "framework/PropertyComboBox.h"
#include "framework/PropertyEditBox.h"
#include "framework/SlotGuard.h"
#include "ui_SettingsWidgetVideoResize.h"
#include "framework/ScreenReader.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLocale>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <algorithm>
#include <boost/format.hpp>
#include <boost/throw_exception.hpp>
#include <limits>
#include <stdexcept>

namespace Orvex {
namespace Gui {

using Core::Property;
using Proc::IResize;

namespace {

// Must equal the context literal in the QT_TRANSLATE_NOOP entries below, because a translation is
// looked up by context and source text together.
const char* const kContext = "SettingsWidgetVideoResize";
const char* const kKeepRatioKey = "keepRatioState";

// Gives the full path under which controls are registered, looked up and reported. The bare key,
// by contrast, names a child inside a size value.
std::string ResizeTag(const std::string& key)
{
    return IResize::CLASS_ID + Property::SEPARATOR + key;
}

const std::string& WidthKey()
{
    return Conf::IFormatCodecVideo::TAG_WIDTH;
}

const std::string& HeightKey()
{
    return Conf::IFormatCodecVideo::TAG_HEIGHT;
}

// The help is a rich-text tool tip; a screen reader, which would read its
// markup out, gets the words alone as the button's description.
void SetHelp(QWidget* button, const QString& help)
{
    button->setToolTip(help);
    button->setAccessibleDescription(QTextDocumentFragment::fromHtml(help).toPlainText());
}

// A concrete size as a constraint offers it.
bool IsSize(const Property& value)
{
    return value.Type() == PropertyTypes::Array && value.ChildExists(WidthKey()) && value.ChildExists(HeightKey());
}

// The name stays empty because the combo box matches entries by serialized text that includes the
// name; a named value would not find its entry.
Property Text(const std::string& text)
{
    return Property(std::string(), text);
}

Property Integer(int64_t value)
{
    return Property(std::string(), value);
}

// The entries of the fixed list before the preset sizes, in list order: their
// labels (context "SettingsWidgetVideoResize") and values.
std::vector<std::pair<const char*, std::string>> FixedFrameSizes()
{
    // The number of entries becomes m_fixedEntryCount, the distance between a list row and its
    // index in PRESET_FRAME_SIZES. With these six, row 6 is the first preset and row 7 is 2560 x
    // 1440.
    return {
        {QT_TRANSLATE_NOOP("SettingsWidgetVideoResize", "Same as input"), IResize::FRAME_SIZE_ORIGINAL},
        {QT_TRANSLATE_NOOP("SettingsWidgetVideoResize", "Custom..."), IResize::FRAME_SIZE_CUSTOM},
        {QT_TRANSLATE_NOOP("SettingsWidgetVideoResize", "Smart fit..."), SettingsWidgetVideoResize::FRAME_SIZE_SMART_FIT},
        {QT_TRANSLATE_NOOP("SettingsWidgetVideoResize", "Up to size..."), SettingsWidgetVideoResize::FRAME_SIZE_UP_TO},
        {QT_TRANSLATE_NOOP("SettingsWidgetVideoResize", "1/2 of original size"), IResize::FRAME_SIZE_HALF_ORIGINAL},
        {QT_TRANSLATE_NOOP("SettingsWidgetVideoResize", "1/4 of original size"),
         IResize::FRAME_SIZE_QUARTER_ORIGINAL},
    };
}

// These entries take their size from the input alone, so there is nothing to type in the edits and
// no mode to choose, and the preview shows the source picture on both sides.
bool IsUnscaled(const std::string& frameSize)
{
    return frameSize == IResize::FRAME_SIZE_ORIGINAL || frameSize == IResize::FRAME_SIZE_HALF_ORIGINAL
           || frameSize == IResize::FRAME_SIZE_QUARTER_ORIGINAL;
}

// Resets a flag even when the guarded step throws.
class FlagDown
{
public:
    // The destructor sets the flag to true instead of restoring an earlier value, so two scopes
    // over one flag must not nest: the end of the inner one would raise it too early.
    explicit FlagDown(bool& flag)
        : m_flag(flag)
    {
        m_flag = false;
    }
    ~FlagDown() { m_flag = true; }
    FlagDown(const FlagDown&) = delete;
    FlagDown& operator=(const FlagDown&) = delete;

private:
    bool& m_flag;
};

} // namespace

// Values that only this widget's list knows. Each extends the custom value, so it differs from the
// plain "Custom..." entry, and ModeGetValue() maps all three back to FRAME_SIZE_CUSTOM.
const std::string SettingsWidgetVideoResize::FRAME_SIZE_SMART_FIT = IResize::FRAME_SIZE_CUSTOM + "_smart_fit";
const std::string SettingsWidgetVideoResize::FRAME_SIZE_UP_TO = IResize::FRAME_SIZE_CUSTOM + "_up_to";
// Every preset row carries this same value, so the value alone cannot tell which preset is
// selected; the row index does.
const std::string SettingsWidgetVideoResize::FRAME_SIZE_WITH_VALUE = IResize::FRAME_SIZE_CUSTOM + "_with_value";

// Pairs of width and height in list order. The index is used directly as the row offset, so
// reordering moves the rows too. The array size has to follow the number of entries: with too few,
// the rest would be filled with 0 x 0 rows.
const std::array<std::pair<int32_t, int32_t>, 15> SettingsWidgetVideoResize::PRESET_FRAME_SIZES = {{
    {3840, 2160},
    {2560, 1440},
    {1920, 1080},
    {1280, 800},
    {1280, 720},
    {960, 540},
    {854, 480},
    {800, 480},
    {720, 576},
    {720, 480},
    {640, 480},
    {640, 360},
    {480, 320},
    {320, 240},
    {240, 180},
}};

SettingsWidgetVideoResize::SettingsWidgetVideoResize(const std::shared_ptr<App::ISettingsManager>& settings,
                                                     const std::string& localizationDomain, QWidget* parent)
    : QWidget(parent)
    , SettingsWidgetBase(Proc::IFilterResize::CLASS_ID, this)
    , m_ui(std::make_unique<::Ui::SettingsWidgetVideoResize>())
    , m_localization(Core::GetLocalizationManagerForDomain(localizationDomain))
    , m_settings(settings)
{
    m_ui->setupUi(this);
    NameControlsAfterLabels(this);
    // The form's own connections: they exist before the controls, so every
    // slot copes with missing controls.
    connect(m_ui->frameSizeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingsWidgetVideoResize::onFrameSizeBoxCurrentIndexChanged);
    connect(m_ui->resizeQualityBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingsWidgetVideoResize::onResizeQualityBoxCurrentIndexChanged);
    connect(m_ui->resizeMethodBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingsWidgetVideoResize::onResizeMethodBoxCurrentIndexChanged);
    connect(m_ui->keepRatioCheckBox, &QCheckBox::stateChanged, this,
            &SettingsWidgetVideoResize::onKeepRatioCheckBoxStateChanged);

    m_frameSizeBox = PropertyComboBox::Create(m_ui->frameSizeBox, localizationDomain);
    m_resizeMethodBox = PropertyComboBox::Create(m_ui->resizeMethodBox, localizationDomain);

    // A caller may keep a control longer than this widget lives: the
    // transforms then pass values through and build no list, as the combo
    // boxes they would feed are gone too.
    const QPointer<SettingsWidgetVideoResize> self(this);
    RegisterControl(
        ResizeTag(IResize::FRAME_SIZE_MODE),
        ProxyPropertyComponent::Create(
            m_frameSizeBox,
            [self](const ValueList& offered, int& selected) {
                return self ? self->BuildFrameSizeList(offered, selected) : ValueList();
            },
            [self](const Property& value) { return self ? self->ModeSetValue(value) : value; },
            [self](const Property& value) { return self ? self->ModeGetValue(value) : value; }));

    RegisterControl(ResizeTag(WidthKey()), PropertyEditBox::Create(m_ui->widthEdit));
    RegisterControl(ResizeTag(HeightKey()), PropertyEditBox::Create(m_ui->heightEdit));
    connect(m_ui->widthEdit, &QLineEdit::textEdited, this, &SettingsWidgetVideoResize::onWidthEditValueEdited);
    connect(m_ui->heightEdit, &QLineEdit::textEdited, this, &SettingsWidgetVideoResize::onHeightEditValueEdited);

    RegisterControl(ResizeTag(IResize::METHOD),
                    ProxyPropertyComponent::Create(PropertyComboBox::Create(m_ui->resizeQualityBox, localizationDomain),
                                                   [self](const ValueList& offered, int& selected) {
                                                       return self ? self->BuildResizeQualityList(offered, selected)
                                                                   : ValueList();
                                                   }));
    RegisterControl(ResizeTag(IResize::MODE),
                    ProxyPropertyComponent::Create(m_resizeMethodBox, [self](const ValueList& offered, int& selected) {
                        return self ? self->BuildResizeMethodList(offered, selected) : ValueList();
                    }));

    AddLabel(m_ui->frameSizeLabel);
    AddLabel(m_ui->resizeQualityLabel);
    AddLabel(m_ui->resizeMethodLabel);

    DrawAsLock(m_ui->keepRatioCheckBox);
    m_ui->keepRatioCheckBox->setChecked(m_settings ? m_settings->ReadBool(kKeepRatioKey, true) : true);

    // The host's style sheet dresses the help button through its "styleHint";
    // without one it still shows the style's question mark instead of a blank face.
    m_ui->moreFrameSizeInfoButton->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    m_ui->moreFrameSizeInfoButton->setIconSize(QSize(16, 16));

    ShowArrow();
    // The arrow only joins the two previews, which carry their own names.
    MarkDecorative(m_ui->arrow);

    FramesizeUpdated(); // nothing to do until a constraint fills the frame-size list
    connect(m_ui->moreFrameSizeInfoButton, &QPushButton::clicked, this,
            &SettingsWidgetVideoResize::onShowFrameSizeInfo);
}

SettingsWidgetVideoResize::~SettingsWidgetVideoResize() = default;

void SettingsWidgetVideoResize::SetData(const Property& data)
{
    // The frame-size proxy selects a constraint's size by the cached size
    // (ModeSetValue) while the base sets the controls, so the cache must hold
    // this data's size already; else the previous data's size (or the first
    // entry) would be selected and then written over the data's own size.
    const std::string widthPath = ResizeTag(WidthKey());
    const std::string heightPath = ResizeTag(HeightKey());
    // Both parts have to be present, so the cache does not end up with a new width beside an old
    // height.
    if (data.ChildExistsByPath(widthPath) && data.ChildExistsByPath(heightPath)) {
        m_cachedWidth = data.ChildByPath(widthPath).GetInt64();
        m_cachedHeight = data.ChildByPath(heightPath).GetInt64();
    }
    SettingsWidgetImpl::SetData(data);
    m_cachedWidth = data.ChildByPath(widthPath).GetInt64();
    m_cachedHeight = data.ChildByPath(heightPath).GetInt64();
    // The ratio is computed from the edits' text, so this has to wait until the base has put the
    // new size there.
    UpdateProportion();

    // Smart fit and up to are stored as a custom size; the mode tells which
    // entry to show.
    const Property& mode = data.ChildByPath(ResizeTag(IResize::MODE));
    // Any other mode leaves the entry that the base has selected.
    if (mode.Type() == PropertyTypes::String) {
        if (mode.GetString() == IResize::MODE_SMART_FIT)
            m_frameSizeBox->SetValue(Text(FRAME_SIZE_SMART_FIT));
        else if (mode.GetString() == IResize::MODE_UP_TO)
            m_frameSizeBox->SetValue(Text(FRAME_SIZE_UP_TO));
    }
    // The edits and modes follow the entry first, then the numbers may refine it. A stored custom
    // size of 1280 x 720 matches preset 4 and ends on row 10 of the fixed list, whereas smart fit
    // and up to keep their entries even if their numbers equal a preset.
    FramesizeUpdated();
    ResizeValueChanged();
}

// The arrow points from the source preview to the result: to the left where
// the layout is mirrored (right to left) and the source stands on the right.
// Its strokes are dark on a light window and light on a dark one.
void SettingsWidgetVideoResize::ShowArrow()
{
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    const QImage arrow(dark ? QStringLiteral(":/SettingsWidgetVideoResize/arrow-dark.png")
                            : QStringLiteral(":/SettingsWidgetVideoResize/arrow.png"));
    m_ui->arrow->setPixmap(QPixmap::fromImage(isRightToLeft() ? arrow.mirrored(true, false) : arrow));
    m_ui->arrow->adjustSize();
}

void SettingsWidgetVideoResize::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::PaletteChange) {
        GuardSlot("changeEvent", [this] { ShowArrow(); });
        return;
    }
    if (event->type() != QEvent::LanguageChange)
        return;
    GuardSlot("changeEvent", [this] {
        m_ui->retranslateUi(this);
        // The fixed entries were labelled in the language of their filling; a
        // constraint's own sizes are numbers and stay.
        std::vector<OwnItemText> fixed;
        for (const auto& [label, value] : FixedFrameSizes())
            fixed.push_back({QString::fromStdString(value), label});
        RetranslateOwnItems(m_ui->frameSizeBox, kContext, fixed);
        // The help of the chosen entry, which the form does not know.
        const Property frameSize = m_frameSizeBox ? m_frameSizeBox->GetValue() : Property();
        if (frameSize.Type() == PropertyTypes::String && !FrameSizeHelp(frameSize.GetString()).isEmpty())
            SetHelp(m_ui->moreFrameSizeInfoButton, FrameSizeHelp(frameSize.GetString()));
    });
}

SettingsWidgetVideoResize::ValueList SettingsWidgetVideoResize::BuildFrameSizeList(const ValueList& offered, int&)
{
    ValueList sizes;
    std::copy_if(offered.begin(), offered.end(), std::back_inserter(sizes),
                 [](const ProxyPropertyComponent::ValuePair& pair) { return IsSize(pair.second); });
    if (!sizes.empty()) {
        m_fixedEntryCount = 0;
        return sizes;
    }

    ValueList entries;
    // The fixed labels follow the current translation; the preset sizes'
    // labels never change and are formatted once.
    for (const auto& [label, value] : FixedFrameSizes())
        entries.emplace_back(QCoreApplication::translate(kContext, label).toStdString(), Text(value));
    m_fixedEntryCount = static_cast<int64_t>(entries.size());
    // The preset sizes in the widget's digits ("١٩٢٠ x ١٠٨٠" in Arabic).
    QLocale numbers = locale();
    numbers.setNumberOptions(numbers.numberOptions() | QLocale::OmitGroupSeparator);
    ValueList presets;
    for (const auto& [width, height] : PRESET_FRAME_SIZES) {
        const QString label = numbers.toString(qlonglong(width)) + QStringLiteral(" x ") + numbers.toString(qlonglong(height));
        presets.emplace_back(label.toStdString(), Text(FRAME_SIZE_WITH_VALUE));
    }
    entries.insert(entries.end(), presets.begin(), presets.end());
    return entries;
}

// Translates what leaves through the proxy. Smart fit, up to, a preset and a concrete size are all
// reported as FRAME_SIZE_CUSTOM; their numbers travel under the width and height tags, and smart
// fit or up to is told by the mode. Other strings and arrays that are not sizes pass unchanged,
// and any type not handled here throws.
Property SettingsWidgetVideoResize::ModeGetValue(const Property& value)
{
    switch (value.Type()) {
    case PropertyTypes::String:
        if (value.GetString() == FRAME_SIZE_WITH_VALUE || value.GetString() == FRAME_SIZE_SMART_FIT
            || value.GetString() == FRAME_SIZE_UP_TO)
            return Text(IResize::FRAME_SIZE_CUSTOM);
        return value;
    case PropertyTypes::Array:
        if (IsSize(value)) {
            Property custom = value;
            custom = IResize::FRAME_SIZE_CUSTOM;
            return custom;
        }
        return value;
    case PropertyTypes::Empty:
        // No entry selected: the absence of a value passes as it is.
        return value;
    default:
        BOOST_THROW_EXCEPTION(std::logic_error("Ugly"));
    }
}

// The counterpart of ModeGetValue() for a list of concrete sizes, which has no custom entry. With
// a cached size of 1280 x 720, FRAME_SIZE_CUSTOM becomes the size value {1280, 720}. It applies
// only while the box's current value is a size; with the fixed list the value passes through.
Property SettingsWidgetVideoResize::ModeSetValue(const Property& value)
{
    if (value.Type() == PropertyTypes::String && value.GetString() == IResize::FRAME_SIZE_CUSTOM
        && IsSize(m_frameSizeBox->GetValue())) {
        // The list holds the constraint's sizes: a custom size selects its entry.
        // Unnamed, as the offered sizes are: the combo box matches entries by
        // their serialized text, which includes the name.
        Property size;
        size.SetChild(WidthKey(), m_cachedWidth);
        size.SetChild(HeightKey(), m_cachedHeight);
        return size;
    }
    return value;
}

// The offered methods are shown in the order and with the labels they came with.
SettingsWidgetVideoResize::ValueList SettingsWidgetVideoResize::BuildResizeQualityList(const ValueList& offered, int&)
{
    return offered;
}

SettingsWidgetVideoResize::ValueList SettingsWidgetVideoResize::BuildResizeMethodList(const ValueList&, int&)
{
    return {}; // the frame-size entry decides the modes (FramesizeUpdated), not a constraint
}

// Makes the rest of the form follow the selected entry. It reads the inner control, not the proxy,
// as it has to tell smart fit, up to and presets apart. With no control or no selection it changes
// nothing.
void SettingsWidgetVideoResize::FramesizeUpdated()
{
    if (!m_frameSizeBox)
        return;
    const Property value = m_frameSizeBox->GetValue();
    if (value.IsEmpty())
        return;

    // Original, half and quarter leave both off; custom and presets turn both on; smart fit and up
    // to allow a size but no choice of mode; a constraint's size allows a mode but no typing.
    bool sizeEnabled = false;
    bool methodEnabled = false;
    if (value.Type() == PropertyTypes::String) {
        const std::string& frameSize = value.GetString();
        sizeEnabled = !IsUnscaled(frameSize);
        methodEnabled = sizeEnabled && frameSize != FRAME_SIZE_SMART_FIT && frameSize != FRAME_SIZE_UP_TO;

        if (frameSize == FRAME_SIZE_WITH_VALUE) {
            // Row 10 with six fixed entries gives 4, which is 1280 x 720. The range test also
            // covers a box without a selection, whose index is -1.
            const int64_t row = m_ui->frameSizeBox->currentIndex() - m_fixedEntryCount;
            if (row >= 0 && row < static_cast<int64_t>(PRESET_FRAME_SIZES.size())) {
                const auto& [width, height] = PRESET_FRAME_SIZES[static_cast<size_t>(row)];
                if (const auto control = GetControl(ResizeTag(WidthKey())))
                    control->SetValue(Integer(width));
                if (const auto control = GetControl(ResizeTag(HeightKey())))
                    control->SetValue(Integer(height));
                // The edits now hold the preset's size, so later typing scales by the preset's
                // ratio.
                UpdateProportion();
            }
        }

        // Read before the list is emptied, as Reset() would lose it. An empty value means that
        // there is no mode to restore, which is the case on the first filling.
        const Property previousMode = m_ui->resizeMethodBox->count() > 0 ? m_resizeMethodBox->GetValue() : Property();
        std::vector<std::string> modes;
        if (frameSize == FRAME_SIZE_SMART_FIT) {
            modes = {IResize::MODE_SMART_FIT};
            SetHelp(m_ui->moreFrameSizeInfoButton, FrameSizeHelp(frameSize));
            m_ui->moreFrameSizeInfoButton->show();
        } else if (frameSize == FRAME_SIZE_UP_TO) {
            modes = {IResize::MODE_UP_TO};
            SetHelp(m_ui->moreFrameSizeInfoButton, FrameSizeHelp(frameSize));
            m_ui->moreFrameSizeInfoButton->show();
        } else {
            // The modes the user may choose between for the remaining string entries; smart fit
            // and up to have a single mode each, which is why their mode frame is disabled.
            modes = {IResize::MODE_LETTERBOX, IResize::MODE_STRETCH, IResize::MODE_CROP, IResize::MODE_AUTO};
            m_ui->moreFrameSizeInfoButton->hide();
        }
        // Refilling a list that already holds these modes, with one of them
        // selected, would end on the same list and the same mode: it would
        // only tell the sinks of a mode that did not change.
        if (previousMode.IsEmpty() || !ModeListHolds(modes)) {
            m_resizeMethodBox->Reset();
            for (const std::string& mode : modes)
                m_resizeMethodBox->AddValue(mode, Text(mode));
            if (!previousMode.IsEmpty())
                m_resizeMethodBox->SetValue(previousMode);
        }
        // The preview depends on the frame size as well as on the mode, so it is refreshed even
        // when the mode list was left alone: going from custom to half size keeps the modes but
        // changes the picture.
        if (!previousMode.IsEmpty())
            ResizeMethodChanged();
        // Half and quarter size still scale the picture, so the quality choice stays available for
        // them and is disabled only for the original size.
        m_ui->resizeQualityFrame->setEnabled(frameSize != IResize::FRAME_SIZE_ORIGINAL);
    } else if (value.Type() == PropertyTypes::Array) {
        if (IsSize(value)) {
            // The chosen size is copied into the edits so that their controls report it, although
            // the edits themselves stay disabled.
            if (const auto control = GetControl(ResizeTag(WidthKey())))
                control->SetValue(Integer(value[WidthKey()].GetInt64()));
            if (const auto control = GetControl(ResizeTag(HeightKey())))
                control->SetValue(Integer(value[HeightKey()].GetInt64()));
            methodEnabled = true;
        }
    } else {
        BOOST_THROW_EXCEPTION(std::logic_error("Ugly"));
    }
    m_ui->resizeFrame->setEnabled(sizeEnabled);
    m_ui->resizeMethodFrame->setEnabled(methodEnabled);
}

// Compares count, data and order, so the same modes in another order count as a different list.
// The selection is not looked at; the caller checks that itself.
bool SettingsWidgetVideoResize::ModeListHolds(const std::vector<std::string>& modes) const
{
    const QComboBox* const box = m_ui->resizeMethodBox;
    if (box->count() != static_cast<int>(modes.size()))
        return false;
    for (int i = 0; i < box->count(); ++i) {
        // The data PropertyComboBox stores for a string value.
        if (box->itemData(i) != QVariant(QString::fromStdString(modes[static_cast<size_t>(i)])))
            return false;
    }
    return true;
}

// Shows the source picture on the left label image1 and the outcome on image2. The outcome is the
// source again for unscaled entries and otherwise the picture named after the current mode. If
// there is no entry, control or mode, the pictures stay as they are.
void SettingsWidgetVideoResize::ResizeMethodChanged()
{
    if (!m_frameSizeBox)
        return;
    const Property value = m_frameSizeBox->GetValue();
    if (value.IsEmpty())
        return;
    bool unscaled = false;
    if (value.Type() == PropertyTypes::String)
        unscaled = IsUnscaled(value.GetString());
    else if (value.Type() != PropertyTypes::Array)
        BOOST_THROW_EXCEPTION(std::logic_error("Ugly"));

    const QString source = QStringLiteral("original");
    QString result = source;
    if (!unscaled) {
        const auto control = GetControl(ResizeTag(IResize::MODE));
        if (!control)
            return;
        const Property mode = control->GetValue();
        if (mode.IsEmpty())
            return;
        result = QString::fromStdString(mode.GetString());
    }
    // The mode list is refilled on every frame-size change, and each refill
    // lands here again: the labels change only when the pictures do.
    if (source == m_shownSource && result == m_shownResult)
        return;
    m_ui->image1->setPixmap(Preview(source));
    m_ui->image1->adjustSize();
    m_ui->image2->setPixmap(Preview(result));
    m_ui->image2->adjustSize();
    m_shownSource = source;
    m_shownResult = result;
}

// Loads a picture on its first use and serves it from the map afterwards; "original" stands for
// mode_original.png. A name without a resource yields a null pixmap, which is kept in the map like
// the others.
const QPixmap& SettingsWidgetVideoResize::Preview(const QString& name)
{
    auto found = m_previews.find(name);
    if (found == m_previews.end())
        found = m_previews.emplace(name, QPixmap(QStringLiteral(":/SettingsWidgetVideoResize/mode_%1.png").arg(name))).first;
    return found->second;
}

// Selects the frame-size entry that fits the numbers in the edits, the reverse of
// FramesizeUpdated().
void SettingsWidgetVideoResize::ResizeValueChanged()
{
    if (!m_frameSizeBox)
        return;
    const Property value = m_frameSizeBox->GetValue();
    if (value.IsEmpty())
        return;
    const auto widthControl = GetControl(ResizeTag(WidthKey()));
    const auto heightControl = GetControl(ResizeTag(HeightKey()));
    if (!widthControl || !heightControl)
        return;
    const int64_t width = widthControl->GetValue().GetInt64();
    const int64_t height = heightControl->GetValue().GetInt64();

    if (value.Type() == PropertyTypes::String) {
        const std::string& frameSize = value.GetString();
        // Only custom and preset entries follow the numbers. Smart fit and up to use the same
        // edits, and typing 1920 x 1080 there must not switch to the preset.
        if (frameSize != FRAME_SIZE_WITH_VALUE && frameSize != IResize::FRAME_SIZE_CUSTOM)
            return;
        // Both numbers have to match exactly: 1920 x 1080 is preset 2 and selects row 8 of the
        // fixed list, while 1921 x 1080 falls back to the custom entry.
        const auto preset = std::find_if(PRESET_FRAME_SIZES.begin(), PRESET_FRAME_SIZES.end(),
                                         [&](const auto& row) { return row.first == width && row.second == height; });
        if (preset != PRESET_FRAME_SIZES.end()) {
            // Selected by row because all presets share one value. If the row changes, the box's
            // signal runs FramesizeUpdated(), which writes the same numbers back and renews the
            // ratio.
            m_ui->frameSizeBox->setCurrentIndex(
                static_cast<int>(preset - PRESET_FRAME_SIZES.begin() + m_fixedEntryCount));
        } else if (const auto mode = GetControl(ResizeTag(IResize::FRAME_SIZE_MODE))) {
            mode->SetValue(Text(IResize::FRAME_SIZE_CUSTOM));
        }
    } else if (value.Type() == PropertyTypes::Array) {
        // Built without a name, like the offered sizes, so that the box can match it to an entry.
        Property size;
        size.SetChild(WidthKey(), width);
        size.SetChild(HeightKey(), height);
        if (const auto mode = GetControl(ResizeTag(IResize::FRAME_SIZE_MODE)))
            mode->SetValue(size);
    } else {
        BOOST_THROW_EXCEPTION(std::logic_error("Ugly"));
    }
}

// Takes the ratio from the numbers currently shown and stores the check state. While the box is
// unchecked, the old ratio stays but is not used for scaling.
void SettingsWidgetVideoResize::UpdateProportion()
{
    const bool checked = m_ui->keepRatioCheckBox->isChecked();
    if (checked) {
        // In the edits' locale, as they show the numbers: its digits may not be
        // the C ones ("١٩٢٠" in Arabic), which would read as 0.
        const int width = m_ui->widthEdit->locale().toInt(m_ui->widthEdit->text());
        const int height = m_ui->heightEdit->locale().toInt(m_ui->heightEdit->text());
        // Width divided by height, so 1920 x 1080 gives about 1.78. A zero or unreadable number
        // counts as 1, which rules out a division by zero both here and in the reciprocal used for
        // the width edit.
        m_proportion = double(width != 0 ? width : 1) / double(height != 0 ? height : 1);
    }
    if (m_settings)
        m_settings->WriteBool(kKeepRatioKey, checked);
}

// Scales the other edit after one was typed in. With a ratio of 1920 to 1080, a width of 1000
// times 0.5625 is 562.5, and 562 is written as the height.
void SettingsWidgetVideoResize::UpdateProportionalValue(QLineEdit* edited, const std::string& sourceTag,
                                                        const std::string& targetTag, double factor)
{
    // Input that the edit does not accept, such as a number still being typed, scales nothing. A
    // lowered m_updateGuard means that this call comes from the write below and must stop here.
    if (!edited->hasAcceptableInput() || !m_ui->keepRatioCheckBox->isChecked() || !m_updateGuard)
        return;
    const auto source = GetControl(sourceTag);
    if (!source)
        return;
    const auto value = static_cast<int32_t>(static_cast<uint32_t>(source->GetValue().GetInt64()));
    const auto target = GetControl(targetTag);
    if (!target)
        return;
    // Truncated toward zero; clamped first, as a cast of an out-of-range double is undefined.
    const double scaled = std::clamp(double(value) * factor, double(std::numeric_limits<int>::min()),
                                     double(std::numeric_limits<int>::max()));
    const FlagDown writing(m_updateGuard); // the target's own edit signal must not scale back
    target->SetValue(Integer(static_cast<int>(scaled)));
}

void SettingsWidgetVideoResize::NotifyResizeSetting(const std::string& key)
{
    NotifySettingChanged(ResizeTag(key));
}

// The edits, modes and frames are updated before the notification, so a sink that reads the
// settings in response finds them in agreement.
void SettingsWidgetVideoResize::onFrameSizeBoxCurrentIndexChanged()
{
    GuardSlot("onFrameSizeBoxCurrentIndexChanged", [this] {
        FramesizeUpdated();
        NotifyResizeSetting(IResize::FRAME_SIZE_MODE);
    });
}

// The order matters: the height is scaled first, so that ResizeValueChanged() compares the
// finished pair. With a ratio of 1920 to 1080, a width of 854 gives 480, which is a preset; its
// selection then renews the ratio to 854 / 480.
void SettingsWidgetVideoResize::onWidthEditValueEdited()
{
    GuardSlot("onWidthEditValueEdited", [this] {
        UpdateProportionalValue(m_ui->widthEdit, ResizeTag(WidthKey()), ResizeTag(HeightKey()), 1.0 / m_proportion);
        ResizeValueChanged();
        NotifyResizeSetting(WidthKey());
    });
}

// The ratio is width by height, so here it is the factor itself, where the width edit needs its
// reciprocal.
void SettingsWidgetVideoResize::onHeightEditValueEdited()
{
    GuardSlot("onHeightEditValueEdited", [this] {
        UpdateProportionalValue(m_ui->heightEdit, ResizeTag(HeightKey()), ResizeTag(WidthKey()), m_proportion);
        ResizeValueChanged();
        NotifyResizeSetting(HeightKey());
    });
}

void SettingsWidgetVideoResize::onResizeQualityBoxCurrentIndexChanged()
{
    GuardSlot("onResizeQualityBoxCurrentIndexChanged", [this] { NotifyResizeSetting(IResize::METHOD); });
}

// The preview is redrawn before the sinks are told.
void SettingsWidgetVideoResize::onResizeMethodBoxCurrentIndexChanged()
{
    GuardSlot("onResizeMethodBoxCurrentIndexChanged", [this] {
        ResizeMethodChanged();
        NotifyResizeSetting(IResize::MODE);
    });
}

// Checking the box adopts the ratio of the numbers shown at that moment, not the one in use before
// it was unchecked.
void SettingsWidgetVideoResize::onKeepRatioCheckBoxStateChanged()
{
    GuardSlot("onKeepRatioCheckBoxStateChanged", [this] { UpdateProportion(); });
}

// An empty result means that the entry has no help; changeEvent() relies on this to leave the
// button's text alone.
QString SettingsWidgetVideoResize::FrameSizeHelp(const std::string& frameSize) const
{
    if (frameSize == FRAME_SIZE_SMART_FIT)
        return tr("<html><head/><body><p>Scales the original video to fit the specified dimensions while "
                  "maintaining the aspect ratio.</p></body></html>");
    if (frameSize == FRAME_SIZE_UP_TO)
        return tr("<html><head/><body><p>Allows you to set a maximum frame size: input files with frame sizes "
                  "exceeding the maximum are scaled down, while videos with smaller frame sizes remain "
                  "unchanged.</p></body></html>");
    return QString();
}

void SettingsWidgetVideoResize::onShowFrameSizeInfo()
{
    GuardSlot("onShowFrameSizeInfo", [this] {
        // Shows on a click the help that SetHelp() stored for the chosen entry, placed at the
        // button's top left corner.
        QToolTip::showText(m_ui->moreFrameSizeInfoButton->mapToGlobal(QPoint(0, 0)),
                           m_ui->moreFrameSizeInfoButton->toolTip());
    });
}

} // namespace Gui
} // namespace Orvex
