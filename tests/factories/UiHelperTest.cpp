// The widget factories: which identifiers they accept, which widget class each
// pair gets, and the default-settings files.
#include "Exception.h"
#include "FormatConstants.h"
#include "LogCapture.h"
#include "Preset.h"
#include "ProcConstants.h"
#include "Property.h"
#include "PropertySerializer.h"
#include "SettingsManager.h"
#include "app/SettingsStores.h"
#include "UiHelpers.h"
#include "WidgetLeakCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

using Orvex::Conf::HelperException;
using Orvex::Conf::IFormatCodec;
using Orvex::Conf::IFormatCodecAudio;
using Orvex::Conf::IFormatCodecVideo;
using Orvex::Conf::IFormatFile;
using Orvex::Conf::IPreset;
using Orvex::Core::Property;
namespace Proc = Orvex::Proc;

// References, not copies: binding one does not read the string, so the order in which static
// objects are constructed does not matter here.
const std::string& AUDIO = IPreset::KEY_FILTER_AUDIO_CODEC;
const std::string& VIDEO = IPreset::KEY_FILTER_VIDEO_CODEC;

// The resize widget reads and writes its keep-ratio flag here.
std::shared_ptr<Orvex::App::ISettingsManager> Settings()
{
    return Orvex::Platform::CreateMemorySettingsManager();
}

// Gives the runtime class with its namespace, as the tables below spell it, and "none" for a null
// widget, so a missing widget can be compared like any other result.
std::string ClassOf(const Orvex::Gui::SettingsWidgetPtr& widget)
{
    return widget ? static_cast<QWidget*>(widget->GetWidgetPtr())->metaObject()->className() : "none";
}

// The identifier a HelperException carries, or "" when the call did not throw one.
template <class Call>
std::string RefusedIdentifier(Call call)
{
    // Only HelperException is caught; another exception escapes and fails the test. An empty
    // result is ambiguous: it means that nothing was thrown, or that the refused identifier was
    // itself empty.
    try {
        call();
    } catch (const HelperException& e) {
        // get_error_info returns null when the detail was not attached, and otherwise a pointer
        // into the exception. The identifier is therefore copied into the result before the
        // handler ends.
        const std::string* id = boost::get_error_info<HelperException::TagTypeIsNotFound>(e);
        const char* const* function = boost::get_error_info<boost::throw_function>(e);
        EXPECT_NE(function, nullptr);
        if (function) {
            EXPECT_STREQ(*function, "Create");
        }
        return id ? *id : "<no identifier attached>";
    }
    return std::string();
}

struct FilterRow {
    const char* name;
    std::string filter;
    std::string codec;
    std::string widgetClass; // "none" for no widget, "throws" when the pair is refused
    // GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its
    // raw bytes.
    friend void PrintTo(const FilterRow& row, std::ostream* os) { *os << row.name; }
};

class FilterFactory : public WidgetTest, public testing::WithParamInterface<FilterRow> {};

TEST_P(FilterFactory, HandsOutTheWidgetOfThePair)
{
    const FilterRow& row = GetParam();
    // A refused pair fails in CreateUiHelper itself, before there is a helper to ask for a widget.
    // The identifier reported is the codec even when the filter is the unknown part: the
    // "sharpenFilter" row expects the H264 id.
    if (row.widgetClass == "throws") {
        EXPECT_EQ(RefusedIdentifier([&] { CreateUiHelper(Settings(), row.filter, row.codec, "core"); }), row.codec);
        return;
    }
    // Declared outside the assertion because ASSERT_NO_THROW puts its statement in a block of its
    // own, and the helper is needed afterwards.
    boost::intrusive_ptr<Orvex::Gui::IUiHelper> helper;
    ASSERT_NO_THROW(helper = CreateUiHelper(Settings(), row.filter, row.codec, "core"));
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->GetVersion(), 1u);
    const Orvex::Gui::SettingsWidgetPtr widget = helper->CreateSettingsWidget(0);
    EXPECT_EQ(ClassOf(widget), row.widgetClass);
    if (widget) {
        // Without a Qt parent, no other QObject deletes the widget; its lifetime is left to the
        // reference count.
        EXPECT_EQ(static_cast<QWidget*>(widget->GetWidgetPtr())->parent(), nullptr);
    }
}

// These two are widget class names as ClassOf returns them, not codec ids like the constants used
// beside them in the table.
const std::string AUDIO_CODEC = "Orvex::Gui::SettingsWidgetAudioCodec";
const std::string CVBR = "Orvex::Gui::SettingsWidgetVideoCodecCVBR";

