#include "PresetTransfer.h"

#include "Exception.h"
#include "FormatConstants.h"
#include "PropertySerializer.h"
#include "dialog/FileChecks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Orvex {
namespace Gui {

using Conf::IPreset;
using Core::Property;

const int PresetTransfer::FORMAT_VERSION = 1;
const char* const PresetTransfer::FILE_SUFFIX = ".preset.json";

const char* PresetTransfer::LibraryVersion()
{
    return PRESETUI_VERSION_TEXT;
}

namespace {

// Keys of a file. A preset inside it is recorded with the keys the preset
// storage uses for its own files, so a stored preset file reads as a preset
// file too.
const std::string FILE_KIND_KEY = "kind";
const std::string FILE_KIND = "orvex.presets";
const std::string FORMAT_VERSION_KEY = "formatVersion";
const std::string LIBRARY_VERSION_KEY = "libraryVersion";
const std::string PRESETS_KEY = "presets";

const std::string RECORD_KIND = "orvex.preset";
const std::string RECORD_VERSION_KEY = "version";
const int64_t RECORD_VERSION = 1;
const std::string ID_KEY = "id";
const std::string NAME_KEY = "name";
const std::string SHORT_NAME_KEY = "shortName";
const std::string TAGS_KEY = "tags";
const std::string DATA_KEY = "data";

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

PresetTransfer::FileDialogs& Dialogs()
{
    static PresetTransfer::FileDialogs dialogs;
    return dialogs;
}

Property Record(const IPreset& preset)
{
    Property record;
    record.SetChild(FILE_KIND_KEY, RECORD_KIND);
    record.SetChild(RECORD_VERSION_KEY, RECORD_VERSION);
    record.SetChild(ID_KEY, preset.GetId());
    record.SetChild(NAME_KEY, preset.GetName());
    record.SetChild(SHORT_NAME_KEY, preset.GetShortName());
    std::list<std::string> tags;
    preset.GetTags(tags);
    Property& tagNode = record.SetChild(TAGS_KEY);
    size_t index = 0;
    for (const std::string& tag : tags)
        tagNode.SetChild(std::to_string(index++), tag);
    record.SetChild(DATA_KEY, preset.GetPresetData());
    return record;
}

// Why a file or a preset in it is refused; the message is built by the caller.
struct Refusal
{
    QString reason;
};

[[noreturn]] void Refuse(const QString& reason)
{
    throw Refusal{reason};
}

QString NotAPresetFile()
{
    return QCoreApplication::translate("PresetTransfer", "It is not a preset file, or it is damaged.");
}

QString NewerVersion(int64_t version)
{
    return QCoreApplication::translate("PresetTransfer", "This preset was made by a newer version (%1) of the program.")
        .arg(version);
}

const Property* Child(const Property& tree, const std::string& key, PropertyTypes type)
{
    if (!tree.ChildExists(key))
        return nullptr;
    const Property& child = tree[key];
    return child.Type() == type ? &child : nullptr;
}

const Property& Required(const Property& tree, const std::string& key, PropertyTypes type)
{
    const Property* child = Child(tree, key, type);
    if (!child)
        Refuse(NotAPresetFile());
    return *child;
}

// A version the file or a preset in it says it has: newer ones are refused
// by their own message, so the user knows an update would read them.
void CheckVersion(const Property& tree, const std::string& key, int64_t known)
{
    const int64_t version = Required(tree, key, PropertyTypes::Int64).GetInt64();
    if (version > known)
        Refuse(NewerVersion(version));
    if (version < 1)
        Refuse(NotAPresetFile());
}

// The tree of a preset must have the shape every preset has: a container, and
// streams that name their type, each codec subtree naming its codec. Which
// containers and codecs exist is not checked here: a preset of one this
// machine lacks is kept, and marked where it is listed.
bool AcceptedData(const Property& data)
{
    if (data.Type() != PropertyTypes::Array)
        return false;
    const Property* container = Child(data, Conf::IFormatFile::TAG_CONTAINER, PropertyTypes::String);
    if (!container || container->GetString().empty())
        return false;
    if (!data.ChildExists(IPreset::KEY_STREAMS))
        return true;
    const Property& streams = data[IPreset::KEY_STREAMS];
    if (streams.Type() != PropertyTypes::Array && !streams.IsEmpty())
        return false;
    for (const Property& stream : streams) {
        if (stream.Type() != PropertyTypes::Array || !Child(stream, IPreset::KEY_TYPE_ID, PropertyTypes::String))
            return false;
        for (const std::string& codecKey : {IPreset::KEY_FILTER_VIDEO_CODEC, IPreset::KEY_FILTER_AUDIO_CODEC}) {
            if (!stream.ChildExists(codecKey))
                continue;
            const Property& codec = stream[codecKey];
            if (codec.Type() != PropertyTypes::Array
                || !Child(codec, Conf::IFormatCodec::TAG_CODEC_ID, PropertyTypes::String))
                return false;
        }
    }
    return true;
}

// The imported preset a record describes: a fresh id, so it can never take
// the place of a stored or built-in preset, and tagged as the user's own.
Conf::PresetPtr ImportedPreset(const Property& record)
{
    if (record.Type() != PropertyTypes::Array
        || Required(record, FILE_KIND_KEY, PropertyTypes::String).GetString() != RECORD_KIND)
        Refuse(NotAPresetFile());
    CheckVersion(record, RECORD_VERSION_KEY, RECORD_VERSION);

    const std::string& name = Required(record, NAME_KEY, PropertyTypes::String).GetString();
    const QString shownName = FromUtf8(name).trimmed();
    if (shownName.isEmpty())
        Refuse(QCoreApplication::translate("PresetTransfer", "A preset in it has no name."));
    if (shownName.size() > PresetTransfer::MAX_NAME_LENGTH) {
        const int limit = PresetTransfer::MAX_NAME_LENGTH;
        Refuse(QCoreApplication::translate("PresetTransfer", "A preset in it has a name longer than %Ln characters.",
                                           nullptr, limit));
    }

    std::string shortName;
    if (record.ChildExists(SHORT_NAME_KEY))
        shortName = Required(record, SHORT_NAME_KEY, PropertyTypes::String).GetString();
    std::list<std::string> tags;
    if (record.ChildExists(TAGS_KEY) && !record[TAGS_KEY].IsEmpty()) {
        for (const Property& tag : Required(record, TAGS_KEY, PropertyTypes::Array)) {
            if (tag.Type() != PropertyTypes::String)
                Refuse(NotAPresetFile());
            if (tag.GetString() != IPreset::KEY_DEFAULT_PRESET)
                tags.push_back(tag.GetString());
        }
    }
    tags.push_back(IPreset::KEY_USER_PRESET);
    if (!record.ChildExists(DATA_KEY) || !AcceptedData(record[DATA_KEY]))
        Refuse(QCoreApplication::translate("PresetTransfer", "A preset in it holds settings that are not a preset's."));

    Conf::PresetPtr preset = Conf::Preset::Create(record[DATA_KEY]);
    // Spaces around a name are no part of it: the list would show them as a
    // different name that compares as the same.
    preset->SetName(shownName.toUtf8().toStdString());
    preset->SetShortName(shortName);
    for (const std::string& tag : tags)
        preset->AddTag(tag);

    // The storage's own limit: a larger preset could be imported but never stored.
    std::string stored;
    Core::PropertySerializer::Serialize(Record(*preset), Core::DataOutputString::Create(&stored), true);
    if (qint64(stored.size()) > PresetTransfer::MAX_PRESET_SIZE)
        Refuse(QCoreApplication::translate("PresetTransfer", "A preset in it is larger than %L1 MB.")
                   .arg(PresetTransfer::MAX_PRESET_SIZE / (1024 * 1024)));
    return preset;
}

// Text a person could have written: no NUL or other control characters
// (tab, line feed and carriage return aside), valid UTF-8 throughout.
void CheckText(const QByteArray& bytes)
{
    const char* data = bytes.constData();
    const size_t size = size_t(bytes.size());
    for (size_t i = 0; i < size;) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            Refuse(QCoreApplication::translate("PresetTransfer", "It is not a text file."));
        unsigned code = 0;
        const size_t length = FileChecks::Utf8Sequence(data, size, i, code);
        if (length == 0)
            Refuse(QCoreApplication::translate("PresetTransfer", "It holds text that is not valid UTF-8."));
        i += length;
    }
}

QString FileRefusal(const QString& file, const QString& reason)
{
    return QCoreApplication::translate("PresetTransfer", "The file '%1' was not imported.\n%2")
        .arg(FileChecks::QuoteControls(QDir::toNativeSeparators(file)), reason);
}

// The translated reason a file could not be read or written.
QString FileProblemText(FileChecks::FileProblem kind, const std::string& problem, bool writing)
{
    switch (kind) {
    case FileChecks::FileProblem::Missing:
        return writing ? QCoreApplication::translate("PresetTransfer", "Its folder does not exist.")
                       : QCoreApplication::translate("PresetTransfer", "It does not exist.");
    case FileChecks::FileProblem::Folder:
        return QCoreApplication::translate("PresetTransfer", "It is a folder.");
    case FileChecks::FileProblem::NotRegular:
        return QCoreApplication::translate("PresetTransfer", "It is not a regular file.");
    case FileChecks::FileProblem::TooLarge:
        return QCoreApplication::translate("PresetTransfer", "It is larger than %L1 MB.")
            .arg(PresetTransfer::MAX_FILE_SIZE / (1024 * 1024));
    case FileChecks::FileProblem::None:
    case FileChecks::FileProblem::System:
        break;
    }
    // The system's own words ("No space left on device"), in the system's language.
    return QString::fromLocal8Bit(problem.data(), int(problem.size()));
}

} // namespace

