#include "logical/ProcessComm/VideoWallProcessComm/VideoWallRequest.h"

#include <gtest/gtest.h>

#include <string>

#include "CMarkup/MarkupSTL.h"

namespace corvane::test {
namespace video_wall_request_test {

using Corvane::BuildVideoWallRequest;
using Corvane::kMaxVideoWallRequestLength;
using Corvane::VideoWallQuery;
using Corvane::VideoWallRequest;

TEST(VideoWallRequestTest, DocumentsAreOneLineWithTheCredentialsEscaped)
{
    const struct
    {
        VideoWallQuery query;
        std::string document;
        std::string trace;
    } cases[] = {
        {VideoWallQuery::kIsHasSurperAdmin, "<request><event>is_has_surper_admin</event></request>",
         "<request><event>is_has_surper_admin</event></request>"},
        {VideoWallQuery::kIsSurperAdmin,
         "<request><event>is_surper_admin</event><username>a&lt;b&amp;c</username><password>p&quot;&apos;&gt;"
         "</password></request>",
         "<request><event>is_surper_admin</event><username>a&lt;b&amp;c</username><password>******</password>"
         "</request>"},
        {VideoWallQuery::kRegisterSurperAdmin,
         "<request><event>register_surper_admin</event><username>a&lt;b&amp;c</username><password>p&quot;&apos;"
         "&gt;</password></request>",
         "<request><event>register_surper_admin</event><username>a&lt;b&amp;c</username><password>******"
         "</password></request>"},
    };
    for (const auto& c : cases) {
        VideoWallRequest request;
        ASSERT_TRUE(BuildVideoWallRequest(c.query, "a<b&c", "p\"'>", request)) << c.document;
        EXPECT_EQ(request.strDocument, c.document);
        EXPECT_EQ(request.strTrace, c.trace);
    }
    // The peer reads back what was entered.
    VideoWallRequest request;
    ASSERT_TRUE(BuildVideoWallRequest(VideoWallQuery::kIsSurperAdmin, "</username><x>", "&amp;", request));
    CMarkupSTL xml(request.strDocument);
    ASSERT_TRUE(xml.FindChildElem("username"));
    EXPECT_EQ(xml.GetChildData(), "</username><x>");
    ASSERT_TRUE(xml.FindChildElem("password"));
    EXPECT_EQ(xml.GetChildData(), "&amp;");
}

TEST(VideoWallRequestTest, ADocumentLongerThanThePeerReadsIsRefused)
{
    const std::string frame = "<request><event>is_surper_admin</event><username></username><password></password>"
                              "</request>";
    const std::size_t room = kMaxVideoWallRequestLength - frame.size();
    VideoWallRequest request;
    ASSERT_TRUE(BuildVideoWallRequest(VideoWallQuery::kIsSurperAdmin, std::string(room, 'u'), "", request));
    EXPECT_EQ(request.strDocument.size(), kMaxVideoWallRequestLength);

    const VideoWallRequest untouched = request;
    EXPECT_FALSE(BuildVideoWallRequest(VideoWallQuery::kIsSurperAdmin, std::string(room, 'u'), "p", request));
    // Escaping counts: each '&' takes five characters.
    EXPECT_FALSE(BuildVideoWallRequest(VideoWallQuery::kRegisterSurperAdmin, "", std::string(room / 5 + 1, '&'),
                                       request));
    EXPECT_EQ(request.strDocument, untouched.strDocument) << "a refused document leaves the request alone";
}

}  // namespace video_wall_request_test
}  // namespace corvane::test
