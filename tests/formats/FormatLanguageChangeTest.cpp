// A language change re-applies the form texts of the MP4 and DVD widgets from
// the translations installed at that moment, the DVD aspect entries included.
#include "WidgetLeakCheck.h"
#include "formats/SettingsWidgetFormatDvd.h"
#include "formats/SettingsWidgetFormatMp4.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>

namespace {

// Answers every (context, source) pair it holds with "<source> (fr)".
class MarkingTranslator : public QTranslator
{
public:
    // For a context it does not hold it returns a null string, which Qt takes as no translation
    // and falls back to the source text.
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        return m_contexts.count(QString::fromUtf8(context)) ? QString::fromUtf8(source) + QStringLiteral(" (fr)")
                                                             : QString();
    }
    // The base class reports empty when no translation file is loaded, and Qt sends no language
    // change for an empty translator.
    bool isEmpty() const override { return false; }
    // Only the presence of the key counts, as translate never reads the stored value.
    void Add(const QString& context) { m_contexts[context] = true; }

private:
    std::map<QString, bool> m_contexts;
};

// Reads labels and buttons alike. A missing widget gives a null pointer, both casts then fail, and
// the returned marker puts the object name into the failure message.
QString TextOf(QWidget* form, const char* objectName)
{
    QWidget* widget = form->findChild<QWidget*>(QString::fromLatin1(objectName));
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    return QStringLiteral("<no text widget '%1'>").arg(QString::fromLatin1(objectName));
}

// The source text is expected before and after the change, and with " (fr)" added while the
// translator is installed.
struct LanguageRow {
    const char* name;
    // A function and not a widget, because the rows exist outside the test and each test must
    // create and destroy its own widget.
    std::function<Orvex::Gui::ISettingsWidgetFormat*()> create;
    const char* objectName;
    const char* source;
    friend void PrintTo(const LanguageRow& row, std::ostream* os) { *os << row.name; }
};

class FormatLanguageChange : public WidgetTest, public testing::WithParamInterface<LanguageRow> {};

TEST_P(FormatLanguageChange, ReappliesTheFormTexts)
{
    const LanguageRow& row = GetParam();
    Orvex::Gui::SettingsWidgetFormatPtr widget(row.create());
    auto* form = static_cast<QWidget*>(widget->GetWidgetPtr());
    // Stops early on a wrong object name or text, which would make the later comparisons
    // meaningless.
    ASSERT_EQ(TextOf(form, row.objectName), QString::fromLatin1(row.source));

    MarkingTranslator translator;
    // Form texts are looked up under the plain class name, while the aspect entries use the name
    // with its namespaces. The DVD widget therefore needs both contexts.
    translator.Add(QStringLiteral("SettingsWidgetFormatMp4"));
    translator.Add(QStringLiteral("SettingsWidgetFormatDvd"));
    translator.Add(QStringLiteral("Orvex::Gui::SettingsWidgetFormatDvd"));
    QCoreApplication::installTranslator(&translator);
    // A window never shown has no native handle and gets the change posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // The translated texts are copied out now, because removing the translator puts the source
    // texts back.
    const QString translated = TextOf(form, row.objectName);
    // Null on a form without this box. The list then stays empty and the aspect checks are
    // skipped.
    auto* aspect = form->findChild<QComboBox*>(QStringLiteral("aspectRatioBox"));
    const QStringList aspects = aspect ? QStringList{aspect->itemText(0), aspect->itemText(1)} : QStringList();
    QCoreApplication::removeTranslator(&translator);
    // The change back is also posted, so it has to be delivered before the source texts are
    // compared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    EXPECT_EQ(translated, QString::fromLatin1(row.source) + QStringLiteral(" (fr)"));
    EXPECT_EQ(TextOf(form, row.objectName), QString::fromLatin1(row.source));
    if (aspect) {
        // The widget's own entries follow as well, with the choice unchanged.
        EXPECT_EQ(aspects, (QStringList{"16:9 HDTV (fr)", "4:3 Standard TV (fr)"}));
        EXPECT_EQ(aspect->itemText(0), QStringLiteral("16:9 HDTV"));
        EXPECT_EQ(aspect->itemText(1), QStringLiteral("4:3 Standard TV"));
    }
}

// The object names do not always resemble the text they carry: "resizeMethodLabel" shows "TV
// Standard". Each row must use the name as the form has it.
INSTANTIATE_TEST_SUITE_P(
    Forms, FormatLanguageChange,
    testing::Values(
        LanguageRow{"mp4_progressive_download", [] { return new Orvex::Gui::SettingsWidgetFormatMp4; },
                    "progressiveRead", "Progressive download"},
        LanguageRow{"mp4_psp_mode", [] { return new Orvex::Gui::SettingsWidgetFormatMp4; }, "pspMode",
                    "Sony PlayStation Portable mode"},
        LanguageRow{"dvd_tv_standard", [] { return new Orvex::Gui::SettingsWidgetFormatDvd("core"); },
                    "resizeMethodLabel", "TV Standard"},
        LanguageRow{"dvd_aspect_ratio", [] { return new Orvex::Gui::SettingsWidgetFormatDvd("core"); },
                    "resizeQualityLabel", "Aspect ratio"}),
    [](const testing::TestParamInfo<LanguageRow>& info) { return std::string(info.param.name); });

} // namespace