std::string PresetTransfer::FileText(const std::vector<Conf::ConstPresetPtr>& presets)
{
    Property file;
    file.SetChild(FILE_KIND_KEY, FILE_KIND);
    file.SetChild(FORMAT_VERSION_KEY, int64_t(FORMAT_VERSION));
    file.SetChild(LIBRARY_VERSION_KEY, std::string(LibraryVersion()));
    Property& records = file.SetChild(PRESETS_KEY);
    size_t index = 0;
    for (const Conf::ConstPresetPtr& preset : presets) {
        if (preset)
            records.SetChild(std::to_string(index++), Record(*preset));
    }
    std::string text;
    Core::PropertySerializer::Serialize(file, Core::DataOutputString::Create(&text), true);
    return text;
}

bool PresetTransfer::WriteFile(const QString& path, const std::vector<Conf::ConstPresetPtr>& presets, QString& error)
{
    const QString shown = FileChecks::QuoteControls(QDir::toNativeSeparators(path));
    const auto fail = [&](const QString& reason) {
        error = QCoreApplication::translate("PresetTransfer", "The presets could not be exported to '%1'.\n%2")
                    .arg(shown, reason);
        VLOG(51) << "cannot export presets to '" << shown.toStdString() << "': " << reason.toStdString();
        return false;
    };
    std::string text;
    try {
        text = FileText(presets);
    } catch (const Orvex::Exception& e) {
        VLOG(50) << boost::diagnostic_information(e);
        return fail(QCoreApplication::translate("PresetTransfer", "A preset holds text that cannot be written."));
    }

    // Written beside the target and renamed over it: a failed step leaves the
    // old file as it was and removes the new one.
    FileChecks::FileProblem kind = FileChecks::FileProblem::None;
    std::string problem;
    if (!FileChecks::WriteRegularFile(QFile::encodeName(path).toStdString(), QByteArray::fromStdString(text), kind,
                                      problem))
        return fail(FileProblemText(kind, problem, true));
    return true;
}

