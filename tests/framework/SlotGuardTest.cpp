// The one guard every slot runs its work in: what it logs for each kind of
// exception, at which level, and that nothing gets past it.
#include "Exception.h"
#include "LogCapture.h"
#include "framework/SlotGuard.h"

#include <boost/throw_exception.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using Orvex::Gui::GuardSlot;

namespace {

// Runs one table of throwing bodies through GuardSlot twice, with the log captured up to verbosity
// 50 and then up to 49, so the same rows show that the line appears and that it vanishes one level
// lower. GuardSlot has to return false in both runs. ThrowWrapped is a named function because its
// own name is among the fragments the log line must contain. A last test covers a body that
// returns normally.
void ThrowWrapped()
{
    BOOST_THROW_EXCEPTION(Orvex::Exception() << Orvex::TagDescription("disk is gone"));
}

struct Row {
    const char* name;
    std::function<void()> body;
    // Fragments the one logged line must contain, in addition to its start.
    std::vector<std::string> fragments;
};

const Row kThrowingRows[] = {
    {"wrapped exception logs where it was thrown and what it carries",
     ThrowWrapped,
     {"ThrowWrapped", "SlotGuardTest.cpp", "disk is gone"}},
    {"plain standard exception logs its text", [] { throw std::runtime_error("plain text"); }, {"plain text"}},
    {"exception of no known type is still caught", [] { throw 42; }, {"an exception of an unknown type"}},
};

TEST(SlotGuard, CaughtExceptionIsOneVerboseLineAtLevel50)
{
    for (const Row& row : kThrowingRows) {
        SCOPED_TRACE(row.name);
        LogCapture log(50);
        // Starts as true, so the false checked below can only come from GuardSlot's return value.
        bool result = true;
        EXPECT_NO_THROW(result = GuardSlot("onApplyClicked", row.body));
        EXPECT_FALSE(result);

        const std::vector<LogCapture::Line> lines = log.Lines();
        // Fatal on purpose: lines[0] is read next and needs an entry.
        ASSERT_EQ(lines.size(), 1u) << log.Dump();
        EXPECT_EQ(lines[0].verbosity, 50);
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(lines[0].text.rfind("onApplyClicked failed: ", 0), 0u) << lines[0].text;
        for (const std::string& fragment : row.fragments)
            EXPECT_NE(lines[0].text.find(fragment), std::string::npos) << fragment << " in " << lines[0].text;
    }
}

TEST(SlotGuard, CaughtExceptionIsSilentBelowLevel50)
{
    for (const Row& row : kThrowingRows) {
        SCOPED_TRACE(row.name);
        LogCapture log(49);
        EXPECT_FALSE(GuardSlot("onApplyClicked", row.body));
        EXPECT_TRUE(log.Lines().empty()) << log.Dump();
    }
}

TEST(SlotGuard, FinishedBodyRunsOnceAndLogsNothing)
{
    // 52 lies above the failure level, so a wrongly logged failure line would be captured too.
    LogCapture log(52);
    int runs = 0;
    EXPECT_TRUE(GuardSlot(std::string("built ") + "name", [&runs] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

} // namespace
