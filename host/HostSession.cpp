#include "HostSession.h"

#include "HostHistory.h"
#include "HostSettledPicture.h"

#include "PresetDialog.h"
#include "app/SettingsStores.h"
#include "catalog/Catalog.h"
#include "storage/PresetText.h"
#include "dialog/FileChecks.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <glog/logging.h>

#include <dirent.h>
#include <cerrno>
#include <cstring>
#include <ostream>

namespace PresetHost {

namespace {

// Reads the bytes as UTF-8 whatever the locale is; ToStd is the reverse, so a path survives the
// round trip into messages.
QString ToQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

std::string ToStd(const QString& text)
{
    return text.toUtf8().toStdString();
}

// A path or id for a one-line message.
std::string Quoted(const std::string& text)
{
    return Orvex::Gui::FileChecks::QuoteControls(text);
}

// The settings store at the path. A file that QSettings cannot parse is
// reported and left alone: the run keeps its settings in memory, so the user's
// file is never rewritten with what little could be read.
std::shared_ptr<Orvex::App::ISettingsManager> OpenSettings(const std::string& path, bool named,
                                                           std::ostream& err)
{
    const QFileInfo info(ToQString(path));
    if (info.isDir()) {
        err << "preset-host: --settings '" << Quoted(path) << "' is a folder, not a file\n";
        return nullptr;
    }
    // A FIFO would block the run at the first read, a device be replaced by
    // the first write.
    Orvex::Gui::FileChecks::FileProblem kind;
    std::string problem;
    if (!Orvex::Gui::FileChecks::CheckWritableTarget(path, kind, problem)) {
        err << "preset-host: " << (named ? "--settings '" : "the settings file '") << Quoted(path)
            << "': " << problem << "\n";
        return nullptr;
    }
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir()) {
        if (named) {
            err << "preset-host: --settings '" << Quoted(path) << "': the folder '" << Quoted(ToStd(folder))
                << "' does not exist\n";
            return nullptr;
        }
        // The user's own config folder may simply not exist yet.
        if (!QDir().mkpath(folder)) {
            err << "preset-host: cannot create the config folder '" << Quoted(ToStd(folder)) << "'\n";
            return nullptr;
        }
    }
    if (info.exists()) {
        const QSettings probe(info.absoluteFilePath(), QSettings::IniFormat);
        if (probe.status() != QSettings::NoError) {
            const char* what = probe.status() == QSettings::FormatError ? "cannot parse" : "cannot read";
            err << "preset-host: " << what << " the settings file '" << Quoted(path)
                << "'; it is left unchanged and this run keeps its settings in memory\n";
            return Orvex::Platform::CreateMemorySettingsManager();
        }
    }
    return Orvex::Platform::CreateIniSettingsManager(path);
}

// Reads through to the host's store and keeps every write in memory, so a run
// that only renders a picture leaves the settings as it found them: the
// dialog's widgets write some of their state as soon as they load (the resize
// widget its lock).
class LookOnlySettings : public Orvex::App::ISettingsManager
{
public:
    explicit LookOnlySettings(Orvex::App::SettingsManagerPtr stored)
        : m_stored(std::move(stored)), m_written(Orvex::Platform::CreateMemorySettingsManager())
    {
    }

    void WriteBool(const std::string& key, bool value) override { m_written->WriteBool(key, value); }
    void WriteString(const std::string& key, const std::string& value) override
    {
        m_written->WriteString(key, value);
    }
    std::string ReadString(const std::string& key, const std::string& defaultValue) const override
    {
        return m_written->Contains(key) ? m_written->ReadString(key, defaultValue)
                                        : m_stored->ReadString(key, defaultValue);
    }
    bool ReadBool(const std::string& key, bool defaultValue) const override
    {
        return m_written->Contains(key) ? m_written->ReadBool(key, defaultValue)
                                        : m_stored->ReadBool(key, defaultValue);
    }
    bool Contains(const std::string& key) const override
    {
        return m_written->Contains(key) || m_stored->Contains(key);
    }

private:
    const Orvex::App::SettingsManagerPtr m_stored;
    const Orvex::App::SettingsManagerPtr m_written;
};

Orvex::ClientAPI::PresetStoragePtr OpenStorage(const std::string& path, std::ostream& err)
{
    const QFileInfo info(ToQString(path));
    if (info.exists() && !info.isDir()) {
        err << "preset-host: the preset folder '" << Quoted(path) << "' is not a folder\n";
        return nullptr;
    }
    Orvex::ClientAPI::PresetStoragePtr storage = Orvex::ClientAPI::PresetStorage::Create(path);
    // The storage opens empty on a folder it could not create; saving would
    // then fail only after the user's edits.
    if (!QFileInfo(ToQString(path)).isDir()) {
        err << "preset-host: cannot create the preset folder '" << Quoted(path) << "'\n";
        return nullptr;
    }
    // The storage lists an unreadable folder as empty, with a log line only;
    // the run would show no user presets and fail at every save.
    std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(QFile::encodeName(ToQString(path)).constData()),
                                                &::closedir);
    if (!listing) {
        err << "preset-host: cannot read the preset folder '" << Quoted(path) << "': " << std::strerror(errno)
            << "\n";
        return nullptr;
    }
    return storage;
}

} // namespace

