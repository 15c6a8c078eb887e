/*
 * Hands back the preset tree exactly as it was last loaded; until then GetData returns the node
 * named KEY_FORMAT made by the constructor.
 */
#include "formats/SettingsWidgetFormatMp3.h"

#include "Exception.h"
#include "Preset.h"
#include "ui_SettingsWidgetFormatMp3.h"

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Orvex {
namespace Gui {

SettingsWidgetFormatMp3::SettingsWidgetFormatMp3(QWidget* parent)
    : QWidget(parent),
      SettingsWidgetFormatBase(std::string(), this),
      m_ui(std::make_unique<Ui::SettingsWidgetFormatMp3>()),
      m_tree(Conf::IPreset::KEY_FORMAT)
{
    m_ui->setupUi(this);
}

SettingsWidgetFormatMp3::~SettingsWidgetFormatMp3() = default;

void SettingsWidgetFormatMp3::SetData(const Core::Property& data)
{
    // A property exception during the copy is logged and goes no further, so the caller is not
    // told.
    try {
        m_tree = data;
    } catch (const Core::PropertyException& e) {
        LOG(ERROR) << boost::diagnostic_information(e);
    }
}

Core::Property SettingsWidgetFormatMp3::GetData()
{
    return m_tree;
}

} // namespace Gui
} // namespace Orvex
