/*
 * Defines the string identifiers and the marker ratio that the processing interfaces declare as
 * static members. They are namespace-scope objects, so static initializers in other source files
 * must not assume they are already constructed.
 */
#include "ProcConstants.h"

namespace Orvex {
namespace Proc {

const std::string IFilterResize::CLASS_ID = "resizeFilter";
const std::string IFilterFrameRate::CLASS_ID = "frameRateFilter";
const std::string IFilterResample::CLASS_ID = "resampleFilter";

const std::string IResize::CLASS_ID = "resize";
const std::string IResize::FRAME_SIZE_MODE = "frameSizeMode";
const std::string IResize::FRAME_SIZE_ORIGINAL = "original";
const std::string IResize::FRAME_SIZE_HALF_ORIGINAL = "halfOriginal";
const std::string IResize::FRAME_SIZE_QUARTER_ORIGINAL = "quarterOriginal";
const std::string IResize::FRAME_SIZE_CUSTOM = "custom";
const std::string IResize::METHOD = "method";
const std::string IResize::MODE = "mode";
const std::string IResize::MODE_AUTO = "auto";
// The text does not always follow the constant's name: MODE_UP_TO holds "upToSize".
const std::string IResize::MODE_SMART_FIT = "smartFit";
const std::string IResize::MODE_UP_TO = "upToSize";
const std::string IResize::MODE_STRETCH = "stretch";
const std::string IResize::MODE_CROP = "crop";
const std::string IResize::MODE_LETTERBOX = "letterbox";

const std::string IResample::CLASS_ID = "resample";

// A marker to compare against: taken as a rate, 1/1000000 would mean one frame in about 11.6 days,
// so a real setting is unlikely to collide with it.
const Core::Property::RatioValue SettingsFilterFrameRate::MARK_USE_ORIGINAL_FRAMERATE(1, 1000000);

} // namespace Proc
} // namespace Orvex
