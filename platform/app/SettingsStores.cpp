#include "app/SettingsStores.h"

#include <QSettings>
#include <QString>
#include <QVariant>
#include <glog/logging.h>
#include <map>

namespace Orvex {
namespace App {
ISettingsManager::~ISettingsManager() = default;
} // namespace App

namespace Platform {

namespace {

// QSettings stores booleans of INI files as text; anything that is not a
// recognisable boolean reads as the default rather than as false.
bool ParseBool(const QVariant& value, bool defaultValue, bool& ok)
{
    ok = true;
    if (value.type() == QVariant::Bool)
        return value.toBool();
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    ok = false;
    return defaultValue;
}

class IniSettingsManager final : public App::ISettingsManager
{
public:
    explicit IniSettingsManager(const std::string& filePath)
        : m_settings(QString::fromStdString(filePath), QSettings::IniFormat)
    {
    }

    void WriteBool(const std::string& key, bool value) override { Write(key, QVariant(value)); }

    void WriteString(const std::string& key, const std::string& value) override
    {
        Write(key, QVariant(QString::fromStdString(value)));
    }

    std::string ReadString(const std::string& key, const std::string& defaultValue) const override
    {
        const QVariant value = m_settings.value(QString::fromStdString(key));
        if (!value.isValid())
            return defaultValue;
        return value.toString().toStdString();
    }

    bool ReadBool(const std::string& key, bool defaultValue) const override
    {
        const QVariant value = m_settings.value(QString::fromStdString(key));
        if (!value.isValid())
            return defaultValue;
        bool ok = false;
        const bool result = ParseBool(value, defaultValue, ok);
        if (!ok) {
            LOG(WARNING) << "setting '" << key << "' in '" << m_settings.fileName().toStdString()
                         << "' is not a boolean: '" << value.toString().toStdString() << "'";
        }
        return result;
    }

    bool Contains(const std::string& key) const override { return m_settings.contains(QString::fromStdString(key)); }

private:
    void Write(const std::string& key, const QVariant& value)
    {
        m_settings.setValue(QString::fromStdString(key), value);
        m_settings.sync();
        if (m_settings.status() != QSettings::NoError) {
            LOG(WARNING) << "cannot write setting '" << key << "' to '" << m_settings.fileName().toStdString()
                         << "'";
        }
    }

    mutable QSettings m_settings;
};

class MemorySettingsManager final : public App::ISettingsManager
{
public:
    void WriteBool(const std::string& key, bool value) override { m_values[key] = value ? "true" : "false"; }
    void WriteString(const std::string& key, const std::string& value) override { m_values[key] = value; }

    std::string ReadString(const std::string& key, const std::string& defaultValue) const override
    {
        const auto it = m_values.find(key);
        return it == m_values.end() ? defaultValue : it->second;
    }

    bool ReadBool(const std::string& key, bool defaultValue) const override
    {
        const auto it = m_values.find(key);
        if (it == m_values.end())
            return defaultValue;
        bool ok = false;
        return ParseBool(QVariant(QString::fromStdString(it->second)), defaultValue, ok);
    }

    bool Contains(const std::string& key) const override { return m_values.count(key) != 0; }

private:
    std::map<std::string, std::string> m_values;
};

} // namespace

App::SettingsManagerPtr CreateIniSettingsManager(const std::string& filePath)
{
    return std::make_shared<IniSettingsManager>(filePath);
}

App::SettingsManagerPtr CreateMemorySettingsManager()
{
    return std::make_shared<MemorySettingsManager>();
}

} // namespace Platform
} // namespace Orvex
