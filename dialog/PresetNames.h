#pragma once
// When two preset names are the same name to a person.
#include <QString>

namespace Orvex {
namespace Gui {
namespace DialogDetail {

/// The name as names are compared: without leading and trailing spaces, in
/// Unicode NFC, case folded. "dvd - pal " is "DVD - PAL"; "Cafe\u0301" is "Café".
inline QString ComparableName(const QString& name)
{
    return name.trimmed().normalized(QString::NormalizationForm_C).toCaseFolded();
}

/// The name as it is stored: trimmed, and otherwise as it is shown.
inline QString StoredName(const QString& name)
{
    return name.trimmed();
}

} // namespace DialogDetail
} // namespace Gui
} // namespace Orvex
