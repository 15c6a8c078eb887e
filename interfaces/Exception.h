#pragma once
/// \brief The exception hierarchy of the platform libraries.
///
/// Every exception is thrown through Boost's wrapper so that it carries the
/// throw location, and may carry a description and a call stack:
/// \code
/// BOOST_THROW_EXCEPTION(Orvex::Core::IOException()
///                       << Orvex::TagDescription("cannot open " + file));
/// \endcode
/// Catch sites log boost::diagnostic_information(e).
///
/// Hierarchy (every class derives from Orvex::Exception, so one catch of
/// Orvex::Exception also catches a missing child or a malformed tree):
///   Orvex::Exception
///     Orvex::Core::PropertyException
///       Orvex::Core::ChildNameIsNotFound
///     Orvex::Core::IOException
///     Orvex::Conf::ConfException
///       Orvex::Conf::HelperException
#include "orvex_platform_export.h"

#include <boost/exception/all.hpp>
#include <boost/throw_exception.hpp>
#include <exception>
#include <string>

namespace Orvex {

using TagDescription = boost::error_info<struct TagDescription_, std::string>;
using TagCallStack = boost::error_info<struct TagCallStack_, std::string>;

/// The current call stack as text, one frame per line.
ORVEX_PLATFORM_EXPORT std::string GetCallStack();

class ORVEX_PLATFORM_EXPORT Exception : public virtual std::exception, public virtual boost::exception
{
public:
    Exception();
    ~Exception() override;
    /// The attached TagDescription when there is one, otherwise the type's name.
    const char* what() const noexcept override;

private:
    mutable std::string m_what;
};

namespace Core {
class ORVEX_PLATFORM_EXPORT PropertyException : public virtual Exception
{
public:
    ~PropertyException() override;
};

class ORVEX_PLATFORM_EXPORT ChildNameIsNotFound : public virtual PropertyException
{
public:
    ~ChildNameIsNotFound() override;
};

class ORVEX_PLATFORM_EXPORT IOException : public virtual Exception
{
public:
    ~IOException() override;
};
} // namespace Core

namespace Conf {
class ORVEX_PLATFORM_EXPORT ConfException : public virtual Exception
{
public:
    ~ConfException() override;
};

class ORVEX_PLATFORM_EXPORT HelperException : public virtual ConfException
{
public:
    /// The identifier a factory did not know.
    using TagTypeIsNotFound = boost::error_info<struct TagTypeIsNotFound_, std::string>;
    ~HelperException() override;
};
} // namespace Conf

} // namespace Orvex
