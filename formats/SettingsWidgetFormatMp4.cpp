/*
 * Binds the two check boxes of an MP4 form to the settings tree. The constructor registers a
 * PropertyCheckBox for each flag under its tag, and SetData hands the values of those tags to the
 * base class. A toggle goes the other way: the slot of that box announces a change under the same
 * tag. The stream count has no input here; it is remembered from the tree and returned by
 * GetStreamCount.
 */
#include "formats/SettingsWidgetFormatMp4.h"

#include "FormatConstants.h"
#include "Preset.h"
#include "framework/PropertyCheckBox.h"
#include "framework/SlotGuard.h"
#include "ui_SettingsWidgetFormatMp4.h"

#include <QEvent>

namespace Orvex {
namespace Gui {

using Conf::IFormatFile;

SettingsWidgetFormatMp4::SettingsWidgetFormatMp4(QWidget* parent)
    : QWidget(parent),
      SettingsWidgetFormatBase(Conf::IPreset::KEY_FORMAT, this),
      m_ui(std::make_unique<Ui::SettingsWidgetFormatMp4>())
{
    m_ui->setupUi(this);
    connect(m_ui->progressiveRead, &QCheckBox::toggled, this, &SettingsWidgetFormatMp4::onProgressiveReadToggled);
    connect(m_ui->pspMode, &QCheckBox::toggled, this, &SettingsWidgetFormatMp4::onPspModeToggled);
    // A dynamic Qt property, so it can be read through a plain QObject pointer without knowing
    // this class.
    setProperty(ISettingsWidget::HAS_ADVANCED_SETTINGS.c_str(), true);
    RegisterControl(IFormatFile::TAG_PROGRESSIVE_READ, PropertyCheckBox::Create(m_ui->progressiveRead));
    RegisterControl(IFormatFile::TAG_PSP_MODE, PropertyCheckBox::Create(m_ui->pspMode));
}

SettingsWidgetFormatMp4::~SettingsWidgetFormatMp4()
{
    // The form's inputs are deleted after this object's own parts: none of their
    // signals may reach a slot of it any more.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

void SettingsWidgetFormatMp4::SetData(const Core::Property& data)
{
    // The reduced tree keeps other entries of data away from the base class. With neither flag
    // present the base is not called at all.
    Core::Property flags;
    for (const std::string* key : {&IFormatFile::TAG_PROGRESSIVE_READ, &IFormatFile::TAG_PSP_MODE}) {
        if (data.ChildExists(*key))
            flags.SetChild(*key, data[*key]);
    }
    if (!flags.IsEmpty())
        SettingsWidgetFormatBase::SetData(flags);
    // A tree without streams leaves the earlier count in place, which starts at 2.
    if (data.ChildExists(Conf::IPreset::KEY_STREAMS))
        m_streamCount = static_cast<int32_t>(data[Conf::IPreset::KEY_STREAMS].Count());
}

unsigned int SettingsWidgetFormatMp4::GetStreamCount() const
{
    return static_cast<unsigned int>(m_streamCount);
}

void SettingsWidgetFormatMp4::onProgressiveReadToggled(bool)
{
    GuardSlot("onProgressiveReadToggled", [this] { NotifySettingChanged(IFormatFile::TAG_PROGRESSIVE_READ); });
}

void SettingsWidgetFormatMp4::onPspModeToggled(bool)
{
    GuardSlot("onPspModeToggled", [this] { NotifySettingChanged(IFormatFile::TAG_PSP_MODE); });
}

void SettingsWidgetFormatMp4::showAdvancedSettings(bool visible)
{
    setVisible(visible);
}

void SettingsWidgetFormatMp4::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}

} // namespace Gui
} // namespace Orvex
