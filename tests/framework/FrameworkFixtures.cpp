/*
 * Implements the helpers with which the framework tests drive real Qt inputs and read the outcome
 * as text. The settings widget ties each input to a control and a tag, and a change of the input
 * is announced under that tag. The constraints push values or limits into a consumer, and the
 * recording consumer turns values into text through Describe, so a test can compare whole call
 * sequences as strings.
 */
#include "FrameworkFixtures.h"

#include "framework/PropertyCheckBox.h"
#include "framework/PropertyComboBox.h"
#include "framework/PropertySpinBox.h"

#include "Exception.h"
#include "PropertySerializer.h"

#include <QFormLayout>
#include <QTest>

namespace FrameworkFixtures {

using Orvex::Core::Property;

std::string Path(std::initializer_list<std::string> components)
{
    // The separator goes in only once the path has text, so "options" and "level" are joined by
    // one separator and a single component stays as it is. No components give an empty path.
    std::string path;
    for (const std::string& component : components)
        path += (path.empty() ? "" : Property::SEPARATOR) + component;
    return path;
}

void ClickIndicator(QCheckBox* box)
{
    // Aims 4 pixels from the left edge at half the height, so at (4, 10) for a box 20 pixels high.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
}

// QWidget is the first base, so it is already constructed when SettingsWidgetBase receives this.
// The inputs and labels are children of the widget, and Qt deletes them with it.
FixtureSettingsWidget::FixtureSettingsWidget(QWidget* parent)
    : QWidget(parent),
      SettingsWidgetBase(Root(), this),
      modeBox(new QComboBox(this)),
      levelSpin(new QSpinBox(this)),
      enabledCheck(new QCheckBox(QStringLiteral("Enabled"), this)),
      modeLabel(new QLabel(QStringLiteral("Mode"), this)),
      levelLabel(new QLabel(QStringLiteral("Compression level"), this))
{
    modeBox->setObjectName(QStringLiteral("modeBox"));
    levelSpin->setObjectName(QStringLiteral("levelSpin"));
    enabledCheck->setObjectName(QStringLiteral("enabledCheck"));
    auto* layout = new QFormLayout(this);
    layout->addRow(modeLabel, modeBox);
    layout->addRow(levelLabel, levelSpin);
    layout->addRow(enabledCheck);

    // The tag registered for an input must be the one its signal announces below, or listeners
    // would hear a path that belongs to another control.
    RegisterControl(TagMode(), Orvex::Gui::PropertyComboBox::Create(modeBox, "core"));
    RegisterControl(TagLevel(), Orvex::Gui::PropertySpinBox::Create(levelSpin));
    RegisterControl(TagEnabled(), Orvex::Gui::PropertyCheckBox::Create(enabledCheck));
    AddLabel(modeLabel);
    AddLabel(levelLabel);

    // Connected last, so nothing above is announced. These signals also fire when code changes a
    // value, not just on user input, but not when the same value is set again.
    connect(modeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int) { NotifySettingChanged(TagMode()); });
    connect(levelSpin, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int) { NotifySettingChanged(TagLevel()); });
    connect(enabledCheck, &QCheckBox::toggled, this, [this](bool) { NotifySettingChanged(TagEnabled()); });
}

void ThrowingSink::OnSettingChanged(const std::string& fullPath)
{
    // The path is part of the description, so a test can tell which notification failed.
    BOOST_THROW_EXCEPTION(Orvex::Exception() << Orvex::TagDescription("sink failed for " + fullPath));
}

boost::intrusive_ptr<const Orvex::Conf::IPropertyConstraint> ValueListConstraint::Create(Values values)
{
    return new ValueListConstraint(std::move(values));
}

void ValueListConstraint::Apply(const boost::intrusive_ptr<Orvex::Conf::IConstraintConsumer>& consumer) const
{
    for (const auto& [label, value] : m_values)
        consumer->AddValue(label, value);
    // Sent for an empty list too, so a consumer can meet FinishValues without a single AddValue
    // before it.
    consumer->FinishValues();
}

