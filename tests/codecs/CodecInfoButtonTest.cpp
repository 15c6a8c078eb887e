// The codec chooser's information button is recognisable in any host: the
// style's information icon, a tool tip and an accessible name, in the user's
// language; a host's style sheet that gives it a text of its own wins.
#include "CodecSelectionDialog.h"
#include "CodecTestSupport.h"
#include "Preset.h"
#include "Translation.h"
#include "WidgetLeakCheck.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

#include <ostream>

using namespace CodecTest;
using Orvex::Conf::IFormatCodec;
using Orvex::Conf::IPreset;
using Orvex::Gui::CodecSelectionDialog;

namespace {

const QString kEnglishTip = QStringLiteral(
    "<html><head/><body><p>If possible, the input audio stream is transferred into the output file without "
    "re-encoding. Otherwise, it is converted into the default codec for the selected format. </p></body></html>");

class CodecInfoButton : public WidgetTest
{
protected:
    CodecInfoButton()
    {
        // The automatic codec selected: the button is shown.
        chooser->ResetControls();
        chooser->SetConstraints({{IFormatCodec::TAG_CODEC_ID,
                                  List({{"auto", Text(IFormatCodec::CODEC_ID_AUTO)}, {"mp3", Text("mp3")}})}});
        Property data(IPreset::KEY_FILTER_AUDIO_CODEC);
        data.SetChild(IFormatCodec::TAG_CODEC_ID, IFormatCodec::CODEC_ID_AUTO);
        chooser->SetData(data);
    }
    ~CodecInfoButton() override { Orvex::Gui::SetLanguage(QLocale(QLocale::English)); }

    static void SwitchTo(const QLocale& locale)
    {
        Orvex::Gui::SetLanguage(locale);
        // The application posts the change to every top-level widget.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    // What a user sees of the button: an icon that draws something, no text.
    static void ExpectTheStyleIcon(const QPushButton& button)
    {
        EXPECT_TRUE(button.text().isEmpty()) << button.text().toStdString();
        ASSERT_FALSE(button.icon().isNull());
        EXPECT_FALSE(button.icon().pixmap(button.iconSize()).isNull());
        EXPECT_GE(button.sizeHint().width(), button.iconSize().width());
    }

    boost::intrusive_ptr<CodecSelectionDialog> chooser{
        new CodecSelectionDialog(IPreset::KEY_FILTER_AUDIO_CODEC, "core")};
    QPushButton* button = Child<QPushButton>(chooser.get(), "moreCodecInfoButton");
};

TEST_F(CodecInfoButton, ShowsTheStyleIconWithATipAndANameInEnglishAndGerman)
{
    ASSERT_NE(button, nullptr);
    chooser->show();
    QApplication::processEvents();
    ASSERT_TRUE(button->isVisible());
    ExpectTheStyleIcon(*button);
    EXPECT_EQ(button->toolTip(), kEnglishTip);
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Codec information"));

    SwitchTo(QLocale(QStringLiteral("de")));
    ExpectTheStyleIcon(*button);
    EXPECT_TRUE(button->toolTip().startsWith(QStringLiteral("<html><head/><body><p>Wenn möglich")))
        << button->toolTip().toStdString();
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Codec-Informationen"));

    SwitchTo(QLocale(QLocale::English));
    ExpectTheStyleIcon(*button);
    EXPECT_EQ(button->toolTip(), kEnglishTip);
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Codec information"));
}

// A host's style sheet dresses the button by its "styleHint": a text it gives
// shows alone, without the icon beside it; an icon it gives stays; a sheet
// that gives neither leaves the style's icon.
struct SheetCase {
    const char* name;
    const char* rule; // inside QPushButton[styleHint="helpButton"] { ... }
    const char* text;
    enum { None, Style, Other } icon;
};

void PrintTo(const SheetCase& row, std::ostream* out)
{
    *out << row.name;
}

class CodecInfoButtonSheet : public CodecInfoButton, public ::testing::WithParamInterface<SheetCase>
{
};

TEST_P(CodecInfoButtonSheet, WhatTheSheetGivesIsShown)
{
    ASSERT_NE(button, nullptr);
    const QImage styleIcon =
        button->style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, button).pixmap(16).toImage();
    QWidget host;
    chooser->setParent(&host);
    host.setStyleSheet(QStringLiteral("QPushButton[styleHint=\"helpButton\"] { %1 }")
                           .arg(QString::fromLatin1(GetParam().rule)));
    host.show();
    QApplication::processEvents();
    EXPECT_EQ(button->text(), QString::fromLatin1(GetParam().text));
    switch (GetParam().icon) {
    case SheetCase::None:
        EXPECT_TRUE(button->icon().isNull());
        break;
    case SheetCase::Style:
        ASSERT_FALSE(button->icon().isNull());
        EXPECT_EQ(button->icon().pixmap(16).toImage(), styleIcon);
        break;
    case SheetCase::Other:
        ASSERT_FALSE(button->icon().isNull());
        EXPECT_NE(button->icon().pixmap(16).toImage(), styleIcon);
        break;
    }
    chooser->setParent(nullptr); // the intrusive pointer deletes it
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, CodecInfoButtonSheet,
    ::testing::Values(SheetCase{"a_text", "qproperty-text: \"?\";", "?", SheetCase::None},
                      SheetCase{"an_icon", "qproperty-icon: url(:/SettingsWidgetVideoResize/arrow.png);", "",
                                SheetCase::Other},
                      SheetCase{"a_colour_only", "color: red;", "", SheetCase::Style}),
    [](const ::testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

} // namespace
