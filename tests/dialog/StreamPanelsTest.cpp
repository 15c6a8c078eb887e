// The stream panels' special cases: codecs a container never offers, a tab
// named after the only codec, and MJPEG frames of an image sequence.
#include "DialogTestSupport.h"
#include "LogCapture.h"
#include "WidgetLeakCheck.h"

#include "FormatConstants.h"
#include "Localization.h"
#include "Preset.h"
#include "PropertySerializer.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QTest>
#include <QTabBar>
#include <QTextBrowser>

using namespace DialogTest;
using Orvex::Conf::IPreset;
using Orvex::Core::Property;

namespace {

// The chooser is the widget in the layout's first item, and the box is searched inside it, so
// another "codecBox" elsewhere in the dialog is not picked up. A missing layout, item or widget
// gives null. The tests look the box up again after a preset switch instead of keeping the
// pointer.
QComboBox* ChooserBox(const QWidget& dialog, const char* chooserLayout)
{
    const auto* layout = Child<QLayout>(dialog, chooserLayout);
    QWidget* chooser = layout && layout->count() > 0 ? layout->itemAt(0)->widget() : nullptr;
    return chooser ? chooser->findChild<QComboBox*>(QStringLiteral("codecBox")) : nullptr;
}

QStringList Items(const QComboBox* box)
{
    QStringList items;
    // A null box gives an empty list. A check that a codec is absent would then pass by itself, so
    // it needs a check beside it that some codec is present.
    for (int i = 0; box && i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Taken by value because the input reads through the string's address: the copy lives until the
// function returns, and callers can pass a temporary.
Property Parse(std::string text)
{
    Property tree;
    Orvex::Core::PropertySerializer::Deserialize(tree, Orvex::Core::DataInputString::Create(&text), true);
    return tree;
}

// Reads the preset data back from the text of the "json" view, so the dialog has to be opened with
// its debug views, the third argument of Open.
Property WorkingCopy(const QWidget& dialog)
{
    return Parse(Child<QTextBrowser>(dialog, "json")->toPlainText().toUtf8().toStdString());
}

class StreamPanels : public WidgetTest
{
protected:
    Host host;
};

// The presets are listed as AVI, then MKV, so one Down key moves from the first to the second.
// Finding "mp3" proves that the AVI list was really read before "aac" and "wmav2" are expected to
// be missing.
TEST_F(StreamPanels, AviNeverOffersAacOrWmaButOtherContainersDo)
{
    const auto avi = BuiltIn("avi-mpeg4-mp3");
    const auto mkv = BuiltIn("mkv-h264-aac");
    const auto dialog = host.Open({avi, mkv}, avi);
    const QStringList aviCodecs = Items(ChooserBox(*dialog, "audioCodecSelectLayout"));
    EXPECT_TRUE(aviCodecs.contains(Text("mp3"))) << aviCodecs.join(", ").toStdString();
    EXPECT_FALSE(aviCodecs.contains(Text("aac")));
    EXPECT_FALSE(aviCodecs.contains(Text("wmav2")));

    QTest::keyClick(Child<QComboBox>(*dialog, "presetBox"), Qt::Key_Down);
    const QStringList mkvCodecs = Items(ChooserBox(*dialog, "audioCodecSelectLayout"));
    EXPECT_TRUE(mkvCodecs.contains(Text("aac"))) << mkvCodecs.join(", ").toStdString();
    EXPECT_TRUE(mkvCodecs.contains(Text("wmav2")));
}

TEST_F(StreamPanels, MjpegInAnImageSequenceHasNoWidgetButKeepsItsSettings)
{
    Property data = BuiltIn("image2-png")->CopyPresetData();
    // A reference into data, so the assignment below changes the preset data itself. It has to
    // happen before Preset::Create is given data, and the same subtree serves as the expected
    // value at the end.
    Property& codec = data[IPreset::KEY_STREAMS]["0"][IPreset::KEY_FILTER_VIDEO_CODEC];
    codec = Parse(R"({"videoCodec": {"codecId": "mjpeg", "bitrateMode": "vbr", "bitrate": 12000000, "quality": 5}})");
    const auto preset = Orvex::Conf::Preset::Create(data, "frames", "Frames", "JPG", {IPreset::KEY_DEFAULT_PRESET});
    const auto dialog = host.Open({preset}, preset, true);
    dialog->show();

    EXPECT_TRUE(WidgetClasses(*dialog, "videoCodecLayout").isEmpty()) << "JPEG pictures have no settings widget";
    EXPECT_EQ(ChooserBox(*dialog, "videoCodecSelectLayout")->currentText(), Text("mjpeg"));

    // An edit elsewhere rewrites the stream: the codec subtree comes from the stream's own data.
    QComboBox* fps = nullptr;
    // If several boxes have this name, the last one found is used.
    for (auto* box : dialog->findChildren<QComboBox*>(QStringLiteral("frameRateBox")))
        fps = box;
    ASSERT_TRUE(fps);
    fps->setFocus();
    QTest::keyClick(fps, Qt::Key_Down);
    const Property stream = WorkingCopy(*dialog)[IPreset::KEY_STREAMS]["0"];
    EXPECT_EQ(stream[IPreset::KEY_FILTER_VIDEO_CODEC], codec);
    // Shows that the key press reached the working copy. Without it the codec check above would
    // also pass on data nobody had rewritten.
    EXPECT_NE(stream["frameRateFilter"], data[IPreset::KEY_STREAMS]["0"]["frameRateFilter"]);
}

// The built-in catalog with one more container, "onlyaudio", whose audio codecs are listed in codecs.
class ExtraContainer
{
public:
    // Copies the built-in catalog files from the Qt resources into a temporary folder, adds one
    // file and makes the result the active catalog. The argument is pasted in as the "values"
    // object, so it must be JSON by itself, such as {"0": {"label": "aac", "value": "aac"}}.
    explicit ExtraContainer(const std::string& codecs)
    {
        const QDir builtIn(QStringLiteral(":/catalog"));
        for (const QString& name : builtIn.entryList({QStringLiteral("*.json")}, QDir::Files)) {
            QFile in(builtIn.filePath(name));
            // A constructor cannot use ASSERT_TRUE, which returns a value-less result from the
            // function, so failures are recorded and the copying goes on.
            EXPECT_TRUE(in.open(QIODevice::ReadOnly));
            QFile out(m_folder.filePath(name));
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(in.readAll());
        }
        QFile extra(m_folder.filePath(QStringLiteral("zz-onlyaudio.json")));
        EXPECT_TRUE(extra.open(QIODevice::WriteOnly));
        extra.write(QByteArray::fromStdString(R"({"catalog": {"formats": {"onlyaudio": {
          "defaults": {"container": "onlyaudio", "streams": {"0": {"type": "audio",
            "audioCodec": {"codecId": "aac", "bitrateMode": "cbr", "bitrate": 192000, "quality": 2},
            "resampleFilter": {"resample": {"sampleRate": -1, "layout": "unknown"}}}}},
          "constraints": {"streams:audio/audioCodec/codecId": {"type": "values", "values": )" +
                                              codecs + "}}}}}}"));
        // The file object is still in scope when the catalog is loaded, so it is closed by hand to
        // get its buffered bytes onto the disk. The copies in the loop are closed at the end of
        // each round.
        extra.close();
        Orvex::Platform::SetActiveCatalog(Orvex::Platform::LoadCatalog(m_folder.path().toStdString()));
    }
    // Runs before m_folder is destroyed, so the catalog is given up while its files still exist.
    ~ExtraContainer() { Orvex::Platform::SetActiveCatalog(nullptr); }

    // Call it while an ExtraContainer lives: "onlyaudio" is defined in the catalog that object
    // activates. The preset's data are the defaults written there, AAC at 192000.
    static Orvex::Conf::ConstPresetPtr Preset()
    {
        const auto helper = Orvex::Conf::CreateDataHelperAuto(IPreset::KEY_FORMAT, "onlyaudio");
        return Orvex::Conf::Preset::Create(helper->GetDefaultData(), "onlyaudio", "Only audio", "OGA",
                                           {IPreset::KEY_DEFAULT_PRESET});
    }

private:
    // Removes the folder and the copied files when the object goes.
    QTemporaryDir m_folder;
};

TEST_F(StreamPanels, OneCodecBesidesAutomaticNamesTheTabAndHidesTheChooser)
{
    // Declared before the presets and the dialog, so it is destroyed after them and the extra
    // catalog stays active for as long as they exist.
    ExtraContainer catalog(R"({"0": {"label": "auto", "value": "auto"}, "1": {"label": "aac", "value": "aac"}})");
    const auto single = ExtraContainer::Preset();
    const auto mp4 = BuiltIn("mp4-h264-720p");
    const auto dialog = host.Open({single, mp4}, single);
    dialog->show();

    EXPECT_EQ(TabTitles(*dialog), QStringList{Text("aac")});
    EXPECT_EQ(WidgetClasses(*dialog, "audioCodecLayout"),
              QStringList{QStringLiteral("Orvex::Gui::SettingsWidgetAudioCodec")});
    // The chooser must exist for the next check to mean anything: it is built but hidden, not left
    // out.
    ASSERT_TRUE(ChooserBox(*dialog, "audioCodecSelectLayout"));
    EXPECT_FALSE(ChooserBox(*dialog, "audioCodecSelectLayout")->isVisible());
    EXPECT_TRUE(Child<QFrame>(*dialog, "line_4")->isHidden());
    EXPECT_TRUE(Child<QFrame>(*dialog, "line_2")->isHidden());

    // The next preset has both streams: its tabs, choosers and lines are back.
    QTest::keyClick(Child<QComboBox>(*dialog, "presetBox"), Qt::Key_Down);
    EXPECT_EQ(TabTitles(*dialog), (QStringList{QStringLiteral("Video"), QStringLiteral("Audio")}));
    // isHidden() tells whether the line itself was hidden, whichever tab is in front. isVisible()
    // would also be false for a line on a page that is not showing.
    EXPECT_FALSE(Child<QFrame>(*dialog, "line_4")->isHidden());
    EXPECT_FALSE(Child<QFrame>(*dialog, "line_2")->isHidden());
    // The chooser's isVisible() needs its page in front, so the Audio tab, index 1, is selected
    // first.
    Child<QTabWidget>(*dialog, "mediaDataWidget")->setCurrentIndex(1);
    EXPECT_TRUE(ChooserBox(*dialog, "audioCodecSelectLayout")->isVisible());
}

TEST_F(StreamPanels, TwoCodecsKeepTheTabTitleAndTheChooser)
{
    // Also two entries, like the list with "auto" and "aac", but here both are real codecs, so
    // there is a choice to offer and the tab keeps its general title.
    ExtraContainer catalog(R"({"0": {"label": "aac", "value": "aac"}, "1": {"label": "mp3", "value": "mp3"}})");
    const auto preset = ExtraContainer::Preset();
    const auto dialog = host.Open({preset}, preset);
    dialog->show();

    EXPECT_EQ(TabTitles(*dialog), QStringList{QStringLiteral("Audio")});
    EXPECT_TRUE(ChooserBox(*dialog, "audioCodecSelectLayout")->isVisible());
    EXPECT_EQ(Items(ChooserBox(*dialog, "audioCodecSelectLayout")), (QStringList{Text("aac"), Text("mp3")}));
    EXPECT_FALSE(Child<QFrame>(*dialog, "line_4")->isHidden());
    EXPECT_TRUE(WidgetClasses(*dialog, "videoCodecLayout").isEmpty()) << "the container has no video stream";
}

} // namespace

namespace {

// Visibility is judged up to the dialog, so the dialog itself need not be shown, while a hidden
// parent in between still counts.
bool AdvancedShown(const Orvex::Gui::PresetDialog& dialog)
{
    return Child<QWidget>(dialog, "advancedButton")->isVisibleTo(&dialog);
}

// The button belongs to the preset, not to the tab: on a tab without advanced
// settings it stays (a row that changed under the pointer would move OK and
// Cancel), and it goes only when no panel of the preset has any.
TEST_F(StreamPanels, AdvancedButtonStaysOnEveryTabAndFollowsTheCodec)
{
    // AVI has no format panel: only the video codec widget can have an advanced part.
    const auto dialog = host.Open("avi-h264-ac3");
    dialog->show();
    auto* tabs = Child<QTabWidget>(*dialog, "mediaDataWidget");
    ASSERT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(AdvancedShown(*dialog)) << "H.264 has advanced settings";
    // Clicks the tab as a user would. tabRect() is in the tab bar's own coordinates, so the bar
    // has to receive the click.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(1).center());
    ASSERT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(AdvancedShown(*dialog)) << "the audio codec has none, the video codec has";
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(0).center());
    EXPECT_TRUE(AdvancedShown(*dialog));

    QComboBox* codecs = ChooserBox(*dialog, "videoCodecSelectLayout");
    codecs->setFocus();
    const int mjpeg = codecs->findText(Text("mjpeg"));
    // findText() gives -1 for a missing entry, so this stops the test both when the codec is not
    // offered and when it stands above the current one, where Down could not reach it.
    ASSERT_GT(mjpeg, codecs->currentIndex());
    // Every codec between the start and Motion JPEG is chosen in passing, so the button is checked
    // after several replacements of the codec widget, not one.
    while (codecs->currentIndex() < mjpeg)
        QTest::keyClick(codecs, Qt::Key_Down);
    EXPECT_FALSE(AdvancedShown(*dialog)) << "Motion JPEG's widget has no advanced part";
}

TEST_F(StreamPanels, AudioOnlyFormatShowsTheButtonForItsOwnPanel)
{
    // MP4 without its video stream: the MP4 panel alone has an advanced part.
    QTemporaryDir folder;
    const QDir builtIn(QStringLiteral(":/catalog"));
    for (const QString& name : builtIn.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile in(builtIn.filePath(name));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        // Each catalog file is parsed and written out again, but the tree is changed in
        // "formats.json" alone, where MP4 loses its list of video codecs.
        Property tree = Parse(in.readAll().toStdString());
        if (name == QLatin1String("formats.json"))
            tree["formats"]["mp4"]["constraints"].RemoveChild("streams:video/videoCodec/codecId");
        std::string text;
        Orvex::Core::PropertySerializer::Serialize(tree, Orvex::Core::DataOutputString::Create(&text), true);
        QFile out(folder.filePath(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromStdString(text));
    }
    // By now the files are complete: each output file was closed when its round of the loop ended.
    Orvex::Platform::SetActiveCatalog(Orvex::Platform::LoadCatalog(folder.path().toStdString()));
    {
        // The inner block destroys the dialog before the catalog it was opened with is replaced.
        const auto dialog = host.Open("mp4-h264-720p");
        dialog->show();
        EXPECT_EQ(TabTitles(*dialog), QStringList{QStringLiteral("Audio")});
        EXPECT_TRUE(WidgetClasses(*dialog, "videoCodecLayout").isEmpty());
        EXPECT_TRUE(AdvancedShown(*dialog));
    }
    // Puts the catalog setting back for the tests that run later in the same process. The checks
    // in the block above are EXPECTs, which continue after a failure, so a failed one does not
    // skip this line.
    Orvex::Platform::SetActiveCatalog(nullptr);
}

} // namespace
