#pragma once
/// \brief The preset dialog: the host's presets in a list, the chosen one in a
/// format panel and a video and an audio tab, edited under the presets' rules.
///
/// \code
/// Orvex::Gui::PresetDialog dialog(
///     settings,    // App::SettingsManagerPtr: the host's settings store (may be null)
///     storage,     // ClientAPI::PresetStoragePtr: where OK and Save as store, Delete removes (may be null)
///     presets,     // the list in the host's order, e.g. built-in presets, then storage->GetUserPresets()
///     lastUsed,    // start preset, matched by GetId() in presets (may be null); also Cancel's result
///     false,       // debug: true shows a panel with the loaded and the edited preset's data
///     mainWindow); // Qt parent (may be null)
/// if (dialog.exec() == QDialog::Accepted)
///     use(dialog.GetConvertationPreset()); // never null after OK
/// userPresets = dialog.GetUserPresets(); // saves and deletes made in the dialog
/// \endcode
/// To print or keep the result as one text, the platform's
/// Orvex::ClientAPI::SerializePreset ("storage/PresetText.h") writes it whole
/// as the storage writes its file.
///
/// Ownership: the dialog shares the settings store, the storage and every
/// preset (reference counts); it copies the list, so the host may drop or
/// change its own vector at once. A preset object is never changed by the
/// dialog: edits go to a working copy. The host owns the dialog (or its Qt
/// parent does); the dialog owns its widgets.
///
/// Start preset: any object; the dialog opens on the listed preset with the
/// same GetId() (the last one when several have it), or on the first listed
/// preset when none has it. The object itself, not the listed one, is what
/// Cancel returns.
///
/// Result (GetConvertationPreset): null until OK, Cancel, Save as or Delete
/// sets it, so null when the window was closed from its frame (or by the host's
/// reject()) before any of them, and after Cancel or Escape when the start preset
/// was null. After OK it is never null: the listed preset itself (the same
/// object as in presets) when nothing was edited, otherwise the edited copy.
///
/// Settings: the dialog reads and writes "showAdvancedSettings"
/// (Settings::showAdvancedSettings, the advanced toggle) and the resize widget
/// "keepRatioState" (the frame-size lock), each as it changes, also while a
/// preset loads. Nothing else is written to the store.
///
/// Storing: OK without an edit (or with every edit undone) stores nothing. OK
/// after an edit stores the working copy, tagged IPreset::KEY_USER_PRESET, as
/// the user preset "Custom * — <the listed preset's name>" (translated); a
/// non-empty SetTagList replaces its other tags. There is one custom preset of
/// each listed preset: each such OK replaces the previous one, under its id,
/// in the storage and in GetUserPresets alike,
/// so a restarted host lists exactly what GetUserPresets returned. Save as over
/// a user preset's name (after Yes) likewise takes that preset's id and place.
/// When the storage cannot write or delete (a read-only or full disk), an
/// alert says so and why; the dialog stays open with the list and the edit as
/// they were. The list's Rename (F2) and Duplicate store through the storage
/// too; Delete asks first.
///
/// Edits: Ctrl+Z, Ctrl+Shift+Z (Ctrl+Y) and Ctrl+R undo, redo and revert the
/// edits made since the preset was loaded; the title and the list's entry say
/// "(modified)" meanwhile.
///
/// A null preset storage is accepted: the list then shows every preset under
/// its own name (GetName) and an edited copy keeps the listed preset's name;
/// nothing can be stored or deleted, so OK with edits, Save as and Delete log
/// the missing storage and store nothing.
#include "DataHelper.h"
#include "Preset.h"
#include "PresetStorage.h"
#include "Property.h"
#include "PropertyConstraint.h"
#include "SettingsManager.h"
#include "SettingsWidget.h"
#include "SettingsWidgetFormat.h"
#include "presetui_export.h"

#include <QDialog>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>
#include <list>
#include <memory>
#include <string>
#include <vector>

class QEvent;
class QKeyEvent;
class QMenu;
class QShowEvent;

namespace Ui {
class PresetDialog;
}

namespace Orvex {
namespace Gui {

class CodecSelectionDialog;

/// \brief The host's setting keys. The dialog itself reads and writes only
/// showAdvancedSettings; the last-used keys and the history length are the
/// host's to keep.
class PRESETUI_EXPORT Settings
{
public:
    Settings& operator=(const Settings&);
    Settings& operator=(Settings&&);

