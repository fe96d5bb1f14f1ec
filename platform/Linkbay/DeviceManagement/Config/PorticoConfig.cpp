#include "Linkbay/DeviceManagement/Config/PorticoConfig.h"

#include <tinyxml.h>

#include <charconv>
#include <cstring>
#include <vector>

#include "libFoundry/Log.h"
#include "libFoundry/XmlCheck.h"

namespace lbx::details {

namespace {

// Attribute text with the XML special characters escaped.
std::string PorticoConfigEscaped(const std::string& text)
{
    std::string escaped;
    TiXmlBase::EncodeString(text, &escaped);
    return escaped;
}

// Stores one "devparam": cfgValue, or optValue when cfgValue is absent or
// empty; an element without a key is skipped.
void PorticoConfigStoreParam(const TiXmlElement& element, std::map<std::string, std::string>& result)
{
    const char* key = element.Attribute("cfgKey");
    if (!key || !*key)
        return;
    const char* value = element.Attribute("cfgValue");
    if (!value || !*value) {
        if (const char* option = element.Attribute("optValue"))
            value = option;
    }
    result[key] = value ? value : "";
}

}  // namespace

Portico::struPorticoDevTarget MakePorticoTarget(const std::string& deviceId)
{
    Portico::struPorticoDevTarget target;
    std::memset(&target, 0, sizeof target);
    deviceId.copy(target.szDeviceID, sizeof target.szDeviceID - 1);
    return target;
}

bool ReadPorticoReply(const std::string& deviceId, const std::string& query, std::string& reply)
{
    std::vector<char> buffer(kPorticoReplyBufferSize, '\0');
    unsigned int length = 0;
    if (Portico::Portico_GetDevConfig(MakePorticoTarget(deviceId), query.c_str(), buffer.data(),
                                      kPorticoReplyBufferSize, &length) != 0) {
        const Foundry::Error::_ErrorCode error = Portico::Portico_GetLastError();
        Foundry::Error::SetLastError(error);
        FOUNDRY_LOG_ERROR(kLbxLogger, "Failed to Portico_GetDevConfig. Device [%s], ErrorCode [%d-%d].",
                          deviceId.c_str(), error.source, error.code);
        return false;
    }
    // Up to the first NUL, never past the buffer, whatever length the gateway reports.
    reply.assign(buffer.data(), strnlen(buffer.data(), buffer.size()));
    return true;
}

void ReportUnreadableReply(const std::string& deviceId, std::size_t replyLength)
{
    // The gateway's own last error belongs to an earlier call: the reply
    // came, it only could not be read.
    const Foundry::Error::_ErrorCode error{Foundry::Error::kSourceNetSDK, Portico::kPorticoErrBadDocument};
    Foundry::Error::SetLastError(error);
    FOUNDRY_LOG_ERROR(kLbxLogger,
                      "Failed to Portico_GetDevConfig. Device [%s], ErrorCode [%d-%d], unreadable reply of %zu bytes.",
                      deviceId.c_str(), error.source, error.code, replyLength);
}

bool ParsePorticoReply(const char* xml, std::map<std::string, std::string>& result)
{
    result.clear();
    // The reply itself stays out of the log: replies carry card numbers.
    const std::string fault = Foundry::XmlCheck::FindFault(xml ? xml : "", Foundry::XmlCheck::Reader::TinyXml);
    if (!fault.empty()) {
        FOUNDRY_LOG_ERROR(kLbxLogger, "Failed to parse szParamsXML: %s", fault.c_str());
        return false;
    }
    TiXmlDocument document;
    document.Parse(xml ? xml : "");
    if (document.Error()) {
        FOUNDRY_LOG_ERROR(kLbxLogger, "Failed to parse szParamsXML. error msg [%s] error position roc-col [%d-%d]",
                          document.ErrorDesc(), document.ErrorRow(), document.ErrorCol());
        return false;
    }
    const TiXmlElement* root = document.RootElement();
    const TiXmlElement* data = root ? root->FirstChildElement("data") : nullptr;
    if (!data) {
        FOUNDRY_LOG_DEBUG(kLbxLogger, "Reply without %s.", root ? "a data element" : "a root element");
        return false;
    }
    const TiXmlElement* first = data->FirstChildElement();
    if (first && std::strcmp(first->Value(), "RequestXml") == 0) {
        const char* text = first->GetText();
        result["RequestXml"] = text ? text : "";
        return true;
    }
    for (const TiXmlElement* element = first; element; element = element->NextSiblingElement())
        PorticoConfigStoreParam(*element, result);
    return true;
}

std::string BuildPorticoParamElements(const std::map<std::string, std::pair<std::string, std::string>>& params)
{
    std::string elements;
    int id = 1;
    for (const auto& [key, value] : params) {
        elements += "<devparam id = \"" + std::to_string(id++) + "\" cfgKey = \"" + PorticoConfigEscaped(key) +
                    "\" cfgValue = \"" + PorticoConfigEscaped(value.first) + "\" optValue = \"" +
                    PorticoConfigEscaped(value.second) + "\" option=\"\"/>";
    }
    return elements;
}

std::string PorticoDocumentHeader(int configCmd)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><table><head version=\"1.0\" charset=\"utf-8\"/><params "
           "configCmd=\"" +
           std::to_string(configCmd) + "\"/><data>";
}

bool ParsePorticoInt(const std::string& text, std::int32_t& value)
{
    std::int32_t parsed = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+')
        ++begin;
    const auto [stop, error] = std::from_chars(begin, end, parsed);
    if (error != std::errc() || stop != end || begin == end)
        return false;
    value = parsed;
    return true;
}

}  // namespace lbx::details
