// Import and export of preset files in the preset dialog: the Export and
// Import buttons, their entries in the preset list's context menu, and files
// dropped on the dialog. The files themselves are PresetTransfer's.
#include "PresetDialog.h"

#include "AlertBox.h"
#include "PresetTransfer.h"
#include "framework/SlotGuard.h"
#include "ui_PresetDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDir>
#include <QDropEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <glog/logging.h>

namespace Orvex {
namespace Gui {

using Conf::IPreset;

namespace {

// Moves presets between the dialog and files. Buttons and menu entries for one direction end in
// the same methods, and dropped files join the import path at ImportFiles. An export picks presets
// from the dialog's list, asks for a path and writes them in one call. An import runs in a fixed
// order: read the files, ask once about taken names, store, then bring m_presets and the combo box
// in line with the outcome. Problems met on the way are gathered and shown in one alert at the
// end.
constexpr Qt::WindowFlags ALERT_FLAGS = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;
// Names listed in the question about taken names; the rest are counted.
constexpr int NAMES_SHOWN = 10;

// The length is passed along, so the text need not end at a zero byte.
QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

// The local files among dropped URLs; none when anything else is dropped.
QStringList DroppedFiles(const QMimeData* mime)
{
    // An empty result doubles as the refusal: a null mime object, data without URLs and a mixed
    // drop all give it, and callers test only for emptiness. Two local files and one web link give
    // an empty list, not two files.
    QStringList files;
    if (!mime || !mime->hasUrls())
        return files;
    for (const QUrl& url : mime->urls()) {
        if (!url.isLocalFile())
            return QStringList();
        files << url.toLocalFile();
    }
    return files;
}

// Accepts drags of local files and hands dropped ones on; nothing else.
class FileDropTarget : public QObject
{
public:
    // The target becomes the QObject parent, which both deletes this object with the widget and
    // serves as the identity eventFilter compares against.
    FileDropTarget(QWidget* target, std::function<void(const QStringList&)> drop) :
        QObject(target), m_drop(std::move(drop))
    {
        // Without this flag Qt delivers no drag or drop events to the widget, and the filter would
        // have nothing to see.
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent())
            return false;
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (DroppedFiles(drag->mimeData()).isEmpty())
                drag->ignore();
            else
                drag->acceptProposedAction();
            // True is returned for refused drags as well: the answer given here is final and the
            // widget's own drag handlers don't run.
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            // The files are copied out now, because the mime data belongs to the event and can't
            // be used by the queued call. That call has this object as its context, so Qt discards
            // it if the dialog is destroyed first.
            const QStringList files = DroppedFiles(drop->mimeData());
            if (files.isEmpty()) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            // The drag's source waits for the drop to end: the import, with its
            // questions and alerts, runs once it has.
            QMetaObject::invokeMethod(
                this, [this, files] { GuardSlot("Importing dropped files", [&] { m_drop(files); }); },
                Qt::QueuedConnection);
            return true;
        }
        default:
            return false;
        }
    }

private:
    // Runs only from the queued call in eventFilter, and with at least one file.
    std::function<void(const QStringList&)> m_drop;
};

// The question of an import whose presets meet taken names, asked once for
// all of them. Closing the box skips them.
PresetTransfer::NameChoice AskAboutTakenNames(QWidget* parent, const std::vector<Conf::ConstPresetPtr>& clashes)
{
    QStringList names;
    for (const Conf::ConstPresetPtr& preset : clashes) {
        // With 12 clashes, ten names are listed and the next pass adds a line counting the other
        // 2. With exactly 10 the loop ends first, so a count of zero is never shown.
        if (names.size() == NAMES_SHOWN) {
            names
                << QCoreApplication::translate("PresetDialog", "… and %Ln more", nullptr,
                                               int(clashes.size()) - NAMES_SHOWN);
            break;
        }
        names << QStringLiteral("\u2022 ") + FromUtf8(preset->GetName());
    }
    QMessageBox box(QMessageBox::Question, QString(),
                    QCoreApplication::translate("PresetDialog",
                                                "Presets you are importing have the names of presets you already "
                                                "have:")
                        + QStringLiteral("\n\n") + names.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
                        + QCoreApplication::translate(
                            "PresetDialog",
                            "Replace your presets of these names, keep both (the imported ones are numbered), "
                            "or skip the imported ones? Built-in presets are never replaced."),
                    QMessageBox::NoButton, parent, ALERT_FLAGS);
    // Preset names are the file's: shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    // The three buttons are custom ones, for which exec() returns no standard button value. Their
    // pointers are kept to compare with clickedButton() afterwards.
    QPushButton* replace
        = box.addButton(QCoreApplication::translate("PresetDialog", "Replace"), QMessageBox::DestructiveRole);
    replace->setObjectName(QStringLiteral("replaceButton"));
    QPushButton* keepBoth
        = box.addButton(QCoreApplication::translate("PresetDialog", "Keep both"), QMessageBox::AcceptRole);
    keepBoth->setObjectName(QStringLiteral("keepBothButton"));
    QPushButton* skip = box.addButton(QCoreApplication::translate("PresetDialog", "Skip"), QMessageBox::RejectRole);
    skip->setObjectName(QStringLiteral("skipButton"));
    // Enter picks the choice that loses neither the existing presets nor the imported ones.
    box.setDefaultButton(keepBoth);
    box.setEscapeButton(skip);
    box.exec();
    if (box.clickedButton() == replace)
        return PresetTransfer::NameChoice::Replace;
    if (box.clickedButton() == keepBoth)
        return PresetTransfer::NameChoice::KeepBoth;
    // Anything other than the two buttons tested above ends here, so an unexpected way out of the
    // box replaces nothing.
    return PresetTransfer::NameChoice::Skip;
}

