/*
 * Turns a preset's property tree into one line of text: the short name in capitals, the video
 * streams, the audio streams, and an estimate of the size per minute. Each stream is reduced to a
 * text and a bitrate, and the estimate is given only when every listed stream has a bitrate.
 * Values that are absent or of the wrong type read as empty or 0, so an incomplete preset yields a
 * shorter line instead of an error. The summarizer object remembers the top of each codec's
 * quality range between calls, so one object used for many presets looks up each codec once.
 */
#include "dialog/PresetSummary.h"

#include "FormatConstants.h"
#include "Localization.h"
#include "Preset.h"
#include "ProcConstants.h"
#include "DataHelper.h"
#include "PropertyConstraint.h"
#include "RefCount.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

namespace Orvex {
namespace Gui {
namespace DialogDetail {

namespace {

using Conf::IFormatCodec;
using Conf::IFormatCodecAudio;
using Conf::IFormatCodecVideo;
using Conf::IPreset;
using Core::Property;

QString Translate(const char* text)
{
    return QCoreApplication::translate("PresetSummary", text);
}

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

// The type is tested first, so a tree that is not an array simply has no children. The pointer
// leads into the tree itself and is valid only while that tree lives unchanged.
const Property* Child(const Property& tree, const std::string& name)
{
    return tree.Type() == PropertyTypes::Array && tree.ChildExists(name) ? &tree[name] : nullptr;
}

// A missing child, a child of another type and an empty string all give the same empty result;
// callers treat the three alike.
std::string StringOf(const Property& tree, const std::string& name)
{
    const Property* child = Child(tree, name);
    return child && child->Type() == PropertyTypes::String ? child->GetString() : std::string();
}

// 0 when the child is missing or not a number.
double NumberOf(const Property& tree, const std::string& name)
{
    const Property* child = Child(tree, name);
    if (!child)
        return 0;
    // Numbers may be held as integers or as doubles, and both are accepted; a number written as a
    // string counts as 0.
    if (child->Type() == PropertyTypes::Int64)
        return double(child->GetInt64());
    if (child->Type() == PropertyTypes::Double)
        return child->GetDouble();
    return 0;
}

// A number with at most the decimals needed, in the locale's digits and marks.
QString Number(const QLocale& locale, double value, int decimals)
{
    QString text = locale.toString(value, 'f', decimals);
    // Trailing zeros go only when decimals were asked for, or 100 would shrink to 1. With three
    // decimals 44.1 is first "44.100" and ends as "44.1"; 48 is first "48.000", then "48.", and
    // loses the point last.
    if (decimals > 0) {
        // Zero and point are taken from the locale, since its digits need not be ASCII and its
        // decimal mark may be a comma.
        const QString zero = locale.toString(0);
        const QString point = QString(locale.decimalPoint());
        while (text.endsWith(zero) && text.contains(point))
            text.chop(zero.size());
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

QString BitrateText(const QLocale& locale, double bitsPerSecond)
{
    // From one million upwards the unit is Mbps with at most one decimal: 2500000 gives "2.5
    // Mbps", 160000 gives "160 kbps".
    if (bitsPerSecond >= 1000000)
        return Translate(QT_TRANSLATE_NOOP("PresetSummary", "%1 Mbps")).arg(Number(locale, bitsPerSecond / 1e6, 1));
    return Translate(QT_TRANSLATE_NOOP("PresetSummary", "%1 kbps")).arg(Number(locale, bitsPerSecond / 1e3, 0));
}

// Bits per sample of an uncompressed codec, 0 for any other.
int PcmBits(const std::string& codecId)
{
    // Sign and byte order do not change the size of a sample, so the variants of one width share a
    // result.
    if (codecId == IFormatCodecAudio::CODEC_ID_PCM_S8 || codecId == IFormatCodecAudio::CODEC_ID_PCM_U8)
        return 8;
    if (codecId == IFormatCodecAudio::CODEC_ID_PCM_S16LE || codecId == IFormatCodecAudio::CODEC_ID_PCM_S16BE ||
        codecId == IFormatCodecAudio::CODEC_ID_PCM_U16LE || codecId == IFormatCodecAudio::CODEC_ID_PCM_U16BE)
        return 16;
    if (codecId == IFormatCodecAudio::CODEC_ID_PCM_S24LE || codecId == IFormatCodecAudio::CODEC_ID_PCM_S24BE ||
        codecId == IFormatCodecAudio::CODEC_ID_PCM_U24LE || codecId == IFormatCodecAudio::CODEC_ID_PCM_U24BE)
        return 24;
    if (codecId == IFormatCodecAudio::CODEC_ID_PCM_S32LE || codecId == IFormatCodecAudio::CODEC_ID_PCM_S32BE ||
        codecId == IFormatCodecAudio::CODEC_ID_PCM_U32LE || codecId == IFormatCodecAudio::CODEC_ID_PCM_U32BE)
        return 32;
    return 0;
}

// Learns the top of a range constraint, nothing else.
class RangeTop : public Conf::IConstraintConsumer
{
    // Constraints take their consumer as an intrusive pointer, so the probe has to count its
    // references and be created with new.
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)
public:
    // Stays -1 when the constraint reports no maximum, which ShownQuality takes as "top unknown".
    int64_t top = -1;
    void Reset() override {}
    void AddValue(const std::string&, const Core::Property&) override {}
    void FinishValues() override {}
    void SetMaximum(int64_t value) override { top = value; }
    // A maximum given as a double loses its fraction, as quality is counted in whole steps here.
    void SetMaximum(double value) override { top = int64_t(value); }
    void SetMinimum(int64_t) override {}
    void SetMinimum(double) override {}
    void SetStep(int64_t) override {}
    void SetStep(double) override {}
    Core::Property GetValue() override { return Core::Property(); }
    void SetValue(const Core::Property&) override {}
};

// What one stream adds to the summary. The rate serves the size estimate and may be set without
// appearing in the text, as for uncompressed audio.
struct StreamLine
{
    QString text;
    double bitsPerSecond = 0; // 0: the size depends on the content
};

// The codec's rate: a bitrate the encoder keeps to, a quality, or nothing
// (automatic bitrate, lossless or uncompressed codecs).
void AddRate(const Property& codec, const std::string& codecKey, PresetSummarizer& summarizer, const QLocale& locale,
             QStringList& parts, StreamLine& line)
{
    const std::string mode = StringOf(codec, IFormatCodec::TAG_BITRATE_MODE);
    const double bitrate = NumberOf(codec, IFormatCodec::TAG_BITRATE);
    // A quality leaves the line's bitrate at 0, which later turns the size estimate into words.
    // Variable mode without a quality value adds nothing, and neither does constant mode without a
    // positive bitrate.
    if (mode == IFormatCodec::TAG_BITRATE_MODE_VBR && Child(codec, IFormatCodec::TAG_QUALITY)) {
        const int64_t shown = summarizer.ShownQuality(codecKey, StringOf(codec, IFormatCodec::TAG_CODEC_ID),
                                                      int64_t(NumberOf(codec, IFormatCodec::TAG_QUALITY)));
        parts << Translate(QT_TRANSLATE_NOOP("PresetSummary", "quality %1")).arg(Number(locale, double(shown), 0));
    } else if (mode == IFormatCodec::TAG_BITRATE_MODE_CBR && bitrate > 0) {
        parts << BitrateText(locale, bitrate);
        line.bitsPerSecond = bitrate;
    }
}

// Codec and frame size form the first part and the rate follows after a comma, as in "H.264 1280 ×
// 720, 2.5 Mbps". Without a codec id the word "video" stands in for the name.
StreamLine VideoLine(const Property& stream, PresetSummarizer& summarizer, const QLocale& locale,
                     const Core::DomainLocalizationManager& core)
{
    StreamLine line;
    const Property* codec = Child(stream, IPreset::KEY_FILTER_VIDEO_CODEC);
    const std::string codecId = codec ? StringOf(*codec, IFormatCodec::TAG_CODEC_ID) : std::string();
    QString head = codecId.empty() ? Translate(QT_TRANSLATE_NOOP("PresetSummary", "video")) : FromUtf8(core.Translate(codecId));
    const Property* filter = Child(stream, Proc::IFilterResize::CLASS_ID);
    const Property* resize = filter ? Child(*filter, Proc::IResize::CLASS_ID) : nullptr;
    if (resize) {
        const std::string mode = StringOf(*resize, Proc::IResize::FRAME_SIZE_MODE);
        const double width = NumberOf(*resize, IFormatCodecVideo::TAG_WIDTH);
        const double height = NumberOf(*resize, IFormatCodecVideo::TAG_HEIGHT);
        // A frame width reads 1920, not 1,920. The option is set on a copy, so bitrates keep the
        // caller's number format.
        QLocale plain = locale;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        // A custom size needs both sides to be positive. Any other mode not named in this chain
        // adds no size text.
        if (mode == Proc::IResize::FRAME_SIZE_CUSTOM && width > 0 && height > 0)
            head += QLatin1Char(' ') + Translate(QT_TRANSLATE_NOOP("PresetSummary", "%1 × %2"))
                                           .arg(Number(plain, width, 0), Number(plain, height, 0));
        else if (mode == Proc::IResize::FRAME_SIZE_HALF_ORIGINAL)
            head += QLatin1Char(' ') + Translate(QT_TRANSLATE_NOOP("PresetSummary", "half size"));
        else if (mode == Proc::IResize::FRAME_SIZE_QUARTER_ORIGINAL)
            head += QLatin1Char(' ') + Translate(QT_TRANSLATE_NOOP("PresetSummary", "quarter size"));
    }
    QStringList parts{head};
    if (codec)
        AddRate(*codec, IPreset::KEY_FILTER_VIDEO_CODEC, summarizer, locale, parts, line);
    line.text = parts.join(Translate(QT_TRANSLATE_NOOP("PresetSummary", ", ")));
    return line;
}

StreamLine AudioLine(const Property& stream, PresetSummarizer& summarizer, const QLocale& locale,
                     const Core::DomainLocalizationManager& core)
{
    StreamLine line;
    const Property* codec = Child(stream, IPreset::KEY_FILTER_AUDIO_CODEC);
    const std::string codecId = codec ? StringOf(*codec, IFormatCodec::TAG_CODEC_ID) : std::string();
    QStringList parts{codecId.empty() ? Translate(QT_TRANSLATE_NOOP("PresetSummary", "audio"))
                                      : FromUtf8(core.Translate(codecId))};
    // Must come before the sample rate and channel parts: the test for exactly two parts relies on
    // only the name and the rate being there.
    if (codec) {
        AddRate(*codec, IPreset::KEY_FILTER_AUDIO_CODEC, summarizer, locale, parts, line);
        // "AAC 160 kbps": a bitrate goes with the codec's name, a quality stands apart.
        if (line.bitsPerSecond > 0 && parts.size() == 2)
            parts = QStringList{parts[0] + QLatin1Char(' ') + parts[1]};
    }
    const Property* filter = Child(stream, Proc::IFilterResample::CLASS_ID);
    const Property* resample = filter ? Child(*filter, Proc::IResample::CLASS_ID) : nullptr;
    double sampleRate = 0;
    int channels = 0;
    if (resample) {
        sampleRate = NumberOf(*resample, IFormatCodecAudio::TAG_SAMPLE_RATE);
        // Three decimals keep rates such as 11025 Hz exact, "11.025 kHz", while 48000 Hz is shown
        // as "48 kHz".
        if (sampleRate > 0)
            parts << Translate(QT_TRANSLATE_NOOP("PresetSummary", "%1 kHz")).arg(Number(locale, sampleRate / 1000, 3));
        const std::string layout = StringOf(*resample, IFormatCodecAudio::TAG_LAYOUT);
        const Conf::LayoutRecord* record = layout.empty() ? nullptr : Conf::LayoutRecord::FindByTag(layout);
        // A layout that is unknown or has the value 0 is not named and leaves the channel count at
        // 0, so the size of uncompressed sound then stays unknown too.
        if (record && record->layout != 0) {
            parts << FromUtf8(core.Translate(record->label));
            channels = record->channels;
        }
    }
    // Uncompressed sound has the bitrate its samples make.
    const int bits = PcmBits(codecId);
    // For example 48000 samples of 16 bits in 2 channels make 1536000 bits per second. Set after
    // AddRate, this counts towards the size but is not written into the line.
    if (bits > 0 && sampleRate > 0 && channels > 0)
        line.bitsPerSecond = sampleRate * bits * channels;
    line.text = parts.join(Translate(QT_TRANSLATE_NOOP("PresetSummary", ", ")));
    return line;
}

} // namespace

// For a single summary: the remembered quality ranges go with the local summarizer. For a whole
// list, keep one PresetSummarizer and call that.
QString PresetSummary(const std::string& shortName, const Core::Property& presetData, const QLocale& locale)
{
    PresetSummarizer summarizer;
    return summarizer(shortName, presetData, locale);
}

// Turns the scale around, so that a lower stored value is shown as a higher quality: with a top of
// 50, a stored 20 is shown as 30. When the codec reports no top, the stored value is returned
// unchanged.
int64_t PresetSummarizer::ShownQuality(const std::string& codecKey, const std::string& codecId, int64_t stored)
{
    // Both parts are needed, as the range is looked up by codec key and codec id together.
    const std::string key = codecKey + Core::Property::SEPARATOR + codecId;
    auto found = m_qualityTop.find(key);
    if (found == m_qualityTop.end()) {
        int64_t top = -1;
        if (const Conf::DataHelperPtr helper = Conf::CreateDataHelperAuto(codecKey, codecId)) {
            Conf::ConstraintMap constraints;
            helper->GetConstraints(constraints);
            const auto quality = constraints.find(IFormatCodec::TAG_QUALITY);
            if (quality != constraints.end() && quality->second) {
                const boost::intrusive_ptr<RangeTop> probe(new RangeTop);
                quality->second->Apply(probe);
                // The top is capped at MAX_QUALITY, so a codec reporting a wider range is counted
                // from that limit.
                if (probe->top >= 0)
                    top = std::min<int64_t>(probe->top, IFormatCodec::MAX_QUALITY);
            }
        }
        // A failed lookup is remembered as -1 too, so it is not repeated for the next preset with
        // this codec.
        found = m_qualityTop.emplace(key, top).first;
    }
    return found->second >= 0 ? found->second - stored : stored;
}

QString PresetSummarizer::operator()(const std::string& shortName, const Core::Property& presetData,
                                     const QLocale& locale)
{
    const Core::DomainLocalizationManager core = Core::GetLocalizationManagerForDomain("core");
    QStringList parts;
    parts << FromUtf8(shortName).toUpper();

    std::vector<StreamLine> lines;
    // Without streams the summary is the short name alone, with no remark on size.
    if (const Property* streams = Child(presetData, IPreset::KEY_STREAMS)) {
        // Video first, as the dialog's tabs are.
        for (const std::string& type : {IPreset::STREAM_TYPE_VIDEO, IPreset::STREAM_TYPE_AUDIO}) {
            // The whole list is walked once per type, which groups the streams by type and keeps
            // their order within it. Streams of other types are left out of both the text and the
            // size.
            for (const Property& stream : *streams) {
                if (StringOf(stream, IPreset::KEY_TYPE_ID) != type)
                    continue;
                lines.push_back(type == IPreset::STREAM_TYPE_VIDEO ? VideoLine(stream, *this, locale, core)
                                                                   : AudioLine(stream, *this, locale, core));
            }
        }
    }
    double total = 0;
    // Starts false for an empty list, so that no size of 0 MB is claimed. A single stream without
    // a bitrate makes the total unknown, since the sum would be too low.
    bool known = !lines.empty();
    for (const StreamLine& line : lines) {
        parts << line.text;
        total += line.bitsPerSecond;
        known = known && line.bitsPerSecond > 0;
    }
    if (known) {
        // Bits per second to megabytes of a million bytes per minute. Video at 2500000 and audio
        // at 160000 make 19.95, shown as "20"; the audio alone makes "1.2", as values below 10
        // keep one decimal.
        const double megabytes = total * 60 / 8 / 1e6;
        parts << Translate(QT_TRANSLATE_NOOP("PresetSummary", "≈ %1 MB per minute"))
                     .arg(Number(locale, megabytes, megabytes < 10 ? 1 : 0));
    } else if (!lines.empty()) {
        parts << Translate(QT_TRANSLATE_NOOP("PresetSummary", "size depends on the content"));
    }
    return parts.join(Translate(QT_TRANSLATE_NOOP("PresetSummary", " · ")));
}

} // namespace DialogDetail
} // namespace Gui
} // namespace Orvex
