#pragma once
#include "Preset.h"
#include "presetui_export.h"

#include <QDialog>
#include <QString>
#include <vector>

class QEvent;

namespace Ui {
class PresetNameDialog;
}

/// \brief Asks for the name under which the preset dialog saves its working
/// copy, and puts the named copy into the dialog's list.
///
/// OK is enabled while the name holds anything but spaces and tabs; names are
/// at most 32 characters. A name taken by a user preset asks whether to
/// overwrite it (Yes: the working copy takes that preset's place at the end
/// of the list, under its id, so storing it replaces the stored one); a name
/// taken by a built-in preset is refused. Accepted means the list and the
/// working copy were changed; Rejected leaves both as they were.
/// \code
/// PresetNameDialog names(presets, workingCopy, this);
/// if (names.exec() == QDialog::Accepted)
///     storage->SetPreset(workingCopy);
/// \endcode
class PRESETUI_EXPORT PresetNameDialog : public QDialog
{
    Q_OBJECT
public:
    PresetNameDialog(std::vector<Orvex::Conf::ConstPresetPtr>& presets, Orvex::Conf::PresetPtr& preset,
                     QWidget* parent = nullptr);
    ~PresetNameDialog() override;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnCancelButtonClicked();
    void OnOkButtonClicked();
    void OnPresetNameTextChanged(const QString& text);

private:
    void Accept();

    Ui::PresetNameDialog* m_ui = nullptr;              // owned
    std::vector<Orvex::Conf::ConstPresetPtr>& m_presets; // the preset dialog's list
    Orvex::Conf::PresetPtr& m_preset;                  // the preset dialog's working copy
};
