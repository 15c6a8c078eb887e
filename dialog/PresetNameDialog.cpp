#include "dialog/PresetNameDialog.h"

#include "ui_PresetNameDialog.h"

#include "AlertBox.h"
#include "Localization.h"
#include "dialog/PresetNames.h"
#include "dialog/NameDisplay.h"
#include "framework/SlotGuard.h"
#include "framework/ScreenReader.h"

#include <QEvent>
#include <QPushButton>
#include <QValidator>
#include <algorithm>
#include <string>

using Orvex::Conf::IPreset;

namespace {

constexpr Qt::WindowFlags kAlertFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

// Spaces and tabs alone do not make a name.
bool IsName(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c != u' ' && c != u'\t'; });
}

// The name field's limit in characters as a person counts them: the line
// edit's own limit counts UTF-16 units and would split an emoji or a letter
// with its accent, storing half a character.
class CharacterLimit : public QValidator
{
public:
    CharacterLimit(int limit, QObject* parent) : QValidator(parent), m_limit(limit) {}

    State validate(QString& input, int& position) const override
    {
        if (Orvex::Gui::NameDisplay::CharacterCount(input) > m_limit) {
            input = Orvex::Gui::NameDisplay::LeftCharacters(input, m_limit);
            position = std::min(position, int(input.size()));
        }
        return Acceptable;
    }

private:
    int m_limit;
};

} // namespace

PresetNameDialog::PresetNameDialog(std::vector<Orvex::Conf::ConstPresetPtr>& presets, Orvex::Conf::PresetPtr& preset,
                                   QWidget* parent)
    : QDialog(parent), m_ui(new Ui::PresetNameDialog), m_presets(presets), m_preset(preset)
{
    m_ui->setupUi(this);
    Orvex::Gui::NameControlsAfterLabels(this);
    // The form's limit, counted in whole characters (a limit in UTF-16 units
    // stays far above it so that it never cuts first).
    QLineEdit* edit = m_ui->presetNameEdit;
    edit->setValidator(new CharacterLimit(edit->maxLength(), edit));
    edit->setMaxLength(32767);
    Orvex::Util::ApplyWidgetStyle(m_ui->buttonBox->button(QDialogButtonBox::Ok), "activeButton", "styleHint");
    Orvex::Util::ApplyWidgetStyle(m_ui->buttonBox->button(QDialogButtonBox::Cancel), "rejectButton", "styleHint");
    connect(m_ui->presetNameEdit, &QLineEdit::textChanged, this, &PresetNameDialog::OnPresetNameTextChanged);
    // The slot does not run for an unchanged (empty) text: set OK's state first.
    OnPresetNameTextChanged(QString());
    if (m_preset)
        m_ui->presetNameEdit->setText(FromUtf8(m_preset->GetName()));
    // Typing replaces the proposed name; End or a click keeps it for editing.
    m_ui->presetNameEdit->selectAll();
    adjustSize();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

PresetNameDialog::~PresetNameDialog()
{
    delete m_ui;
}

void PresetNameDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}

void PresetNameDialog::OnCancelButtonClicked()
{
    reject();
}

void PresetNameDialog::OnPresetNameTextChanged(const QString& text)
{
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(IsName(text));
}

void PresetNameDialog::OnOkButtonClicked()
{
    Orvex::Gui::GuardSlot("PresetNameDialog::OnOkButtonClicked", [this] { Accept(); });
}

void PresetNameDialog::Accept()
{
    // The disabled OK button keeps blank names out; a call that does not come
    // through the button must not get past the rule either.
    const QString text = m_ui->presetNameEdit->text();
    if (!m_preset || !IsName(text))
        return;
    const std::string name = Orvex::Gui::DialogDetail::StoredName(text).toUtf8().toStdString();

    // One name to a person is one name here: "dvd - pal " is the built-in
    // "DVD - PAL", also under the name the list shows (its translation).
    const QString key = Orvex::Gui::DialogDetail::ComparableName(text);
    const Orvex::Core::DomainLocalizationManager core = Orvex::Core::GetLocalizationManagerForDomain("core");
    const auto shownName = [&](const Orvex::Conf::ConstPresetPtr& p) {
        return p->HasTag(IPreset::KEY_USER_PRESET) ? FromUtf8(p->GetName()) : FromUtf8(core.Translate(p->GetName()));
    };
    const auto taken = std::find_if(m_presets.begin(), m_presets.end(), [&](const Orvex::Conf::ConstPresetPtr& p) {
        return p && (Orvex::Gui::DialogDetail::ComparableName(FromUtf8(p->GetName())) == key ||
                     Orvex::Gui::DialogDetail::ComparableName(shownName(p)) == key);
    });
    if (taken != m_presets.end()) {
        const Orvex::Conf::ConstPresetPtr existing = *taken;
        const QString existingName = shownName(existing);
        if (!existing->HasTag(IPreset::KEY_USER_PRESET)) {
            Orvex::Util::AlertBox::Exec(Orvex::Util::AlertBox::LevelWarning, QString(),
                                        tr("Preset '%1' can't be modified. Try another preset name.").arg(existingName),
                                        QMessageBox::Ok, QMessageBox::NoButton, this, kAlertFlags);
            return;
        }
        const QMessageBox::StandardButton answer = Orvex::Util::AlertBox::Exec(
            Orvex::Util::AlertBox::LevelQuestion, QString(),
            tr("'%1' preset already exists!\nRewrite this preset?").arg(existingName),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, this, kAlertFlags);
        if (answer != QMessageBox::Yes)
            return;
        m_preset->AddTag(IPreset::KEY_USER_PRESET);
        m_preset->SetName(name); // as typed now: the person may have meant to change its letters
        // The copy takes the overwritten preset's id too: storing it then
        // replaces that preset's stored file instead of leaving it behind to
        // come back at the next start.
        m_preset->SetId(existing->GetId());
        m_presets.erase(taken);
        m_presets.push_back(m_preset);
        accept();
        return;
    }

    m_preset->SetName(name);
    m_preset->AddTag(IPreset::KEY_USER_PRESET);
    m_presets.push_back(m_preset);
    accept();
}
