/*
 * Walks a preset's property tree and turns the first container or codec that cannot be resolved
 * into a translated sentence, which RefusalText extends into the alert. The container is checked
 * before the streams, and the search ends at the first failure, so a result describes one problem
 * even when a preset has several. Nothing is kept between calls: each one looks everything up
 * again.
 */
#include "dialog/PresetAvailability_p.h"

#include "CodecFactory.h"
#include "CodecSelectionDialog.h"
#include "DataHelper.h"
#include "FormatConstants.h"
#include "Localization.h"
#include "Preset.h"
#include "dialog/FileChecks.h"
#include "dialog/PresetDialogSupport_p.h"

#include <QCoreApplication>

namespace Orvex {
namespace Gui {
namespace DialogDetail {

using Conf::IPreset;
using Core::Property;

namespace {

// An absent key and a value that is not a string both give an empty string, which FindMissingPart
// takes as nothing to check, not as a missing part.
std::string TextAt(const Property& tree, const std::string& key)
{
    if (!tree.ChildExists(key) || tree[key].Type() != PropertyTypes::String)
        return std::string();
    return tree[key].GetString();
}

// The catalog's name of a codec or container, or its id; quoted for one line.
QString ShownName(const std::string& id)
{
    const std::string name = Core::GetLocalizationManagerForDomain(DOMAIN).Translate(id);
    return FileChecks::QuoteControls(QString::fromUtf8(name.data(), int(name.size())));
}

} // namespace

MissingPart FindMissingPart(const Property& presetData)
{
    MissingPart missing;
    const std::string container = TextAt(presetData, Conf::IFormatFile::TAG_CONTAINER);
    if (!container.empty() && !Conf::CreateDataHelperAuto(IPreset::KEY_FORMAT, container)) {
        missing.container = true;
        missing.text = QCoreApplication::translate("PresetDialog",
                                                   "The container format '%1' of this preset is not available: this "
                                                   "program does not know it.")
                           .arg(ShownName(container));
        return missing;
    }
    // A preset without streams has no codec to look for, so it counts as complete.
    if (!presetData.ChildExists(IPreset::KEY_STREAMS))
        return missing;
    const Proc::CodecFactoryPtr factory = Core::CoreManager::Instance().GetCodecFactory();
    for (const Property& stream : presetData[IPreset::KEY_STREAMS]) {
        // With an available video codec in stream 0 and an unavailable audio codec in stream 1,
        // the first pass falls through and the second returns the audio codec's text.
        for (const std::string& codecKey : {IPreset::KEY_FILTER_VIDEO_CODEC, IPreset::KEY_FILTER_AUDIO_CODEC}) {
            if (!stream.ChildExists(codecKey))
                continue;
            const std::string codecId = TextAt(stream[codecKey], Conf::IFormatCodec::TAG_CODEC_ID);
            if (codecId.empty() || CodecSelectionDialog::HasEncoder(codecId, factory))
                continue;
            missing.text = QCoreApplication::translate("PresetDialog",
                                                       "The codec '%1' of this preset is not available: no encoder "
                                                       "for it is installed.")
                               .arg(ShownName(codecId));
            return missing;
        }
    }
    return missing;
}

QString RefusalText(const MissingPart& missing)
{
    // Expects a result whose Missing() is true: an empty text would leave the alert starting with
    // a line break.
    return missing.text + QLatin1Char('\n')
        + (missing.container ? QCoreApplication::translate("PresetDialog", "This preset cannot be used or saved here.")
                             : QCoreApplication::translate(
                                 "PresetDialog", "Choose a codec that is available to use or save this preset."));
}

} // namespace DialogDetail
} // namespace Gui
} // namespace Orvex
