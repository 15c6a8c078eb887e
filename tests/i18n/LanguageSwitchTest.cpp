// One call switches the library's texts, Qt's and the catalog's; open widgets
// re-translate on the language change, and back again, with nothing left over
// in the other language.
#include "I18nTestSupport.h"
#include "LogCapture.h"
#include "WidgetLeakCheck.h"

#include "DataHelper.h"
#include "EffectGuiCaptions.h"
#include "EffectSetupWidget.h"
#include "FormatConstants.h"
#include "Localization.h"
#include "Preset.h"
#include "ProcConstants.h"
#include "SettingsManager.h"
#include "Translation.h"
#include "UiHelpers.h"
#include "WidgetGenerator.h"
#include "conf/Constraints.h"
#include "app/SettingsStores.h"

#include <QCoreApplication>
#include <QSlider>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Orvex::Conf::IFormatCodecAudio;
using Orvex::Conf::IFormatCodecVideo;
using Orvex::Conf::IFormatFile;
using Orvex::Conf::IPreset;
using Orvex::Gui::SettingsWidgetPtr;
using namespace I18nTest;

// Asks the installed translators. Without a match, translate returns the source text itself, which
// is how English appears.
QString Translated(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

// Looks the text up anew on each call, so the result reflects the language in force at that
// moment.
QString CoreText(const std::string& key)
{
    return QString::fromStdString(Orvex::Core::GetLocalizationManagerForDomain("core").Translate(key));
}

// Every test leaves the application in English, as the other tests expect it.
class Language : public WidgetTest
{
protected:
    // Done in the destructor because a failed ASSERT leaves the test body early, and the language
    // would otherwise carry over into the next test.
    ~Language() override { Orvex::Gui::SetLanguage(QLocale::c()); }
};

// One requested locale with the result expected from each source of texts. The texts are UTF-8, so
// the test converts them with fromUtf8.
struct LanguageRow {
    // Becomes part of the test's name, so it may hold only ASCII letters, digits and underscores,
    // and must be unique among the rows.
    const char* name;
    const char* locale;
    // The expected return value of SetLanguage; where it is false, the test also looks for a
    // warning in the log.
    bool available;
    const char* libraryText; // "Delete" of the preset dialog
    const char* catalogText; // "bitrateMode.cbr" of the domain "core"
    // Can differ from the requested locale: "pt" is reported as "pt_BR", and "C" as an empty
    // string.
    const char* catalogLanguage; // what the platform was told
    const char* cancelText; // Qt's standard button, as the dialog's button box shows it
};

void PrintTo(const LanguageRow& row, std::ostream* os)
{
    *os << row.name;
}

// Joins the clean-up of Language with a row as parameter, so each row ends in English whatever it
// switched to.
class LanguageChoice : public Language, public ::testing::WithParamInterface<LanguageRow>
{};

// Each row starts from German, so a row also shows what replaces it.
TEST_P(LanguageChoice, SwitchesLibraryAndCatalogTextsTogether)
{
    const LanguageRow& row = GetParam();
    ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale(QStringLiteral("de_DE"))));
    // Set up after the switch to German, so that the warning looked for below belongs to the row's
    // own switch.
    LogCapture log;

    // EXPECT rather than ASSERT, so that the texts are checked even when the return value is
    // wrong. A refused language must still replace the German texts with English ones, not leave
    // them in place.
    EXPECT_EQ(Orvex::Gui::SetLanguage(QLocale(QString::fromLatin1(row.locale))), row.available);

    EXPECT_EQ(Translated("PresetDialog", "Delete"), QString::fromUtf8(row.libraryText));
    EXPECT_EQ(CoreText("bitrateMode.cbr"), QString::fromUtf8(row.catalogText));
    EXPECT_EQ(Orvex::Core::LocalizationLanguage(), row.catalogLanguage);
    // This context belongs to Qt's own translations, so the line shows that they were switched
    // along with the library's.
    EXPECT_EQ(Translated("QPlatformTheme", "Cancel"), QString::fromUtf8(row.cancelText));
    // The warning has to name the locale as it was requested, for example 'sv_SE'.
    if (!row.available) {
        EXPECT_TRUE(log.Contains(google::GLOG_WARNING, "no translation of the preset dialog for '" +
                                                           std::string(row.locale) + "': its texts stay English"))
            << log.Dump();
    }
}

