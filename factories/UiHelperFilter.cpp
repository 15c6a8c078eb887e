/*
 * Picks the settings widget and reads the default settings for one pair of filter and codec
 * identifiers. CreateUiHelper is the way in: it checks the pair against the known filters and the
 * codec lists, throws for a pair it does not accept, and otherwise returns a UiHelperFilter that
 * stores it. From the stored pair CreateSettingsWidget chooses a widget class and
 * GetDefaultSettings builds a file name; neither needs the other to run first. Accepting a codec
 * and giving it a widget are decided by separate lists, so an accepted codec may have no widget.
 */
#include "factories/UiHelperFilter.h"

#include "Exception.h"
#include "FormatConstants.h"
#include "Preset.h"
#include "ProcConstants.h"
#include "PropertySerializer.h"
#include "UiHelpers.h"
#include "codecs/SettingsWidgetAudioCodec.h"
#include "codecs/SettingsWidgetVideoCodecCVBR.h"
#include "codecs/SettingsWidgetVideoCodecMpeg4.h"
#include "codecs/SettingsWidgetVideoCodecX264.h"
#include "codecs/SettingsWidgetVideoCodecX265.h"
#include "filters/SettingsWidgetAudioResample.h"
#include "filters/SettingsWidgetVideoResample.h"
#include "filters/SettingsWidgetVideoResize.h"

#include <boost/assert/source_location.hpp>
#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <algorithm>
#include <vector>