QString PresetTransfer::ProposedFileName(const std::string& presetName)
{
    QString name;
    for (const QChar c : FromUtf8(presetName)) {
        // Separators, the characters Windows refuses, and control characters.
        static const QString refused = QStringLiteral("/\\:*?\"<>|");
        name += c.category() == QChar::Other_Control || refused.contains(c) ? QChar('_') : c;
    }
    // Dots and spaces at the ends make hidden files or names Windows trims.
    while (!name.isEmpty() && (name.front() == '.' || name.front().isSpace()))
        name.remove(0, 1);
    while (!name.isEmpty() && (name.back() == '.' || name.back().isSpace()))
        name.chop(1);
    name = name.left(100).trimmed();
    if (name.isEmpty())
        name = QStringLiteral("preset");
    return name + QLatin1String(FILE_SUFFIX);
}

PresetTransfer::FileContent PresetTransfer::ReadFile(const QString& path)
{
    FileContent content;
    content.file = path;
    const FileChecks::FileContent file
        = FileChecks::ReadRegularFile(QFile::encodeName(path).toStdString(), MAX_FILE_SIZE);
    if (!file.ok) {
        content.error = FileRefusal(path, FileProblemText(file.kind, file.problem, false));
        VLOG(51) << "not importing '" << FileChecks::QuoteControls(path).toStdString() << "': " << file.problem;
        return content;
    }
    return ReadBytes(file.bytes, path);
}

