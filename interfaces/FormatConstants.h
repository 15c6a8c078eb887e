#pragma once
/// \brief Identifiers and tags of codecs and container formats, the channel
/// layout table, the aspect conversions and the external-encoder test.
///
/// Codec ids are the lower-case codec names ("h264", "aac"); tags are the
/// child names of a codec or format settings tree ("bitrate", "codecId").
/// \code
/// Orvex::Core::Property codec("videoCodec");
/// codec.SetChild(Orvex::Conf::IFormatCodec::TAG_CODEC_ID, Orvex::Conf::IFormatCodecVideo::CODEC_ID_H264);
/// codec.SetChild(Orvex::Conf::IFormatCodec::TAG_BITRATE_MODE, Orvex::Conf::IFormatCodec::TAG_BITRATE_MODE_CBR);
/// \endcode
#include "orvex_platform_export.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvex {
namespace Conf {

/// Tags and values shared by audio and video codecs.
class ORVEX_PLATFORM_EXPORT IFormatCodec
{
public:
    /// The automatic codec choice: the converter picks the codec itself.
    static const std::string CODEC_ID_AUTO;

    static const std::string TAG_CODEC_ID;
    static const std::string TAG_BITRATE_MODE;
    /// Values of TAG_BITRATE_MODE: constant bitrate, automatic bitrate, variable (quality) bitrate.
    static const std::string TAG_BITRATE_MODE_CBR;
    static const std::string TAG_BITRATE_MODE_CBR_AUTO;
    static const std::string TAG_BITRATE_MODE_VBR;
    /// Int64, bits per second.
    static const std::string TAG_BITRATE;
    /// Int64; lower values mean higher quality.
    static const std::string TAG_QUALITY;
    /// Node holding the encoder options (profile, preset, tune).
    static const std::string TAG_CODEC_OPTIONS_ENCODE;
    static const std::string TAG_PROFILE;
    static const std::string TAG_PRESET;

    /// The largest quality number a quality scale shows.
    static constexpr int64_t MAX_QUALITY = 100;
};

class ORVEX_PLATFORM_EXPORT IFormatCodecAudio : public IFormatCodec
{
public:
    static const std::string CODEC_ID_AAC;
    static const std::string CODEC_ID_AC3;
    static const std::string CODEC_ID_ALAC;
    static const std::string CODEC_ID_MP2;
    static const std::string CODEC_ID_MP3;
    static const std::string CODEC_ID_FLAC;
    static const std::string CODEC_ID_VORBIS;
    static const std::string CODEC_ID_AMR_NB;
    static const std::string CODEC_ID_WMAV2;
    static const std::string CODEC_ID_PCM_S8;
    static const std::string CODEC_ID_PCM_U8;
    static const std::string CODEC_ID_PCM_S16LE;
    static const std::string CODEC_ID_PCM_S16BE;
    static const std::string CODEC_ID_PCM_U16LE;
    static const std::string CODEC_ID_PCM_U16BE;
    static const std::string CODEC_ID_PCM_S24LE;
    static const std::string CODEC_ID_PCM_S24BE;
    static const std::string CODEC_ID_PCM_U24LE;
    static const std::string CODEC_ID_PCM_U24BE;
    static const std::string CODEC_ID_PCM_S32LE;
    static const std::string CODEC_ID_PCM_S32BE;
    static const std::string CODEC_ID_PCM_U32LE;
    static const std::string CODEC_ID_PCM_U32BE;

    /// Int64 Hz; -1 keeps the input's rate.
    static const std::string TAG_SAMPLE_RATE;
    /// String: the tag of a LayoutRecord.
    static const std::string TAG_LAYOUT;
    /// The layout tag of an unknown layout (layout 0): keeps the input's channels.
    static const std::string TAG_CH_LAYOUT_UNKNOWN;
};

class ORVEX_PLATFORM_EXPORT IFormatCodecVideo : public IFormatCodec
{
public:
    static const std::string CODEC_ID_MPEG1VIDEO;
    static const std::string CODEC_ID_MPEG2VIDEO;
    static const std::string CODEC_ID_H264;
    static const std::string CODEC_ID_H265;
    static const std::string CODEC_ID_MPEG4;
    static const std::string CODEC_ID_VP8;
    static const std::string CODEC_ID_VP9;
    static const std::string CODEC_ID_H263;
    static const std::string CODEC_ID_WMV2;
    static const std::string CODEC_ID_WMV3;
    static const std::string CODEC_ID_PRORES;
    static const std::string CODEC_ID_FLV1;
    static const std::string CODEC_ID_THEORA;
    static const std::string CODEC_ID_MJPEG;
    static const std::string CODEC_ID_JPEG;
    static const std::string CODEC_ID_DVVIDEO;
    static const std::string CODEC_ID_AV1;
    // Image codecs.
    static const std::string CODEC_ID_BMP;
    static const std::string CODEC_ID_GIF;
    static const std::string CODEC_ID_PNG;
    static const std::string CODEC_ID_TIFF;
    static const std::string CODEC_ID_DPX;
    static const std::string CODEC_ID_JPEG2000;
    static const std::string CODEC_ID_PBM;
    static const std::string CODEC_ID_PCX;
    static const std::string CODEC_ID_PGM;
    static const std::string CODEC_ID_PPM;
    static const std::string CODEC_ID_TARGA;
    static const std::string CODEC_ID_XBM;
    static const std::string CODEC_ID_JPEGLS;
    static const std::string CODEC_ID_PAM;
    static const std::string CODEC_ID_PGMYUV;
    static const std::string CODEC_ID_SGI;
    static const std::string CODEC_ID_XWD;

