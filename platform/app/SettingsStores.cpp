#include "app/SettingsStores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QTemporaryFile>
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

// QSettings folds separators: "a//b" is "a/b", and a key of nothing but
// separators is no key at all (QSettings would drop it without a word).
QString NormalizedKey(const std::string& key)
{
    return QString::fromStdString(key).split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// What QSettings reads without a complaint although a rewrite would change
// it: bytes that are no text (NUL, control characters, no UTF-8), a quote
// left open, and a line that is neither blank, a ';' comment, a section nor
// key=value (QSettings drops it). A line that ends in a backslash continues
// on the next one.
bool HasLineQSettingsWouldLose(const QByteArray& bytes)
{
    QByteArray text = bytes;
    if (text.startsWith("\xef\xbb\xbf"))
        text.remove(0, 3);
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7f)
            return true;
    }
    if (QString::fromUtf8(text).toUtf8() != text)
        return true;
    bool continued = false;
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        const bool wasContinued = continued;
        int trailing = 0;
        while (trailing < line.size() && line[line.size() - 1 - trailing] == '\\')
            ++trailing;
        continued = trailing % 2 == 1;
        if (wasContinued)
            continue; // the rest of a value
        // ';' only: QSettings reads "#..." as a key like any other.
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[')) {
            if (!line.endsWith(']'))
                return true;
            continue;
        }
        if (!line.contains('='))
            return true;
        bool quoted = false;
        for (int i = 0; i < line.size(); ++i) {
            if (line[i] == '\\')
                ++i; // an escaped character
            else if (line[i] == '"')
                quoted = !quoted;
        }
        if (quoted && !continued)
            return true;
    }
    return false;
}

void WarnEmptyKey(const std::string& where)
{
    LOG(WARNING) << "refusing a setting with an empty key" << where;
}

// Each operation opens its own QSettings: a QSettings keeps the first error it
// met for good, so a long-lived one would report every later write as failed.
// The file's parse is shared within the process all the same (QSettings
// caches it), which is why the format check below reads the bytes itself.
class IniSettingsManager final : public App::ISettingsManager
{
public:
    explicit IniSettingsManager(const std::string& filePath) : m_path(QString::fromStdString(filePath))
    {
        CheckFile();
    }

    void WriteBool(const std::string& key, bool value) override { Write(key, QVariant(value)); }

    void WriteString(const std::string& key, const std::string& value) override
    {
        Write(key, QVariant(QString::fromStdString(value)));
    }

    std::string ReadString(const std::string& key, const std::string& defaultValue) const override
    {
        const QVariant value = Value(key);
        if (!value.isValid())
            return defaultValue;
        return value.toString().toStdString();
    }

    bool ReadBool(const std::string& key, bool defaultValue) const override
    {
        const QVariant value = Value(key);
        if (!value.isValid())
            return defaultValue;
        bool ok = false;
        const bool result = ParseBool(value, defaultValue, ok);
        if (!ok) {
            LOG(WARNING) << "setting '" << key << "' in '" << m_path.toStdString() << "' is not a boolean: '"
                         << value.toString().toStdString() << "'";
        }
        return result;
    }

    bool Contains(const std::string& key) const override { return Value(key).isValid(); }

private:
    QVariant Value(const std::string& key) const
    {
        const QString normalized = NormalizedKey(key);
        if (normalized.isEmpty())
            return QVariant();
        const auto kept = m_session.find(normalized);
        if (kept != m_session.end())
            return kept->second;
        if (!IsFileOrMissing())
            return QVariant(); // reading a FIFO would block
        return QSettings(m_path, QSettings::IniFormat).value(normalized);
    }

    void Write(const std::string& key, const QVariant& value)
    {
        const QString normalized = NormalizedKey(key);
        if (normalized.isEmpty()) {
            WarnEmptyKey(" for '" + m_path.toStdString() + "'");
            return;
        }
        // Checked before every write: another program may have changed the file.
        if (!m_sessionOnly)
            CheckFile();
        if (m_sessionOnly) {
            m_session[normalized] = value;
            return;
        }
        QSettings settings(m_path, QSettings::IniFormat);
        settings.setValue(normalized, value);
        settings.sync();
        switch (settings.status()) {
        case QSettings::NoError:
            m_session.erase(normalized);
            break;
        case QSettings::FormatError:
            // Broken between the check and the write; what the write kept is
            // written, nothing more will be.
            m_session[normalized] = value;
            EnterSessionOnly("is malformed");
            break;
        case QSettings::AccessError:
            // Kept so that this session reads back what it wrote.
            m_session[normalized] = value;
            LOG(WARNING) << "cannot write setting '" << key << "' to '" << m_path.toStdString() << "'";
            break;
        }
    }

    // A file QSettings cannot parse whole would lose, at the next write, every
    // line it skipped; such a file is left as it is. QSettings reports the
    // format error only to the first parse of the file in the process, so the
    // bytes are parsed afresh in a private copy.
    void CheckFile()
    {
        const QFileInfo info(m_path);
        // Nothing to lose where nothing is or a folder is: a write creates
        // the file or reports that it cannot.
        if (!info.exists() || info.isDir())
            return;
        if (!info.isFile()) {
            // A FIFO or a device: QSettings would block reading it or replace
            // it by a file of its own.
            EnterSessionOnly("is not a regular file");
            return;
        }
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly)) {
            EnterSessionOnly("cannot be read (" + file.errorString().toStdString() + ")");
            return;
        }
        const QByteArray bytes = file.readAll();
        if (HasLineQSettingsWouldLose(bytes)) {
            EnterSessionOnly("is malformed");
            return;
        }
        QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/orvex-settings-check-XXXXXX.ini"));
        if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush()) {
            LOG(WARNING) << "cannot check the settings file '" << m_path.toStdString()
                         << "': no temporary copy (" << copy.errorString().toStdString() << ")";
            return;
        }
        copy.close();
        if (QSettings(copy.fileName(), QSettings::IniFormat).status() == QSettings::FormatError)
            EnterSessionOnly("is malformed");
    }

    bool IsFileOrMissing() const
    {
        const QFileInfo info(m_path);
        return !info.exists() || info.isFile() || info.isDir();
    }

    void EnterSessionOnly(const std::string& what)
    {
        m_sessionOnly = true;
        LOG(WARNING) << "settings file '" << m_path.toStdString() << "' " << what
                     << "; changes are kept for this session only and the file is left as it is";
    }

    const QString m_path;
    bool m_sessionOnly = false;
    // Values this session could not write, by normalized key; read before the file.
    std::map<QString, QVariant> m_session;
};

class MemorySettingsManager final : public App::ISettingsManager
{
public:
    void WriteBool(const std::string& key, bool value) override { Write(key, value ? "true" : "false"); }
    void WriteString(const std::string& key, const std::string& value) override { Write(key, value); }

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
    // Refuses what the INI store refuses, so that both keep one contract.
    void Write(const std::string& key, const std::string& value)
    {
        if (NormalizedKey(key).isEmpty()) {
            WarnEmptyKey(" in the memory settings store");
            return;
        }
        m_values[key] = value;
    }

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
