#pragma once
#include "framework/SettingsWidgetImpl.h"

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>
#include <string>

namespace Orvex {
namespace Gui {

/// NotifySettingChanged for the codec widgets' Qt slots: a sink's exception must
/// not reach Qt's event loop, so it is logged and the change goes on.
inline void NotifyGuarded(SettingsWidgetImpl& widget, const std::string& tag)
{
    try {
        widget.NotifySettingChanged(tag);
    } catch (...) {
        VLOG(50) << "A notification sink of widget '" << widget.RootName() << "' failed on the change of '" << tag
                 << "': " << boost::current_exception_diagnostic_information();
    }
}

} // namespace Gui
} // namespace Orvex