void Alert(QWidget* parent, int level, const QString& text)
{
    Util::AlertBox::Exec(level, QString(), text, QMessageBox::Ok, QMessageBox::NoButton, parent, ALERT_FLAGS);
}

} // namespace

// The import button's state is set once, from the storage present at this call, so m_presetStorage
// has to be in place before it.
void PresetDialog::SetUpTransfer()
{
    m_ui->exportButton->show();
    m_ui->importButton->show();
    m_ui->importButton->setEnabled(bool(m_presetStorage)); // imports go into the storage
    connect(m_ui->exportButton, &QToolButton::clicked, this,
            [this] { GuardSlot("ExportListedPreset", [this] { ExportListedPreset(); }); });
    connect(m_ui->importButton, &QToolButton::clicked, this,
            [this] { GuardSlot("ImportPresets", [this] { ImportPresets(); }); });
    // Installed even without a storage, so drops can reach ImportFiles while the import button is
    // disabled; the check there covers them. The callback needs no GuardSlot of its own, since the
    // drop target wraps it.
    new FileDropTarget(this, [this](const QStringList& files) { ImportFiles(files); }); // owned by the dialog
}

// The enabled states are computed as the entries are added and are not updated later, so the menu
// has to be filled anew each time it is shown. The actions belong to the menu.
void PresetDialog::AddTransferActions(QMenu& menu)
{
    QAction* exportOne = menu.addAction(QCoreApplication::translate("PresetDialog", "Export…"));
    exportOne->setObjectName(QStringLiteral("exportAction"));
    exportOne->setEnabled(m_ui->presetBox->currentIndex() >= 0);
    connect(exportOne, &QAction::triggered, this,
            [this] { GuardSlot("ExportListedPreset", [this] { ExportListedPreset(); }); });
    QAction* exportAll = menu.addAction(QCoreApplication::translate("PresetDialog", "Export all user presets…"));
    exportAll->setObjectName(QStringLiteral("exportAllAction"));
    exportAll->setEnabled(!GetUserPresets().empty());
    connect(exportAll, &QAction::triggered, this,
            [this] { GuardSlot("ExportUserPresets", [this] { ExportUserPresets(); }); });
    QAction* import = menu.addAction(QCoreApplication::translate("PresetDialog", "Import…"));
    import->setObjectName(QStringLiteral("importAction"));
    import->setEnabled(bool(m_presetStorage));
    connect(import, &QAction::triggered, this, [this] { GuardSlot("ImportPresets", [this] { ImportPresets(); }); });
}

void PresetDialog::ExportListedPreset()
{
    const int row = m_ui->presetBox->currentIndex();
    bool ok = false;
    // A row's item data, not its position, is the index into m_presets. Data that is no number
    // leaves ok false, as does having no current row, and the range check rejects an index the
    // vector no longer covers.
    const int index = row >= 0 ? m_ui->presetBox->itemData(row).toInt(&ok) : -1;
    if (!ok || index < 0 || size_t(index) >= m_presets.size() || !m_presets[size_t(index)])
        return;
    // The listed preset as it is stored, not the edits of the working copy.
    const Conf::ConstPresetPtr preset = m_presets[size_t(index)];
    // From here the preset is held by its own pointer, so the export does not depend on the index
    // staying valid while the file dialog is open.
    const QString path = PresetTransfer::AskSaveFile(this, QCoreApplication::translate("PresetDialog", "Export Preset"),
                                                     PresetTransfer::ProposedFileName(ListName(preset)));
    if (path.isEmpty())
        return;
    QString error;
    if (!PresetTransfer::WriteFile(path, {preset}, error))
        Alert(this, Util::AlertBox::LevelCritical, error);
}

