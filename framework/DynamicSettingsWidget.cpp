/*
 * Builds form rows at run time from parameter descriptions and keeps their captions in the current
 * language. AddParameter checks a description before it creates anything, then makes the input,
 * connects it to a sink that carries the tag, registers a control under that same tag, and adds
 * the caption and the row last. Inputs and captions are Qt children of the widget, while the sinks
 * belong to m_eventSinks. The text keys stored in m_captions let changeEvent translate the
 * captions again later.
 */
#include "framework/DynamicSettingsWidget.h"

#include "framework/ControlEventSink.h"
#include "framework/PropertyCheckBox.h"
#include "framework/PropertyComboBox.h"
#include "framework/PropertyEditBox.h"
#include "framework/PropertySlider.h"
#include "framework/PropertySpinBox.h"
#include "framework/SlotGuard.h"
#include "ui_DynamicSettingsWidget.h"
#include "framework/ScreenReader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <glog/logging.h>

namespace Orvex {
namespace Gui {

namespace {
// A tag is one or more non-empty names joined by the separator.
bool IsValidTag(const std::string& tag)
{
    const std::string& separator = Core::Property::SEPARATOR;
    if (tag.empty())
        return false;
    // Searching for an empty separator matches at the start position itself, so the loop below
    // would refuse every tag.
    if (separator.empty())
        return true;
    // Each round checks one name, from start to the next separator or the end of the text. If the
    // separator were ".", "a..b" would fail in the second round, where start and end are both 2;
    // "a." fails there too, because the name after the last separator is empty.
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type found = tag.find(separator, start);
        const std::string::size_type end = found == std::string::npos ? tag.size() : found;
        if (end == start)
            return false;
        if (found == std::string::npos)
            return true;
        start = found + separator.size();
    }
}

// A caption is the buddy of its control, which makes '&' a mnemonic marker:
// doubled, a catalog text shows as written.
QString CaptionText(const std::string& text)
{
    return QString::fromStdString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}
} // namespace

DynamicSettingsWidget::DynamicSettingsWidget(const std::string& localizationDomain, QWidget* parent)
    : QWidget(parent),
      SettingsWidgetBase(std::string(), this),
      m_localization(Core::GetLocalizationManagerForDomain(localizationDomain)),
      m_ui(std::make_unique<Ui::DynamicSettingsWidget>())
{
    m_ui->setupUi(this);
    NameControlsAfterLabels(this);
}

// Defined here because the header only forward-declares the Ui class and ControlEventSink, and
// unique_ptr needs the complete types to delete them. The sinks go before the QWidget base deletes
// the inputs, so no input can signal a deleted sink.
DynamicSettingsWidget::~DynamicSettingsWidget() = default;

void DynamicSettingsWidget::AddParameter(const Core::Property& parameter)
{
    if (parameter.Type() != PropertyTypes::Array) {
        LOG(WARNING) << "Parameter '" << parameter.Name() << "' is not an array.";
        return;
    }
    if (!parameter.ChildExists(KEY_PARAMETER_ID) || !parameter.ChildExists(KEY_CONTROL_TYPE_ID)) {
        LOG(WARNING) << "Parameter '" << parameter.Name() << "' doesn't have all mandatory fields.";
        return;
    }
    // The id is the path of the control's value in the data tree: an empty
    // path would make the control's value the whole tree, an empty component
    // a node without a name.
    const Core::Property& id = parameter[KEY_PARAMETER_ID];
    if (id.Type() != PropertyTypes::String) {
        LOG(WARNING) << "Parameter '" << parameter.Name() << "' has an id that is not a text; it is skipped.";
        return;
    }
    if (!IsValidTag(id.GetString())) {
        LOG(WARNING) << "Parameter '" << parameter.Name() << "' has the id '" << id.GetString()
                     << "', which is not a path of non-empty names; it is skipped.";
        return;
    }
    const std::string controlType = parameter[KEY_CONTROL_TYPE_ID].GetString();
    const std::string tag = id.GetString();

    QWidget* input = nullptr;
    QSlider* slider = nullptr; // in sliderLayout
    QHBoxLayout* sliderLayout = nullptr;
    // Held by a unique_ptr until it is stored: if a later step throws, the sink is deleted and Qt
    // drops its connection with it.
    auto sink = std::make_unique<ControlEventSink>(this, tag);
    if (controlType == CONTROL_TYPE_COMBO) {
        auto* box = new QComboBox(this);
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), sink.get(),
                &ControlEventSink::onComboCurrentIndexChanged);
        // With no formatter, the box translates the labels of Int64 items through the same catalog
        // domain as the captions.
        RegisterControl(tag, PropertyComboBox::Create(box, m_localization.Domain(), nullptr));
        input = box;
    } else if (controlType == CONTROL_TYPE_EDIT) {
        auto* edit = new QLineEdit(this);
        connect(edit, &QLineEdit::textChanged, sink.get(), &ControlEventSink::onEditTextChanged);
        RegisterControl(tag, PropertyEditBox::Create(edit, nullptr));
        input = edit;
    } else if (controlType == CONTROL_TYPE_SLIDER) {
        slider = new QSlider(Qt::Horizontal, this);
        sliderLayout = new QHBoxLayout();
        sliderLayout->setContentsMargins(0, 0, 0, 0);
        sliderLayout->addWidget(slider);
        if (parameter.ChildExists(CONTROL_SLIDER_LABEL_RIGHT)) {
            // A QSlider ends at 99 by default, so 100 would be out of reach.
            slider->setMaximum(100);
            // Sized for the widest value first, so the label does not jitter
            // as the number grows.
            // In the widget's digits ("٥٠" in Arabic).
            auto* valueLabel = new QLabel(locale().toString(100), this);
            // Until this applies the size hint, width() is only Qt's default for a widget not yet
            // laid out.
            valueLabel->adjustSize();
            valueLabel->setMinimumWidth(valueLabel->width());
            // The slider starts at 0 and emits valueChanged only on a change, so the first text
            // has to be set by hand.
            valueLabel->setText(locale().toString(0));
            connect(slider, &QSlider::valueChanged, valueLabel,
                    [valueLabel](int value) { valueLabel->setText(valueLabel->locale().toString(value)); });
            sliderLayout->addWidget(valueLabel);
        }
        // Connected after the label's lambda: Qt calls slots in connection order, so the label
        // already shows the new number when the sink reports it.
        connect(slider, &QSlider::valueChanged, sink.get(), &ControlEventSink::onSliderValueChanged);
        RegisterControl(tag, PropertySlider::Create(slider));
    } else if (controlType == CONTROL_TYPE_SPIN) {
        auto* spin = new QSpinBox(this);
        connect(spin, qOverload<int>(&QSpinBox::valueChanged), sink.get(), &ControlEventSink::onSpinValueChanged);
        RegisterControl(tag, PropertySpinBox::Create(spin));
        input = spin;
    } else if (controlType == CONTROL_TYPE_CHECKBOX) {
        auto* check = new QCheckBox(this);
        connect(check, &QCheckBox::stateChanged, sink.get(), &ControlEventSink::onCheckBoxValueChanged);
        RegisterControl(tag, PropertyCheckBox::Create(check));
        input = check;
    } else {
        sink.reset(); // unknown control type: a caption row at most
    }
    if (sink)
        m_eventSinks.push_back(std::move(sink));

    QLabel* caption = nullptr;
    if (parameter.ChildExists(KEY_LABEL_LID)) {
        const std::string& key = parameter[KEY_LABEL_LID].GetString();
        caption = new QLabel(CaptionText(m_localization.Translate(key)), this);
        m_captions.emplace_back(caption, key);
        // A screen reader names the control after its caption.
        caption->setBuddy(input ? input : slider);
    }

    // A slider leaves input null and goes in through its layout, which the form then takes over.
    // An unknown control type with a caption gets a row without a field; the cast there picks the
    // QWidget overload, as a bare nullptr would be ambiguous.
    if (input)
        m_ui->layout->addRow(caption, input);
    else if (sliderLayout)
        m_ui->layout->addRow(caption, sliderLayout);
    else if (caption)
        m_ui->layout->addRow(caption, static_cast<QWidget*>(nullptr));
}

// Only captions are handled here: each combo box has an ItemRetranslator child that relabels its
// catalog items on the same event.
void DynamicSettingsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    GuardSlot("changeEvent", [this] {
        for (const auto& [caption, key] : m_captions) {
            if (caption)
                caption->setText(CaptionText(m_localization.Translate(key)));
        }
    });
}

} // namespace Gui
} // namespace Orvex
