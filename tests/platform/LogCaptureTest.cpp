/*
 * Checks that captured messages are found under the severity or verbose level they were logged
 * with, and under no other.
 */
#include "LogCapture.h"

#include <gtest/gtest.h>

TEST(LogCapture, TellsSeverityAndVerboseLevelApart)
{
    // Capturing at level 52 lets VLOG(51) through and holds VLOG(53) back.
    LogCapture log(52);
    VLOG(51) << "skipped item";
    VLOG(53) << "too verbose";
    LOG(WARNING) << "a warning";
    LOG(INFO) << "plain info";

    EXPECT_TRUE(log.Contains(LogCapture::Verbose(51), "skipped item")) << log.Dump();
    EXPECT_FALSE(log.Contains(LogCapture::Verbose(52), "skipped item"));
    // Verbose messages must not count as plain INFO.
    EXPECT_FALSE(log.Contains(google::GLOG_INFO, "skipped item"));
    EXPECT_EQ(log.CountContaining("too verbose"), 0);
    EXPECT_TRUE(log.Contains(google::GLOG_WARNING, "a warning"));
    EXPECT_TRUE(log.Contains(google::GLOG_INFO, "plain info"));
}