namespace {

using Orvex::Conf::IFormatCodec;
using Orvex::Conf::IFormatCodecAudio;
using Orvex::Conf::IFormatCodecVideo;

using IdList = std::vector<std::string>;

// Exact, case-sensitive match.
bool Contains(const IdList& list, const std::string& id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The codecs CreateUiHelper accepts, per stream kind.
const IdList AUDIO_CODECS = {
    IFormatCodec::CODEC_ID_AUTO,          IFormatCodecAudio::CODEC_ID_AAC,       IFormatCodecAudio::CODEC_ID_AC3,
    IFormatCodecAudio::CODEC_ID_ALAC,     IFormatCodecAudio::CODEC_ID_MP2,       IFormatCodecAudio::CODEC_ID_MP3,
    IFormatCodecAudio::CODEC_ID_FLAC,     IFormatCodecAudio::CODEC_ID_PCM_S16LE, IFormatCodecAudio::CODEC_ID_PCM_S16BE,
    IFormatCodecAudio::CODEC_ID_PCM_U16LE, IFormatCodecAudio::CODEC_ID_VORBIS,   IFormatCodecAudio::CODEC_ID_AMR_NB,
    IFormatCodecAudio::CODEC_ID_WMAV2,
};

// Being listed here only lets CreateUiHelper accept the codec. Its widget is chosen in
// CreateSettingsWidget, so a new codec usually needs an entry or a branch there as well.
const IdList VIDEO_CODECS = {
    IFormatCodecVideo::CODEC_ID_MPEG1VIDEO, IFormatCodecVideo::CODEC_ID_MPEG2VIDEO, IFormatCodecVideo::CODEC_ID_H264,
    IFormatCodecVideo::CODEC_ID_H265,       IFormatCodecVideo::CODEC_ID_MPEG4,      IFormatCodecVideo::CODEC_ID_VP8,
    IFormatCodecVideo::CODEC_ID_VP9,        IFormatCodecVideo::CODEC_ID_H263,       IFormatCodecVideo::CODEC_ID_WMV2,
    IFormatCodecVideo::CODEC_ID_WMV3,       IFormatCodecVideo::CODEC_ID_PRORES,     IFormatCodecVideo::CODEC_ID_FLV1,
    IFormatCodecVideo::CODEC_ID_THEORA,     IFormatCodecVideo::CODEC_ID_MJPEG,      IFormatCodecVideo::CODEC_ID_JPEG,
    IFormatCodecVideo::CODEC_ID_DVVIDEO,    IFormatCodecVideo::CODEC_ID_AV1,
};

// Accepted under the same filter identifier as the video codecs, but matched by no branch of
// CreateSettingsWidget, so a helper for one of these yields a null widget.
const IdList IMAGE_CODECS = {
    IFormatCodecVideo::CODEC_ID_BMP,    IFormatCodecVideo::CODEC_ID_GIF,      IFormatCodecVideo::CODEC_ID_PNG,
    IFormatCodecVideo::CODEC_ID_TIFF,   IFormatCodecVideo::CODEC_ID_DPX,      IFormatCodecVideo::CODEC_ID_JPEG2000,
    IFormatCodecVideo::CODEC_ID_PBM,    IFormatCodecVideo::CODEC_ID_PCX,      IFormatCodecVideo::CODEC_ID_PGM,
    IFormatCodecVideo::CODEC_ID_PPM,    IFormatCodecVideo::CODEC_ID_TARGA,    IFormatCodecVideo::CODEC_ID_XBM,
    IFormatCodecVideo::CODEC_ID_JPEGLS, IFormatCodecVideo::CODEC_ID_PAM,      IFormatCodecVideo::CODEC_ID_PGMYUV,
    IFormatCodecVideo::CODEC_ID_SGI,    IFormatCodecVideo::CODEC_ID_XWD,
};

// Lossless audio codecs have nothing to set.
const IdList AUDIO_CODECS_WITHOUT_WIDGET = {
    IFormatCodecAudio::CODEC_ID_PCM_U16BE, IFormatCodecAudio::CODEC_ID_PCM_U16LE, IFormatCodecAudio::CODEC_ID_PCM_U24BE,
    IFormatCodecAudio::CODEC_ID_PCM_U24LE, IFormatCodecAudio::CODEC_ID_PCM_U8,    IFormatCodecAudio::CODEC_ID_PCM_U32BE,
    IFormatCodecAudio::CODEC_ID_PCM_U32LE, IFormatCodecAudio::CODEC_ID_PCM_S16BE, IFormatCodecAudio::CODEC_ID_PCM_S16LE,
    IFormatCodecAudio::CODEC_ID_PCM_S24BE, IFormatCodecAudio::CODEC_ID_PCM_S24LE, IFormatCodecAudio::CODEC_ID_PCM_S8,
    IFormatCodecAudio::CODEC_ID_PCM_S32BE, IFormatCodecAudio::CODEC_ID_PCM_S32LE, IFormatCodecAudio::CODEC_ID_FLAC,
    IFormatCodecAudio::CODEC_ID_ALAC,
};

// Video codecs served by the generic constant/variable bitrate widget.
const IdList CVBR_VIDEO_CODECS = {
    IFormatCodecVideo::CODEC_ID_VP8,   IFormatCodecVideo::CODEC_ID_VP9,        IFormatCodecVideo::CODEC_ID_MPEG1VIDEO,
    IFormatCodecVideo::CODEC_ID_PRORES, IFormatCodecVideo::CODEC_ID_H263,      IFormatCodecVideo::CODEC_ID_MJPEG,
    IFormatCodecVideo::CODEC_ID_WMV2,  IFormatCodecVideo::CODEC_ID_WMV3,       IFormatCodecVideo::CODEC_ID_MPEG2VIDEO,
    IFormatCodecVideo::CODEC_ID_FLV1,  IFormatCodecVideo::CODEC_ID_THEORA,     IFormatCodecVideo::CODEC_ID_DVVIDEO,
};

// The identifiers come from presets, that is from outside; they may only name a
// file in the working directory.
bool IsPlainFileNamePart(const std::string& id)
{
    // The explicit length 4 keeps the NUL character in the searched set; without it the string
    // would end after the colon. An identifier with an embedded NUL could otherwise cut the file
    // name short. Single dots are allowed, ".." is not.
    return id.find_first_of(std::string("/\\:\0", 4)) == std::string::npos && id.find("..") == std::string::npos;
}

} // namespace

namespace Orvex {
namespace Gui {

using Conf::IPreset;

// Stores the identifiers unchecked: CreateUiHelper does the checking, and a helper constructed
// directly skips it.
UiHelperFilter::UiHelperFilter(std::string filterId, std::string codecId, const std::string& localizationDomain,
                               std::shared_ptr<App::ISettingsManager> settingsManager)
    : m_filterId(std::move(filterId)),
      m_codecId(std::move(codecId)),
      m_localization(Core::GetLocalizationManagerForDomain(localizationDomain)),
      m_settingsManager(std::move(settingsManager))
{
}

// Private in the class, so a helper has to live on the heap and ends through its reference count,
// not on the stack or by an outside delete.
UiHelperFilter::~UiHelperFilter() = default;

uint32_t UiHelperFilter::GetVersion() const
{
    return m_version;
}

// The filter identifier decides first; the codec identifier matters only for the audio and video
// codec filters. The version is just a gate and does not change which widget is made. Each call
// makes a new widget without a parent, owned by the returned pointer.
boost::intrusive_ptr<ISettingsWidget> UiHelperFilter::CreateSettingsWidget(uint32_t version) const
{
    if (version > m_version)
        return nullptr;
    const std::string& domain = m_localization.Domain();
    if (m_filterId == IPreset::KEY_FILTER_AUDIO_CODEC) {
        // This list is wider than AUDIO_CODECS: 24-bit PCM, for instance, is refused by
        // CreateUiHelper and gets here only through a directly constructed helper. Any audio codec
        // outside the list, CODEC_ID_AUTO included, gets the common audio widget.
        if (Contains(AUDIO_CODECS_WITHOUT_WIDGET, m_codecId))
            return nullptr;
        return new SettingsWidgetAudioCodec(domain, nullptr);
    }
    if (m_filterId == Proc::IFilterResample::CLASS_ID)
        return new SettingsWidgetAudioResample(domain, nullptr);
    if (m_filterId == IPreset::KEY_FILTER_VIDEO_CODEC) {
        if (m_codecId == IFormatCodecVideo::CODEC_ID_H264)
            return new SettingsWidgetVideoCodecX264(domain, nullptr);
        if (m_codecId == IFormatCodecVideo::CODEC_ID_H265)
            return new SettingsWidgetVideoCodecX265(domain, nullptr);
        if (m_codecId == IFormatCodecVideo::CODEC_ID_MPEG4)
            return new SettingsWidgetVideoCodecMpeg4(domain, nullptr);
        if (Contains(CVBR_VIDEO_CODECS, m_codecId))
            return new SettingsWidgetVideoCodecCVBR(domain, nullptr);
        // Reached by accepted codecs such as AV1, JPEG and the image formats, so callers must
        // expect null here.
        return nullptr;
    }
    // The only widget that is handed the settings manager; the helper keeps its shared pointer for
    // this.
    if (m_filterId == Proc::IFilterResize::CLASS_ID)
        return new SettingsWidgetVideoResize(m_settingsManager, domain, nullptr);
    if (m_filterId == Proc::IFilterFrameRate::CLASS_ID)
        return new SettingsWidgetVideoResample(domain, nullptr);
    return nullptr;
}

Core::Property UiHelperFilter::GetDefaultSettings(uint32_t version) const
{
    // With m_version at 1, versions 0 and 1 pass and 2 gets an empty property.
    if (version > m_version)
        return Core::Property();
    // Each identifier is checked on its own, before the name is joined. Checking the joined name
    // would also reject an empty codec identifier, which puts two dots side by side: "a" and "" at
    // version 1 give "a..1.json".
    for (const std::string* id : {&m_filterId, &m_codecId}) {
        if (!IsPlainFileNamePart(*id)) {
            LOG(WARNING) << "No default settings for filter '" << m_filterId << "' and codec '" << m_codecId
                         << "': the identifier '" << *id << "' is not a plain file name part.";
            return Core::Property();
        }
    }
    // The requested version goes into the name, not m_version, so versions 0 and 1 read different
    // files.
    const ioPath file(m_filterId + "." + m_codecId + "." + std::to_string(version) + ".json");
    // A missing file is a normal case and is not logged, unlike a file that fails to load.
    if (!Core::FileExists(file))
        return Core::Property();
    try {
        // Local to the try block, so a property half filled when reading fails is dropped and the
        // caller gets a fresh empty one. Exceptions of other types pass through to the caller.
        Core::Property defaults;
        Core::PropertySerializer::Deserialize(defaults, Core::DataInputFile::Create(file), true);
        return defaults;
    } catch (const Core::IOException& e) {
        LOG(ERROR) << boost::diagnostic_information(e);
    } catch (const Core::PropertyException& e) {
        LOG(ERROR) << boost::diagnostic_information(e);
    }
    return Core::Property();
}

} // namespace Gui
} // namespace Orvex

// Throws HelperException carrying the codec identifier when the pair is not accepted, so a
// returned pointer is never null. The resample, resize and frame rate filters are accepted with
// any codec identifier; it is still stored and becomes part of the defaults file name.
boost::intrusive_ptr<Orvex::Gui::IUiHelper> CreateUiHelper(
    const std::shared_ptr<Orvex::App::ISettingsManager>& settingsManager, const std::string& filterId,
    const std::string& codecId, const std::string& localizationDomain)
{
    using Orvex::Conf::IPreset;
    namespace Proc = Orvex::Proc;
    const bool accepted = filterId == Proc::IFilterResample::CLASS_ID ||
                          (filterId == IPreset::KEY_FILTER_AUDIO_CODEC && Contains(AUDIO_CODECS, codecId)) ||
                          (filterId == IPreset::KEY_FILTER_VIDEO_CODEC && Contains(VIDEO_CODECS, codecId)) ||
                          (filterId == IPreset::KEY_FILTER_VIDEO_CODEC && Contains(IMAGE_CODECS, codecId)) ||
                          filterId == Proc::IFilterResize::CLASS_ID || filterId == Proc::IFilterFrameRate::CLASS_ID;
    if (!accepted)
        boost::throw_exception(Orvex::Conf::HelperException()
                                   << Orvex::Conf::HelperException::TagTypeIsNotFound(codecId),
                               boost::source_location(__FILE__, __LINE__, "Create"));
    return new Orvex::Gui::UiHelperFilter(filterId, codecId, localizationDomain, settingsManager);
}