bool ValueListConstraint::IsAllowed(const Property& value) const
{
    // Only the value counts, not its label. An empty list allows nothing.
    for (const auto& entry : m_values)
        if (entry.second == value)
            return true;
    return false;
}

boost::intrusive_ptr<Orvex::Conf::IPropertyConstraint> ValueListConstraint::Clone() const
{
    return new ValueListConstraint(m_values);
}

boost::intrusive_ptr<const Orvex::Conf::IPropertyConstraint> RangeConstraint::Create(int64_t minimum, int64_t maximum,
                                                                                   int64_t step)
{
    return new RangeConstraint(minimum, maximum, step);
}

void RangeConstraint::Apply(const boost::intrusive_ptr<Orvex::Conf::IConstraintConsumer>& consumer) const
{
    consumer->SetMinimum(m_min);
    consumer->SetMaximum(m_max);
    consumer->SetStep(m_step);
}

bool RangeConstraint::IsAllowed(const Property& value) const
{
    // Both ends are included and the step is ignored: a range from 1 to 9 with step 2 allows 4.
    return value.GetInt64() >= m_min && value.GetInt64() <= m_max;
}

boost::intrusive_ptr<Orvex::Conf::IPropertyConstraint> RangeConstraint::Clone() const
{
    return new RangeConstraint(m_min, m_max, m_step);
}

std::string Describe(const Property& value)
{
    // The type prefix keeps an integer and a double apart even where their texts are alike. An
    // array shows only its number of children, so arrays of equal size read the same.
    switch (value.Type()) {
    case Orvex::PropertyTypes::Empty:
        return "Empty";
    case Orvex::PropertyTypes::Bool:
        return "Bool:" + Orvex::Core::PropertyValueToString(value);
    case Orvex::PropertyTypes::Double:
        return "Double:" + Orvex::Core::PropertyValueToString(value);
    case Orvex::PropertyTypes::Int64:
        return "Int64:" + Orvex::Core::PropertyValueToString(value);
    case Orvex::PropertyTypes::String:
        return "String:" + value.GetString();
    case Orvex::PropertyTypes::Ratio:
        return "Ratio:" + Orvex::Core::PropertyValueToString(value);
    case Orvex::PropertyTypes::Array:
        return "Array:" + std::to_string(value.Count());
    }
    return "?";
}

void RecordingConsumer::AddValue(const std::string& label, const Property& v)
{
    calls.push_back("AddValue " + label + "=" + Describe(v));
}

void RecordingConsumer::SetValue(const Property& v)
{
    calls.push_back("SetValue " + Describe(v));
    // Kept because GetValue answers from it. Reset is recorded but does not clear it.
    value = v;
}

QString UnitsFormatter::FormatPlain(const Property& value, const QLocale&) const
{
    return QStringLiteral("%1 units").arg(qlonglong(value.GetInt64()));
}

Property UnitsFormatter::ParsePlain(const QString& text, Orvex::PropertyTypes type, const QLocale&) const
{
    // " 12 units " is trimmed, loses the five characters of "units" and is trimmed again to "12".
    // "units" alone leaves an empty text, which is not a number and gives an empty property, as
    // does "1.5".
    QString number = text.trimmed();
    if (number.endsWith(QStringLiteral("units")))
        number = number.left(number.size() - 5).trimmed();
    bool ok = false;
    const qlonglong parsed = number.toLongLong(&ok);
    if (!ok)
        return Property();
    // A string property gets the digits as typed, so "007" keeps its zeros; every other requested
    // type gets an integer.
    if (type == Orvex::PropertyTypes::String)
        return Property(std::string(), number.toStdString());
    return Property(std::string(), int64_t(parsed));
}

} // namespace FrameworkFixtures

// Defined in Property's own namespace, because that is where GoogleTest's argument lookup finds
// it.
void Orvex::Core::PrintTo(const Property& property, std::ostream* out)
{
    std::string text;
    PropertySerializer::Serialize(property, DataOutputString::Create(&text), false);
    *out << text;
}
