#include "codecs/BitrateSelectionWidget.h"

#include "FormatConstants.h"
#include "UIValueFormatter.h"
#include "ui_BitrateSelectionWidget.h"
#include "framework/ScreenReader.h"

#include <QLayout>
#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Orvex {
namespace Gui {
namespace {

// The slider position shown as quality 0: its right end, at most the highest quality number.
int QualityTop(const QSlider& slider)
{
    return static_cast<int>(std::min<int64_t>(slider.maximum(), Conf::IFormatCodec::MAX_QUALITY));
}

} // namespace

BitrateSelectionWidget::BitrateSelectionWidget(bool audio, const std::string& domain, QWidget* parent)
    : QWidget(parent),
      m_ui(std::make_unique<Ui::BitrateSelectionWidget>()),
      m_localization(Core::GetLocalizationManagerForDomain(domain)),
      m_audio(audio)
{
    m_ui->setupUi(this);
    NameControlsAfterLabels(this);
    // Connected before any embedding widget connects its own slots: the frames
    // switch before a sink hears of a mode change.
    connect(m_ui->bitrateTypeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &BitrateSelectionWidget::onBitrateTypeBoxCurrentIndexChanged);
    connect(m_ui->qualitySlider, &QSlider::valueChanged, this, &BitrateSelectionWidget::onQualitySliderValueChanged);
    connect(m_ui->qualitySlider, &QSlider::rangeChanged, this, &BitrateSelectionWidget::onQualitySliderValueChanged);

    // The slider's number runs against its position (the left end is the
    // best quality); a screen reader gets the number the label shows.
    QSlider* const slider = m_ui->qualitySlider;
    const auto flip = [slider](int value) {
        // 64-bit, as the label's number: a constraint may set any int range.
        const int64_t shown = int64_t(QualityTop(*slider)) - value;
        return int(std::clamp<int64_t>(shown, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    AnnounceShownValue(slider, m_ui->qualityValueLabel, flip, flip);
    m_ui->qualityFrame->hide();
    m_ui->bitrateAudioFrame->setVisible(m_audio);
    m_ui->bitrateVideoFrame->setVisible(!m_audio);
    // The disabled placeholder stands in for the edit in the automatic mode only:
    // shown before any mode, it put a second, greyed bitrate field under the
    // first (in the audio variant a video field), e.g. for the automatic codec,
    // whose constraint offers no mode at all.
    m_ui->bitrateVideoDisableFrame->hide();

    m_formatter.reset(CreateBitrateUIValueFormatter());
    onBitrateTypeBoxCurrentIndexChanged(m_ui->bitrateTypeBox->currentIndex());
    // The form's "5" is a placeholder; a constraint that keeps the slider's
    // range and value would never replace it.
    onQualitySliderValueChanged();
}

BitrateSelectionWidget::~BitrateSelectionWidget() = default;

void BitrateSelectionWidget::SetAdvancedLayout(bool advanced)
{
    m_ui->spacer->setVisible(!advanced);
}

void BitrateSelectionWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void BitrateSelectionWidget::RetranslateUi()
{
    m_ui->retranslateUi(this);
    // retranslateUi puts the placeholder back: show the slider's quality again,
    // in the new language.
    onQualitySliderValueChanged();
    // The video variant's own label of the automatic mode, given once a mode
    // is chosen; the audio variant shows the catalog's, which the combo box
    // re-translates itself.
    if (!m_audio && !m_ui->bitrateTypeBox->currentData(Qt::UserRole).toString().isEmpty())
        LabelAutomaticMode();
}

void BitrateSelectionWidget::onBitrateTypeBoxCurrentIndexChanged(int /*index*/)
{
    QComboBox* const box = m_ui->bitrateTypeBox;
    const std::string mode = box->currentData(Qt::UserRole).toString().toStdString();
    if (mode.empty())
        return;

    using Conf::IFormatCodec;
    if (m_audio) {
        m_ui->bitrateVideoDisableFrame->hide();
        m_ui->bitrateVideoFrame->hide();
        m_ui->bitrateAudioFrame->setVisible(mode == IFormatCodec::TAG_BITRATE_MODE_CBR);
    } else {
        m_ui->bitrateAudioFrame->hide();
        m_ui->bitrateVideoDisableFrame->setVisible(mode == IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO);
        m_ui->bitrateVideoFrame->setVisible(mode == IFormatCodec::TAG_BITRATE_MODE_CBR);
        LabelAutomaticMode();
    }
    m_ui->qualityFrame->setVisible(mode == IFormatCodec::TAG_BITRATE_MODE_VBR);

    if (layout())
        layout()->update();
    adjustSize();
}

void BitrateSelectionWidget::LabelAutomaticMode()
{
    QComboBox* const box = m_ui->bitrateTypeBox;
    const QString autoMode = QString::fromStdString(Conf::IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO);
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemData(i, Qt::UserRole).toString() == autoMode && box->itemText(i) != tr("Auto"))
            box->setItemData(i, tr("Auto"), Qt::DisplayRole);
    }
}

void BitrateSelectionWidget::onQualitySliderValueChanged()
{
    const QSlider* const slider = m_ui->qualitySlider;
    // 64-bit arithmetic: a constraint may set any int range, and max - v must not overflow.
    const int64_t max = QualityTop(*slider);
    const int64_t value = slider->value();

    const std::pair<int64_t, QString> anchors[] = {{0, tr("High")}, {max / 2, tr("Medium")}, {max, tr("Low")}};
    const std::pair<int64_t, QString>* nearest = &anchors[0];
    for (const auto& anchor : anchors) {
        // Strictly nearer only: on a tie the earlier anchor stays.
        if (std::llabs(anchor.first - value) < std::llabs(nearest->first - value))
            nearest = &anchor;
    }
    m_ui->qualityValueLabel->setText(locale().toString(max - value) + QStringLiteral(" (") + nearest->second +
                                     QStringLiteral(")"));
}

} // namespace Gui
} // namespace Orvex