// The rows cover exact matches, fallbacks and refusals. "de_AT" shows the German texts while the
// platform is still told "de_AT". A bare language gets its default territory from QLocale, so "zh"
// becomes "zh_CN" and "ar" becomes "ar_EG"; the script in "de-Latn-DE" drops out of the name,
// leaving "de_DE". "zh_TW" must not fall back to the simplified texts of "zh_CN", so it expects
// English and a false return.
INSTANTIATE_TEST_SUITE_P(
    Rows, LanguageChoice,
    ::testing::Values(
        LanguageRow{"German", "de_DE", true, "Löschen", "Konstante Bitrate", "de_DE", "Abbrechen"},
        LanguageRow{"German_of_Austria_falls_back_to_German", "de_AT", true, "Löschen", "Konstante Bitrate",
                    "de_AT", "Abbrechen"},
        LanguageRow{"German_of_Switzerland_falls_back_to_German", "de_CH", true, "Löschen", "Konstante Bitrate",
                    "de_CH", "Abbrechen"},
        LanguageRow{"German_with_its_script_named", "de-Latn-DE", true, "Löschen", "Konstante Bitrate", "de_DE",
                    "Abbrechen"},
        LanguageRow{"English_is_the_source_language", "en_US", true, "Delete", "Constant bitrate", "en_US", "Cancel"},
        LanguageRow{"C_is_English", "C", true, "Delete", "Constant bitrate", "", "Cancel"},
        LanguageRow{"French", "fr_FR", true, "Supprimer", "Débit constant", "fr_FR", "Annuler"},
        LanguageRow{"French_of_Canada_falls_back_to_French", "fr_CA", true, "Supprimer", "Débit constant", "fr_CA",
                    "Annuler"},
        LanguageRow{"Spanish", "es_ES", true, "Eliminar", "Tasa de bits constante", "es_ES", "Cancelar"},
        LanguageRow{"Spanish_of_Mexico_falls_back_to_Spanish", "es_MX", true, "Eliminar", "Tasa de bits constante",
                    "es_MX", "Cancelar"},
        LanguageRow{"Italian", "it_IT", true, "Elimina", "Bitrate costante", "it_IT", "Annulla"},
        LanguageRow{"Portuguese_of_Brazil", "pt_BR", true, "Excluir", "Taxa de bits constante", "pt_BR", "Cancelar"},
        LanguageRow{"Portuguese_alone_is_that_of_Brazil", "pt", true, "Excluir", "Taxa de bits constante", "pt_BR",
                    "Cancelar"},
        LanguageRow{"Polish", "pl_PL", true, "Usuń", "Stała przepływność", "pl_PL", "Anuluj"},
        LanguageRow{"Russian", "ru_RU", true, "Удалить", "Постоянный битрейт", "ru_RU", "Отмена"},
        LanguageRow{"Japanese", "ja_JP", true, "削除", "固定ビットレート", "ja_JP", "キャンセル"},
        LanguageRow{"Simplified_Chinese", "zh_CN", true, "删除", "固定码率", "zh_CN", "取消"},
        LanguageRow{"Chinese_alone_is_simplified", "zh", true, "删除", "固定码率", "zh_CN", "取消"},
        LanguageRow{"Arabic", "ar", true, "حذف", "معدل بت ثابت", "ar_EG", "إلغاء"},
        LanguageRow{"Arabic_of_Saudi_Arabia_falls_back_to_Arabic", "ar_SA", true, "حذف", "معدل بت ثابت", "ar_SA",
                    "إلغاء"},
        LanguageRow{"Traditional_Chinese_has_no_translation_and_shows_English", "zh_TW", false, "Delete",
                    "Constant bitrate", "zh_TW", "Cancel"},
        LanguageRow{"Swedish_has_no_translation_and_shows_English", "sv_SE", false, "Delete", "Constant bitrate",
                    "sv_SE", "Cancel"}),
    [](const ::testing::TestParamInfo<LanguageRow>& info) { return std::string(info.param.name); });

// Compares the whole list, so a new language has to be entered here at its sorted place. English
// is listed too, although ShippedLanguages, which goes by the .ts files, leaves it out.
TEST_F(Language, TheLibraryShipsElevenLanguages)
{
    const QStringList expected{QStringLiteral("ar"), QStringLiteral("de"), QStringLiteral("en"),
                               QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("it"),
                               QStringLiteral("ja"), QStringLiteral("pl"), QStringLiteral("pt_BR"),
                               QStringLiteral("ru"), QStringLiteral("zh_CN")};
    EXPECT_EQ(Orvex::Gui::AvailableLanguages(), expected);
}

// ---------------------------------------------------------------------------
// Open widgets follow, their catalog lists included.

struct WidgetRow {
    const char* name;
    // A function instead of a finished widget: the rows are made when the tests are registered,
    // but a QWidget may only be constructed once the application object exists.
    std::function<SettingsWidgetPtr()> create;
    // These two must name the same item that create builds the widget for, since the test takes
    // the constraints and the default data from them.
    std::string dataKind; // the catalog item that feeds the widget
    std::string dataId;
};