std::string PresetsFolder(const Options& options)
{
    if (!options.presetsDir.empty())
        return options.presetsDir;
    return ToStd(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/presets"));
}

std::string SettingsFile(const Options& options)
{
    if (!options.settingsFile.empty())
        return options.settingsFile;
    return ToStd(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) +
                 QStringLiteral("/preset-host.ini"));
}

std::unique_ptr<HostSession> HostSession::Open(const Options& options, std::ostream& err)
{
    std::unique_ptr<HostSession> session(new HostSession);
    session->m_settings = OpenSettings(SettingsFile(options), !options.settingsFile.empty(), err);
    if (!session->m_settings)
        return nullptr;
    if (!options.screenshot.empty())
        session->m_settings = std::make_shared<LookOnlySettings>(session->m_settings);
    const std::string folder = PresetsFolder(options);
    session->m_storage = OpenStorage(folder, err);
    if (!session->m_storage)
        return nullptr;

    session->m_presets = Orvex::Platform::ActiveCatalog()->Presets();
    for (const Orvex::Conf::ConstPresetPtr& preset : session->m_storage->GetUserPresets())
        session->m_presets.push_back(preset);

    Orvex::Conf::ConstPresetPtr start;
    if (!options.presetId.empty()) {
        // The dialog picks the last preset of an id; so does the host.
        for (const Orvex::Conf::ConstPresetPtr& preset : session->m_presets)
            if (preset->GetId() == options.presetId)
                start = preset;
        if (!start) {
            err << "preset-host: no preset '" << Quoted(options.presetId)
                << "' among the built-in presets (see --list) and those in '" << Quoted(folder) << "'\n";
            return nullptr;
        }
    } else {
        // Without --preset: the one used last, while it is listed.
        start = LastUsedPreset(*session->m_settings, session->m_presets);
    }
    LOG(INFO) << "Presets: " << Quoted(folder) << "; settings: " << Quoted(SettingsFile(options));
    session->m_dialog = std::make_unique<Orvex::Gui::PresetDialog>(session->m_settings, session->m_storage,
                                                                   session->m_presets, start, options.debug);
    return session;
}

// Defined here because the header only declares PresetDialog, and unique_ptr needs the complete
// type to delete it. Members are destroyed in reverse order, so the dialog goes first, while the
// session still holds the presets and both stores.
HostSession::~HostSession() = default;

int HostSession::Screenshot(const std::string& file, const std::string& tab, std::ostream& err)
{
    m_dialog->show();
    QApplication::processEvents();
    if (!tab.empty()) {
        auto* tabs = m_dialog->findChild<QTabWidget*>(QStringLiteral("mediaDataWidget"));
        QWidget* page =
            tabs ? tabs->findChild<QWidget*>(tab == "audio" ? QStringLiteral("audioTab") : QStringLiteral("videoTab"))
                 : nullptr;
        const int index = page ? tabs->indexOf(page) : -1;
        if (index < 0 || !tabs->isTabVisible(index) || !tabs->isTabEnabled(index)) {
            err << "preset-host: the preset shown has no " << tab << " tab\n";
            m_dialog->hide();
            return Failure;
        }
        tabs->setCurrentIndex(index);
        QApplication::processEvents();
    }
    const QImage image = SettledPicture(m_dialog.get());
    m_dialog->hide();
    // Encoded in memory and written as a regular file only: a FIFO or a
    // device put at the name is refused instead of blocking or being written.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QByteArray format = QFileInfo(ToQString(file)).suffix().toLower().toLatin1();
    Orvex::Gui::FileChecks::FileProblem kind;
    std::string problem;
    if (!image.save(&buffer, format.constData())) {
        err << "preset-host: cannot write the screenshot '" << Quoted(file) << "': the image cannot be encoded\n";
        return Failure;
    }
    if (!Orvex::Gui::FileChecks::WriteRegularFile(file, bytes, kind, problem)) {
        err << "preset-host: cannot write the screenshot '" << Quoted(file) << "': " << problem << "\n";
        return Failure;
    }
    return Success;
}

int HostSession::Finish(int dialogResult, std::ostream& out, std::ostream& err) const
{
    if (dialogResult != QDialog::Accepted)
        return Failure;
    const Orvex::Conf::ConstPresetPtr accepted = m_dialog->GetConvertationPreset();
    if (!accepted) {
        err << "preset-host: the dialog was accepted without a preset\n";
        return Failure;
    }
    LOG(INFO) << "Accepted preset [" << Quoted(accepted->GetId()) << "] '" << Quoted(accepted->GetName()) << "'";
    RememberUsedPreset(*m_settings, *accepted);
    out << Orvex::ClientAPI::SerializePreset(*accepted);
    out.flush();
    return Success;
}

} // namespace PresetHost
