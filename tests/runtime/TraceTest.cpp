/*
 * Checks that trace writes its text and a newline to standard error.
 */
#include "runtime/Trace.h"

#include <gtest/gtest.h>

TEST(Trace, WritesALine) {
  testing::internal::CaptureStderr();
  runtime::trace("hello");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "hello\n");
}
