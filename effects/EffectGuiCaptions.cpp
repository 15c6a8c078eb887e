#include "EffectGuiCaptions.h"

#include "framework/PropertySlider.h"
#include "framework/PropertyTextEdit.h"
#include "framework/SlotGuard.h"
#include "ui_EffectGuiCaptions.h"
#include "framework/ScreenReader.h"

#include <QEvent>
#include <QFontDialog>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace Orvex {
namespace Gui {

// Two distinct tags: under one shared tag the second registration would replace
// the first and leave the slider bound to nothing.
const std::string EffectGuiCaptions::TAG_TEXT = "text";
const std::string EffectGuiCaptions::TAG_TRANSPARENCY = "transparency";

EffectGuiCaptions::EffectGuiCaptions(QWidget* parent)
    : QWidget(parent)
    , SettingsWidgetBase(std::string(), this)
    , m_classId()
    , m_effectName("Captions")
    , m_effectCategory("Undefined")
    , m_icon()
    , m_ui(new ::Ui::EffectGuiCaptions)
    , m_fontDialog(new QFontDialog(this))
{
    m_ui->setupUi(this);
    NameControlsAfterLabels(this);
    // The read-out in the widget's digits ("٣٥" in Arabic).
    connect(m_ui->transparencySlider, &QSlider::valueChanged, m_ui->label_2,
            [this](int value) { m_ui->label_2->setText(m_ui->label_2->locale().toString(value)); });

    m_ui->transparencySlider->setMinimum(0);
    m_ui->transparencySlider->setMaximum(100);
    m_ui->transparencySlider->setSingleStep(1);
    // The form's 15 px hold one digit; a narrow layout would clip "100" to "10".
    // Measured by the label itself, so its margins and the style count too.
    QLabel* const readOut = m_ui->label_2;
    readOut->setText(readOut->locale().toString(m_ui->transparencySlider->maximum()));
    readOut->setMinimumWidth(qMax(readOut->minimumWidth(), readOut->sizeHint().width()));
    readOut->setText(readOut->locale().toString(m_ui->transparencySlider->value()));

    RegisterControl(TAG_TRANSPARENCY, PropertySlider::Create(m_ui->transparencySlider));
    RegisterControl(TAG_TEXT, PropertyTextEdit::Create(m_ui->plainTextEdit));

    connect(m_ui->fontButton, &QPushButton::clicked, this, &EffectGuiCaptions::OnShowFontDialog);
    connect(m_fontDialog.data(), &QFontDialog::currentFontChanged, this, &EffectGuiCaptions::OnFontChanged);
}

EffectGuiCaptions::~EffectGuiCaptions() = default;

EffectGuiPtr EffectGuiCaptions::CreateSettingsWidget(QWidget* parent)
{
    if (!parent)
        return nullptr;
    return EffectGuiPtr(new EffectGuiCaptions(parent));
}

EffectGuiPtr EffectGuiCaptions::CreateSettingsWidget(SettingsWidgetPtr parent)
{
    if (!parent)
        return nullptr;
    EffectGuiPtr gui = CreateSettingsWidget(static_cast<QWidget*>(parent->GetWidgetPtr()));
    // Should this be the parent's last reference, the new widget, being
    // referenced, leaves the dying parent instead of dying with it.
    parent.reset();
    return gui;
}

std::string EffectGuiCaptions::ClassID() const
{
    return m_classId;
}

std::string EffectGuiCaptions::GetEffectName() const
{
    return m_effectName;
}

std::string EffectGuiCaptions::GetEffectCategory() const
{
    return m_effectCategory;
}

QImage EffectGuiCaptions::GetEffectIcon() const
{
    return m_icon;
}

void EffectGuiCaptions::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    GuardSlot("changeEvent", [this] {
        m_ui->retranslateUi(this);
        // The form's read-out text is a placeholder: show the slider's value again.
        m_ui->label_2->setText(m_ui->label_2->locale().toString(m_ui->transparencySlider->value()));
    });
}

void EffectGuiCaptions::OnShowFontDialog()
{
    // Modeless and reused: the dialog keeps its state between clicks.
    m_fontDialog->show();
    m_fontDialog->raise();
}

void EffectGuiCaptions::OnFontChanged(QFont)
{
    // The captions effect has no font setting yet: the choice is not stored.
}

} // namespace Gui
} // namespace Orvex