void PrintTo(const WidgetRow& row, std::ostream* os)
{
    *os << row.name;
}

// Adds a widget row to Language, so the application is back in English after each widget.
class OpenWidget : public Language, public ::testing::WithParamInterface<WidgetRow>
{};

// Fills a real widget from the catalog, records its texts in English, then compares them after the
// switch to German and again after the switch back.
TEST_P(OpenWidget, ReTranslatesEveryTextAndBack)
{
    const WidgetRow& row = GetParam();
    const Orvex::Conf::DataHelperPtr data = Orvex::Conf::CreateDataHelperAuto(row.dataKind, row.dataId);
    ASSERT_TRUE(data);
    Orvex::Conf::ConstraintMap constraints;
    data->GetConstraints(constraints);
    SettingsWidgetPtr widget = row.create();
    ASSERT_TRUE(widget);
    // The constraints go in before the data, so that the lists have their entries by the time the
    // default values are set.
    widget->ResetControls();
    widget->SetConstraints(constraints);
    widget->SetData(data->GetDefaultData());
    // The cast is not checked at run time, so the pointer the widget hands out has to be that of a
    // QWidget.
    auto* self = static_cast<QWidget*>(widget->GetWidgetPtr());
    self->show();
    const QStringList english = VisibleTexts(self);
    // Guards the check below: with no English-only text at the start, finding none after the
    // switch would prove nothing.
    ASSERT_FALSE(Among(english, ShippedTexts().englishOnly).isEmpty()) << "nothing here would change";

    ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale(QStringLiteral("de"))));
    DeliverLanguageChange();
    const QStringList german = VisibleTexts(self);
    EXPECT_EQ(Among(german, ShippedTexts().englishOnly), QStringList()) << german.join(" | ").toStdString();
    // An equal count catches a list that was emptied or filled twice during the switch, which the
    // search for English texts would miss.
    EXPECT_EQ(german.size(), english.size()) << german.join(" | ").toStdString();

    ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale(QStringLiteral("en"))));
    DeliverLanguageChange();
    // Compares order and content, so an entry that moved or stayed German fails here.
    EXPECT_EQ(VisibleTexts(self), english);
    self->hide();
}

// Returns a new manager on each call, and Filter calls it inside its lambda, so no two widgets
// share settings.
std::shared_ptr<Orvex::App::ISettingsManager> Settings()
{
    return Orvex::Platform::CreateMemorySettingsManager();
}

// Captures the ids by value, because the lambda runs in the test body, long after these reference
// parameters are gone.
std::function<SettingsWidgetPtr()> Filter(const std::string& filter, const std::string& codec)
{
    return [filter, codec] { return CreateUiHelper(Settings(), filter, codec, "core")->CreateSettingsWidget(0); };
}

// The counterpart of Filter for file formats, whose helper takes no settings manager. The result
// is wrapped explicitly so that the lambda returns the pointer type WidgetRow expects.
std::function<SettingsWidgetPtr()> Format(const std::string& format)
{
    return [format] { return SettingsWidgetPtr(CreateUiHelperFormat(format, "core")->CreateSettingsWidget()); };
}

