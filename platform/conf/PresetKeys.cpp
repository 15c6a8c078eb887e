#include "Preset.h"

namespace Orvex {
namespace Conf {

const std::string IPreset::KEY_USER_PRESET = "user";
const std::string IPreset::KEY_DEFAULT_PRESET = "default";
const std::string IPreset::KEY_FORMAT = "format";
const std::string IPreset::KEY_STREAMS = "streams";
const std::string IPreset::KEY_TYPE_ID = "type";
const std::string IPreset::STREAM_TYPE_AUDIO = "audio";
const std::string IPreset::STREAM_TYPE_VIDEO = "video";
const std::string IPreset::KEY_FILTER_AUDIO_CODEC = "audioCodec";
const std::string IPreset::KEY_FILTER_VIDEO_CODEC = "videoCodec";
// Reads as "the streams of type ...": streams:video/videoCodec/codecId. Not a
// tree path on purpose: the preset's streams are indexed "0", "1", ...
const std::string IPreset::INDEX = ":";

} // namespace Conf
} // namespace Orvex
