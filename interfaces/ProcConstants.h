#pragma once
/// \brief Identifiers of the processing filters and the keys of their settings.
///
/// A stream tree holds one child per filter, named by the filter's CLASS_ID;
/// the resize and resample filters keep their settings one level deeper, under
/// IResize::CLASS_ID and IResample::CLASS_ID:
/// \code
/// stream/resizeFilter/resize/frameSizeMode = "custom"
/// stream/resizeFilter/resize/width         = 1280
/// stream/frameRateFilter/fps               = 30000/1001
/// stream/resampleFilter/resample/sampleRate = 44100
/// \endcode
#include "Property.h"
#include "orvex_platform_export.h"

#include <string>

namespace Orvex {
namespace Proc {

class ORVEX_PLATFORM_EXPORT IFilterResize
{
public:
    static const std::string CLASS_ID;
};

class ORVEX_PLATFORM_EXPORT IFilterFrameRate
{
public:
    static const std::string CLASS_ID;
};

class ORVEX_PLATFORM_EXPORT IFilterResample
{
public:
    static const std::string CLASS_ID;
};

class ORVEX_PLATFORM_EXPORT IResize
{
public:
    /// The node holding the resize settings inside the resize filter.
    static const std::string CLASS_ID;

    /// String: one of the FRAME_SIZE_ values.
    static const std::string FRAME_SIZE_MODE;
    static const std::string FRAME_SIZE_ORIGINAL;
    static const std::string FRAME_SIZE_HALF_ORIGINAL;
    static const std::string FRAME_SIZE_QUARTER_ORIGINAL;
    /// The width and height children give the size.
    static const std::string FRAME_SIZE_CUSTOM;

    /// The scaling algorithm (resize quality), as the constraint offers it.
    static const std::string METHOD;
    /// String: how the picture fits the frame; one of the MODE_ values. The
    /// values double as the names of the pictures that illustrate them.
    static const std::string MODE;
    static const std::string MODE_AUTO;
    static const std::string MODE_SMART_FIT;
    static const std::string MODE_UP_TO;
    static const std::string MODE_STRETCH;
    static const std::string MODE_CROP;
    static const std::string MODE_LETTERBOX;
};

class ORVEX_PLATFORM_EXPORT IResample
{
public:
    /// The node holding the sample rate and channel layout inside the resample filter.
    static const std::string CLASS_ID;
};

class ORVEX_PLATFORM_EXPORT SettingsFilterFrameRate
{
public:
    /// The frame rate that keeps the input's rate: 1/1000000, which no real
    /// frame rate equals.
    static const Core::Property::RatioValue MARK_USE_ORIGINAL_FRAMERATE;
};

} // namespace Proc
} // namespace Orvex