// Being accepted and having a widget are separate results: FLAC yields a helper whose widget is
// null, while PCM_S24LE yields no helper at all. The automatic codec is accepted for audio but
// refused for video. Row names become part of the test names, so they must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    AcceptanceAndWidgets, FilterFactory,
    testing::Values(
        FilterRow{"audio_auto_gets_audio_widget", AUDIO, IFormatCodec::CODEC_ID_AUTO, AUDIO_CODEC},
        FilterRow{"audio_aac_gets_audio_widget", AUDIO, IFormatCodecAudio::CODEC_ID_AAC, AUDIO_CODEC},
        FilterRow{"audio_wmav2_gets_audio_widget", AUDIO, IFormatCodecAudio::CODEC_ID_WMAV2, AUDIO_CODEC},
        FilterRow{"audio_flac_accepted_without_widget", AUDIO, IFormatCodecAudio::CODEC_ID_FLAC, "none"},
        FilterRow{"audio_alac_accepted_without_widget", AUDIO, IFormatCodecAudio::CODEC_ID_ALAC, "none"},
        FilterRow{"audio_pcm_s16le_accepted_without_widget", AUDIO, IFormatCodecAudio::CODEC_ID_PCM_S16LE, "none"},
        FilterRow{"audio_pcm_u16le_accepted_without_widget", AUDIO, IFormatCodecAudio::CODEC_ID_PCM_U16LE, "none"},
        FilterRow{"audio_pcm_s24le_refused", AUDIO, IFormatCodecAudio::CODEC_ID_PCM_S24LE, "throws"},
        FilterRow{"audio_video_codec_refused", AUDIO, IFormatCodecVideo::CODEC_ID_H264, "throws"},
        FilterRow{"video_auto_refused", VIDEO, IFormatCodec::CODEC_ID_AUTO, "throws"},
        FilterRow{"video_audio_codec_refused", VIDEO, IFormatCodecAudio::CODEC_ID_AAC, "throws"},
        FilterRow{"video_h264_gets_x264", VIDEO, IFormatCodecVideo::CODEC_ID_H264, "Orvex::Gui::SettingsWidgetVideoCodecX264"},
        FilterRow{"video_h265_gets_x265", VIDEO, IFormatCodecVideo::CODEC_ID_H265, "Orvex::Gui::SettingsWidgetVideoCodecX265"},
        FilterRow{"video_mpeg4_gets_mpeg4", VIDEO, IFormatCodecVideo::CODEC_ID_MPEG4, "Orvex::Gui::SettingsWidgetVideoCodecMpeg4"},
        FilterRow{"video_vp9_gets_cvbr", VIDEO, IFormatCodecVideo::CODEC_ID_VP9, CVBR},
        FilterRow{"video_mpeg2_gets_cvbr", VIDEO, IFormatCodecVideo::CODEC_ID_MPEG2VIDEO, CVBR},
        FilterRow{"video_dvvideo_gets_cvbr", VIDEO, IFormatCodecVideo::CODEC_ID_DVVIDEO, CVBR},
        FilterRow{"video_jpeg_accepted_without_widget", VIDEO, IFormatCodecVideo::CODEC_ID_JPEG, "none"},
        FilterRow{"video_av1_accepted_without_widget", VIDEO, IFormatCodecVideo::CODEC_ID_AV1, "none"},
        FilterRow{"image_png_accepted_without_widget", VIDEO, IFormatCodecVideo::CODEC_ID_PNG, "none"},
        FilterRow{"image_xwd_accepted_without_widget", VIDEO, IFormatCodecVideo::CODEC_ID_XWD, "none"},
        FilterRow{"resample_any_codec", Proc::IFilterResample::CLASS_ID, "anything", "Orvex::Gui::SettingsWidgetAudioResample"},
        FilterRow{"resize_any_codec", Proc::IFilterResize::CLASS_ID, std::string(), "Orvex::Gui::SettingsWidgetVideoResize"},
        FilterRow{"frame_rate_any_codec", Proc::IFilterFrameRate::CLASS_ID, IFormatCodecVideo::CODEC_ID_H264, "Orvex::Gui::SettingsWidgetVideoResample"},
        FilterRow{"unknown_filter_refused", "sharpenFilter", IFormatCodecVideo::CODEC_ID_H264, "throws"}),
    [](const testing::TestParamInfo<FilterRow>& info) { return std::string(info.param.name); });

class FilterFactoryVersions : public WidgetTest {};

TEST_F(FilterFactoryVersions, ServesVersionsUpToOne)
{
    const auto helper = CreateUiHelper(Settings(), VIDEO, IFormatCodecVideo::CODEC_ID_H264, "core");
    EXPECT_NE(helper->CreateSettingsWidget(0), nullptr);
    EXPECT_NE(helper->CreateSettingsWidget(1), nullptr);
    // A version that is too new gives a null widget, not an exception.
    EXPECT_EQ(helper->CreateSettingsWidget(2), nullptr);
    // Every call makes a new widget.
    EXPECT_NE(helper->CreateSettingsWidget(1), helper->CreateSettingsWidget(1));
}

