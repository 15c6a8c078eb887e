#include "CodecSelectionDialog.h"

#include "FormatConstants.h"
#include "framework/PropertyComboBox.h"
#include "framework/ProxyPropertyComponent.h"
#include "framework/SettingsWidgetBase.h"
#include "framework/SlotGuard.h"
#include "ui_CodecSelectionDialog.h"
#include "framework/ScreenReader.h"

#include <QAbstractButton>
#include <QEvent>
#include <QIcon>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>

namespace Orvex {
namespace Gui {

using Conf::IFormatCodec;

namespace {

// Gives the information button the style's information icon while it has no
// text: a host's style sheet may dress it by its "styleHint", with a text or
// an icon of its own, and elsewhere it would be a blank face. The icon follows
// the style the button is polished with (the preset dialog sets its own).
class InfoButtonIcon : public QObject
{
public:
    explicit InfoButtonIcon(QAbstractButton* button) : QObject(button), m_button(button)
    {
        button->installEventFilter(this);
        Update();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_button && (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange))
            Update();
        return false;
    }

private:
    void Update()
    {
        // An icon the style sheet gave stays.
        const QIcon current = m_button->icon();
        if (!current.isNull() && current.cacheKey() != m_iconKey)
            return;
        const QIcon icon = m_button->text().isEmpty()
                               ? m_button->style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, m_button)
                               : QIcon();
        m_button->setIcon(icon);
        m_iconKey = icon.cacheKey();
    }

    QAbstractButton* m_button; // the filter's parent
    qint64 m_iconKey = 0;      // of the icon set here
};

} // namespace

CodecSelectionDialog::CodecSelectionDialog(const std::string& rootKey, const std::string& domain, QWidget* parent)
    : QWidget(parent),
      SettingsWidgetBase(rootKey, this),
      m_ui(std::make_unique<Ui::CodecSelectionDialog>()),
      m_localization(Core::GetLocalizationManagerForDomain(domain)),
      m_codecFactory(Core::CoreManager::Instance().GetCodecFactory())
{
    m_ui->setupUi(this);
    NameControlsAfterLabels(this);
    connect(m_ui->codecBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CodecSelectionDialog::onCodecBoxCurrentIndexChanged);

    m_codecBoxControl = PropertyComboBox::Create(m_ui->codecBox, m_localization.Domain());
    // The proxy filters every value list a constraint offers before the combo box
    // sees it. A caller may keep the control longer than this widget lives: then
    // there is no combo box left to fill.
    const QPointer<CodecSelectionDialog> self(this);
    RegisterControl(IFormatCodec::TAG_CODEC_ID,
                    ProxyPropertyComponent::Create(
                        m_codecBoxControl,
                        [self](const CodecList& codecs, int& selected) {
                            return self ? self->FilterUnavailableCodecs(codecs, selected) : CodecList();
                        },
                        [self](const Core::Property& value) {
                            if (self)
                                self->ShowUnavailableCodec(value);
                            return value;
                        }));
    AddLabel(m_ui->codecLabel);
    connect(m_ui->moreCodecInfoButton, &QPushButton::clicked, this, &CodecSelectionDialog::onShowCodecInfo);
    new InfoButtonIcon(m_ui->moreCodecInfoButton); // owned by the button
    // It tells about the chosen codec: with none chosen yet (an empty list) it has nothing to tell.
    m_ui->moreCodecInfoButton->setVisible(false);
}

CodecSelectionDialog::~CodecSelectionDialog() = default;

void CodecSelectionDialog::SetExcludedCodecs(std::set<std::string> codecIds)
{
    m_excludedCodecs = std::move(codecIds);
}

void CodecSelectionDialog::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}

bool CodecSelectionDialog::HasEncoder(const std::string& codecId, const Proc::CodecFactoryPtr& factory)
{
    if (!factory)
        return true;
    // The automatic choice is resolved later and needs no encoder of its own.
    return codecId == IFormatCodec::CODEC_ID_AUTO || !factory->GetEncoders(codecId, true, true).empty()
           || Conf::IsExternalEncoder(codecId);
}

bool CodecSelectionDialog::IsAvailable(const std::string& codecId) const
{
    return m_excludedCodecs.count(codecId) == 0 && HasEncoder(codecId, m_codecFactory);
}

void CodecSelectionDialog::ShowUnavailableCodec(const Core::Property& value)
{
    if (value.Type() != PropertyTypes::String || value.GetString().empty())
        return;
    const std::string& codecId = value.GetString();
    const QString id = QString::fromUtf8(codecId.data(), int(codecId.size()));
    QComboBox* box = m_ui->codecBox;
    // Offered codecs passed the filter: only a codec that is not offered is asked about.
    if (box->findData(id) >= 0 || HasEncoder(codecId, m_codecFactory))
        return;
    const std::string name = m_localization.Translate(codecId);
    box->addItem(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, box),
                 tr("%1 (not available)").arg(QString::fromUtf8(name.data(), int(name.size()))), id);
    const int row = box->count() - 1;
    // A tool tip that looks like markup is rendered: this one is plain text.
    box->setItemData(row, Qt::convertFromPlainText(tr("No encoder for this codec is installed.")), Qt::ToolTipRole);
    // Shown while the preset has it; once left it cannot be chosen again.
    if (auto* model = qobject_cast<QStandardItemModel*>(box->model())) {
        if (QStandardItem* item = model->item(row))
            item->setEnabled(false);
    }
}

CodecSelectionDialog::CodecList CodecSelectionDialog::FilterUnavailableCodecs(const CodecList& codecs,
                                                                               int& /*selected*/) const
{
    CodecList available;
    for (const auto& codec : codecs) {
        if (IsAvailable(codec.second.GetString()))
            available.push_back(codec);
    }
    return available;
}

void CodecSelectionDialog::onCodecBoxCurrentIndexChanged(int /*index*/)
{
    GuardSlot("onCodecBoxCurrentIndexChanged", [this] { NotifySettingChanged(IFormatCodec::TAG_CODEC_ID); });
    // Read back through the registered control, after the sinks have heard.
    bool automatic = false;
    GuardSlot("Reading the selected codec", [this, &automatic] {
        const auto control = GetControl(IFormatCodec::TAG_CODEC_ID);
        const Core::Property codec = control ? control->GetValue() : Core::Property();
        automatic = codec.Type() == PropertyTypes::String && codec.GetString() == IFormatCodec::CODEC_ID_AUTO;
    });
    m_ui->moreCodecInfoButton->setVisible(automatic);
}

void CodecSelectionDialog::onShowCodecInfo()
{
    QPushButton* const button = m_ui->moreCodecInfoButton;
    // Shown at once, where the button is, without waiting for a hover.
    QToolTip::showText(button->mapToGlobal(QPoint(0, 0)), button->toolTip());
}

} // namespace Gui
} // namespace Orvex
