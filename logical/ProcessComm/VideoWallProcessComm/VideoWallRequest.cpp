#include "logical/ProcessComm/VideoWallProcessComm/VideoWallRequest.h"

namespace Corvane {
namespace {

struct QueryRule
{
    VideoWallQuery query;
    const char* event;
    bool withCredentials;
};
const QueryRule kQueryRules[] = {
    {VideoWallQuery::kIsSurperAdmin, "is_surper_admin", true},
    {VideoWallQuery::kIsHasSurperAdmin, "is_has_surper_admin", false},
    {VideoWallQuery::kRegisterSurperAdmin, "register_surper_admin", true},
};

const char kHiddenPassword[] = "******";

std::string EscapeXml(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&apos;"; break;
        default: escaped += c; break;
        }
    }
    return escaped;
}

std::string Document(const char* event, const std::string* userName, const std::string* password)
{
    std::string document = std::string("<request><event>") + event + "</event>";
    if (userName)
        document += "<username>" + *userName + "</username><password>" + *password + "</password>";
    return document + "</request>";
}

}  // namespace

bool BuildVideoWallRequest(VideoWallQuery query, const std::string& userName, const std::string& password,
                           VideoWallRequest& request)
{
    for (const QueryRule& rule : kQueryRules) {
        if (rule.query != query)
            continue;
        if (!rule.withCredentials) {
            request.strDocument = request.strTrace = Document(rule.event, nullptr, nullptr);
            return true;
        }
        const std::string name = EscapeXml(userName);
        const std::string secret = EscapeXml(password);
        std::string document = Document(rule.event, &name, &secret);
        if (document.size() > kMaxVideoWallRequestLength)
            return false;
        const std::string hidden = kHiddenPassword;
        request.strTrace = Document(rule.event, &name, &hidden);
        request.strDocument = std::move(document);
        return true;
    }
    return false;
}

}  // namespace Corvane
