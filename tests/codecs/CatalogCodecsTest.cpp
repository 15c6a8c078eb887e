// The codec widgets and the codec chooser on the sample catalog's data: its codec
// constraints and defaults, its format codec choices and its encoders.
#include "CodecFactory.h"
#include "CodecSelectionDialog.h"
#include "CodecTestSupport.h"
#include "DataHelper.h"
#include "Preset.h"
#include "WidgetLeakCheck.h"
#include "codecs/SettingsWidgetAudioCodec.h"
#include "codecs/SettingsWidgetVideoCodecCVBR.h"
#include "codecs/SettingsWidgetVideoCodecMpeg4.h"
#include "codecs/SettingsWidgetVideoCodecX264.h"
#include "codecs/SettingsWidgetVideoCodecX265.h"

#include <QComboBox>
#include <functional>

using namespace CodecTest;
using Orvex::Conf::IFormatCodec;
using Orvex::Conf::IFormatCodecAudio;
using Orvex::Conf::IFormatCodecVideo;
using Orvex::Conf::IFormatFile;
using Orvex::Conf::IPreset;
using Orvex::Gui::SettingsWidgetPtr;

namespace {

const char* const kDomain = "core";

// Fails the test and still returns the null pointer, since a function with a result cannot use
// ASSERT. Callers must test the pointer before using it.
Orvex::Conf::DataHelperPtr Helper(const std::string& kind, const std::string& id)
{
    Orvex::Conf::DataHelperPtr helper = Orvex::Conf::CreateDataHelperAuto(kind, id);
    EXPECT_TRUE(helper) << "the catalog has no data for " << kind << " " << id;
    return helper;
}

// Every value (leaf) of a tree, by its path below the root.
void CollectLeaves(const Property& node, const std::string& path, std::vector<std::pair<std::string, Property>>& out)
{
    // Anything but an array is a value. An array without children adds nothing to the list.
    if (node.Type() != Orvex::PropertyTypes::Array) {
        out.emplace_back(path, node);
        return;
    }
    // The root's own name is left out: a child "a" of the root has the path "a", and a child "b"
    // below it has "a", the separator and "b".
    for (const Property& child : node)
        CollectLeaves(child, path.empty() ? child.Name() : path + Property::SEPARATOR + child.Name(), out);
}

struct CatalogCase {
    std::string name;
    // The key and the id point to named constants, which must outlive the table; the row does not
    // own them.
    const std::string* codecKey;
    const std::string* codecId;
    // Puts off building the widget until the test runs, since the rows are made when the tests are
    // registered, before a fixture exists.
    std::function<SettingsWidgetPtr()> create;
};

void PrintTo(const CatalogCase& row, std::ostream* out)
{
    *out << row.name;
}

// Turns a widget class into a factory for the table; the class needs a constructor that takes just
// the domain.
template <class Widget>
std::function<SettingsWidgetPtr()> Make()
{
    return [] { return SettingsWidgetPtr(new Widget(kDomain)); };
}

std::vector<CatalogCase> CatalogCases()
{
    using namespace Orvex::Gui;
    const std::string* audio = &IPreset::KEY_FILTER_AUDIO_CODEC;
    const std::string* video = &IPreset::KEY_FILTER_VIDEO_CODEC;
    // These three codecs have a widget class of their own; the loops below add the codecs that
    // share one.
    std::vector<CatalogCase> cases = {
        {"x264_h264", video, &IFormatCodecVideo::CODEC_ID_H264, Make<SettingsWidgetVideoCodecX264>()},
        {"x265_h265", video, &IFormatCodecVideo::CODEC_ID_H265, Make<SettingsWidgetVideoCodecX265>()},
        {"mpeg4", video, &IFormatCodecVideo::CODEC_ID_MPEG4, Make<SettingsWidgetVideoCodecMpeg4>()},
    };
    // The id goes into the test name, as in "audio_aac", so an id added here must consist of
    // characters that a test name allows.
    for (const std::string* id : {&IFormatCodecAudio::CODEC_ID_AAC, &IFormatCodecAudio::CODEC_ID_AC3,
                                  &IFormatCodecAudio::CODEC_ID_MP3, &IFormatCodecAudio::CODEC_ID_MP2,
                                  &IFormatCodecAudio::CODEC_ID_VORBIS, &IFormatCodecAudio::CODEC_ID_WMAV2})
        cases.push_back({"audio_" + *id, audio, id, Make<SettingsWidgetAudioCodec>()});
    // Six video codecs are run through the one CVBR widget, each with its own constraints and
    // defaults from the catalog.
    for (const std::string* id : {&IFormatCodecVideo::CODEC_ID_VP9, &IFormatCodecVideo::CODEC_ID_VP8,
                                  &IFormatCodecVideo::CODEC_ID_MPEG2VIDEO, &IFormatCodecVideo::CODEC_ID_MJPEG,
                                  &IFormatCodecVideo::CODEC_ID_PRORES, &IFormatCodecVideo::CODEC_ID_THEORA})
        cases.push_back({"cvbr_" + *id, video, id, Make<SettingsWidgetVideoCodecCVBR>()});
    return cases;
}

class CatalogCodecWidget : public WidgetTest, public ::testing::WithParamInterface<CatalogCase>
{
};

TEST_P(CatalogCodecWidget, ReadsBackTheCatalogDefaultsUnchanged)
{
    const CatalogCase& row = GetParam();
    const Orvex::Conf::DataHelperPtr helper = Helper(*row.codecKey, *row.codecId);
    ASSERT_TRUE(helper);
    Orvex::Conf::ConstraintMap constraints;
    helper->GetConstraints(constraints);
    Property defaults = helper->GetDefaultData();
    // With an empty map the loop over the constraints would check nothing and still pass.
    ASSERT_FALSE(constraints.empty());

    SettingsWidgetPtr widget = row.create();
    widget->ResetControls();
    // The constraints go in before the data, because a list can only select a value that it
    // already offers.
    widget->SetConstraints(constraints);
    widget->SetData(defaults);

    // Every constrained tag has a control that took the default value.
    for (const auto& [tag, constraint] : constraints) {
        // A constraint without a default would leave nothing to compare, so the path is checked
        // before it is read.
        ASSERT_TRUE(defaults.ChildExistsByPath(tag)) << tag;
        // Looked up by the same tag path that keys the constraint map, so a missing or differently
        // named control shows up here.
        const auto control = widget->GetControl(tag);
        ASSERT_TRUE(control) << "no control for " << tag;
        EXPECT_EQ(control->GetValue(), defaults.ChildByPath(tag)) << tag;
    }
    // Now the whole tree is read at once, which also covers defaults that have no constraint.
    const Property read = widget->GetData();
    std::vector<std::pair<std::string, Property>> leaves;
    CollectLeaves(defaults, "", leaves);
    // Compares from the defaults' side: each default leaf must come back with its value, while
    // further leaves written by the widget do not matter.
    for (const auto& [path, value] : leaves) {
        ASSERT_TRUE(read.ChildExistsByPath(path)) << path;
        EXPECT_EQ(read.ChildByPath(path), value) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalog, CatalogCodecWidget, ::testing::ValuesIn(CatalogCases()),
                         [](const ::testing::TestParamInfo<CatalogCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// The chooser on a format's codec choice, with the catalog's encoders.

class CatalogChooserTest : public WidgetTest
{
protected:
    // The codec choice the format allows for a stream type, as the dialog hands it to a chooser.
    static Orvex::Conf::ConstraintMap FormatCodecChoice(const std::string& format, const std::string& streamType,
                                                        const std::string& codecKey)
    {
        Orvex::Conf::ConstraintMap formatConstraints;
        // Without a helper the map stays empty, and the lookup below fails with the path in its
        // message.
        if (const auto helper = Helper(IPreset::KEY_FORMAT, format))
            helper->GetConstraints(formatConstraints);
        // The format's constraints are keyed by full path: streams, stream type, codec key, codec
        // id.
        const std::string path = IPreset::KEY_STREAMS + IPreset::INDEX + streamType + Property::SEPARATOR + codecKey +
                                 Property::SEPARATOR + IFormatCodec::TAG_CODEC_ID;
        const auto found = formatConstraints.find(path);
        EXPECT_NE(found, formatConstraints.end()) << path;
        // EXPECT_NE does not stop the function, so this return keeps the end iterator from being
        // dereferenced.
        if (found == formatConstraints.end())
            return {};
        // Keyed again by the codec id tag alone, as the chooser looks for it below its own root.
        return {{IFormatCodec::TAG_CODEC_ID, found->second}};
    }

    static std::vector<std::string> Offered(const Orvex::Conf::ConstraintMap& choice, const std::string& codecKey,
                                            std::set<std::string> excluded)
    {
        boost::intrusive_ptr<Orvex::Gui::CodecSelectionDialog> chooser(
            new Orvex::Gui::CodecSelectionDialog(codecKey, kDomain));
        // Exclusions take effect while a constraint fills the list, so they are set before
        // SetConstraints.
        chooser->SetExcludedCodecs(std::move(excluded));
        chooser->ResetControls();
        chooser->SetConstraints(choice);
        // Belongs to the chooser, so it is valid only until this function returns; the ids are
        // copied out.
        const auto* box = Child<QComboBox>(chooser.get(), "codecBox");
        std::vector<std::string> ids;
        // Keeps the list order, so comparing the result checks the order of the codecs too.
        for (int i = 0; i < box->count(); ++i)
            ids.push_back(box->itemData(i).toString().toStdString());
        return ids;
    }

    static bool HasEncoder(const std::string& codecId)
    {
        const auto factory = Orvex::Core::CoreManager::Instance().GetCodecFactory();
        // A missing factory counts as having no encoder. The two flags ask for available encoders
        // only, with hardware encoders included.
        return factory && !factory->GetEncoders(codecId, true, true).empty();
    }
};

TEST_F(CatalogChooserTest, OffersTheMatroskaAudioCodecsWithAnEncoder)
{
    const auto choice =
        FormatCodecChoice(IFormatFile::FORMAT_MKV, IPreset::STREAM_TYPE_AUDIO, IPreset::KEY_FILTER_AUDIO_CODEC);
    // The catalog facts this relies on: FLAC is served only by an external encoder.
    ASSERT_FALSE(HasEncoder(IFormatCodecAudio::CODEC_ID_FLAC));
    // FLAC and "auto" have no encoder in the factory, yet both are expected below: the first as an
    // external encoder, the second as the automatic choice.
    ASSERT_TRUE(Orvex::Conf::IsExternalEncoder(IFormatCodecAudio::CODEC_ID_FLAC));
    ASSERT_FALSE(HasEncoder(IFormatCodec::CODEC_ID_AUTO));

    const std::vector<std::string> all = {"auto", "aac", "ac3", "mp3", "vorbis", "flac", "pcm_s16le", "wmav2"};
    EXPECT_EQ(Offered(choice, IPreset::KEY_FILTER_AUDIO_CODEC, {}), all);
    // Exclusion removes "auto" and a codec that can be encoded alike, and leaves the order of the
    // rest unchanged.
    EXPECT_EQ(Offered(choice, IPreset::KEY_FILTER_AUDIO_CODEC, {IFormatCodec::CODEC_ID_AUTO, "pcm_s16le"}),
              (std::vector<std::string>{"aac", "ac3", "mp3", "vorbis", "flac", "wmav2"}));
}

TEST_F(CatalogChooserTest, DropsTheMatroskaVideoCodecWithoutEncoder)
{
    const auto choice =
        FormatCodecChoice(IFormatFile::FORMAT_MKV, IPreset::STREAM_TYPE_VIDEO, IPreset::KEY_FILTER_VIDEO_CODEC);
    ASSERT_FALSE(HasEncoder(IFormatCodecVideo::CODEC_ID_THEORA));
    // With neither a factory encoder nor an external one, Theora has no ground for being offered
    // and must be missing from the list.
    ASSERT_FALSE(Orvex::Conf::IsExternalEncoder(IFormatCodecVideo::CODEC_ID_THEORA));
    EXPECT_EQ(Offered(choice, IPreset::KEY_FILTER_VIDEO_CODEC, {}),
              (std::vector<std::string>{"h264", "h265", "vp9", "mpeg4"}));
}

} // namespace
