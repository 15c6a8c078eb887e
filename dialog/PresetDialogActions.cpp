// Accept, cancel, save, delete and the dialog chrome.
#include "PresetDialog.h"

#include "dialog/PresetDialogStream.h"
#include "ui_PresetDialog.h"

#include <QDialog>
#include <QKeyEvent>

namespace Orvex {
namespace Gui {

void PresetDialog::ApplyTags()
{
}

void PresetDialog::onOkButtonClicked()
{
}

void PresetDialog::onCancelButtonClicked()
{
}

void PresetDialog::onSaveAsButtonClicked()
{
}

void PresetDialog::onDeleteButtonClicked()
{
}

Conf::ConstPresetPtr PresetDialog::GetConvertationPreset() const
{
    return m_resultPreset;
}

std::vector<Conf::ConstPresetPtr> PresetDialog::GetUserPresets() const
{
    return {};
}

void PresetDialog::SetTagList(const std::list<std::string>& tags)
{
}

void PresetDialog::onAdvancedButtonToggled(bool state)
{
}

void PresetDialog::onPresetCustomMenuRequested(QPoint point)
{
}

void PresetDialog::CopyPresetNameToClipboard()
{
}

void PresetDialog::RePolishWidgets() const
{
}

void PresetDialog::keyPressEvent(QKeyEvent* event)
{
    QDialog::keyPressEvent(event);
}

void PresetDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}

void PresetDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
}

} // namespace Gui
} // namespace Orvex
