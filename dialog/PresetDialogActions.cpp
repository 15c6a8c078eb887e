// Accept, cancel, save, delete and the dialog chrome.
#include "PresetDialog.h"

#include "AlertBox.h"
#include "Exception.h"
#include "Localization.h"
#include "dialog/FileChecks.h"
#include "dialog/PresetAvailability_p.h"
#include "dialog/PresetDialogStream.h"
#include "dialog/PresetDialogUnits_p.h"
#include "dialog/PresetDialogSupport_p.h"
#include "dialog/PresetNameDialog.h"
#include "dialog/ScreenFit_p.h"
#include "framework/SlotGuard.h"
#include "ui_PresetDialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Orvex {
namespace Gui {

using Conf::IPreset;

namespace {

// Texts set in code share the form's translation context, "PresetDialog": a
// tr() of the class would look them up under "Orvex::Gui::PresetDialog". The
// literal context in each call is what lupdate reads.
const char* const COPY_SHORTCUT_NAME = "copyPresetNameShortcut";
constexpr Qt::WindowFlags ALERT_FLAGS = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;

// For texts marked with QT_TRANSLATE_NOOP("PresetDialog", ...).
QString Translate(const char* text)
{
    return QCoreApplication::translate("PresetDialog", text);
}

// What the advanced button does when clicked next.
QString AdvancedButtonText(bool checked)
{
    return checked ? QCoreApplication::translate("PresetDialog", "Hide Advanced")
                   : QCoreApplication::translate("PresetDialog", "Show Advanced");
}

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

// An independent preset with the same identity, tags and tree: what the
// working copy was before an action that may have to be undone.
Conf::PresetPtr CopyOf(const IPreset& preset)
{
    std::list<std::string> tags;
    preset.GetTags(tags);
    return Conf::Preset::Create(preset.GetPresetData(), preset.GetId(), preset.GetName(), preset.GetShortName(), tags);
}

// The first listed user preset with the name, or end.
std::vector<Conf::ConstPresetPtr>::iterator FindUserPreset(std::vector<Conf::ConstPresetPtr>& presets,
                                                           const std::string& name)
{
    return std::find_if(presets.begin(), presets.end(), [&](const Conf::ConstPresetPtr& preset) {
        return preset && preset->HasTag(IPreset::KEY_USER_PRESET) && preset->GetName() == name;
    });
}

// The index into m_presets of the current row of the list, or -1 when the
// list is empty or its row names no listed preset.
int CurrentPresetIndex(const QComboBox* box, size_t presetCount)
{
    const int row = box->currentIndex();
    if (row < 0)
        return -1;
    bool ok = false;
    const int index = box->itemData(row).toInt(&ok);
    return ok && index >= 0 && size_t(index) < presetCount ? index : -1;
}

// A store that fails (a read-only or full disk) must not cost the user the
// edit without a word: say what and why; the caller keeps everything as it was.
void ReportStorageFailure(QWidget* parent, const QString& text, const Conf::ConstPresetPtr& preset,
                          const std::exception& error)
{
    LOG(ERROR) << "Preset [" << FileChecks::QuoteControls(preset->GetId()) << "] '"
               << FileChecks::QuoteControls(preset->GetName()) << "': " << FileChecks::QuoteControls(error.what());
    VLOG(50) << boost::diagnostic_information(error);
    Util::AlertBox::Exec(Util::AlertBox::LevelCritical, QString(),
                         text.arg(FromUtf8(preset->GetName()), QString::fromUtf8(error.what())), QMessageBox::Ok,
                         QMessageBox::NoButton, parent, ALERT_FLAGS);
}

bool StorePreset(ClientAPI::PresetStorage& storage, const Conf::ConstPresetPtr& preset, QWidget* parent)
{
    try {
        storage.SetPreset(preset);
        return true;
    } catch (const std::exception& e) {
        ReportStorageFailure(parent,
                             QCoreApplication::translate("PresetDialog", "The preset '%1' could not be saved.\n%2"),
                             preset, e);
        return false;
    }
}

} // namespace

bool PresetDialog::RefuseMissingPart()
{
    const DialogDetail::MissingPart missing = DialogDetail::FindMissingPart(m_preset->GetPresetData());
    if (!missing.Missing())
        return false;
    Util::AlertBox::Exec(Util::AlertBox::LevelWarning, QString(), DialogDetail::RefusalText(missing), QMessageBox::Ok,
                         QMessageBox::NoButton, this, ALERT_FLAGS);
    return true;
}

void PresetDialog::ApplyTags()
{
    if (!m_tagList.empty()) {
        std::list<std::string> own;
        m_preset->GetTags(own);
        for (const std::string& tag : own)
            m_preset->RemoveTag(tag);
        for (const std::string& tag : m_tagList)
            m_preset->AddTag(tag);
        m_preset->AddTag(IPreset::KEY_USER_PRESET);
    }
    m_preset->RemoveTag(IPreset::KEY_DEFAULT_PRESET);
}

void PresetDialog::onOkButtonClicked()
{
    GuardSlot("onOkButtonClicked", [this] {
        // Return reaches here even with an empty list or nothing loaded.
        const int listed = CurrentPresetIndex(m_ui->presetBox, m_presets.size());
        if (!m_preset || listed < 0)
            return;
        if (RefuseMissingPart() || !m_audioStream->Validate() || !m_videoStream->Validate())
            return;

        if (!m_modified) {
            m_resultPreset = m_presets[size_t(listed)];
            accept();
            return;
        }

        const Conf::PresetPtr before = CopyOf(*m_preset);
        const Conf::ConstPresetPtr resultBefore = m_resultPreset;
        ApplyTags();
        m_preset->AddTag(IPreset::KEY_USER_PRESET);
        const std::string name = m_units->CustomName(*this, m_presets[size_t(listed)]).toUtf8().toStdString();
        m_preset->SetName(name);
        // One custom preset: the edit of every OK replaces the previous one,
        // under its id, in the storage and in the list alike.
        const auto previous = FindUserPreset(m_presets, name);
        if (previous != m_presets.end())
            m_preset->SetId((*previous)->GetId());
        m_resultPreset = m_preset;

        if (!m_presetStorage) {
            m_preset = before;
            BOOST_THROW_EXCEPTION(Orvex::Exception() << TagDescription("m_presetStorage is NULL")
                                                     << TagCallStack(GetCallStack()));
        }
        if (!StorePreset(*m_presetStorage, m_preset, this)) {
            m_preset = before;
            m_resultPreset = resultBefore;
            return;
        }
        if (previous != m_presets.end())
            *previous = m_preset; // in place: the rows' indices into the list stay valid
        else
            m_presets.push_back(m_preset);
        // The host holds the result; later edits must not change it under its hands.
        m_preset = CopyOf(*m_preset);
        accept();
    });
}

void PresetDialog::onCancelButtonClicked()
{
    // reject() runs the host's own slots on rejected() and finished().
    GuardSlot("onCancelButtonClicked", [this] {
        m_resultPreset = m_startPreset;
        reject();
    });
}

void PresetDialog::onSaveAsButtonClicked()
{
    GuardSlot("onSaveAsButtonClicked", [this] {
        if (!m_preset || CurrentPresetIndex(m_ui->presetBox, m_presets.size()) < 0)
            return;
        if (RefuseMissingPart() || !m_audioStream->Validate() || !m_videoStream->Validate())
            return;

        // The name dialog renames the working copy and changes the list; both
        // go back as they were when the preset cannot be stored.
        const Conf::PresetPtr before = CopyOf(*m_preset);
        const std::vector<Conf::ConstPresetPtr> listBefore = m_presets;
        {
            PresetNameDialog names(m_presets, m_preset, this);
            if (names.exec() != QDialog::Accepted)
                return;
        }
        const Conf::ConstPresetPtr resultBefore = m_resultPreset;
        ApplyTags();
        m_resultPreset = m_preset;

        if (!m_presetStorage) {
            m_preset = before;
            m_presets = listBefore;
            BOOST_THROW_EXCEPTION(Orvex::Exception() << TagDescription("m_presetStorage is NULL")
                                                     << TagCallStack(GetCallStack()));
        }
        if (!StorePreset(*m_presetStorage, m_preset, this)) {
            m_preset = before;
            m_presets = listBefore;
            m_resultPreset = resultBefore;
            return;
        }
        FillPresetsComboBox(m_preset->GetId());
    });
}

void PresetDialog::onDeleteButtonClicked()
{
    GuardSlot("onDeleteButtonClicked", [this] {
        const int index = CurrentPresetIndex(m_ui->presetBox, m_presets.size());
        if (!m_preset || index < 0)
            return;
        const Conf::ConstPresetPtr listed = m_presets[size_t(index)];
        // The button is enabled only for user presets; built-in ones are never deleted.
        if (!listed->HasTag(IPreset::KEY_USER_PRESET))
            return;
        // Disabled, the button would hand its focus on to the next control,
        // which may belong to a panel that the next load deletes (a DVD
        // preset's format panel): the focus would be left on nothing. The list,
        // which shows what is loaded next, takes it.
        if (m_ui->deleteButton->hasFocus())
            m_ui->presetBox->setFocus(Qt::OtherFocusReason);
        m_ui->deleteButton->setEnabled(false);

        if (!m_presetStorage) {
            BOOST_THROW_EXCEPTION(Orvex::Exception() << TagDescription("m_presetStorage is NULL")
                                                     << TagCallStack(GetCallStack()));
        }
        if (!m_units->ConfirmDelete(*this, *listed)) {
            m_ui->deleteButton->setEnabled(true);
            return;
        }
        // The selection goes to the neighbour, not back to the top of the list.
        const Conf::ConstPresetPtr neighbour = m_units->Neighbour(*this);
        try {
            m_presetStorage->DeletePreset(listed);
        } catch (const std::exception& e) {
            ReportStorageFailure(
                this, QCoreApplication::translate("PresetDialog", "The preset '%1' could not be deleted.\n%2"), listed,
                e);
            m_ui->deleteButton->setEnabled(true); // still listed, still a user preset
            return;
        }
        m_presets.erase(m_presets.begin() + index);
        m_resultPreset = m_preset;
        FillPresetsComboBox(neighbour ? neighbour->GetId() : std::string());
        // With nothing left to select no load replaces the deleted preset's panels.
        if (m_ui->presetBox->count() == 0)
            ShowNoPreset();
    });
}

Conf::ConstPresetPtr PresetDialog::GetConvertationPreset() const
{
    return m_resultPreset;
}

std::vector<Conf::ConstPresetPtr> PresetDialog::GetUserPresets() const
{
    std::vector<Conf::ConstPresetPtr> presets;
    std::copy_if(m_presets.begin(), m_presets.end(), std::back_inserter(presets),
                 [](const Conf::ConstPresetPtr& preset) { return preset && preset->HasTag(IPreset::KEY_USER_PRESET); });
    return presets;
}

void PresetDialog::SetTagList(const std::list<std::string>& tags)
{
    m_tagList = tags;
}

void PresetDialog::onAdvancedButtonToggled(bool state)
{
    GuardSlot("onAdvancedButtonToggled", [&] {
        if (m_settingsManager)
            m_settingsManager->WriteBool(Settings::showAdvancedSettings, state);
        m_ui->advancedButton->setText(AdvancedButtonText(state));
        adjustSize();
    });
}

void PresetDialog::onPresetCustomMenuRequested(QPoint point)
{
    GuardSlot("onPresetCustomMenuRequested", [&] {
        QMenu menu;
        m_units->menu.Build(menu);
        menu.exec(m_ui->presetBox->mapToGlobal(point));
    });
}

void PresetDialog::CopyPresetNameToClipboard()
{
    // The name, without the "(modified)" mark of the entry.
    QApplication::clipboard()->setText(m_units->list->CurrentName(), QClipboard::Clipboard);
}

void PresetDialog::RePolishWidgets() const
{
    QStyle* const dialogStyle = style();
    for (QWidget* widget : findChildren<QWidget*>()) {
        dialogStyle->unpolish(widget);
        dialogStyle->polish(widget);
    }
}

void PresetDialog::keyPressEvent(QKeyEvent* event)
{
    GuardSlot("keyPressEvent", [&] {
        if (event->key() == Qt::Key_C && (event->modifiers() & Qt::ControlModifier)) {
            CopyPresetNameToClipboard();
            event->accept();
            QDialog::keyPressEvent(event);
            return;
        }
        switch (event->key()) {
        case Qt::Key_Escape:
            onCancelButtonClicked();
            event->accept();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Also while OK is disabled: an unchanged preset is accepted as listed.
            onOkButtonClicked();
            event->accept();
            break;
        default:
            QDialog::keyPressEvent(event);
            break;
        }
    });
}

void PresetDialog::showEvent(QShowEvent* event)
{
    GuardSlot("showEvent", [this] {
        // The preset list has the focus after opening, and a combo box takes
        // Ctrl+C as the start of a keyboard search before keyPressEvent could
        // see it. Shortcuts come first, for whichever child has the focus;
        // text fields still copy their own selection (they claim the key).
        if (!findChild<QShortcut*>(QLatin1String(COPY_SHORTCUT_NAME))) {
            for (const QKeySequence& keys : {QKeySequence(Qt::CTRL + Qt::Key_C),
                                             QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_C)}) {
                auto* shortcut = new QShortcut(keys, this);
                shortcut->setObjectName(QLatin1String(COPY_SHORTCUT_NAME));
                shortcut->setContext(Qt::WidgetWithChildrenShortcut);
                connect(shortcut, &QShortcut::activated, this,
                        [this] { GuardSlot("CopyPresetNameToClipboard", [this] { CopyPresetNameToClipboard(); }); });
            }
        }
        RePolishWidgets();
        // Its final size before QDialog places it: placed for a smaller one,
        // it would grow past the bottom of a small screen.
        DialogDetail::FitToScreen(this);
    });
    QDialog::showEvent(event);
}

void PresetDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    GuardSlot("changeEvent", [this] {
        m_ui->retranslateUi(this);
        // The form re-translates only the pages the tab widget holds now; the
        // next load adds the others with these texts.
        static const char* const TAB_TEXTS[] = {QT_TRANSLATE_NOOP("PresetDialog", "Video"),
                                                QT_TRANSLATE_NOOP("PresetDialog", "Audio")};
        for (int i = 0; i < m_tabs.size() && i < 2; ++i)
            m_tabs[i].text = Translate(TAB_TEXTS[i]);
        // retranslateUi titles the one tab of a single-codec format "Video" or
        // "Audio" again, while its codec chooser stays hidden: the user would
        // no longer see the codec. It keeps the codec's name, in the new language.
        QTabWidget* tabs = m_ui->mediaDataWidget;
        const QVariant codec = tabs->count() == 1 ? tabs->tabBar()->tabData(0) : QVariant();
        if (codec.isValid()) {
            const QByteArray key = codec.toString().toUtf8();
            const Core::DomainLocalizationManager core = Core::GetLocalizationManagerForDomain(DialogDetail::DOMAIN);
            tabs->setTabText(0, QString::fromStdString(core.Translate(std::string(key.constData(), size_t(key.size())))));
        }
        // The form's text is the unchecked one; the button must still say what it does.
        m_ui->advancedButton->setText(AdvancedButtonText(m_ui->advancedButton->isChecked()));
        RePolishWidgets();
    });
}

} // namespace Gui
} // namespace Orvex
