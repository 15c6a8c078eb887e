/*
 * Checks the UI formatters in both directions: FormatValue turns a Property into text, and Parse
 * turns text back into an unnamed Property of the requested type. The bitrate and sample rate
 * formatters take bits per second and hertz but show thousands of them. Parse reports unusable
 * text by returning an empty Property instead of throwing. The last test changes a language
 * setting that lies outside the formatter and must put it back.
 */
#include "UIValueFormatter.h"
#include "Localization.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using Orvex::PropertyTypes;
using Orvex::Core::Property;
using Orvex::Gui::UIValueFormatter;

namespace {
// Property equality compares types too, so an expected value built here also requires the parsed
// result to be an Int64.
Property Int(int64_t v)
{
    return Property("", v);
}
} // namespace

TEST(UIValueFormatter, BitrateTexts)
{
    std::unique_ptr<UIValueFormatter> f(Orvex::Gui::CreateBitrateUIValueFormatter());
    struct Row {
        const char* name;
        int64_t bitsPerSecond;
        const char* text;
    };
    // The text has no unit and only the decimals it needs: 1411200 / 1000 gives 1411.2, and 64001
    // needs three places. The int64 minimum has 19 digits, more than a double can hold, so
    // dividing in floating point would lose the last ones.
    const Row rows[] = {
        {"whole kilobits", 128000, "128"},
        {"fraction of a kilobit", 1411200, "1411.2"},
        {"three decimals", 64001, "64.001"},
        {"below one kilobit", 500, "0.5"},
        {"zero", 0, "0"},
        {"negative", -32000, "-32"},
        {"int64 minimum", std::numeric_limits<int64_t>::min(), "-9223372036854775.808"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(f->FormatValue(Int(row.bitsPerSecond)).toStdString(), row.text) << row.name;
        // A bare number is read as kilobits, which is why a text without a unit comes back as the
        // same bits per second.
        EXPECT_EQ(f->Parse(row.text, PropertyTypes::Int64), Int(row.bitsPerSecond)) << row.name << " parses back";
    }
}

TEST(UIValueFormatter, SampleRateTexts)
{
    std::unique_ptr<UIValueFormatter> f(Orvex::Gui::CreateSampleRateUIValueFormatter());
    struct Row {
        const char* name;
        int64_t hertz;
        const char* text;
    };
    const Row rows[] = {
        {"CD rate", 44100, "44.1 kHz"},
        {"whole kilohertz", 48000, "48 kHz"},
        {"two decimals", 22050, "22.05 kHz"},
        {"three decimals", 11025, "11.025 kHz"},
        {"high rate", 192000, "192 kHz"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(f->FormatValue(Int(row.hertz)).toStdString(), row.text) << row.name;
        // Unlike a bitrate, the text carries its unit, and Parse has to understand it.
        EXPECT_EQ(f->Parse(row.text, PropertyTypes::Int64), Int(row.hertz)) << row.name << " parses back";
    }
}

TEST(UIValueFormatter, ParseAcceptsWhatPeopleType)
{
    std::unique_ptr<UIValueFormatter> bitrate(Orvex::Gui::CreateBitrateUIValueFormatter());
    std::unique_ptr<UIValueFormatter> rate(Orvex::Gui::CreateSampleRateUIValueFormatter());
    struct Row {
        const char* name;
        // Borrowed from the unique_ptrs above, which must outlive the rows.
        const UIValueFormatter* formatter;
        const char* text;
        PropertyTypes type;
        Property expected;
    };
    // 0.0004 kbps is 0.4 bit and rounds to 0, which is a value and not a failure. 1e30 kbps is out
    // of range and gives an empty Property, whereas GetInt64() on such a double would saturate.
    const Row rows[] = {
        {"bare number in kbps", bitrate.get(), "128", PropertyTypes::Int64, Int(128000)},
        {"no space before unit", bitrate.get(), "128kbps", PropertyTypes::Int64, Int(128000)},
        {"unit in capitals, blanks around", bitrate.get(), "  96 KBPS ", PropertyTypes::Int64, Int(96000)},
        {"bits per second spelled out", bitrate.get(), "500 bps", PropertyTypes::Int64, Int(500)},
        {"rounded to a whole bit", bitrate.get(), "0.0004", PropertyTypes::Int64, Int(0)},
        {"asked for a double", bitrate.get(), "1.5 kbps", PropertyTypes::Double, Property("", 1500.0)},
        {"bare number in kHz", rate.get(), "44.1", PropertyTypes::Int64, Int(44100)},
        {"hertz spelled out", rate.get(), "8000 Hz", PropertyTypes::Int64, Int(8000)},
        {"not a number", bitrate.get(), "fast", PropertyTypes::Int64, Property()},
        {"empty text", rate.get(), "", PropertyTypes::Int64, Property()},
        {"beyond Int64", bitrate.get(), "1e30 kbps", PropertyTypes::Int64, Property()},
        {"infinity", bitrate.get(), "inf", PropertyTypes::Int64, Property()},
    };
    for (const Row& row : rows) {
        const Property parsed = row.formatter->Parse(row.text, row.type);
        EXPECT_EQ(parsed, row.expected) << row.name;
        EXPECT_EQ(parsed.Type(), row.expected.Type()) << row.name;
    }
}

TEST(UIValueFormatter, MarkersFormatAndParseAsTheirText)
{
    std::unique_ptr<UIValueFormatter> f(Orvex::Gui::CreateSampleRateUIValueFormatter());
    // The marker is registered under the name "original" but found below by an unnamed -1, so
    // names play no part in the match.
    f->AddMarkerValue(Property("original", int64_t(-1)), "Same as source");
    f->AddMarkerValue(Int(0), "Auto");
    EXPECT_EQ(f->FormatValue(Int(-1)), "Same as source");
    EXPECT_EQ(f->FormatValue(Int(0)), "Auto");
    EXPECT_EQ(f->FormatValue(Int(48000)), "48 kHz");
    const Property marker = f->Parse("Same as source", PropertyTypes::Int64);
    EXPECT_EQ(marker, Int(-1));
    EXPECT_TRUE(marker.Name().empty()) << "parsed values are unnamed";
    EXPECT_EQ(f->Parse("Auto", PropertyTypes::Double), Property("", 0.0)) << "converted to the asked type";

    // Once its text is replaced, "Auto" is neither a marker nor a number, so parsing it fails like
    // any other word.
    f->AddMarkerValue(Int(0), "Automatic");
    EXPECT_EQ(f->FormatValue(Int(0)), "Automatic") << "a marker's text can be replaced";
    EXPECT_TRUE(f->Parse("Auto", PropertyTypes::Int64).IsEmpty());
}

TEST(UIValueFormatter, PlainFormatterRoundTripsEveryScalarType)
{
    UIValueFormatter f;
    const Property values[] = {Int(-5), Property("", 0.1), Property("", true), Property("", "text"),
                               Property("", Property::RatioValue(30000, 1001))};
    for (const Property& value : values) {
        const QString text = f.FormatValue(value);
        // The type has to be passed in because the text does not carry it: "-5" could be an
        // integer, a double or a string.
        EXPECT_EQ(f.Parse(text, value.Type()), value) << text.toStdString();
    }
    EXPECT_TRUE(f.Parse("1/0", PropertyTypes::Ratio).IsEmpty()) << "no zero denominator";
    EXPECT_TRUE(f.Parse("yes", PropertyTypes::Bool).IsEmpty());
}

// The unit of a sample rate as the catalog's language writes it, the number
// in the locale; typed either way, with the language's unit or the Latin one,
// it reads back.
TEST(UIValueFormatter, SampleRateUnitInTheCatalogsLanguage)
{
    // Created before any language is set and used for all rows, so the formatter must look up the
    // unit at each call and not once at construction.
    std::unique_ptr<UIValueFormatter> f(Orvex::Gui::CreateSampleRateUIValueFormatter());
    struct Row {
        const char* name;
        const char* language;
        const char* text; // 44100 Hz
    };
    // The two parts come from different sources: digits and decimal sign from the locale passed
    // in, the unit from the language set. The Arabic row differs from the Latin form in all three.
    const Row rows[] = {
        {"russian", "ru_RU", "44,1 кГц"},
        {"arabic", "ar_EG", "٤٤٫١ كيلوهرتز"},
        {"german", "de_DE", "44,1 kHz"},
        {"no language", "", "44.1 kHz"},
    };
    for (const Row& row : rows) {
        Orvex::Core::SetLocalizationLanguage(row.language);
        // An empty language goes with the C locale, which writes a decimal point.
        const QLocale locale = *row.language ? QLocale(QString::fromLatin1(row.language)) : QLocale::c();
        EXPECT_EQ(f->FormatValue(Int(44100), locale).toStdString(), row.text) << row.name;
        EXPECT_EQ(f->Parse(QString::fromUtf8(row.text), PropertyTypes::Int64, locale), Int(44100)) << row.name;
        EXPECT_EQ(f->Parse(locale.toString(44.1) + QStringLiteral(" kHz"), PropertyTypes::Int64, locale), Int(44100))
            << row.name << ": the Latin unit";
    }
    // Left set, the last language could reach later tests in the same process that expect "44.1
    // kHz". EXPECT does not leave the function, so this line is reached even after a failed row.
    Orvex::Core::SetLocalizationLanguage(std::string());
}