// Each row gives its ids twice, once to build the widget and once to fetch its data; change both
// together.
INSTANTIATE_TEST_SUITE_P(
    Widgets, OpenWidget,
    ::testing::Values(
        WidgetRow{"mpeg4_codec", Filter(IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodecVideo::CODEC_ID_MPEG4),
                  IPreset::KEY_FILTER_VIDEO_CODEC, IFormatCodecVideo::CODEC_ID_MPEG4},
        WidgetRow{"audio_codec", Filter(IPreset::KEY_FILTER_AUDIO_CODEC, IFormatCodecAudio::CODEC_ID_AAC),
                  IPreset::KEY_FILTER_AUDIO_CODEC, IFormatCodecAudio::CODEC_ID_AAC},
        WidgetRow{"mp4_format", Format(IFormatFile::FORMAT_MP4), IPreset::KEY_FORMAT, IFormatFile::FORMAT_MP4}),
    [](const ::testing::TestParamInfo<WidgetRow>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// The generated widget: its captions and its list items are catalog texts.
TEST_F(Language, GeneratedWidgetCaptionsAndItemsFollow)
{
    using Orvex::Gui::ISettingsWidget;
    // Describes a form with one control. The child "mode" is held by reference, so the calls below
    // write straight into the description.
    Orvex::Core::Property description("params");
    Orvex::Core::Property& mode = description.SetChild("mode");
    // The same id is the key of the constraint map below; that is how the list of values finds its
    // control.
    mode.SetChild(ISettingsWidget::KEY_PARAMETER_ID, std::string("mode"));
    mode.SetChild(ISettingsWidget::KEY_CONTROL_TYPE_ID, ISettingsWidget::CONTROL_TYPE_COMBO);
    // A catalog key, not a caption: "format.image2" shows as "Image sequence" in English and
    // "Bildsequenz" in German.
    mode.SetChild(ISettingsWidget::KEY_LABEL_LID, std::string("format.image2"));
    SettingsWidgetPtr widget = Orvex::Gui::WidgetGenerator::Create(description, "core");
    ASSERT_TRUE(widget);
    // Each entry pairs a catalog key for the shown text with the stored value, so
    // "tune.stillimage" reads "Still image" or "Standbild" while its value stays "still".
    widget->SetConstraints(
        {{"mode", Orvex::Conf::ValueListConstraint::Create(
                      {{"tune.stillimage", Orvex::Core::Property("", std::string("still"))},
                       {"tune.animation", Orvex::Core::Property("", std::string("animation"))}})}});
    auto* self = static_cast<QWidget*>(widget->GetWidgetPtr());
    self->show();
    // The form's window title, the list, then the caption.
    const QStringList english{QStringLiteral("DynamicSettingsWidget"), QStringLiteral("Still image"),
                              QStringLiteral("Animation"), QStringLiteral("Image sequence")};
    // Stops the test if the starting texts are wrong, since the comparisons after the switches
    // would then mean little.
    ASSERT_EQ(VisibleTexts(self), english);

    ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale(QStringLiteral("de"))));
    DeliverLanguageChange();
    // Only two of the four texts change: the window title is no catalog text, and "Animation" is
    // spelled alike in both languages. The full lists are compared because a search for
    // English-only texts could not judge such a word.
    EXPECT_EQ(VisibleTexts(self), (QStringList{QStringLiteral("DynamicSettingsWidget"), QStringLiteral("Standbild"),
                                               QStringLiteral("Animation"), QStringLiteral("Bildsequenz")}));

    ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale(QStringLiteral("en"))));
    DeliverLanguageChange();
    // The same list as at the start, in the same order, so the items were replaced and not added
    // to.
    EXPECT_EQ(VisibleTexts(self), english);
    self->hide();
}

} // namespace

namespace {

// The effect panel with the captions widget: its buttons and captions follow,
// and the transparency read-out still shows the slider's value.
TEST_F(Language, EffectPanelAndCaptionsFollowAndComeBack)
{
    // The panel is reference counted, so the intrusive pointer has to hold it; get() below only
    // lends it out.
    boost::intrusive_ptr<Orvex::Gui::EffectSetupWidget> panel(new Orvex::Gui::EffectSetupWidget);
    panel->SetEffectWidget(Orvex::Gui::EffectGuiCaptions::CreateSettingsWidget(panel.get()));
    // The qualified name selects QWidget's own show, and hide at the end is called the same way.
    panel->QWidget::show();
    auto* slider = panel->findChild<QSlider*>(QStringLiteral("transparencySlider"));
    ASSERT_NE(slider, nullptr);
    // Moves the slider as a user would. keyClick delivers the key before it returns, so the new
    // value can be read on the next line.
    QTest::keyClick(slider, Qt::Key_PageUp);
    // The value has to leave 0, so that a read-out reset to 0 by the switch could be told from one
    // that was kept.
    ASSERT_GT(slider->value(), 0);
    const QStringList english = VisibleTexts(panel.get());
    // VisibleTexts passes over line edits without letters, so the number found here is shown by
    // another kind of widget, such as a label.
    ASSERT_TRUE(english.contains(QString::number(slider->value()))) << english.join(" | ").toStdString();
    ASSERT_FALSE(Among(english, ShippedTexts().englishOnly).isEmpty()) << "nothing here would change";

    ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale(QStringLiteral("de"))));
    DeliverLanguageChange();
    const QStringList german = VisibleTexts(panel.get());
    EXPECT_EQ(Among(german, ShippedTexts().englishOnly), QStringList()) << german.join(" | ").toStdString();
    // The check above would also pass if every caption had gone blank; this one requires that
    // German texts took their place.
    EXPECT_FALSE(Among(german, ShippedTexts().germanOnly).isEmpty()) << german.join(" | ").toStdString();
    // Re-translating a form sets its texts again, which could overwrite the number; the slider's
    // value must still be on show afterwards.
    EXPECT_TRUE(german.contains(QString::number(slider->value()))) << german.join(" | ").toStdString();

    ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale(QStringLiteral("en"))));
    DeliverLanguageChange();
    // Covers the read-out as well: the number is part of the recorded list, so it has to survive
    // both switches.
    EXPECT_EQ(VisibleTexts(panel.get()), english);
    panel->QWidget::hide();
}

} // namespace
