#include "KPX/File.h"
#include "KPX/Network.h"
#include "KPX/Utils.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <thread>

namespace utils_test {

TEST(KPXLastErrorTest, IsKeptPerThread)
{
    ASSERT_EQ(KPX_CloseFile(-1), -1);
    ASSERT_EQ(KPX_GetLastError(), EBADF);

    int otherBefore = -1;
    int otherAfter = -1;
    std::thread other([&] {
        otherBefore = KPX_GetLastError();
        KPX_InetPton("not an address", nullptr);
        otherAfter = KPX_GetLastError();
    });
    other.join();

    EXPECT_EQ(otherBefore, 0) << "a new thread starts without an error";
    EXPECT_EQ(otherAfter, EINVAL);
    EXPECT_EQ(KPX_GetLastError(), EBADF) << "another thread's failure must not change this thread's error";
}

TEST(KPXOutputDebugTest, WritesTheFormattedTextToStderrAsItIs)
{
    testing::internal::CaptureStderr();
    KPX_OutputDebug("[Vexl]SDKExceptionCallBack EXCEPTION_EXCHANGE, use id: %d\n", 42);
    KPX_OutputDebug("%s", "no line feed added");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[Vexl]SDKExceptionCallBack EXCEPTION_EXCHANGE, use id: 42\nno line feed added");
}

}  // namespace utils_test
