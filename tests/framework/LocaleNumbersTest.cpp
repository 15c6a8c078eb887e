// Numbers a person types are shown and read in the edit's locale, both ways the
// same: under German "2,5" is 2.5, never 0 corrected to the minimum. Files stay
// locale-independent.
#include "FrameworkFixtures.h"

#include "PropertySerializer.h"
#include "UIValueFormatter.h"
#include "WidgetGenerator.h"
#include "conf/Constraints.h"
#include "framework/PropertyEditBox.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace FrameworkFixtures;
using Orvex::PropertyTypes;
using Orvex::Core::Property;
using Orvex::Gui::PropertyEditBox;
using Orvex::Gui::UIValueFormatter;

namespace {

struct LocaleRow {
    const char* name;
    const char* locale;
    QString shownTwoAndAHalf; // SetValue(2.5)
    QString typedThreeAndAHalf; // what a user of the locale types for 3.5
    QString sampleRate; // 44100 Hz from the sample-rate formatter
};

void PrintTo(const LocaleRow& row, std::ostream* os)
{
    *os << row.name;
}

class LocaleNumbers : public WidgetTest, public ::testing::WithParamInterface<LocaleRow>
{
protected:
    LocaleNumbers() { form.setLocale(QLocale(QString::fromLatin1(GetParam().locale))); }

    // As a user would: select everything, type, press Return.
    void Type(QLineEdit& target, const QString& text)
    {
        QTest::keyClick(&target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&target, text);
        QTest::keyClick(&target, Qt::Key_Return);
    }

