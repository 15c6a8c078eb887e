#pragma once
/// \brief A whole preset as text: what the preset storage writes to a preset's
/// file, for a host that prints, logs or hands on a preset.
/// \code
/// if (dialog.exec() == QDialog::Accepted)
///     std::cout << Orvex::ClientAPI::SerializePreset(*dialog.GetConvertationPreset());
/// \endcode
#include "Preset.h"
#include "orvex_platform_export.h"

#include <string>

namespace Orvex {
namespace ClientAPI {

/// The preset's id, name, short name, tags (in order) and data tree as one
/// indented JSON text, byte for byte the content of the file that
/// PresetStorage::SetPreset writes for it (so `preset-host --print` of that
/// file prints the same). Throws Core::PropertyException when a text of the
/// preset is not valid UTF-8.
ORVEX_PLATFORM_EXPORT std::string SerializePreset(const Conf::IPreset& preset);

} // namespace ClientAPI
} // namespace Orvex
