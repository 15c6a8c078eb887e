#pragma once
#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <exception>
#include <string_view>
#include <utility>

namespace Orvex {
namespace Gui {

namespace Detail {

// Out of line from the template so that a failure while logging (a full
// memory, a broken sink) cannot escape a noexcept guard either.
inline void LogSlotFailure(std::string_view where, const std::exception_ptr& error) noexcept
{
    try {
        std::rethrow_exception(error);
    } catch (const boost::exception& e) {
        // The wrapper's text carries the throw location and the attached error information.
        VLOG(50) << where << " failed: " << boost::diagnostic_information(e);
    } catch (const std::exception& e) {
        VLOG(50) << where << " failed: " << e.what();
    } catch (...) {
        VLOG(50) << where << " failed: an exception of an unknown type";
    }
}

} // namespace Detail

/// \brief Runs the work of a Qt slot or event handler so that no exception
/// unwinds into Qt's event loop.
///
/// Whatever \a body throws is caught, logged as a verbose message at level 50
/// ("<where> failed: <diagnostic text>"; Boost's diagnostic information for
/// exceptions thrown through its wrapper, `what()` for other standard ones)
/// and swallowed: the widget goes on with its next event. Nothing is rethrown.
///
/// \param where names the failed work in the log line, usually the slot.
/// \return true when \a body finished, false when it threw.
///
/// \code
/// void PresetDialog::onOkButtonClicked()
/// {
///     GuardSlot("onOkButtonClicked", [this] { Accept(); });
/// }
/// \endcode
template <class Body>
bool GuardSlot(std::string_view where, Body&& body) noexcept
{
    try {
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        Detail::LogSlotFailure(where, std::current_exception());
    }
    return false;
}

} // namespace Gui
} // namespace Orvex