    QWidget form; // the edits inherit its locale, as form children do
};

TEST_P(LocaleNumbers, DoubleRoundTripsTypedStoredShown)
{
    const LocaleRow& row = GetParam();
    auto* edit = new QLineEdit(&form);
    const auto control = PropertyEditBox::Create(edit);
    control->SetMinimum(1.0);
    control->SetMaximum(10.0);
    QSignalSpy fixed(&*boost::static_pointer_cast<PropertyEditBox>(control), &PropertyEditBox::ValueFixed);

    control->SetValue(Property("", 2.5));
    EXPECT_EQ(edit->text(), row.shownTwoAndAHalf);
    EXPECT_TRUE(edit->hasAcceptableInput()) << "its own validator must accept what it shows";
    EXPECT_EQ(control->GetValue(), Property("", 2.5));

    Type(*edit, row.typedThreeAndAHalf);
    EXPECT_EQ(edit->text(), row.typedThreeAndAHalf) << "the validator let the locale's decimal point through";
    const Property stored = control->GetValue();
    EXPECT_EQ(stored, Property("", 3.5)) << Describe(stored);
    EXPECT_EQ(fixed.count(), 0) << "an in-range value was corrected";

    // Stored, then shown again as a freshly loaded value would be.
    control->SetValue(stored);
    EXPECT_EQ(edit->text(), row.typedThreeAndAHalf);

    // What reaches a file does not depend on the locale.
    const QLocale previousDefault;
    QLocale::setDefault(form.locale());
    std::string text;
    Orvex::Core::PropertySerializer::Serialize(Property("rate", stored.GetDouble()),
                                               Orvex::Core::DataOutputString::Create(&text), false);
    QLocale::setDefault(previousDefault);
    EXPECT_NE(text.find("3.5"), std::string::npos) << text;
    EXPECT_EQ(text.find(','), std::string::npos) << text;
}

TEST_P(LocaleNumbers, FormatterTextsReadBackInTheSameLocale)
{
    const LocaleRow& row = GetParam();
    const QLocale locale = form.locale();
    const std::unique_ptr<UIValueFormatter> sampleRate(Orvex::Gui::CreateSampleRateUIValueFormatter());
    EXPECT_EQ(sampleRate->FormatValue(Property("", int64_t(44100)), locale), row.sampleRate);
    EXPECT_EQ(sampleRate->Parse(row.sampleRate, PropertyTypes::Int64, locale), Property("", int64_t(44100)));

    // A bitrate edit with the formatter: 128.5 kbps typed, 128500 bps stored, shown as typed.
    const std::unique_ptr<UIValueFormatter> bitrate(Orvex::Gui::CreateBitrateUIValueFormatter());
    auto* edit = new QLineEdit(&form);
    const auto control = PropertyEditBox::Create(edit, bitrate.get());
    control->SetMinimum(int64_t(8000));
    control->SetMaximum(int64_t(320000));
    control->SetValue(Property("", int64_t(128000)));
    const QString typed = QStringLiteral("128") + locale.decimalPoint() + QStringLiteral("5");
    Type(*edit, typed);
    EXPECT_EQ(control->GetValue(), Property("", int64_t(128500)));
    control->SetValue(Property("", int64_t(128500)));
    EXPECT_EQ(edit->text(), typed);
}

// An integer field (the generated widget's, or a resize width without a
// formatter) reads whole numbers only: what its validator lets through must
// not read as another number (a typed "2,5" was kept on screen and stored as 0).
TEST_P(LocaleNumbers, IntegerFieldTakesNoFractionAndReadsWhatItShows)
{
    const QString point = form.locale().decimalPoint();
    auto* edit = new QLineEdit(&form);
    const auto control = PropertyEditBox::Create(edit);
    control->SetMinimum(int64_t(0));
    control->SetMaximum(int64_t(10000));
    control->SetValue(Property("", int64_t(1920)));

    // No digit after the decimal point gets in; a whole number ending in the
    // point (which the validator cannot refuse while typing) is that number.
    Type(*edit, QStringLiteral("2") + point + QStringLiteral("5"));
    EXPECT_EQ(edit->text(), QStringLiteral("2") + point);
    EXPECT_EQ(control->GetValue(), Property("", int64_t(2)));

    // Pasted "1920,0" (or "1920.0") is refused whole, the value is kept.
    control->SetValue(Property("", int64_t(1920)));
    edit->selectAll();
    edit->insert(QStringLiteral("1280") + point + QStringLiteral("0"));
    EXPECT_EQ(edit->text().toStdString(), "1920");
    EXPECT_EQ(control->GetValue(), Property("", int64_t(1920)));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleNumbers,
    ::testing::Values(LocaleRow{"German", "de_DE", "2,5", "3,5", QString::fromUtf8("44,1 kHz")},
                      LocaleRow{"French", "fr_FR", "2,5", "3,5", QString::fromUtf8("44,1 kHz")},
                      LocaleRow{"Swiss_German", "de_CH", "2.5", "3.5", QStringLiteral("44.1 kHz")},
                      LocaleRow{"C", "C", "2.5", "3.5", QStringLiteral("44.1 kHz")}),
    [](const ::testing::TestParamInfo<LocaleRow>& info) { return std::string(info.param.name); });

// The other separator is no number in a locale: a German "3.5" must not read
// as 35 (full stop as a group separator) nor as 3.5 by a second rule.
TEST(LocaleNumberParsing, GroupSeparatorsAreNeitherWrittenNorRead)
{
    const QLocale german(QStringLiteral("de_DE"));
    const UIValueFormatter plain;
    EXPECT_TRUE(plain.Parse(QStringLiteral("3.5"), PropertyTypes::Double, german).IsEmpty());
    EXPECT_TRUE(plain.Parse(QStringLiteral("1.000"), PropertyTypes::Int64, german).IsEmpty());
    EXPECT_EQ(plain.FormatValue(Property("", int64_t(1234567)), german), QStringLiteral("1234567"));
    EXPECT_EQ(plain.FormatValue(Property("", 1234.5), german), QStringLiteral("1234,5"));
    EXPECT_EQ(plain.Parse(QStringLiteral("1234,5"), PropertyTypes::Double, german), Property("", 1234.5));

    const std::unique_ptr<UIValueFormatter> sampleRate(Orvex::Gui::CreateSampleRateUIValueFormatter());
    EXPECT_TRUE(sampleRate->Parse(QStringLiteral("44.1 kHz"), PropertyTypes::Int64, german).IsEmpty());
}

// A locale set on the form after the value is shown: the text follows, and the
// validator with it, so the shown text is still accepted and reads back. The
// old text is read in the locale it was written in, with or without a range
// (without one the German "12,75" was read as C, and the value became 0).
TEST_F(WidgetTest, ALocaleChangeShowsTheValueInTheNewLocale)
{
    struct Row {
        const char* name;
        bool withRange;
        bool withBitrateFormatter;
        Property value;
        const char* from;
        QString before;
        const char* to;
        QString after;
    };
    const Row rows[] = {
        {"double with a range, C to German", true, false, Property("", 12.75), "C", "12.75", "de_DE", "12,75"},
        {"double with a range, German to C", true, false, Property("", 12.75), "de_DE", "12,75", "C", "12.75"},
        {"double without a range, German to C", false, false, Property("", 12.75), "de_DE", "12,75", "C", "12.75"},
        {"double without a range, German to Swiss", false, false, Property("", 12.75), "de_DE", "12,75", "de_CH",
         "12.75"},
        {"bitrate without a range, French to C", false, true, Property("", int64_t(128500)), "fr_FR", "128,5", "C",
         "128.5"},
    };
    const std::unique_ptr<UIValueFormatter> bitrate(Orvex::Gui::CreateBitrateUIValueFormatter());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget form;
        form.setLocale(QLocale(QString::fromLatin1(row.from)));
        auto* edit = new QLineEdit(&form);
        const auto control = PropertyEditBox::Create(edit, row.withBitrateFormatter ? bitrate.get() : nullptr);
        if (row.withRange) {
            control->SetMinimum(0.0);
            control->SetMaximum(100.0);
        }
        control->SetValue(row.value);
        ASSERT_EQ(edit->text().toStdString(), row.before.toStdString());

        form.setLocale(QLocale(QString::fromLatin1(row.to)));

        EXPECT_EQ(edit->text().toStdString(), row.after.toStdString());
        EXPECT_TRUE(!row.withRange || edit->hasAcceptableInput());
        EXPECT_EQ(control->GetValue(), row.value) << Describe(control->GetValue());
    }
}