PresetTransfer::FileContent PresetTransfer::ReadBytes(const QByteArray& bytes, const QString& file)
{
    FileContent content;
    content.file = file;
    try {
        CheckText(bytes);
        Property tree;
        try {
            const std::string text = bytes.toStdString();
            Core::PropertySerializer::Deserialize(tree, Core::DataInputString::Create(&text), true);
        } catch (const Orvex::Exception& e) {
            VLOG(51) << "'" << FileChecks::QuoteControls(file).toStdString()
                         << "' does not read as a preset file: " << e.what();
            Refuse(NotAPresetFile());
        }
        if (tree.Type() != PropertyTypes::Array)
            Refuse(NotAPresetFile());
        const Property* kind = Child(tree, FILE_KIND_KEY, PropertyTypes::String);
        if (kind && kind->GetString() == RECORD_KIND) {
            // A file of the preset storage, copied from its folder.
            content.presets.push_back(ImportedPreset(tree));
        } else {
            if (!kind || kind->GetString() != FILE_KIND)
                Refuse(NotAPresetFile());
            CheckVersion(tree, FORMAT_VERSION_KEY, FORMAT_VERSION);
            // A bundle of none is written with an empty node, which reads back as no value.
            if (tree.ChildExists(PRESETS_KEY) && tree[PRESETS_KEY].IsEmpty())
                Refuse(QCoreApplication::translate("PresetTransfer", "It holds no presets."));
            const Property& records = Required(tree, PRESETS_KEY, PropertyTypes::Array);
            const size_t count = records.Count();
            const size_t taken = std::min(count, size_t(MAX_PRESETS_PER_FILE));
            content.presets.reserve(taken);
            for (size_t i = 0; i < taken; ++i)
                content.presets.push_back(ImportedPreset(records[i]));
            content.leftOut = int(count - taken);
        }
        if (content.presets.empty())
            Refuse(QCoreApplication::translate("PresetTransfer", "It holds no presets."));
        content.ok = true;
    } catch (const Refusal& refusal) {
        content.presets.clear();
        content.leftOut = 0;
        content.error = FileRefusal(file, refusal.reason);
        VLOG(51) << "not importing '" << FileChecks::QuoteControls(file).toStdString()
                     << "': " << refusal.reason.toStdString();
    } catch (const std::exception& e) {
        // Whatever a file holds, it costs the user a refusal, never the program.
        content.presets.clear();
        content.leftOut = 0;
        content.error = FileRefusal(file, NotAPresetFile());
        VLOG(51) << "not importing '" << FileChecks::QuoteControls(file).toStdString() << "': " << e.what();
    }
    return content;
}

QString PresetTransfer::NameKey(const std::string& name)
{
    return FromUtf8(name).trimmed().normalized(QString::NormalizationForm_C).toCaseFolded();
}

PresetTransfer::Import::Import(const std::vector<Conf::ConstPresetPtr>& listed,
                               std::function<std::string(const Conf::ConstPresetPtr&)> listName)
{
    for (const Conf::ConstPresetPtr& preset : listed) {
        if (!preset)
            continue;
        const size_t index = m_listed.size();
        m_listed.push_back(preset);
        const QString own = NameKey(preset->GetName());
        m_taken[own].push_back(index);
        if (listName) {
            const QString shown = NameKey(listName(preset));
            if (shown != own)
                m_taken[shown].push_back(index);
        }
    }
}

void PresetTransfer::Import::Add(const std::vector<Conf::PresetPtr>& presets)
{
    m_imports.reserve(m_imports.size() + presets.size());
    for (const Conf::PresetPtr& preset : presets) {
        if (preset)
            m_imports.push_back(Entry{preset, NameKey(preset->GetName())});
    }
}

std::vector<Conf::ConstPresetPtr> PresetTransfer::Import::Clashes() const
{
    std::vector<Conf::ConstPresetPtr> clashes;
    for (const Entry& entry : m_imports) {
        if (m_taken.contains(entry.key))
            clashes.push_back(entry.preset);
    }
    return clashes;
}

