/*
 * Lets the user pick a frame rate from one combo box. Offered rates pass through
 * RewriteFrameRates, which relabels the marker for the input's own rate and sorts the list before
 * the box shows it. The proxy is registered under the frame-rate tag, and a change of the selected
 * index reports that tag through NotifySettingChanged. A language change updates the label and the
 * marker's item without refilling the list.
 */
#include "SettingsWidgetVideoResample.h"

#include "FormatConstants.h"
#include "ProcConstants.h"
#include "framework/OwnItemTexts.h"
#include "framework/PropertyComboBox.h"
#include "framework/ProxyPropertyComponent.h"
#include "framework/SlotGuard.h"
#include "ui_SettingsWidgetVideoResample.h"
#include "framework/ScreenReader.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

namespace Orvex {
namespace Gui {
namespace {

const char* const SAME_AS_INPUT = QT_TRANSLATE_NOOP("SettingsWidgetVideoResample", "Same as input");

// The marker takes its translated label; the list is sorted exactly as
// rationals compare, so 30000/1001 lands between 25/1 and 30/1 however large
// the terms are, and the marker sits where its own value puts it.
ProxyPropertyComponent::ValueList RewriteFrameRates(const ProxyPropertyComponent::ValueList& offered)
{
    ProxyPropertyComponent::ValueList result;
    for (const auto& [label, value] : offered) {
        // Only the label is replaced; the value stays the marker itself, so changeEvent can
        // address the item by its numerator and denominator.
        if (value.GetRatio() == Proc::SettingsFilterFrameRate::MARK_USE_ORIGINAL_FRAMERATE)
            result.emplace_back(QCoreApplication::translate("SettingsWidgetVideoResample", SAME_AS_INPUT).toStdString(),
                                value);
        else
            result.emplace_back(label, value);
    }
    // 24000/1001 sorts before 24/1, since 24000 is less than 24 * 1001 = 24024.
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return a.second.GetRatio() < b.second.GetRatio(); });
    return result;
}

} // namespace

SettingsWidgetVideoResample::SettingsWidgetVideoResample(const std::string& localizationDomain, QWidget* parent)
    : QWidget(parent)
    , SettingsWidgetBase(Proc::IFilterFrameRate::CLASS_ID, this)
    , m_ui(std::make_unique<::Ui::SettingsWidgetVideoResample>())
    , m_localization(Core::GetLocalizationManagerForDomain(localizationDomain))
{
    m_ui->setupUi(this);
    NameControlsAfterLabels(this);
    // Connected before the control exists, so an index change while the list is being filled
    // already reaches the slot.
    connect(m_ui->frameRateBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingsWidgetVideoResample::onFrameRateBoxCurrentIndexChanged);

    m_frameRateBox = PropertyComboBox::Create(m_ui->frameRateBox, localizationDomain);
    // The int reference is left untouched: the rewrite changes the list but picks no entry.
    const auto rewrite = [](const ProxyPropertyComponent::ValueList& offered, int&) {
        return RewriteFrameRates(offered);
    };
    const auto copy = [](const Core::Property& value) { return value; };
    // The tag stands alone, without a class id and separator in front; the slot has to report
    // exactly the same one.
    RegisterControl(Conf::IFormatCodecVideo::TAG_FPS,
                    ProxyPropertyComponent::Create(m_frameRateBox, rewrite, {}, copy));
    AddLabel(m_ui->frameRateLabel);
}

// Defined here because m_ui needs the complete Ui type to delete it, and the header only declares
// that type.
SettingsWidgetVideoResample::~SettingsWidgetVideoResample() = default;

void SettingsWidgetVideoResample::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    GuardSlot("changeEvent", [this] {
        m_ui->frameRateLabel->setText(QCoreApplication::translate("SettingsWidgetVideoResample", "Frame rate"));
        // The marker's label is this widget's own text, not the catalog's. A
        // Ratio is stored in the box as [numerator, denominator].
        const auto& marker = Proc::SettingsFilterFrameRate::MARK_USE_ORIGINAL_FRAMERATE;
        RetranslateOwnItems(m_ui->frameRateBox, "SettingsWidgetVideoResample",
                            {{QVariantList{qlonglong(marker.numerator()), qlonglong(marker.denominator())},
                              SAME_AS_INPUT}});
    });
}

void SettingsWidgetVideoResample::onFrameRateBoxCurrentIndexChanged(int)
{
    GuardSlot("onFrameRateBoxCurrentIndexChanged",
                    [this] { NotifySettingChanged(Conf::IFormatCodecVideo::TAG_FPS); });
}

} // namespace Gui
} // namespace Orvex