    static const std::string lastUsedPresetId;
    static const std::string lastUsedPresetType;
    static const std::string lastUsedPresetsHistory;
    static const std::string lastUsedPresetsHistoryLength;
    static const std::string showAdvancedSettings;
    static const int lastUsedPresetsHistoryLengthDefault = 10;
};

/// \brief The modal preset dialog (see the file comment for its use).
class PRESETUI_EXPORT PresetDialog : public QDialog,
                                     public virtual ISettingsWidgetFormatNotificationSink,
                                     public virtual ISettingsWidgetNotificationSink
{
    Q_OBJECT
public:
    /// One stream of the loaded preset (its codec and filter widgets and its
    /// rules); defined in the library's private headers.
    class Stream;

    /// The start preset may be null; it is the result of Cancel. The preset
    /// storage may be null (see the file comment).
    PresetDialog(const std::shared_ptr<App::ISettingsManager>& settingsManager,
                 boost::intrusive_ptr<ClientAPI::PresetStorage> presetStorage,
                 const std::vector<Conf::ConstPresetPtr>& presets, Conf::ConstPresetPtr startPreset, bool debug,
                 QWidget* parent = nullptr);
    ~PresetDialog() override;

    /// The accepted, saved or start preset; null until OK, Cancel, Save as or Delete.
    Conf::ConstPresetPtr GetConvertationPreset() const;
    /// The listed presets tagged IPreset::KEY_USER_PRESET, in list order, with
    /// every save and delete made in the dialog.
    std::vector<Conf::ConstPresetPtr> GetUserPresets() const;
    /// The tags that every later OK and Save as put on the stored preset.
    void SetTagList(const std::list<std::string>& tags);

    // Sink operations: the format widget and both streams report here.
    void OnStreamCountChanged(unsigned int count) override;
    void OnSettingChanged(const std::string& fullPath) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onPresetBoxCurrentIndexChanged(int index);
    void onSaveAsButtonClicked();
    void onDeleteButtonClicked();
    void onOkButtonClicked();
    void onCancelButtonClicked();
    void UpdateAdvancedButton();
    void onAdvancedButtonToggled(bool state);
    void onPresetCustomMenuRequested(QPoint point);

private:
    /// One tab page of the form: index 0 video, 1 audio.
    struct TabInfo
    {
        QString text;                                 // as the form set it
        QWidget* page = nullptr;                      // owned by the tab widget's form
        Stream* stream = nullptr;                     // set once a load shows it, never reset
        CodecSelectionDialog* codecDialog = nullptr;  // owned by the dialog (Qt child)
    };

    void FillPresetsComboBox(const std::string& id);
    void Reset(Conf::ConstPresetPtr preset);
    void RemoveFormatWidget();
    void ResetFormatWidget(const Core::Property& presetData);
    void ShowNoPreset();
    void ShowNothingToSave();
    void ResetStreamWidgets(const Core::Property& presetData);
    void CustomizeTabs(const Core::Property& offeredValues);
    void InitStreamUI(const Core::Property& streamData);
    void UpdateCurrentPreset();
    /// UpdateCurrentPreset for a change that one widget of a stream reported:
    /// only that widget's tree is read back. False when no stream widget has
    /// the path (the format widget's, a codec choice): nothing was updated.
    bool UpdateCurrentPresetItem(const std::string& fullPath);
    void ApplyTags();
    /// An alert, and true, when the working copy names a codec or container this machine lacks.
    bool RefuseMissingPart();
    void CopyPresetNameToClipboard();
    void RePolishWidgets() const;
    /// The list text of a preset: the storage's localized name, or its own name without a storage.
    std::string ListName(const Conf::ConstPresetPtr& preset) const;
    /// The list's names and the window title in the current language, nothing reloaded.
    void RetranslateLoadedTexts();
    // Import and export of preset files (PresetDialogTransfer.cpp).
    void SetUpTransfer();
    void AddTransferActions(QMenu& menu);
    void ExportListedPreset();
    void ExportUserPresets();
    void ImportPresets();
    void ImportFiles(const QStringList& files);

    Ui::PresetDialog* m_ui = nullptr; // owned
    bool m_debug = false;
    Conf::PresetPtr m_preset;          // working copy; all edits go here
    Conf::ConstPresetPtr m_resultPreset;
    SettingsWidgetFormatPtr m_formatWidget;
    std::unique_ptr<Stream> m_audioStream;
    std::unique_ptr<Stream> m_videoStream;
    CodecSelectionDialog* m_audioCodecDialog = nullptr; // Qt child of the dialog
    CodecSelectionDialog* m_videoCodecDialog = nullptr; // Qt child of the dialog
    std::vector<Conf::ConstPresetPtr> m_presets;
    Conf::ConstraintMap m_constraints;
    bool m_isUserPreset = false;
    bool m_modified = false;
    Conf::ConstPresetPtr m_startPreset;
    std::shared_ptr<App::ISettingsManager> m_settingsManager;
    QVector<TabInfo> m_tabs;
    boost::intrusive_ptr<ClientAPI::PresetStorage> m_presetStorage;
    std::list<std::string> m_tagList;
    Conf::ConstPresetPtr m_titledPreset; // the listed preset the window title names
    /// The units wired in beside the form (the list's model and menu, ...).
    struct Units;
    std::unique_ptr<Units> m_units;
};

} // namespace Gui
} // namespace Orvex