TEST_F(FilterFactoryVersions, WidgetOutlivesItsHelper)
{
    auto helper = CreateUiHelper(Settings(), Proc::IFilterFrameRate::CLASS_ID, std::string(), "core");
    Orvex::Gui::SettingsWidgetPtr widget = helper->CreateSettingsWidget(1);
    helper.reset();
    ASSERT_NE(widget, nullptr);
    // A count of 1 shows that the test holds the only reference; one kept elsewhere would make it
    // 2.
    EXPECT_EQ(widget->GetRefCount(), 1u);
    EXPECT_NO_THROW(widget->GetData());
}

// Default settings are read relative to the working directory: each test runs
// in a fresh temporary one.
class DefaultSettings : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The working directory belongs to the whole process, so it is remembered before the
        // change and put back for the tests that follow.
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    }
    // Runs before m_dir is destroyed, so the process has left the temporary folder by the time it
    // is removed. Some platforms refuse to delete a current directory.
    void TearDown() override { QDir::setCurrent(m_previous); }

    // The name is resolved against the current directory, so call this after SetUp has changed it.
    // The file is closed when it goes out of scope, so its content can be read once this returns.
    // A failed open ends only this function, not the test.
    static void Write(const QString& name, const std::string& text)
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.data(), qint64(text.size()));
    }

    QTemporaryDir m_dir;
    QString m_previous;
};

TEST_F(DefaultSettings, ReadsTheFileNamedAfterFilterCodecAndVersion)
{
    Property defaults;
    defaults.SetChild(IFormatCodecVideo::TAG_FPS, Property("", Property::RatioValue(25, 1)));
    defaults.SetChild("note", std::string("from file"));
    std::string text;
    // The text comes from the program's own serializer, so the test depends on a round trip and
    // not on a handwritten JSON layout. The file is then named filter, codec and version, joined
    // by dots.
    Orvex::Core::PropertySerializer::Serialize(defaults, Orvex::Core::DataOutputString::Create(&text), true);
    Write(QString::fromStdString(Proc::IFilterFrameRate::CLASS_ID + ".h264.1.json"), text);

    const auto helper = CreateUiHelper(Settings(), Proc::IFilterFrameRate::CLASS_ID, "h264", "core");
    EXPECT_EQ(helper->GetDefaultSettings(1), defaults);
    // Version 0 names another file, which does not exist; newer versions are not served.
    EXPECT_TRUE(helper->GetDefaultSettings(0).IsEmpty());
    EXPECT_TRUE(helper->GetDefaultSettings(2).IsEmpty());
}

TEST_F(DefaultSettings, MissingFileGivesNothingAndLogsNothing)
{
    // Capturing starts before the helper is made, so a line logged while creating it would fail
    // the test too. Having no defaults file is an ordinary case, not worth a message.
    LogCapture log;
    const auto helper = CreateUiHelper(Settings(), Proc::IFilterResize::CLASS_ID, "h264", "core");
    EXPECT_TRUE(helper->GetDefaultSettings(1).IsEmpty());
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

TEST_F(DefaultSettings, MalformedFileLogsAnErrorAndGivesNothing)
{
    Write(QString::fromStdString(Proc::IFilterResize::CLASS_ID + ".h264.1.json"), "{ not json");
    LogCapture log;
    const auto helper = CreateUiHelper(Settings(), Proc::IFilterResize::CLASS_ID, "h264", "core");
    EXPECT_TRUE(helper->GetDefaultSettings(1).IsEmpty());
    bool errorLogged = false;
    // One error among the captured lines is enough; other lines may come with it.
    for (const LogCapture::Line& line : log.Lines())
        errorLogged = errorLogged || line.severity == google::GLOG_ERROR;
    EXPECT_TRUE(errorLogged) << log.Dump();
}

struct HostileRow {
    const char* name;
    std::string codec;
    friend void PrintTo(const HostileRow& row, std::ostream* os) { *os << row.name; }
};

class HostileCodecId : public DefaultSettings, public testing::WithParamInterface<HostileRow> {};

// The row "x/../../x" makes the path "resampleFilter.x/../../x.1.json". From "sub" it enters the
// folder made here, goes back to "sub", then up to the temporary folder and the planted file.
// Without that folder, a system that walks the path step by step would fail to open it, and the
// result would be empty for the wrong reason.
TEST_P(HostileCodecId, NeverReachesTheFileSystem)
{
    // A readable file one folder up, where "resampleFilter.x/../../x.1.json"
    // would lead from the working directory "sub".
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QString::fromStdString("sub/" + Proc::IFilterResample::CLASS_ID + ".x")));
    ASSERT_TRUE(QDir::setCurrent(m_dir.path() + QStringLiteral("/sub")));
    Property planted;
    // The planted child makes the file's content non-empty, so reading it by mistake could not
    // pass for a missing file.
    planted.SetChild("planted", Property("", true));
    std::string text;
    Orvex::Core::PropertySerializer::Serialize(planted, Orvex::Core::DataOutputString::Create(&text), true);
    Write(QStringLiteral("../x.1.json"), text);

    LogCapture log;
    const auto helper = CreateUiHelper(Settings(), Proc::IFilterResample::CLASS_ID, GetParam().codec, "core");
    EXPECT_TRUE(helper->GetDefaultSettings(1).IsEmpty());
    bool named = false;
    // The warning must quote the whole codec id. The search uses std::string lengths, so for the
    // id with a NUL inside, the part after the NUL has to be in the message as well.
    for (const LogCapture::Line& line : log.Lines())
        named = named || (line.severity == google::GLOG_WARNING && line.text.find("'" + GetParam().codec + "'") != std::string::npos);
    EXPECT_TRUE(named) << log.Dump();
}

