#pragma once
#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Orvex {
namespace Gui {
namespace Detail {

/// Runs the body of a Qt slot so that no exception unwinds into the event loop:
/// whatever escapes is logged with its diagnostic information and the widget
/// goes on with its next event.
template <class Body>
void RunSlot(const char* slot, Body&& body) noexcept
{
    try {
        body();
    } catch (...) {
        LOG(ERROR) << slot << " failed: " << boost::current_exception_diagnostic_information();
    }
}

} // namespace Detail
} // namespace Gui
} // namespace Orvex