    /// Int64 pixels.
    static const std::string TAG_WIDTH;
    static const std::string TAG_HEIGHT;
    /// Int64: the pixel aspect ratio ASPECTX:ASPECTY.
    static const std::string TAG_ASPECTX;
    static const std::string TAG_ASPECTY;
    /// Ratio: frames per second.
    static const std::string TAG_FPS;
    /// Int64: number of encoding passes (1 or 2).
    static const std::string TAG_MULTIPASS_ENCODING;
    /// String: the x264 tune option (inside TAG_CODEC_OPTIONS_ENCODE).
    static const std::string TAG_X264_TUNE;

    /// The frame (display) aspect of a width x height picture whose pixels have
    /// the aspect aspectX:aspectY, reduced to lowest terms (720x576 with pixel
    /// aspect 16:15 gives 4:3). A zero input gives 0:0.
    static void PixelToFrameAspect(uint32_t width, uint32_t height, uint32_t aspectX, uint32_t aspectY,
                                   uint32_t& frameX, uint32_t& frameY);
    /// The inverse: the pixel aspect that makes a width x height picture show
    /// with the frame aspect frameX:frameY, reduced to lowest terms.
    static void FrameToPixelAspect(uint32_t width, uint32_t height, uint32_t frameX, uint32_t frameY,
                                   uint32_t& aspectX, uint32_t& aspectY);
};

class ORVEX_PLATFORM_EXPORT IFormatFile
{
public:
    /// String: the container format of a preset.
    static const std::string TAG_CONTAINER;

    static const std::string FORMAT_AVI;
    static const std::string FORMAT_MP4;
    static const std::string FORMAT_MP3;
    static const std::string FORMAT_DVD;
    static const std::string FORMAT_MKV;
    static const std::string FORMAT_WEBM;
    static const std::string FORMAT_MOV;
    /// A numbered sequence of still images.
    static const std::string FORMAT_IMAGE2;

    /// String: DVD_STANDARD_PAL or DVD_STANDARD_NTSC.
    static const std::string TAG_DVD_STANDARD;
    static const std::string DVD_STANDARD_PAL;
    static const std::string DVD_STANDARD_NTSC;
    /// Int64: the disc capacity in megabytes.
    static const std::string TAG_DISK_SIZE;
    /// Bool (MP4): move the index to the front so playback can start while downloading.
    static const std::string TAG_PROGRESSIVE_READ;
    /// Bool (MP4): write a file that a PSP accepts.
    static const std::string TAG_PSP_MODE;
};

/// One channel layout: its bit mask (0 for unknown), channel count, the tag
/// string stored under TAG_LAYOUT and a text key naming it.
struct ORVEX_PLATFORM_EXPORT LayoutRecord
{
    uint64_t layout;
    int channels;
    std::string tag;
    std::string label;

    /// The record of the layout, or the unknown-layout record (layout 0, tag
    /// TAG_CH_LAYOUT_UNKNOWN) when the table has none.
    static const LayoutRecord& Find(uint64_t layout);
    /// The record with the tag string, or null.
    static const LayoutRecord* FindByTag(const std::string& tag);
    /// Every known layout, layout 0 first.
    static const std::vector<LayoutRecord>& All();
};

/// Whether an external (command-line) encoder serves the codec; the active
/// catalog lists them.
ORVEX_PLATFORM_EXPORT bool IsExternalEncoder(const std::string& codecId);

} // namespace Conf
} // namespace Orvex
