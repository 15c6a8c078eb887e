// Every number the dialog shows is written as the language's users write it
// (decimal mark, digits), in the catalog's texts as in the widgets' own
// numbers, while what the dialog hands back, and so every preset file, is
// the same bytes whatever the language.
#include "I18nTestSupport.h"
#include "ScopedLanguage.h"
#include "WidgetLeakCheck.h"
#include "tests/dialog/DialogTestSupport.h"

#include "Localization.h"
#include "PropertySerializer.h"
#include "Translation.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace DialogTest;

// The expected figures are literals, so the tests have something to hold QLocale's output against;
// the Arabic ones are UTF-8 and have to be read with fromUtf8() or compared as bytes.
struct NumbersRow {
    const char* language; // as AvailableLanguages() names it
    const char* fortyFourPointOne; // 44.1 as the language writes it
    const char* width; // 1920
};

// GoogleTest finds this by the argument's type and prints the language in failure messages in
// place of the row's raw bytes.
void PrintTo(const NumbersRow& row, std::ostream* out)
{
    *out << row.language;
}

// The order matters: EveryShippedLanguageHasARow compares these names, in sequence, with
// AvailableLanguages(), so a new language needs its row at the same position as there.
const NumbersRow ROWS[] = {
    {"ar", "٤٤٫١", "١٩٢٠"}, {"de", "44,1", "1920"}, {"en", "44.1", "1920"},  {"es", "44,1", "1920"},
    {"fr", "44,1", "1920"}, {"it", "44,1", "1920"}, {"ja", "44.1", "1920"},  {"pl", "44,1", "1920"},
    {"pt_BR", "44,1", "1920"}, {"ru", "44,1", "1920"}, {"zh_CN", "44.1", "1920"},
};

std::string Core(const char* key)
{
    return Orvex::Core::GetLocalizationManagerForDomain("core").Translate(key);
}

class NumbersInLanguage : public WidgetTest, public ::testing::WithParamInterface<NumbersRow>
{
protected:
    QLocale Locale() const
    {
        QLocale locale(QString::fromLatin1(GetParam().language));
        // Grouping is on by default and would turn 1920 into "1,920" in English or "1.920" in
        // German, which neither the rows nor the dialog's fields have.
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale;
    }

    // The 1080p preset, its frame size chosen from the list as 1280 x 720 and
    // accepted: the preset data as a file holds it.
    static std::string EditAndAccept(Host& host, const QLocale& numbers)
    {
        const auto dialog = host.Open("mp4-h264-1080p");
        dialog->show();
        Settle();
        auto* sizes = dialog->findChild<QComboBox*>(QStringLiteral("frameSizeBox"));
        EXPECT_NE(sizes, nullptr);
        // A function with a return value cannot use ASSERT_*, so a failed step returns an empty
        // text, and the calling test then fails on that as well.
        if (!sizes)
            return {};
        // The entry is picked by its visible text, so the numbers passed in must be in the
        // language the dialog is showing: "1280 x 720" for English, "١٢٨٠ x ٧٢٠" for Arabic. The
        // letter x stays the same.
        ChooseWithKeys(sizes, numbers.toString(1280) + QStringLiteral(" x ") + numbers.toString(720));
        Settle();
        QPushButton* ok = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        Settle();
        const Orvex::Conf::ConstPresetPtr accepted = dialog->GetConvertationPreset();
        EXPECT_TRUE(accepted);
        if (!accepted)
            return {};
        std::string text;
        // Comparing the serialized text covers the whole preset data, so a localized number in any
        // property would show up as a difference, not just one in the frame size.
        Orvex::Core::PropertySerializer::Serialize(accepted->GetPresetData(),
                                                   Orvex::Core::DataOutputString::Create(&text), true);
        return text;
    }
};

TEST_P(NumbersInLanguage, CatalogTextsWriteNumbersAsTheLocaleDoes)
{
    ScopedLanguage language(GetParam().language);
    ASSERT_TRUE(language.Set());
    const QLocale locale = Locale();
    // If Qt's own locale data disagree with the row, the test stops here, so the failures below
    // point to the catalog texts and not to the expected figures.
    ASSERT_EQ(locale.toString(44.1), QString::fromUtf8(GetParam().fortyFourPointOne)) << "the row's own figure";
    // The texts may hold words or units beside the number, so the number is only looked for inside
    // them.
    const auto contains = [](const std::string& text, const QString& number) {
        return QString::fromStdString(text).contains(number);
    };
    EXPECT_TRUE(contains(Core("sampleRate.44100"), locale.toString(44.1))) << Core("sampleRate.44100");
    EXPECT_TRUE(contains(Core("sampleRate.22050"), locale.toString(22.05))) << Core("sampleRate.22050");
    EXPECT_TRUE(contains(Core("frameRate.29.97"), locale.toString(29.97))) << Core("frameRate.29.97");
    // A whole number has no decimal mark, so this line can only tell languages apart by their
    // digits.
    EXPECT_TRUE(contains(Core("bitrate.128k"), locale.toString(128))) << Core("bitrate.128k");
    EXPECT_TRUE(contains(Core("diskSize.dvd5"), locale.toString(4.7))) << Core("diskSize.dvd5");
    EXPECT_TRUE(contains(Core("rule.ac3.sampleRate"), locale.toString(44.1))) << Core("rule.ac3.sampleRate");
}

