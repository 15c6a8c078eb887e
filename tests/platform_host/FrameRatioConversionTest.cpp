/*
 * Checks the conversion between the aspect of a whole frame and that of a single pixel, in both
 * directions. A table of common video sizes is converted there and back, and separate tests cover
 * unreduced input, zero sizes and terms near the 32-bit limit.
 */
#include "FormatConstants.h"

#include <gtest/gtest.h>

#include <ostream>

using Orvex::Conf::IFormatCodecVideo;

namespace {

// One size with matching aspects. For 720x480 at 4:3 the pixel aspect is 4*480 : 3*720 = 1920:2160
// = 8:9, and back again 720*8 : 480*9 = 5760:4320 = 4:3.
struct AspectCase
{
    const char* name;
    uint32_t width, height;
    uint32_t frameX, frameY;
    uint32_t pixelX, pixelY;
};

// A failing row reads as its case.
void PrintTo(const AspectCase& row, std::ostream* out)
{
    *out << row.name;
}

class AspectConversion : public ::testing::TestWithParam<AspectCase>
{
};

TEST_P(AspectConversion, FrameAndPixelAspectConvertIntoEachOther)
{
    const AspectCase& c = GetParam();
    uint32_t pixelX = 0, pixelY = 0;
    IFormatCodecVideo::FrameToPixelAspect(c.width, c.height, c.frameX, c.frameY, pixelX, pixelY);
    EXPECT_EQ(pixelX, c.pixelX);
    EXPECT_EQ(pixelY, c.pixelY);
    uint32_t frameX = 0, frameY = 0;
    // Feeds the computed pixel aspect back in, not the expected one from the table, so the two
    // functions are tested as a pair.
    IFormatCodecVideo::PixelToFrameAspect(c.width, c.height, pixelX, pixelY, frameX, frameY);
    EXPECT_EQ(frameX, c.frameX);
    EXPECT_EQ(frameY, c.frameY);
}

INSTANTIATE_TEST_SUITE_P(
    Aspect, AspectConversion,
    ::testing::Values(AspectCase{"Ntsc4by3", 720, 480, 4, 3, 8, 9}, AspectCase{"Ntsc16by9", 720, 480, 16, 9, 32, 27},
                      AspectCase{"Pal4by3", 720, 576, 4, 3, 16, 15}, AspectCase{"Pal16by9", 720, 576, 16, 9, 64, 45},
                      AspectCase{"SquarePixelsHd", 1920, 1080, 16, 9, 1, 1}),
    [](const ::testing::TestParamInfo<AspectCase>& info) { return std::string(info.param.name); });

TEST(AspectConversion, UnreducedInputGivesLowestTerms)
{
    uint32_t frameX = 0, frameY = 0;
    // 720*32 : 576*30 is 23040:17280, which reduces to 4:3 even though 32:30 was not reduced.
    IFormatCodecVideo::PixelToFrameAspect(720, 576, 32, 30, frameX, frameY);
    EXPECT_EQ(frameX, 4u);
    EXPECT_EQ(frameY, 3u);
}

TEST(AspectConversion, ZeroSizesGiveNoAspectInsteadOfDividingByZero)
{
    // Starts at 7 so that the zeros below must have been written by the call.
    uint32_t x = 7, y = 7;
    IFormatCodecVideo::PixelToFrameAspect(0, 576, 16, 15, x, y);
    EXPECT_EQ(x, 0u);
    EXPECT_EQ(y, 0u);
    x = y = 7;
    IFormatCodecVideo::FrameToPixelAspect(720, 0, 4, 3, x, y);
    EXPECT_EQ(x, 0u);
    EXPECT_EQ(y, 0u);
}

TEST(AspectConversion, HugeCoprimeTermsStayWithin32Bits)
{
    uint32_t x = 0, y = 0;
    // These terms share no factor, so the exact result needs far more than 32 bits each. The
    // outputs can only approximate it, which is why the ratio is compared with a tolerance.
    IFormatCodecVideo::PixelToFrameAspect(4294967291u, 4294967279u, 4294967231u, 4294967197u, x, y);
    EXPECT_GT(x, 0u);
    EXPECT_GT(y, 0u);
    EXPECT_NEAR(double(x) / y, (4294967291.0 * 4294967231.0) / (4294967279.0 * 4294967197.0), 1e-6);
}

} // namespace
