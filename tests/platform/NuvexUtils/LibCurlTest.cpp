#include <curl/curl.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace nuvex_utils_lib_curl_test {

bool LibCurlLoaded()
{
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

// In a fresh process: nothing maps libcurl until the first call asks for it.
void FirstCallLoadsLibCurl()
{
    if (LibCurlLoaded())
        std::exit(1);
    CURL* easy = curl_easy_init();
    if (!easy || !LibCurlLoaded())
        std::exit(2);
    curl_easy_cleanup(easy);
    std::exit(0);
}

// The HTTP and SMTP tests send every kind of option through the forwarding functions.
TEST(NuvexUtilsLibCurl, IsLoadedByTheFirstCallNotAtStart)
{
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // A process started afresh, not a fork of this one, which has loaded libcurl already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(FirstCallLoadsLibCurl(), testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace nuvex_utils_lib_curl_test
