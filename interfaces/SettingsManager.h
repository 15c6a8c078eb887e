#pragma once
/// \brief The host's application settings store, as the library sees it.
#include "orvex_platform_export.h"

#include <memory>
#include <string>

namespace Orvex {
namespace App {

class ORVEX_PLATFORM_EXPORT ISettingsManager
{
public:
    virtual ~ISettingsManager();
    virtual void WriteBool(const std::string& key, bool value) = 0;
    virtual void WriteString(const std::string& key, const std::string& value) = 0;
    virtual std::string ReadString(const std::string& key, const std::string& defaultValue) const = 0;
    /// The stored boolean, or defaultValue when the key was never written.
    virtual bool ReadBool(const std::string& key, bool defaultValue) const = 0;
    virtual bool Contains(const std::string& key) const = 0;
};

using SettingsManagerPtr = std::shared_ptr<ISettingsManager>;

} // namespace App
} // namespace Orvex
