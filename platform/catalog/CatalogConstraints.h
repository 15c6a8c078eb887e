#pragma once
/// \brief Constraint objects from their catalog description.
///
/// A description is a node with a "type" and the type's fields:
///   values  { "values": [{"label": key, "value": v}, ...] }   (label may be omitted)
///   int     { "min": i, "max": i, "step": i }                 (step defaults to 1)
///   float   { "min": x, "max": x, "step": x }
///   any     {}
///   allOf   { "of": [description, ...] }
///   anyOf   { "of": [description, ...] }
///   not     { "of": description }
/// and optionally "description": the text key Describe returns.
#include "PropertyConstraint.h"
#include "orvex_platform_export.h"

#include <string>

namespace Orvex {
namespace Platform {

/// Throws Conf::ConfException naming where (file and entry) on a malformed description.
ORVEX_PLATFORM_EXPORT Conf::ConstraintPtr BuildConstraint(const Core::Property& description, const std::string& where);

} // namespace Platform
} // namespace Orvex
