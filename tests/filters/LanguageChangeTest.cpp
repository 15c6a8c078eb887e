// A language change re-applies the caption texts of the filter widgets from
// the translations installed at that moment.
#include "FilterTestSupport.h"
#include "WidgetLeakCheck.h"

#include "ProcConstants.h"
#include "SettingsManager.h"
#include "app/SettingsStores.h"
#include "filters/SettingsWidgetAudioResample.h"
#include "filters/SettingsWidgetVideoResample.h"
#include "filters/SettingsWidgetVideoResize.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTranslator>
#include <functional>
#include <map>

namespace {

// Answers a fixed table of (context, source) pairs.
class TableTranslator : public QTranslator
{
public:
    explicit TableTranslator(std::map<std::pair<QString, QString>, QString> table)
        : m_table(std::move(table))
    {}
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        const auto found = m_table.find({QString::fromUtf8(context), QString::fromUtf8(source)});
        return found == m_table.end() ? QString() : found->second;
    }
    bool isEmpty() const override { return false; }

private:
    std::map<std::pair<QString, QString>, QString> m_table;
};

struct LanguageRow {
    const char* name;
    std::function<Orvex::Gui::ISettingsWidget*()> create;
    const char* context;
    std::vector<std::pair<const char*, const char*>> labels; // object name, source text
};

void PrintTo(const LanguageRow& row, std::ostream* os)
{
    *os << row.name;
}

class LanguageChange : public WidgetTest, public ::testing::WithParamInterface<LanguageRow>
{};

TEST_P(LanguageChange, ReappliesCaptionTexts)
{
    const LanguageRow& row = GetParam();
    boost::intrusive_ptr<Orvex::Gui::ISettingsWidget> widget(row.create());
    auto* self = static_cast<QWidget*>(widget->GetWidgetPtr());
    self->show();

    std::map<std::pair<QString, QString>, QString> table;
    for (const auto& [object, source] : row.labels)
        table[{QString::fromLatin1(row.context), QString::fromLatin1(source)}] = QStringLiteral("<%1>").arg(source);
    TableTranslator translator(table);
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    QCoreApplication::processEvents(); // the application posts the change to every window

    for (const auto& [object, source] : row.labels) {
        auto* label = self->findChild<QLabel*>(QString::fromLatin1(object));
        ASSERT_NE(label, nullptr) << object;
        EXPECT_EQ(label->text(), QStringLiteral("<%1>").arg(source)) << object;
    }
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    for (const auto& [object, source] : row.labels)
        EXPECT_EQ(self->findChild<QLabel*>(QString::fromLatin1(object))->text(), QString::fromLatin1(source)) << object;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LanguageChange,
    ::testing::Values(LanguageRow{"frame_rate",
                                  [] { return new Orvex::Gui::SettingsWidgetVideoResample("tests.filters"); },
                                  "SettingsWidgetVideoResample",
                                  {{"frameRateLabel", "Frame rate"}}},
                      LanguageRow{"audio_resample",
                                  [] { return new Orvex::Gui::SettingsWidgetAudioResample("tests.filters"); },
                                  "SettingsWidgetAudioResample",
                                  {{"sampleRateLabel", "Sample rate"}, {"channelsLabel", "Channels"}}},
                      LanguageRow{"resize",
                                  [] {
                                      return new Orvex::Gui::SettingsWidgetVideoResize(
                                          Orvex::Platform::CreateMemorySettingsManager(), "tests.filters");
                                  },
                                  "SettingsWidgetVideoResize",
                                  {{"frameSizeLabel", "Frame size"},
                                   {"resizeQualityLabel", "Resize quality"},
                                   {"resizeMethodLabel", "Resize method"},
                                   {"widthLabel", "Width (px)"},
                                   {"heightLabel", "Height (px)"}}}),
    [](const ::testing::TestParamInfo<LanguageRow>& info) { return std::string(info.param.name); });

// The built-in frame-size list takes the translation installed when it is
// built: the fixed entries in the new language, the sizes as they are.
class ResizeFrameSizeList : public WidgetTest
{};

TEST_F(ResizeFrameSizeList, FixedEntriesTakeTheTranslationOfTheirList)
{
    using Orvex::Proc::IResize;
    boost::intrusive_ptr<Orvex::Gui::ISettingsWidget> widget(
        new Orvex::Gui::SettingsWidgetVideoResize(Orvex::Platform::CreateMemorySettingsManager(), "tests.filters"));
    const Orvex::Gui::ISettingsWidget::ConstraintMap constraints = {
        {IResize::CLASS_ID + Orvex::Core::Property::SEPARATOR + IResize::FRAME_SIZE_MODE,
         FilterTests::List({{"original", FilterTests::Text(IResize::FRAME_SIZE_ORIGINAL)}})}};
    const auto build = [&] {
        widget->ResetControls();
        widget->SetConstraints(constraints);
        const auto* box = static_cast<QWidget*>(widget->GetWidgetPtr())->findChild<QComboBox*>("frameSizeBox");
        return box ? FilterTests::Texts(box) : QStringList();
    };
    const QStringList english = build();
    ASSERT_EQ(english.size(), 21);
    EXPECT_EQ(english.front(), "Same as input");

    {
        TableTranslator translator({{{"SettingsWidgetVideoResize", "Same as input"}, "Wie die Eingabe"},
                                    {{"SettingsWidgetVideoResize", "Custom..."}, "Eigene..."}});
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        QStringList expected = english;
        expected[0] = "Wie die Eingabe";
        expected[1] = "Eigene...";
        EXPECT_EQ(build(), expected);
        QCoreApplication::removeTranslator(&translator);
    }
    EXPECT_EQ(build(), english);
}

} // namespace
