#pragma once
// One line that says what a preset makes, for instance
// "MP4 · H.264 1920 × 1080, quality 23 · AAC 160 kbps, 48 kHz, Stereo · size depends on the content".
#include "Property.h"

#include <QLocale>
#include <QString>
#include <cstdint>
#include <map>
#include <string>

namespace Orvex {
namespace Gui {
namespace DialogDetail {

/// The container's word (the preset's short name), then each stream: its
/// codec, the frame size or the sample rate and channels where the preset
/// sets them, and its bitrate or quality. Where every stream has a bitrate,
/// the estimated size per minute follows; where one is quality-based or
/// lossless, that the size depends on the content. Texts in the current
/// language, numbers in the locale's format.
QString PresetSummary(const std::string& shortName, const Core::Property& presetData,
                      const QLocale& locale = QLocale());

/// The same, keeping what it learns of each codec (the top of its quality
/// scale) for the next line: one per dialog.
class PresetSummarizer
{
public:
    QString operator()(const std::string& shortName, const Core::Property& presetData,
                       const QLocale& locale = QLocale());
    /// The quality as the codec's slider shows it (higher is better): the top
    /// of the codec's quality range, at most IFormatCodec::MAX_QUALITY, less
    /// the stored value; the stored value where the codec has no range.
    int64_t ShownQuality(const std::string& codecKey, const std::string& codecId, int64_t stored);

private:
    std::map<std::string, int64_t> m_qualityTop; // by codec key and id; -1: no range
};

} // namespace DialogDetail
} // namespace Gui
} // namespace Orvex
