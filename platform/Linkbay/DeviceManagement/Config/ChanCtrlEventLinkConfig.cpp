#include "Linkbay/DeviceManagement/Config/ChanCtrlEventLinkConfig.h"

#include "libFoundry/Log.h"

namespace lbx {

namespace {

constexpr char kLinkCountKey[] = "linkCount";

std::string ChanCtrlEntryKey(const char* field, int entry)
{
    return std::string(field) + "_" + std::to_string(entry);
}

}  // namespace

bool CChanCtrlEventLinkConfig::GetConfigParams(const std::string& deviceId, ChanCtrlEventLinkParameters& params)
{
    std::lock_guard<std::mutex> lock(m_readMutex);
    ChanCtrlEventLinkParameters read;
    m_bReplyWhole = false;
    if (!AbstractPorticoConfigParams::GetConfigParams(deviceId, read))
        return false;
    if (!m_bReplyWhole) {
        Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, Portico::kPorticoErrBadDocument});
        FOUNDRY_LOG_ERROR(kLbxLogger, "Channel-controller linkage of device [%s] not read: the reply is no whole list.",
                          deviceId.c_str());
        return false;
    }
    params = std::move(read);
    return true;
}

void CChanCtrlEventLinkConfig::BuildQueryXML()
{
    m_strQueryXml = details::PorticoDocumentHeader(kConfigCmd) + details::kPorticoDocumentEnd;
}

void CChanCtrlEventLinkConfig::ConvertToParams(ChanCtrlEventLinkParameters& params)
{
    const auto text = [this](const std::string& key) -> const std::string* {
        const auto found = m_mapResult.find(key);
        return found == m_mapResult.end() ? nullptr : &found->second;
    };
    std::int32_t count = 0;
    const std::string* countText = text(kLinkCountKey);
    if (!countText || !details::ParsePorticoInt(*countText, count) || count < 0 || count > kMaxChanCtrlEventLinks)
        return;
    params.vecEventLink.clear();
    for (int entry = 1; entry <= count; ++entry) {
        ChanCtrlEventLinkParam link;
        const std::string* type = text(ChanCtrlEntryKey("eventType", entry));
        const std::string* master = text(ChanCtrlEntryKey("masterAlarmOut", entry));
        const std::string* slave = text(ChanCtrlEntryKey("slaveAlarmOut", entry));
        if (!type || !master || !slave || !details::ParsePorticoInt(*type, link.nEventType))
            return;
        link.strMasterAlarmOut = *master;
        link.strSlaveAlarmOut = *slave;
        params.vecEventLink.push_back(std::move(link));
    }
    m_bReplyWhole = true;
}

void CChanCtrlEventLinkConfig::ConvertFromParams(const ChanCtrlEventLinkParameters& params)
{
    m_strXmlHeader = details::PorticoDocumentHeader(kConfigCmd);
    m_mapParams.clear();
    m_mapParams[kLinkCountKey] = {std::to_string(params.vecEventLink.size()), std::string()};
    int entry = 1;
    for (const ChanCtrlEventLinkParam& link : params.vecEventLink) {
        m_mapParams[ChanCtrlEntryKey("eventType", entry)] = {std::to_string(link.nEventType), std::string()};
        m_mapParams[ChanCtrlEntryKey("masterAlarmOut", entry)] = {link.strMasterAlarmOut, std::string()};
        m_mapParams[ChanCtrlEntryKey("slaveAlarmOut", entry)] = {link.strSlaveAlarmOut, std::string()};
        ++entry;
    }
}

}  // namespace lbx
