/*
 * Defines the strings that name codecs, containers and their settings, and does the arithmetic for
 * aspect ratios and channel layouts. The two aspect conversions are inverses built on one reducing
 * helper, which also decides what a zero size or ratio gives. The layout look-ups search a single
 * fixed table, by bit mask or by tag, and hand out references or pointers into it. They differ on
 * a miss: a mask falls back to the first record, a tag gives null.
 */
#include "FormatConstants.h"

#include <boost/integer/common_factor_rt.hpp>

namespace Orvex {
namespace Conf {

// These strings are namespace-scope objects, so a static initialiser in another source file may
// run before they are constructed and must not read them.
const std::string IFormatCodec::CODEC_ID_AUTO = "auto";
const std::string IFormatCodec::TAG_CODEC_ID = "codecId";
const std::string IFormatCodec::TAG_BITRATE_MODE = "bitrateMode";
const std::string IFormatCodec::TAG_BITRATE_MODE_CBR = "cbr";
// A mode of its own beside "cbr": the two texts differ, so code that compares with
// TAG_BITRATE_MODE_CBR alone does not match it.
const std::string IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO = "cbrAuto";
const std::string IFormatCodec::TAG_BITRATE_MODE_VBR = "vbr";
const std::string IFormatCodec::TAG_BITRATE = "bitrate";
const std::string IFormatCodec::TAG_QUALITY = "quality";
const std::string IFormatCodec::TAG_CODEC_OPTIONS_ENCODE = "encode";
const std::string IFormatCodec::TAG_PROFILE = "profile";
const std::string IFormatCodec::TAG_PRESET = "preset";

const std::string IFormatCodecAudio::CODEC_ID_AAC = "aac";
const std::string IFormatCodecAudio::CODEC_ID_AC3 = "ac3";
const std::string IFormatCodecAudio::CODEC_ID_ALAC = "alac";
const std::string IFormatCodecAudio::CODEC_ID_MP2 = "mp2";
const std::string IFormatCodecAudio::CODEC_ID_MP3 = "mp3";
const std::string IFormatCodecAudio::CODEC_ID_FLAC = "flac";
const std::string IFormatCodecAudio::CODEC_ID_VORBIS = "vorbis";
const std::string IFormatCodecAudio::CODEC_ID_AMR_NB = "amr_nb";
const std::string IFormatCodecAudio::CODEC_ID_WMAV2 = "wmav2";
// The PCM ids spell out sign, bits per sample and byte order: pcm_s16le is signed 16-bit
// little-endian. The two 8-bit ids have no order suffix, since a single byte has no byte order.
const std::string IFormatCodecAudio::CODEC_ID_PCM_S8 = "pcm_s8";
const std::string IFormatCodecAudio::CODEC_ID_PCM_U8 = "pcm_u8";
const std::string IFormatCodecAudio::CODEC_ID_PCM_S16LE = "pcm_s16le";
const std::string IFormatCodecAudio::CODEC_ID_PCM_S16BE = "pcm_s16be";
const std::string IFormatCodecAudio::CODEC_ID_PCM_U16LE = "pcm_u16le";
const std::string IFormatCodecAudio::CODEC_ID_PCM_U16BE = "pcm_u16be";
const std::string IFormatCodecAudio::CODEC_ID_PCM_S24LE = "pcm_s24le";
const std::string IFormatCodecAudio::CODEC_ID_PCM_S24BE = "pcm_s24be";
const std::string IFormatCodecAudio::CODEC_ID_PCM_U24LE = "pcm_u24le";
const std::string IFormatCodecAudio::CODEC_ID_PCM_U24BE = "pcm_u24be";
const std::string IFormatCodecAudio::CODEC_ID_PCM_S32LE = "pcm_s32le";
const std::string IFormatCodecAudio::CODEC_ID_PCM_S32BE = "pcm_s32be";
const std::string IFormatCodecAudio::CODEC_ID_PCM_U32LE = "pcm_u32le";
const std::string IFormatCodecAudio::CODEC_ID_PCM_U32BE = "pcm_u32be";
const std::string IFormatCodecAudio::TAG_SAMPLE_RATE = "sampleRate";
const std::string IFormatCodecAudio::TAG_LAYOUT = "layout";
// Also the tag of the first record in LayoutRecord::All, so FindByTag with this text and Find with
// an unlisted mask lead to the same record.
const std::string IFormatCodecAudio::TAG_CH_LAYOUT_UNKNOWN = "unknown";

const std::string IFormatCodecVideo::CODEC_ID_MPEG1VIDEO = "mpeg1video";
const std::string IFormatCodecVideo::CODEC_ID_MPEG2VIDEO = "mpeg2video";
const std::string IFormatCodecVideo::CODEC_ID_H264 = "h264";
const std::string IFormatCodecVideo::CODEC_ID_H265 = "h265";
const std::string IFormatCodecVideo::CODEC_ID_MPEG4 = "mpeg4";
const std::string IFormatCodecVideo::CODEC_ID_VP8 = "vp8";
const std::string IFormatCodecVideo::CODEC_ID_VP9 = "vp9";
const std::string IFormatCodecVideo::CODEC_ID_H263 = "h263";
const std::string IFormatCodecVideo::CODEC_ID_WMV2 = "wmv2";
const std::string IFormatCodecVideo::CODEC_ID_WMV3 = "wmv3";
const std::string IFormatCodecVideo::CODEC_ID_PRORES = "prores";
const std::string IFormatCodecVideo::CODEC_ID_FLV1 = "flv1";
const std::string IFormatCodecVideo::CODEC_ID_THEORA = "theora";
const std::string IFormatCodecVideo::CODEC_ID_MJPEG = "mjpeg";
// One of several similar ids; "jpeg", "mjpeg", "jpegls" and "jpeg2000" are four different texts,
// so compare them whole and not by prefix.
const std::string IFormatCodecVideo::CODEC_ID_JPEG = "jpeg";
const std::string IFormatCodecVideo::CODEC_ID_DVVIDEO = "dvvideo";
const std::string IFormatCodecVideo::CODEC_ID_AV1 = "av1";
const std::string IFormatCodecVideo::CODEC_ID_BMP = "bmp";
const std::string IFormatCodecVideo::CODEC_ID_GIF = "gif";
const std::string IFormatCodecVideo::CODEC_ID_PNG = "png";
const std::string IFormatCodecVideo::CODEC_ID_TIFF = "tiff";
const std::string IFormatCodecVideo::CODEC_ID_DPX = "dpx";
const std::string IFormatCodecVideo::CODEC_ID_JPEG2000 = "jpeg2000";
const std::string IFormatCodecVideo::CODEC_ID_PBM = "pbm";
const std::string IFormatCodecVideo::CODEC_ID_PCX = "pcx";
const std::string IFormatCodecVideo::CODEC_ID_PGM = "pgm";
const std::string IFormatCodecVideo::CODEC_ID_PPM = "ppm";
const std::string IFormatCodecVideo::CODEC_ID_TARGA = "targa";
const std::string IFormatCodecVideo::CODEC_ID_XBM = "xbm";
const std::string IFormatCodecVideo::CODEC_ID_JPEGLS = "jpegls";
const std::string IFormatCodecVideo::CODEC_ID_PAM = "pam";
const std::string IFormatCodecVideo::CODEC_ID_PGMYUV = "pgmyuv";
const std::string IFormatCodecVideo::CODEC_ID_SGI = "sgi";
const std::string IFormatCodecVideo::CODEC_ID_XWD = "xwd";
const std::string IFormatCodecVideo::TAG_WIDTH = "width";
const std::string IFormatCodecVideo::TAG_HEIGHT = "height";
const std::string IFormatCodecVideo::TAG_ASPECTX = "aspectX";
const std::string IFormatCodecVideo::TAG_ASPECTY = "aspectY";
const std::string IFormatCodecVideo::TAG_FPS = "fps";
// The text is "passes", unlike the constant's name, so searching data for the name finds nothing.
const std::string IFormatCodecVideo::TAG_MULTIPASS_ENCODING = "passes";
const std::string IFormatCodecVideo::TAG_X264_TUNE = "tune";

// PresetImpl::GetShortName reads this key at the root of a preset's tree and shows its value in
// upper case when the preset has no short name.
const std::string IFormatFile::TAG_CONTAINER = "container";
const std::string IFormatFile::FORMAT_AVI = "avi";
const std::string IFormatFile::FORMAT_MP4 = "mp4";
// Same text as IFormatCodecAudio::CODEC_ID_MP3; only the key it is stored under tells a container
// from a codec.
const std::string IFormatFile::FORMAT_MP3 = "mp3";
const std::string IFormatFile::FORMAT_DVD = "dvd";
// The value is the full word, so a preset without a short name shows MATROSKA, not MKV.
const std::string IFormatFile::FORMAT_MKV = "matroska";
const std::string IFormatFile::FORMAT_WEBM = "webm";
const std::string IFormatFile::FORMAT_MOV = "mov";
const std::string IFormatFile::FORMAT_IMAGE2 = "image2";
const std::string IFormatFile::TAG_DVD_STANDARD = "dvdStandard";
const std::string IFormatFile::DVD_STANDARD_PAL = "pal";
const std::string IFormatFile::DVD_STANDARD_NTSC = "ntsc";
const std::string IFormatFile::TAG_DISK_SIZE = "diskSize";
const std::string IFormatFile::TAG_PROGRESSIVE_READ = "progressiveRead";
const std::string IFormatFile::TAG_PSP_MODE = "pspMode";

namespace {

// Reduces num:den to lowest terms; 0:0 when either side is 0, since such an
// aspect has no meaning and must not divide by zero later.
void Reduce(uint64_t num, uint64_t den, uint32_t& outNum, uint32_t& outDen)
{
    // Tested before the division: the gcd of 0 and 0 is 0, and dividing by it would be undefined.
    if (num == 0 || den == 0) {
        outNum = 0;
        outDen = 0;
        return;
    }
    // With 11520:8640 the divisor is 2880 and the result 4:3.
    const uint64_t divisor = boost::integer::gcd(num, den);
    num /= divisor;
    den /= divisor;
    // Reduced terms of 32-bit inputs can still exceed 32 bits (coprime huge
    // sizes); halve both until they fit, keeping the ratio approximately.
    while (num > UINT32_MAX || den > UINT32_MAX) {
        // Rounding up keeps the smaller side at 1 or more however often the loop runs; rounding
        // down could turn a 1 into 0 and make the ratio meaningless. The added 1 cannot overflow,
        // as a product of two 32-bit numbers stays below the 64-bit maximum.
        num = (num + 1) / 2;
        den = (den + 1) / 2;
    }
    outNum = static_cast<uint32_t>(num);
    outDen = static_cast<uint32_t>(den);
}

} // namespace

// The frame's shape is its size in pixels times the shape of one pixel. For 720x576 with 16:15
// pixels this gives 720*16 : 576*15 = 11520:8640, reduced to 4:3. A zero in any input gives 0:0.
void IFormatCodecVideo::PixelToFrameAspect(uint32_t width, uint32_t height, uint32_t aspectX, uint32_t aspectY,
                                           uint32_t& frameX, uint32_t& frameY)
{
    // One factor is widened before multiplying; in 32 bits the product of two large inputs would
    // wrap.
    Reduce(uint64_t(width) * aspectX, uint64_t(height) * aspectY, frameX, frameY);
}

// Solves the same relation for the pixel shape, which is why height and width change sides. A 4:3
// frame of 720x576 gives 4*576 : 3*720 = 2304:2160, reduced by 144 to 16:15.
void IFormatCodecVideo::FrameToPixelAspect(uint32_t width, uint32_t height, uint32_t frameX, uint32_t frameY,
                                           uint32_t& aspectX, uint32_t& aspectY)
{
    Reduce(uint64_t(frameX) * height, uint64_t(frameY) * width, aspectX, aspectY);
}

// Bit masks follow the usual speaker-position bits (front left 0x1, front
// right 0x2, front centre 0x4, LFE 0x8, back left/right 0x10/0x20, side
// left/right 0x200/0x400).
const std::vector<LayoutRecord>& LayoutRecord::All()
{
    // Built on the first call and kept until the program ends, so references and pointers into it
    // stay valid. The second field equals the number of bits set in the mask: 0x60F has four bits
    // in 0xF and two in 0x600, hence 6. Keep the unknown record first, because Find returns the
    // front for a mask it does not know.
    static const std::vector<LayoutRecord> table = {
        {0x0, 0, IFormatCodecAudio::TAG_CH_LAYOUT_UNKNOWN, "Same as input"},
        {0x4, 1, "mono", "Mono"},
        {0x3, 2, "stereo", "Stereo"},
        {0xB, 3, "2.1", "2.1"},
        {0x7, 3, "3.0", "3.0"},
        {0x107, 4, "4.0", "4.0"},
        {0x60F, 6, "5.1(side)", "5.1 (side)"},
        {0x3F, 6, "5.1", "5.1"},
        {0x63F, 8, "7.1", "7.1"},
    };
    return table;
}

// Matches the whole mask, not a subset: 0x3F and 0x60F both have six channels but are separate
// records. A caller that must tell a miss from a hit can compare the layout of the result with its
// argument, since a miss returns the record with layout 0.
const LayoutRecord& LayoutRecord::Find(uint64_t layout)
{
    const std::vector<LayoutRecord>& table = All();
    for (const LayoutRecord& record : table) {
        if (record.layout == layout)
            return record;
    }
    return table.front();
}

// Compares the tag exactly and ignores the display text, so "mono" is found and "Mono" is not. The
// result may be null, unlike that of Find.
const LayoutRecord* LayoutRecord::FindByTag(const std::string& tag)
{
    for (const LayoutRecord& record : All()) {
        if (record.tag == tag)
            return &record;
    }
    return nullptr;
}

} // namespace Conf
} // namespace Orvex