void PresetDialog::ExportUserPresets()
{
    // One snapshot serves both the emptiness test and the write, so the file gets the presets
    // listed before the file dialog opened.
    const std::vector<Conf::ConstPresetPtr> presets = GetUserPresets();
    if (presets.empty()) {
        Alert(this, Util::AlertBox::LevelInformation,
              QCoreApplication::translate("PresetDialog", "There are no user presets to export."));
        return;
    }
    const QString path = PresetTransfer::AskSaveFile(
        this, QCoreApplication::translate("PresetDialog", "Export All User Presets"),
        PresetTransfer::ProposedFileName(
            QCoreApplication::translate("PresetDialog", "User presets").toUtf8().toStdString()));
    if (path.isEmpty())
        return;
    QString error;
    if (!PresetTransfer::WriteFile(path, presets, error))
        Alert(this, Util::AlertBox::LevelCritical, error);
}

void PresetDialog::ImportPresets()
{
    const QStringList files
        = PresetTransfer::AskOpenFiles(this, QCoreApplication::translate("PresetDialog", "Import Presets"));
    if (!files.isEmpty())
        ImportFiles(files);
}

// Shared end of the button, the menu entry and the drop. m_presets is changed only after Store has
// returned, and only by what its outcome reports.
void PresetDialog::ImportFiles(const QStringList& files)
{
    if (!m_presetStorage) {
        LOG(WARNING) << "No preset storage: the presets of " << files.size() << " file(s) are not imported";
        return;
    }
    // Every file is read and checked before anything is stored.
    QStringList problems;
    PresetTransfer::Import import(m_presets, [this](const Conf::ConstPresetPtr& preset) { return ListName(preset); });
    // A file that can't be read adds its error and is passed over; the remaining files are still
    // imported.
    for (const QString& file : files) {
        const PresetTransfer::FileContent content = PresetTransfer::ReadFile(file);
        if (!content.ok) {
            problems << content.error;
            continue;
        }
        // Such a file still counts as read, and its kept presets are added below. The message
        // gives the total: 100 kept and 20 left out are reported as 120.
        if (content.leftOut > 0) {
            // The counts in the locale's digits (%Ln, %L2), the first with its plural.
            problems << QCoreApplication::translate("PresetDialog",
                                                    "The file '%1' holds %Ln presets, more than one import takes: "
                                                    "only the first %L2 were imported.",
                                                    nullptr, int(content.presets.size() + size_t(content.leftOut)))
                            .arg(QDir::toNativeSeparators(file))
                            .arg(PresetTransfer::MAX_PRESETS_PER_FILE);
        }
        import.Add(content.presets);
    }

    // Without clashes no question is asked and this value is what Store receives.
    PresetTransfer::NameChoice choice = PresetTransfer::NameChoice::KeepBoth;
    const std::vector<Conf::ConstPresetPtr> clashes = import.Clashes();
    if (!clashes.empty())
        choice = AskAboutTakenNames(this, clashes);
    // A failure does not rule out stored or removed presets, so the list is updated below whether
    // or not one is reported.
    const PresetTransfer::Import::Outcome outcome = import.Store(*m_presetStorage, choice);
    if (!outcome.failure.isEmpty())
        problems << outcome.failure;

    // When the storage did not change, the list and its current selection are left alone.
    if (!outcome.stored.empty() || !outcome.removed.empty()) {
        for (const Conf::ConstPresetPtr& gone : outcome.removed)
            m_presets.erase(std::remove(m_presets.begin(), m_presets.end(), gone), m_presets.end());
        // Erasing and appending shift positions in m_presets, and the combo box rows carry such
        // positions, so the box must be refilled after both steps.
        m_presets.insert(m_presets.end(), outcome.stored.begin(), outcome.stored.end());
        // The first stored preset's id is handed on. The test is needed because an outcome with
        // removals alone has no front().
        FillPresetsComboBox(outcome.stored.empty() ? std::string() : outcome.stored.front()->GetId());
    }
    // Comes last, so the list already shows the result while the alert is open.
    if (!problems.isEmpty())
        Alert(this, Util::AlertBox::LevelWarning, problems.join(QStringLiteral("\n\n")));
}

} // namespace Gui
} // namespace Orvex