// The generated widget's edit field, made while the application's default
// locale is German (widgets take the default when they are made).
TEST_F(WidgetTest, GeneratedEditFieldRoundTripsInTheDefaultLocale)
{
    using Orvex::Gui::ISettingsWidget;
    const QLocale previous;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    Property description("params");
    Property& gain = description.SetChild("gain");
    gain.SetChild(ISettingsWidget::KEY_PARAMETER_ID, std::string("gain"));
    gain.SetChild(ISettingsWidget::KEY_CONTROL_TYPE_ID, ISettingsWidget::CONTROL_TYPE_EDIT);
    const Orvex::Gui::SettingsWidgetPtr widget = Orvex::Gui::WidgetGenerator::Create(description, "core");
    QLocale::setDefault(previous);
    ASSERT_TRUE(widget);
    widget->SetConstraints({{"gain", Orvex::Conf::FloatRangeConstraint::Create(0.0, 10.0, 0.1)}});
    Property data("gain");
    data.SetChild("gain", 2.5);
    widget->SetData(data);
    auto* edit = static_cast<QWidget*>(widget->GetWidgetPtr())->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("2,5"));

    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QStringLiteral("0,75"));
    QTest::keyClick(edit, Qt::Key_Return);
    const Property read = widget->GetData();
    ASSERT_TRUE(read.ChildExists("gain")) << Describe(read);
    EXPECT_EQ(read["gain"], Property("gain", 0.75)) << Describe(read);
}

} // namespace