PresetTransfer::Import::Outcome PresetTransfer::Import::Store(ClientAPI::PresetStorage& storage, NameChoice choice)
{
    Outcome outcome;
    // Names taken as the import goes: the listed presets' (less those replaced)
    // and the imports' own, so two imports of one name are kept apart too.
    QHash<QString, bool> taken;
    for (auto it = m_taken.cbegin(); it != m_taken.cend(); ++it)
        taken.insert(it.key(), true);
    std::vector<bool> removed(m_listed.size(), false);

    for (const Entry& entry : m_imports) {
        const Conf::PresetPtr& preset = entry.preset;
        std::vector<size_t> replaced;
        bool keptBoth = false;
        const auto listedOfName = m_taken.constFind(entry.key);
        if (listedOfName != m_taken.cend() && taken.contains(entry.key)) {
            if (choice == NameChoice::Skip)
                continue;
            bool builtIn = false;
            for (const size_t index : *listedOfName) {
                if (m_listed[index]->HasTag(IPreset::KEY_USER_PRESET))
                    replaced.push_back(index);
                else
                    builtIn = true;
            }
            // A built-in is never replaced: its name stays its own.
            keptBoth = choice == NameChoice::KeepBoth || builtIn;
            if (keptBoth)
                replaced.clear();
        } else if (taken.contains(entry.key)) {
            keptBoth = true; // an earlier preset of this import has the name
        }
        if (keptBoth) {
            // "Name (2)" taken again becomes "Name (3)", not "Name (2) (2)".
            QString base = FromUtf8(preset->GetName()).trimmed();
            static const QRegularExpression numbered(QStringLiteral("^(.*\\S) \\(\\d+\\)$"));
            const QRegularExpressionMatch match = numbered.match(base);
            if (match.hasMatch())
                base = match.captured(1);
            for (int number = 2;; ++number) {
                const QString candidate = QStringLiteral("%1 (%2)").arg(base).arg(number);
                const QString key = NameKey(candidate.toUtf8().toStdString());
                if (!taken.contains(key)) {
                    preset->SetName(candidate.toUtf8().toStdString());
                    taken.insert(key, true);
                    break;
                }
            }
        } else {
            taken.insert(entry.key, true);
        }

        try {
            storage.SetPreset(preset);
        } catch (const std::exception& e) {
            LOG(WARNING) << "cannot store the imported preset '" << preset->GetName() << "': " << e.what();
            outcome.failure
                = QCoreApplication::translate("PresetTransfer",
                                              "The preset '%1' could not be stored, and the presets after it were not "
                                              "imported.\n%2")
                      .arg(FromUtf8(preset->GetName()), QString::fromUtf8(e.what()));
            return outcome;
        }
        outcome.stored.push_back(preset);
        for (const size_t index : replaced) {
            if (removed[index])
                continue;
            removed[index] = true;
            try {
                // Stored under the same name, the storage has dropped it already.
                storage.DeletePreset(m_listed[index]);
            } catch (const std::exception& e) {
                LOG(WARNING) << "cannot remove the replaced preset '" << m_listed[index]->GetName()
                             << "': " << e.what();
            }
            outcome.removed.push_back(m_listed[index]);
        }
    }
    return outcome;
}

PresetTransfer::FileDialogs PresetTransfer::SetFileDialogs(FileDialogs dialogs)
{
    FileDialogs previous = std::move(Dialogs());
    Dialogs() = std::move(dialogs);
    return previous;
}

namespace {

// A name typed without an extension gets the preset files' own, so that the
// file shows in Import's list.
QString WithPresetSuffix(const QString& path)
{
    if (path.isEmpty() || path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive) || QFileInfo(path).isDir())
        return path;
    return path + QString::fromLatin1(PresetTransfer::FILE_SUFFIX);
}

// Qt's save dialog adds a default suffix only to a name without a dot, and
// preset names have dots ("H.264"). The suffix goes on before the dialog
// accepts, so that the dialog's own question about replacing a file is asked
// of the file that will be written.
class PresetSaveDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (files.size() == 1) {
            const QString completed = WithPresetSuffix(files.front());
            if (completed != files.front()) {
                // selectFile() leaves alone a name field that has the focus.
                QWidget* focused = focusWidget();
                if (focused)
                    focused->clearFocus();
                selectFile(completed);
                if (focused)
                    focused->setFocus();
            }
        }
        QFileDialog::accept();
    }
};

} // namespace

QString PresetTransfer::AskSaveFile(QWidget* parent, const QString& caption, const QString& proposedFile)
{
    if (Dialogs().saveFile)
        return Dialogs().saveFile(parent, caption, proposedFile);
    // As QFileDialog::getSaveFileName: a directory argument with a file name opens its folder on that file.
    PresetSaveDialog dialog(parent, caption, proposedFile,
                            QCoreApplication::translate("PresetTransfer", "Presets (*%1)").arg(FILE_SUFFIX));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // A platform's own dialog answers without the accept() above.
    return WithPresetSuffix(dialog.selectedFiles().front());
}

QStringList PresetTransfer::AskOpenFiles(QWidget* parent, const QString& caption)
{
    if (Dialogs().openFiles)
        return Dialogs().openFiles(parent, caption);
    return QFileDialog::getOpenFileNames(
        parent, caption, QString(),
        QCoreApplication::translate("PresetTransfer", "Presets (*%1);;All files (*)").arg(FILE_SUFFIX));
}

} // namespace Gui
} // namespace Orvex
