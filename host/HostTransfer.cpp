// preset-host's --export, --export-all and --import: the preset dialog's
// import and export, with the same files, checks and messages.
#include "HostCommands.h"
#include "HostSession.h"

#include "PresetStorage.h"
#include "PresetTransfer.h"
#include "catalog/Catalog.h"
#include "dialog/FileChecks.h"

#include <QFileInfo>
#include <QString>

#include <ostream>

namespace PresetHost {

namespace {

using Orvex::Conf::ConstPresetPtr;
using Orvex::Gui::PresetTransfer;

std::string ToStd(const QString& text)
{
    return text.toUtf8().toStdString();
}

QString FromStd(const std::string& text)
{
    // The explicit length keeps text after an embedded null character, which a plain C string
    // would lose.
    return QString::fromUtf8(text.data(), int(text.size()));
}

// A message of the dialog's on one line: its file, then its reason.
std::string OneLine(const QString& message)
{
    // A copy, because replace edits the string in place.
    QString line = message;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return ToStd(line);
}

// The user presets of the folder, without making it: an export only reads.
bool UserPresets(const std::string& folder, std::vector<ConstPresetPtr>& presets, std::ostream& err)
{
    const QFileInfo info(FromStd(folder));
    if (info.exists() && !info.isDir()) {
        err << "preset-host: the preset folder '" << Orvex::Gui::FileChecks::QuoteControls(folder)
            << "' is not a folder\n";
        return false;
    }
    // A missing folder leaves presets as the caller passed it and still counts as success, so the
    // callers see an empty list rather than an error.
    if (info.isDir())
        presets = Orvex::ClientAPI::PresetStorage::Create(folder)->GetUserPresets();
    return true;
}

// The common end of both exports: the library's reason, which may span lines, becomes one line in
// err and the exit code Failure.
int Write(const std::string& file, const std::vector<ConstPresetPtr>& presets, std::ostream& err)
{
    QString error;
    if (!PresetTransfer::WriteFile(FromStd(file), presets, error)) {
        err << "preset-host: " << OneLine(error) << "\n";
        return Failure;
    }
    return Success;
}

} // namespace

// The stream for results is unnamed because an export prints nothing on success; its only product
// is the file.
int ExportPreset(const Options& options, std::ostream&, std::ostream& err)
{
    const std::string folder = PresetsFolder(options);
    std::vector<ConstPresetPtr> listed = Orvex::Platform::ActiveCatalog()->Presets();
    std::vector<ConstPresetPtr> user;
    if (!UserPresets(folder, user, err))
        return Failure;
    // User presets go after the built-in ones, so the search below lets a user preset win over a
    // built-in one with the same id.
    listed.insert(listed.end(), user.begin(), user.end());
    ConstPresetPtr found;
    for (const ConstPresetPtr& preset : listed) {
        if (preset->GetId() == options.exportId)
            found = preset; // the dialog, too, picks the last of an id
    }
    if (!found) {
        err << "preset-host: no preset '" << Orvex::Gui::FileChecks::QuoteControls(options.exportId)
            << "' among the built-in presets and those in '" << Orvex::Gui::FileChecks::QuoteControls(folder)
            << "' (see --list)\n";
        return Failure;
    }
    // front() needs at least one entry in options.files; it is not checked here, so the caller has
    // to supply the target name.
    return Write(options.files.front(), {found}, err);
}

int ExportUserPresets(const Options& options, std::ostream&, std::ostream& err)
{
    const std::string folder = PresetsFolder(options);
    std::vector<ConstPresetPtr> user;
    if (!UserPresets(folder, user, err))
        return Failure;
    // Refused before Write is reached, so an existing target file is not replaced by a bundle
    // without presets.
    if (user.empty()) {
        err << "preset-host: there are no user presets in '" << Orvex::Gui::FileChecks::QuoteControls(folder)
            << "' to export\n";
        return Failure;
    }
    return Write(options.files.front(), user, err);
}

int ImportPresets(const Options& options, std::ostream& out, std::ostream& err)
{
    const std::string folder = PresetsFolder(options);
    const QFileInfo info(FromStd(folder));
    if (info.exists() && !info.isDir()) {
        err << "preset-host: the preset folder '" << Orvex::Gui::FileChecks::QuoteControls(folder)
            << "' is not a folder\n";
        return Failure;
    }
    // Unlike the exports, an import needs somewhere to store, so the storage is opened even when
    // the folder does not exist yet.
    const Orvex::ClientAPI::PresetStoragePtr storage = Orvex::ClientAPI::PresetStorage::Create(folder);
    // A new QFileInfo, since info may still hold what it cached before the storage was opened.
    if (!QFileInfo(FromStd(folder)).isDir()) {
        err << "preset-host: cannot create the preset folder '" << Orvex::Gui::FileChecks::QuoteControls(folder)
            << "'\n";
        return Failure;
    }
    // The import gets built-in and user presets together, as they stand before anything from the
    // files is stored.
    std::vector<ConstPresetPtr> listed = Orvex::Platform::ActiveCatalog()->Presets();
    for (const ConstPresetPtr& preset : storage->GetUserPresets())
        listed.push_back(preset);

    // Once set to Failure this is not reset: with one refused file out of three the other two are
    // still imported, but the exit code is 1.
    int result = Success;
    // The lambda refers to storage by reference, so storage has to outlive import.
    PresetTransfer::Import import(listed, [&](const ConstPresetPtr& preset) { return storage->LocalizedName(preset); });
    for (const std::string& file : options.files) {
        const PresetTransfer::FileContent content = PresetTransfer::ReadFile(FromStd(file));
        if (!content.ok) {
            err << "preset-host: " << OneLine(content.error) << "\n";
            result = Failure;
            continue;
        }
        // The message gives the file's full count, kept plus left out: 5 left out beside 100 kept
        // reads as 105. This is a notice only; the kept presets are still added and result stays
        // as it was.
        if (content.leftOut > 0) {
            err << "preset-host: the file '" << Orvex::Gui::FileChecks::QuoteControls(file) << "' holds "
                << content.presets.size() + size_t(content.leftOut)
                << " presets, more than one import takes: only the first " << PresetTransfer::MAX_PRESETS_PER_FILE
                << " are imported\n";
        }
        import.Add(content.presets);
    }
    // Anything other than "replace" or "skip", including the default "keep", ends up as KeepBoth.
    const PresetTransfer::NameChoice choice = options.takenNames == "replace" ? PresetTransfer::NameChoice::Replace
        : options.takenNames == "skip"                                        ? PresetTransfer::NameChoice::Skip
                                                                              : PresetTransfer::NameChoice::KeepBoth;
    // Storing happens once, after every file has been read, so the choice for taken names applies
    // to the presets of all files together.
    const PresetTransfer::Import::Outcome outcome = import.Store(*storage, choice);
    // Listed before the failure is looked at, so presets that did get stored appear in out even
    // when the run ends with Failure.
    for (const ConstPresetPtr& preset : outcome.stored)
        out << preset->GetId() << '\t' << preset->GetName() << '\n';
    if (!outcome.failure.isEmpty()) {
        err << "preset-host: " << OneLine(outcome.failure) << "\n";
        result = Failure;
    }
    return result;
}

} // namespace PresetHost
