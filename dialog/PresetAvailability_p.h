#pragma once
// Whether this machine can make what a preset describes: its container must be
// one the catalog knows, and each stream's codec must have an encoder. A
// preset that names one this machine lacks (imported, or stored before an
// encoder went away) stays listed and opens, marked; it cannot be used or
// saved until the user picks what is there.
#include "Property.h"

#include <QString>

namespace Orvex {
namespace Gui {
namespace DialogDetail {

struct MissingPart
{
    bool container = false; // the container is missing, not a codec
    QString text; // translated, plain: what is missing and why; empty when nothing is
    bool Missing() const { return !text.isEmpty(); }
};

/// The first part of the preset's tree this machine lacks, asked of the
/// catalog and the codec factory now, so that an encoder installed since
/// counts.
MissingPart FindMissingPart(const Core::Property& presetData);

/// The alert text that refuses to use or save a preset with a missing part.
QString RefusalText(const MissingPart& missing);

} // namespace DialogDetail
} // namespace Gui
} // namespace Orvex
