// Offscreen renders of a machine without fonts show no text and warn about
// nothing; every suite that renders widgets stands on this check.
#include <QFontDatabase>
#include <gtest/gtest.h>

TEST(Environment, FontsAreInstalledForRendering)
{
    EXPECT_FALSE(QFontDatabase().families().isEmpty())
        << "no fonts found: install fonts-dejavu-core (./dev does)";
}
