/*
 * Keeps a copy of the preset tree next to a separate stream count. Loading a tree sets the count
 * from it; the two slots change only the count and tell the sink, so the tree handed back still
 * has the streams it was loaded with.
 */
#include "formats/SettingsWidgetFormatAvi.h"

#include "Exception.h"
#include "Preset.h"
#include "ui_SettingsWidgetFormatAvi.h"

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Orvex {
namespace Gui {

SettingsWidgetFormatAvi::SettingsWidgetFormatAvi(QWidget* parent)
    : QWidget(parent),
      SettingsWidgetFormatBase(std::string(), this),
      m_ui(std::make_unique<Ui::SettingsWidgetFormatAvi>()),
      m_tree(Conf::IPreset::KEY_FORMAT)
{
    m_ui->setupUi(this);
}

SettingsWidgetFormatAvi::~SettingsWidgetFormatAvi() = default;

void SettingsWidgetFormatAvi::SetData(const Core::Property& data)
{
    // The tree is replaced before its streams are counted: if counting throws, the new tree stays,
    // with the former count.
    m_tree = data;
    try {
        m_streamCount = static_cast<int32_t>(m_tree[Conf::IPreset::KEY_STREAMS].Count());
    } catch (const Core::PropertyException& e) {
        LOG(ERROR) << boost::diagnostic_information(e);
    }
}

Core::Property SettingsWidgetFormatAvi::GetData()
{
    return m_tree;
}

unsigned int SettingsWidgetFormatAvi::GetStreamCount() const
{
    return static_cast<unsigned int>(m_streamCount);
}

void SettingsWidgetFormatAvi::onAddStreamClicked()
{
    ChangeStreamCount(m_streamCount + 1);
}

void SettingsWidgetFormatAvi::onRemoveStreamClicked()
{
    // Below zero the sink would be handed an enormous unsigned count.
    if (m_streamCount <= 0) {
        LOG(WARNING) << "The AVI container has no stream left to remove.";
        return;
    }
    ChangeStreamCount(m_streamCount - 1);
}

void SettingsWidgetFormatAvi::ChangeStreamCount(int32_t count)
{
    // Stored before the sink is told, so a callback that asks for the stream count gets the new
    // one.
    m_streamCount = count;
    NotifyStreamCountChanged(static_cast<unsigned int>(count));
}

} // namespace Gui
} // namespace Orvex