TEST_P(NumbersInLanguage, TheDialogShowsTheLocalesDigits)
{
    ScopedLanguage language(GetParam().language);
    ASSERT_TRUE(language.Set());
    const QLocale locale = Locale();
    Host host;
    const auto dialog = host.Open("mp4-h264-1080p");
    dialog->show();
    Settle();
    auto* width = dialog->findChild<QLineEdit*>(QStringLiteral("widthEdit"));
    auto* sizes = dialog->findChild<QComboBox*>(QStringLiteral("frameSizeBox"));
    ASSERT_TRUE(width && sizes);
    EXPECT_EQ(width->text().toStdString(), GetParam().width);
    // findText() gives -1 when no entry matches, so 0 or more means that the entry is in the list.
    EXPECT_GE(sizes->findText(locale.toString(1280) + QStringLiteral(" x ") + locale.toString(720)), 0)
        << Items(*sizes).join(QStringLiteral(", ")).toStdString();

    // The quality read-out of a variable bitrate: its figure in the locale's digits.
    const auto vbr = host.Open("mp3-vbr");
    vbr->show();
    Settle();
    auto* quality = vbr->findChild<QLabel*>(QStringLiteral("qualityValueLabel"));
    ASSERT_NE(quality, nullptr);
    // The figure is what stands before the first space; the rest of the label is not compared.
    const QString figure = quality->text().section(QLatin1Char(' '), 0, 0);
    bool ok = false;
    const int value = locale.toInt(figure, &ok);
    EXPECT_TRUE(ok) << quality->text().toStdString();
    // toInt() only shows that the locale can read the figure. Writing the value out again and
    // comparing shows that it is also in the locale's own form.
    EXPECT_EQ(figure, locale.toString(value)) << quality->text().toStdString();
}

// Where the digits are Arabic-Indic, zero is a small raised dot: a middle dot
// between the summary's parts read as a zero after "1920 × 1080".
TEST_P(NumbersInLanguage, TheSummarySeparatesItsPartsByNoDigitLookAlike)
{
    ScopedLanguage language(GetParam().language);
    ASSERT_TRUE(language.Set());
    const QChar zero = Locale().zeroDigit();
    Host host;
    const auto dialog = host.Open("mp4-h264-1080p");
    dialog->show();
    Settle();
    auto* summary = dialog->findChild<QLabel*>(QStringLiteral("presetSummaryLabel"));
    ASSERT_NE(summary, nullptr);
    const QString text = summary->text();
    // An empty summary holds no dots either and would pass the loop below without proving
    // anything.
    ASSERT_FALSE(text.isEmpty());
    if (zero == QLatin1Char('0'))
        return; // a dot is then no digit
    // These are look-alikes of one another: the middle dot, the bullet, the bullet operator, the
    // dot operator and the katakana middle dot. Swapping one for another would not help the
    // reader.
    for (const QChar dot : {QChar(0x00B7), QChar(0x2022), QChar(0x2219), QChar(0x22C5), QChar(0x30FB)})
        EXPECT_FALSE(text.contains(dot)) << text.toStdString() << ": U+" << std::hex << dot.unicode();
}

TEST_P(NumbersInLanguage, WhatTheDialogHandsBackIsTheSameInEveryLanguage)
{
    Host english;
    // The reference has to be made before the language is switched, because the entry is looked up
    // with C digits.
    const std::string reference = EditAndAccept(english, QLocale::c());
    ASSERT_FALSE(reference.empty());
    // This proves that the chosen size reached the preset. Otherwise two presets that both ignored
    // the choice would compare equal below.
    ASSERT_NE(reference.find("1280"), std::string::npos) << reference;

    ScopedLanguage language(GetParam().language);
    ASSERT_TRUE(language.Set());
    Host host;
    EXPECT_EQ(EditAndAccept(host, Locale()), reference);
}

// The language becomes the end of the test's name, where GoogleTest takes letters, digits and
// underscores only; "pt_BR" fits.
INSTANTIATE_TEST_SUITE_P(Languages, NumbersInLanguage, ::testing::ValuesIn(ROWS),
                         [](const ::testing::TestParamInfo<NumbersRow>& info) {
                             return std::string(info.param.language);
                         });

// A plain TEST may share the fixture's name, since the parameterized tests are registered under
// "Languages/NumbersInLanguage".
TEST(NumbersInLanguage, EveryShippedLanguageHasARow)
{
    QStringList rows;
    for (const NumbersRow& row : ROWS)
        rows.push_back(QString::fromLatin1(row.language));
    EXPECT_EQ(rows, Orvex::Gui::AvailableLanguages());
}

} // namespace
