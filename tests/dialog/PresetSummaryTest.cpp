// The line that says what a preset makes: for every built-in preset in English
// and in German (words and number format), following an edit, and as the
// list's tool tip, accessible description and filter text.
#include "ActionsTestSupport.h"

#include "PresetDialog.h"
#include "Translation.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QLabel>
#include <QLocale>
#include <QSlider>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace ActionsTest;
using DialogTest::BoxIn;
using DialogTest::Settle;
using DialogTest::Text;

namespace {

// A built-in preset's id and the exact line expected in each language. The texts are UTF-8 and are
// read with fromUtf8, since they hold characters such as the multiplication sign and umlauts.
struct SummaryRow
{
    const char* presetId;
    const char* english;
    const char* german;
};

// Names the row by its preset id in GoogleTest's output.
void PrintTo(const SummaryRow& row, std::ostream* out)
{
    *out << row.presetId;
}

// While alive, the library's texts and the number format are the language's.
class Language
{
public:
    // The default locale is saved in the initializer, before the body changes it.
    explicit Language(const char* name) : m_previous(QLocale())
    {
        // Two settings are needed: the first selects the words, the second the number format.
        // German expects "2,5 MBit/s", where the unit depends on one and the comma on the other.
        Orvex::Gui::SetLanguage(QLocale(QString::fromLatin1(name)));
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    ~Language()
    {
        // The texts go back to English whatever they were before, while the locale returns to the
        // saved one. Nested objects would therefore not restore an outer language's texts.
        Orvex::Gui::SetLanguage(QLocale(QLocale::English));
        QLocale::setDefault(m_previous);
    }
    // A copy would run the destructor a second time and end the language while the first object
    // was still in use.
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

private:
    QLocale m_previous;
};

struct PresetSummaryTest : ::testing::TestWithParam<SummaryRow>
{
    HostSession host;
    // Opens a new dialog on each call, so the line is built in the language in force at that
    // moment. The dialog is gone on return, which is why the texts are handed out as strings and
    // not as widgets.
    QString ShownFor(const char* presetId, QString* toolTip = nullptr, QString* description = nullptr)
    {
        const auto dialog = host.Open(BuiltIn(presetId));
        const auto* label = Child<QLabel>(*dialog, "presetSummaryLabel");
        const auto* box = Child<QComboBox>(*dialog, "presetBox");
        // A missing widget gives a text that no row expects, so the comparison fails with a
        // readable message. The two outputs then stay empty and fail as well.
        if (!label || !box)
            return QStringLiteral("<no summary>");
        if (toolTip)
            *toolTip = box->toolTip();
        if (description)
            *description = box->accessibleDescription();
        // Visibility takes in the parents too: a label inside a hidden page would count as hidden.
        return label->isVisible() ? label->text() : QStringLiteral("<hidden>");
    }
};

TEST_P(PresetSummaryTest, SaysWhatThePresetMakesInEnglishAndInGerman)
{
    const SummaryRow& row = GetParam();
    QString toolTip;
    QString description;
    EXPECT_EQ(ShownFor(row.presetId, &toolTip, &description), QString::fromUtf8(row.english));
    EXPECT_EQ(toolTip, QString::fromUtf8(row.english)) << "the list's tool tip";
    EXPECT_EQ(description, QString::fromUtf8(row.english)) << "the list's accessible description";
    // Set only after the English checks and in force to the end of the test, so the second call
    // builds its dialog in German.
    Language german("de");
    EXPECT_EQ(ShownFor(row.presetId), QString::fromUtf8(row.german));
}

// The sizes follow from the bit rates. MP3 at 320 kbps gives 320 × 60 / 8 = 2400 kB, or 2.4 MB per
// minute; the PAL row gives (6000 + 448) × 60 / 8, about 48 MB; ProRes with PCM at 16 × 48000 × 2
// = 1536 kbps gives about 762 MB. Rows in which a stream has no rate say that the size depends on
// the content.
INSTANTIATE_TEST_SUITE_P(
    BuiltInPresets, PresetSummaryTest,
    ::testing::Values(
        SummaryRow{"mp4-h264-1080p",
                   u8"MP4 · H.264 1920 × 1080, quality 28 · AAC 192 kbps · size depends on the content",
                   u8"MP4 · H.264 1920 × 1080, Qualität 28 · AAC 192 kBit/s · Größe hängt vom Inhalt ab"},
        SummaryRow{"mp4-h264-720p",
                   u8"MP4 · H.264 1280 × 720, quality 28 · AAC 160 kbps · size depends on the content",
                   u8"MP4 · H.264 1280 × 720, Qualität 28 · AAC 160 kBit/s · Größe hängt vom Inhalt ab"},
        SummaryRow{"mp4-h265-2160p",
                   u8"MP4 · H.265 / HEVC 3840 × 2160, quality 23 · AAC 256 kbps · size depends on the content",
                   u8"MP4 · H.265 / HEVC 3840 × 2160, Qualität 23 · AAC 256 kBit/s · Größe hängt vom Inhalt ab"},
        SummaryRow{"mp4-mpeg4-480p",
                   u8"MP4 · MPEG-4 Part 2 854 × 480, 2.5 Mbps · MP3 192 kbps, 44.1 kHz, Stereo · ≈ 20 MB per minute",
                   u8"MP4 · MPEG-4 Teil 2 854 × 480, 2,5 MBit/s · MP3 192 kBit/s, 44,1 kHz, Stereo · ≈ 20 MB pro Minute"},
        SummaryRow{"avi-mpeg4-mp3",
                   u8"AVI · MPEG-4 Part 2, 2.5 Mbps · MP3 192 kbps, 44.1 kHz, Stereo · ≈ 20 MB per minute",
                   u8"AVI · MPEG-4 Teil 2, 2,5 MBit/s · MP3 192 kBit/s, 44,1 kHz, Stereo · ≈ 20 MB pro Minute"},
        SummaryRow{"avi-h264-ac3",
                   u8"AVI · H.264 1280 × 720, quality 28 · Dolby Digital (AC-3) 448 kbps, 48 kHz, 5.1 · size depends on the content",
                   u8"AVI · H.264 1280 × 720, Qualität 28 · Dolby Digital (AC-3) 448 kBit/s, 48 kHz, 5.1 · Größe hängt vom Inhalt ab"},
        SummaryRow{"avi-mjpeg-pcm",
                   u8"AVI · Motion JPEG, quality 28 · PCM 16-bit, 48 kHz, Stereo · size depends on the content",
                   u8"AVI · Motion JPEG, Qualität 28 · PCM 16 Bit, 48 kHz, Stereo · Größe hängt vom Inhalt ab"},
        SummaryRow{"mp3-320",
                   u8"MP3 · MP3 320 kbps, 44.1 kHz, Stereo · ≈ 2.4 MB per minute",
                   u8"MP3 · MP3 320 kBit/s, 44,1 kHz, Stereo · ≈ 2,4 MB pro Minute"},
        SummaryRow{"mp3-vbr",
                   u8"MP3 · MP3, quality 9 · size depends on the content",
                   u8"MP3 · MP3, Qualität 9 · Größe hängt vom Inhalt ab"},
        SummaryRow{"dvd-pal",
                   u8"DVD · MPEG-2 720 × 576, 6 Mbps · Dolby Digital (AC-3) 448 kbps · ≈ 48 MB per minute",
                   u8"DVD · MPEG-2 720 × 576, 6 MBit/s · Dolby Digital (AC-3) 448 kBit/s · ≈ 48 MB pro Minute"},
        SummaryRow{"dvd-ntsc",
                   u8"DVD · MPEG-2 720 × 480, 6 Mbps · Dolby Digital (AC-3) 448 kbps · ≈ 48 MB per minute",
                   u8"DVD · MPEG-2 720 × 480, 6 MBit/s · Dolby Digital (AC-3) 448 kBit/s · ≈ 48 MB pro Minute"},
        SummaryRow{"mkv-h264-aac",
                   u8"MKV · H.264, quality 28 · AAC 192 kbps · size depends on the content",
                   u8"MKV · H.264, Qualität 28 · AAC 192 kBit/s · Größe hängt vom Inhalt ab"},
        SummaryRow{"mkv-h265-flac",
                   u8"MKV · H.265 / HEVC 1920 × 1080, quality 23 · FLAC · size depends on the content",
                   u8"MKV · H.265 / HEVC 1920 × 1080, Qualität 23 · FLAC · Größe hängt vom Inhalt ab"},
        SummaryRow{"webm-vp9-vorbis",
                   u8"WEBM · VP9 1280 × 720, quality 32 · Vorbis, quality 6 · size depends on the content",
                   u8"WEBM · VP9 1280 × 720, Qualität 32 · Vorbis, Qualität 6 · Größe hängt vom Inhalt ab"},
        SummaryRow{"mov-prores-pcm",
                   u8"MOV · Apple ProRes 1920 × 1080, 100 Mbps · PCM 16-bit, 48 kHz, Stereo · ≈ 762 MB per minute",
                   u8"MOV · Apple ProRes 1920 × 1080, 100 MBit/s · PCM 16 Bit, 48 kHz, Stereo · ≈ 762 MB pro Minute"},
        SummaryRow{"image2-png",
                   u8"PNG · PNG · size depends on the content",
                   u8"PNG · PNG · Größe hängt vom Inhalt ab"}),
    [](const ::testing::TestParamInfo<SummaryRow>& info) {
        // Test names may hold letters, digits and underscores, so "mp4-h264-1080p" becomes
        // "mp4_h264_1080p". Two ids that differ only in hyphen and underscore would collide.
        std::string name = info.param.presetId;
        for (char& c : name)
            if (c == '-')
                c = '_';
        return name;
    });

TEST(PresetSummary, FollowsEveryEditAndAnUndo)
{
    HostSession host;
    const auto dialog = host.Open(BuiltIn("mp3-320"));
    const auto* label = Child<QLabel>(*dialog, "presetSummaryLabel");
    ASSERT_NE(label, nullptr);
    const QString before = label->text();
    // Fixes the starting point, so that a line which was empty from the outset cannot pass the
    // final comparison.
    ASSERT_TRUE(before.contains("320 kbps")) << before.toStdString();
    QComboBox* rates = BoxIn(*dialog, "audioResampleLayout", "sampleRateBox");
    ASSERT_NE(rates, nullptr);
    DialogTest::ChooseWithKeys(rates, Text("sampleRate.48000"));
    // The line is renewed from the event loop and not within the key press, so it has to run
    // before the label is read.
    Settle();
    EXPECT_TRUE(label->text().contains("48 kHz")) << label->text().toStdString();
    // The old rate must be gone, not merely joined by the new one.
    EXPECT_FALSE(label->text().contains("44.1 kHz")) << label->text().toStdString();
    EXPECT_EQ(Child<QComboBox>(*dialog, "presetBox")->toolTip(), label->text());
    // Sent to the rate box, which has just been edited, so the undo must work from inside that
    // control.
    QTest::keyClick(rates, Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(label->text(), before) << "an undo puts the line back too";
}

// The line as it stands when the edited control is painted, and how often the
// list's tool tip is set.
class SummaryWatch : public QObject
{
public:
    SummaryWatch(QLabel* label, QComboBox* box, QWidget* edited) : m_label(label), m_box(box), m_edited(edited)
    {
        edited->installEventFilter(this);
        box->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_edited && event->type() == QEvent::Paint)
            painted << m_label->text();
        // QWidget::setToolTip sends this event on each call, even for an unchanged text, so the
        // count is of updates and not of differing texts.
        if (watched == m_box && event->type() == QEvent::ToolTipChange)
            ++toolTipsSet;
        // Passes the event on; returning true would keep the slider from painting and the box from
        // seeing its change.
        return false;
    }

    QStringList painted;
    int toolTipsSet = 0;

private:
    QLabel* m_label;
    QComboBox* m_box;
    // After the constructor this pointer is only compared, not followed.
    QWidget* m_edited;
};

// The line is brought up to date once for all the steps that reach the dialog
// before the event loop runs again, and before the paint that shows them.
TEST(PresetSummary, StepsOfOneRoundArePaintedAtOnceWithTheLastValue)
{
    HostSession host;
    const auto dialog = host.Open(BuiltIn("mp4-h264-1080p"));
    dialog->show();
    Settle();
    auto* label = Child<QLabel>(*dialog, "presetSummaryLabel");
    auto* box = Child<QComboBox>(*dialog, "presetBox");
    auto* page = Child<QWidget>(*dialog, "videoTab");
    auto* slider = page ? page->findChild<QSlider*>(QStringLiteral("qualitySlider")) : nullptr;
    auto* value = page ? page->findChild<QLabel*>(QStringLiteral("qualityValueLabel")) : nullptr;
    // Guards the pointers used below, and requires the slider to be visible because a hidden one
    // would receive no paint events.
    ASSERT_TRUE(label && box && slider && slider->isVisible() && value);
    ASSERT_TRUE(label->text().contains("quality 28")) << label->text().toStdString();
    slider->setFocus();

    // Installed after the dialog has settled, so the updates and paints of opening it are not
    // counted.
    SummaryWatch watch(label, box, slider);
    // keyClick delivers its events directly to the widget, so the three steps are done before the
    // event loop has had a turn.
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(slider, Qt::Key_Left);
    EXPECT_EQ(watch.toolTipsSet, 0) << "the line waits for the event loop";
    Settle();
    EXPECT_EQ(watch.toolTipsSet, 1) << "one update for the three steps";
    // The value label shows the quality as the slider does: "25 (Medium)".
    const QString quality = QStringLiteral("quality ") + value->text().section(QLatin1Char(' '), 0, 0);
    // Proves that the steps moved the slider; without it, an unchanged line would satisfy the next
    // check.
    EXPECT_FALSE(quality.endsWith("28"));
    EXPECT_TRUE(label->text().contains(quality)) << label->text().toStdString() << " / " << quality.toStdString();
    EXPECT_EQ(box->toolTip(), label->text());
    EXPECT_EQ(box->accessibleDescription(), label->text());
    ASSERT_FALSE(watch.painted.isEmpty()) << "the slider was not repainted";
    // The first paint is the one that matters, since a late update would show up correctly in the
    // paints after it.
    EXPECT_EQ(watch.painted.front(), label->text()) << "the steps were painted beside an old line";

    // An undo in the same round as its step shows the line from before the step.
    const QString before = label->text();
    // No Settle between the step and its undo, so both fall into one round.
    QTest::keyClick(slider, Qt::Key_Left);
    QTest::keyClick(slider, Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(label->text(), before);
    EXPECT_EQ(box->toolTip(), before);

    // The list's tool tip asked for before the event loop ran: the new line.
    // (The undo loaded the preset anew, and with it the slider.)
    page = Child<QWidget>(*dialog, "videoTab");
    slider = page ? page->findChild<QSlider*>(QStringLiteral("qualitySlider")) : nullptr;
    ASSERT_NE(slider, nullptr);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Left);
    // Built and sent by hand, because real hovering would need the event loop and so let the
    // waiting update run first.
    QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), box->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(box, &help);
    EXPECT_NE(box->toolTip(), before);
    // Kept from before Settle, so the comparison shows that the request itself brought the text up
    // to date.
    const QString asked = box->toolTip();
    Settle();
    EXPECT_EQ(asked, label->text());
    // The tool tip is shared by the whole application and would otherwise stay on into the next
    // test.
    QToolTip::hideText();
}

// Hovered in the opened list, a row's tool tip says what its preset makes, in
// the dialog's language.
TEST(PresetSummary, ARowOfTheOpenedListShowsItsPresetsSummary)
{
    struct Case
    {
        const char* language;
        const char* text;
    };
    // The 1080p row is hovered while the 720p preset is loaded, so a tip that described the
    // current preset would give 1280 × 720 and fail.
    for (const Case& c : {Case{"en", u8"MP4 · H.264 1920 × 1080, quality 28 · AAC 192 kbps · size depends on the content"},
                          Case{"de", u8"MP4 · H.264 1920 × 1080, Qualität 28 · AAC 192 kBit/s · Größe hängt vom Inhalt ab"}}) {
        // Declared before the host and the dialog: they are created in the language and destroyed
        // while it still holds.
        Language language(c.language);
        HostSession host;
        const auto dialog = host.Open(BuiltIn("mp4-h264-720p"));
        auto* box = Child<QComboBox>(*dialog, "presetBox");
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(box->view()->isVisible()) << c.language;
        // Searches by the text shown, which is looked up in the current language. A missing entry
        // gives -1, caught by the next check.
        const int row = box->findText(Text(BuiltIn("mp4-h264-1080p")->GetName()));
        ASSERT_GE(row, 0) << c.language;
        QAbstractItemView* view = box->view();
        // The rectangle is in viewport coordinates, so the event goes to the viewport and not to
        // the view. The box's own model column is used because that is the one it displays.
        const QPoint at = view->visualRect(view->model()->index(row, box->modelColumn())).center();
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &help);
        EXPECT_TRUE(QToolTip::isVisible()) << c.language;
        // The expected line goes through the same plain-to-rich-text conversion as the tip, as the
        // two would differ in markup otherwise.
        EXPECT_EQ(QToolTip::text(), Qt::convertFromPlainText(QString::fromUtf8(c.text))) << c.language;
        // Both the tip and the list are closed before the next language opens its own dialog.
        QToolTip::hideText();
        box->hidePopup();
    }
}

TEST(PresetSummary, TheFilterMatchesTheSummary)
{
    HostSession host;
    const auto dialog = host.Open(BuiltIn("mp3-320"));
    auto* box = Child<QComboBox>(*dialog, "presetBox");
    box->setFocus();
    // Typed in lower case although the summary says "Dolby", so the match has to ignore case. The
    // keys are also what opens the list.
    QTest::keyClicks(box, "dolby"); // in no name: the AC-3 codec's
    ASSERT_TRUE(box->view()->isVisible());
    const QStringList shown = DialogTest::PresetItems(*box);
    EXPECT_TRUE(shown.contains(Text(BuiltIn("dvd-pal")->GetName()))) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown.contains(Text(BuiltIn("avi-h264-ac3")->GetName())));
    // An AAC preset has no such word in its line; without this check a filter that let everything
    // through would pass.
    EXPECT_FALSE(shown.contains(Text(BuiltIn("mkv-h264-aac")->GetName())));
    box->hidePopup();
}

} // namespace
