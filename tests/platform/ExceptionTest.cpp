/*
 * Checks what a caught exception can tell: its text, its place in the class hierarchy and the call
 * stack. The exceptions are thrown with BOOST_THROW_EXCEPTION and carry details as Boost error
 * info, which the handlers read back through what(), diagnostic_information and get_error_info.
 */
#include "Exception.h"

#include <boost/exception/diagnostic_information.hpp>
#include <gtest/gtest.h>

TEST(Exception, WhatIsTheDescriptionOrTheTypeName)
{
    try {
        // The macro adds the throwing file and line to the exception, which is why the diagnostic
        // text can be searched for this file's name.
        BOOST_THROW_EXCEPTION(Orvex::Core::IOException() << Orvex::TagDescription("cannot open 'x.json'"));
    } catch (const Orvex::Exception& e) {
        EXPECT_STREQ(e.what(), "cannot open 'x.json'");
        const std::string diagnostic = boost::diagnostic_information(e);
        EXPECT_NE(diagnostic.find("ExceptionTest.cpp"), std::string::npos) << diagnostic;
        EXPECT_NE(diagnostic.find("Orvex::Core::IOException"), std::string::npos) << diagnostic;
    }
    try {
        // Carries a tag but no description, so what() falls back to the type name and the tag is
        // read separately.
        BOOST_THROW_EXCEPTION(Orvex::Conf::HelperException()
                              << Orvex::Conf::HelperException::TagTypeIsNotFound("codec.unknown"));
    } catch (const Orvex::Exception& e) {
        EXPECT_STREQ(e.what(), "Orvex::Conf::HelperException");
        EXPECT_EQ(*boost::get_error_info<Orvex::Conf::HelperException::TagTypeIsNotFound>(e), "codec.unknown");
    }
}

TEST(Exception, HierarchyLetsOneCatchTakeThemAll)
{
    // Returns true when the thrown object is caught as the common base; another type, or no throw
    // at all, gives false.
    auto caughtAsBase = [](auto thrower) {
        try {
            thrower();
        } catch (const Orvex::Exception&) {
            return true;
        } catch (...) {
        }
        return false;
    };
    EXPECT_TRUE(caughtAsBase([] { BOOST_THROW_EXCEPTION(Orvex::Core::ChildNameIsNotFound()); }));
    EXPECT_TRUE(caughtAsBase([] { BOOST_THROW_EXCEPTION(Orvex::Core::PropertyException()); }));
    EXPECT_TRUE(caughtAsBase([] { BOOST_THROW_EXCEPTION(Orvex::Conf::HelperException()); }));
    try {
        BOOST_THROW_EXCEPTION(Orvex::Core::ChildNameIsNotFound());
    } catch (const Orvex::Core::PropertyException&) {
        SUCCEED();
    } catch (...) {
        ADD_FAILURE() << "a missing child is a PropertyException";
    }
}

TEST(Exception, CallStackNamesTheCaller)
{
    const std::string stack = Orvex::GetCallStack();
    // Frames name their module, and exported functions by name.
    EXPECT_NE(stack.find("tests_platform"), std::string::npos) << stack;
    // This glibc function starts main, so finding it shows that the stack goes all the way down to
    // the start of the process.
    EXPECT_NE(stack.find("__libc_start_main"), std::string::npos) << stack;
    EXPECT_GT(std::count(stack.begin(), stack.end(), '\n'), 3);
}