// The NUL row passes the length 6 (x, NUL and the four letters of "evil"), because building the
// string from the literal alone would stop at the NUL and leave just "x".
INSTANTIATE_TEST_SUITE_P(
    Identifiers, HostileCodecId,
    testing::Values(HostileRow{"parent_folder", "/../../x"}, HostileRow{"slash", "x/../../x"},
                    HostileRow{"backslash", "x\\..\\x"}, HostileRow{"dots_only", ".."},
                    HostileRow{"nul_truncation", std::string("x\0evil", 6)}, HostileRow{"drive", "C:x"}),
    [](const testing::TestParamInfo<HostileRow>& info) { return std::string(info.param.name); });

// The counterpart of the refused ids: one with an underscore and digits must still reach its file.
// This codec has no widget in the table above, so default settings do not depend on there being
// one.
TEST_F(DefaultSettings, CatalogIdentifiersStillWork)
{
    Property defaults;
    defaults.SetChild(IFormatCodecAudio::TAG_SAMPLE_RATE, int64_t(48000));
    std::string text;
    Orvex::Core::PropertySerializer::Serialize(defaults, Orvex::Core::DataOutputString::Create(&text), true);
    Write(QString::fromStdString(AUDIO + "." + IFormatCodecAudio::CODEC_ID_PCM_S16LE + ".1.json"), text);
    const auto helper = CreateUiHelper(Settings(), AUDIO, IFormatCodecAudio::CODEC_ID_PCM_S16LE, "core");
    EXPECT_EQ(helper->GetDefaultSettings(1), defaults);
}

// hasWidget and widgetClass have to agree in a row: false goes with "none", true with a class
// name.
struct FormatRow {
    const char* name;
    std::string format;
    bool hasWidget;
    std::string widgetClass;
    friend void PrintTo(const FormatRow& row, std::ostream* os) { *os << row.name; }
};

class FormatFactory : public WidgetTest, public testing::WithParamInterface<FormatRow> {};

TEST_P(FormatFactory, HandsOutTheWidgetOfTheFormat)
{
    const FormatRow& row = GetParam();
    const auto helper = CreateUiHelperFormat(row.format, "core");
    ASSERT_NE(helper, nullptr);
    // The helper is asked both ways, so its answer about having a widget cannot drift from what it
    // creates. Without a widget, creation returns null and does not throw.
    EXPECT_EQ(helper->HasSettingsWidget(), row.hasWidget);
    const auto widget = helper->CreateSettingsWidget();
    EXPECT_EQ(ClassOf(widget), row.widgetClass);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FormatFactory,
    testing::Values(FormatRow{"avi_has_none", IFormatFile::FORMAT_AVI, false, "none"},
                    FormatRow{"mp3_has_none", IFormatFile::FORMAT_MP3, false, "none"},
                    FormatRow{"mp4_gets_mp4_widget", IFormatFile::FORMAT_MP4, true, "Orvex::Gui::SettingsWidgetFormatMp4"},
                    FormatRow{"dvd_gets_dvd_widget", IFormatFile::FORMAT_DVD, true, "Orvex::Gui::SettingsWidgetFormatDvd"}),
    [](const testing::TestParamInfo<FormatRow>& info) { return std::string(info.param.name); });

TEST(FormatFactoryRefusal, UnknownFormatThrowsWithTheIdentifier)
{
    // A format can have a constant and still be refused by this factory, as MKV is.
    EXPECT_EQ(RefusedIdentifier([] { CreateUiHelperFormat(IFormatFile::FORMAT_MKV, "core"); }), IFormatFile::FORMAT_MKV);
    // The dialog catches the platform's base exception.
    EXPECT_THROW(CreateUiHelperFormat("", "core"), Orvex::Exception);
}

} // namespace
