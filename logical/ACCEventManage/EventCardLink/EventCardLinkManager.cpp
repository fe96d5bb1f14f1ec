#include "logical/ACCEventManage/EventCardLink/EventCardLinkManager.h"

#include <tinyxml.h>

#include <algorithm>
#include <exception>
#include <memory>

#include "Linkbay/DeviceManagement/Config/EventCardLinkConfig.h"
#include "Portico/Portico.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/ACCEventManage/AlarmTypeEnumsStruct.h"

namespace ACC {

namespace {

const char kEventCardLinkLogger[] = "ACC";
constexpr int kLinkageCommand = 4012;
constexpr int kClearCommand = 3999;

using TargetText = std::string EventCardLinkStruct::*;

// The ten target texts, in the order the linkage document writes its first six.
const TargetText kTargetTexts[] = {
    &EventCardLinkStruct::alarmOuts,     &EventCardLinkStruct::alarmOutsClose, &EventCardLinkStruct::openDoors,
    &EventCardLinkStruct::closeDoors,    &EventCardLinkStruct::normalOpens,    &EventCardLinkStruct::normalCloses,
    &EventCardLinkStruct::readerBuzzers, &EventCardLinkStruct::readerBuzzersClose, &EventCardLinkStruct::alarmIns,
    &EventCardLinkStruct::alarmInsClose,
};

// A document of command configCmd whose "data" the caller fills.
std::unique_ptr<TiXmlDocument> NewDocument(int configCmd, TiXmlElement*& data)
{
    auto document = std::make_unique<TiXmlDocument>();
    document->LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto* table = new TiXmlElement("table");
    document->LinkEndChild(table);
    auto* head = new TiXmlElement("head");
    head->SetAttribute("version", "1.0");
    head->SetAttribute("charset", "utf-8");
    table->LinkEndChild(head);
    auto* params = new TiXmlElement("params");
    params->SetAttribute("configCmd", configCmd);
    table->LinkEndChild(params);
    data = new TiXmlElement("data");
    table->LinkEndChild(data);
    return document;
}

std::string Print(const TiXmlDocument& document)
{
    TiXmlPrinter printer;
    document.Accept(&printer);
    return printer.Str();
}

bool SendDocument(const std::string& hostId, const std::string& document)
{
    const int result = Portico::Portico_SetDevConfig(lbx::details::MakePorticoTarget(hostId), document.c_str());
    if (result != 0)
        Foundry::Error::SetLastError(Portico::Portico_GetLastError());
    return result == 0;
}

std::string LinkageDocument(const EventCardLinkStruct& link)
{
    TiXmlElement* data = nullptr;
    const std::unique_ptr<TiXmlDocument> document = NewDocument(kLinkageCommand, data);
    auto* basic = new TiXmlElement("linkageBasic");
    basic->SetAttribute("id", link.id);
    basic->SetAttribute("model", link.model);
    basic->SetAttribute("cardNo", link.cardNo);
    basic->SetAttribute("mac", link.mac);
    basic->SetAttribute("mainEventType", link.mainEventType);
    basic->SetAttribute("subEventType", link.subEventType);
    basic->SetAttribute("eventSourceID", link.eventSourceID);
    data->LinkEndChild(basic);
    auto* info = new TiXmlElement("linkageInfo");
    info->SetAttribute("alarmOuts", link.alarmOuts);
    info->SetAttribute("alarmOutsClose", link.alarmOutsClose);
    info->SetAttribute("openDoors", link.openDoors);
    info->SetAttribute("closeDoors", link.closeDoors);
    info->SetAttribute("normalOpens", link.normalOpens);
    info->SetAttribute("normalCloses", link.normalCloses);
    info->SetAttribute("mainDevBuzzer", link.mainDevBuzzer ? 1 : 0);
    info->SetAttribute("mainDevBuzzerClose", link.mainDevBuzzerClose ? 1 : 0);
    info->SetAttribute("readerBuzzers", link.readerBuzzers);
    info->SetAttribute("readerBuzzersClose", link.readerBuzzersClose);
    info->SetAttribute("alarmIns", link.alarmIns);
    info->SetAttribute("alarmInsClose", link.alarmInsClose);
    info->SetAttribute("capturePic", link.capturePic ? 1 : 0);
    info->SetAttribute("recordVideo", link.recordVideo ? 1 : 0);
    info->SetAttribute("audioPlayId", link.audioPlayId);
    info->SetAttribute("audioPlayMode", link.audioPlayMode);
    data->LinkEndChild(info);
    return Print(*document);
}

}  // namespace

std::string CreatClearXML()
{
    TiXmlElement* data = nullptr;
    const std::unique_ptr<TiXmlDocument> document = NewDocument(kClearCommand, data);
    auto* param = new TiXmlElement("devparam");
    param->SetAttribute("id", "1");
    param->SetAttribute("cfgKey", "clearParam");
    param->SetAttribute("cfgValue", "17");
    param->SetAttribute("optValue", "");
    data->LinkEndChild(param);
    return Print(*document);
}

namespace {

bool SameLink(const EventCardLinkStruct& entry, const std::string& hostId, int id)
{
    return entry.hostId == hostId && entry.id == id;
}

}  // namespace

bool IsLinkageEmpty(const EventCardLinkStruct& link)
{
    return std::all_of(std::begin(kTargetTexts), std::end(kTargetTexts),
                       [&](TargetText text) { return (link.*text).empty(); }) &&
           !link.mainDevBuzzer && !link.mainDevBuzzerClose && !link.capturePic && !link.recordVideo &&
           !link.audioPlayEnable && link.audioPlayId == 0 && link.audioPlayMode == 0;
}

bool CreatXML(std::string& xml, const EventCardLinkStruct& link)
{
    try {
        xml = LinkageDocument(link);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clearDevice(const std::string& hostId)
{
    try {
        const bool sent = SendDocument(hostId, CreatClearXML());
        FOUNDRY_LOG_DEBUG(kEventCardLinkLogger, "[%s]Device Guid:%s, linkages cleared: %s", __PRETTY_FUNCTION__,
                          hostId.c_str(), sent ? "yes" : "no");
        return sent;
    } catch (const std::exception& error) {
        FOUNDRY_LOG_DEBUG(kEventCardLinkLogger,
                          "[EventCardLinkManager::CreatXML]XML Creat failed, config GUID is: %s, error code is:%s",
                          hostId.c_str(), error.what());
        return false;
    }
}

bool IsLinkNumberFree(const lbx::EventOrCardLinkageParameters& p)
{
    const std::string* const texts[] = {&p.strAlarmOutsOn,     &p.strAlarmOutsOff,    &p.strOpenDoors,
                                        &p.strCloseDoors,      &p.strNormalOpenDoors, &p.strNormalCloseDoors,
                                        &p.strReaderBuzzersOn, &p.strReaderBuzzersOff, &p.strAlarmInsOpen,
                                        &p.strAlarmInsClose};
    return std::all_of(std::begin(texts), std::end(texts), [](const std::string* text) { return text->empty(); }) &&
           p.nMainDevBuzzerOn == 0 && p.nMainDevBuzzerOff == 0 && p.nCapturePic == 0 && p.nRecordVideo == 0 &&
           p.nAudioPlayMode == 0;
}

EventCardLinkStruct MakeLinkFromParams(const lbx::EventOrCardLinkageParameters& p, int linkNo,
                                       const std::string& host)
{
    EventCardLinkStruct link;
    link.id = linkNo;
    link.hostId = host;
    link.model = p.nLinkMode;
    link.eventSourceID = p.nEventSourceID;
    link.cardNo = p.strCardNo;
    link.mac = p.strMac;
    if (link.model == 0)
        AlarmTypeEnumsStruct::GetMainSubTypeByEventCode(link.mainEventType, link.subType, p.nEventCode);
    link.subEventType = p.nEventCode;
    link.mainDevBuzzer = p.nMainDevBuzzerOn != 0;
    link.mainDevBuzzerClose = p.nMainDevBuzzerOff != 0;
    link.capturePic = p.nCapturePic != 0;
    link.recordVideo = p.nRecordVideo != 0;
    link.audioPlayId = p.nAudioPlayId;
    link.audioPlayMode = p.nAudioPlayMode;
    link.alarmOuts = p.strAlarmOutsOn;
    link.alarmOutsClose = p.strAlarmOutsOff;
    link.openDoors = p.strOpenDoors;
    link.closeDoors = p.strCloseDoors;
    link.normalOpens = p.strNormalOpenDoors;
    link.normalCloses = p.strNormalCloseDoors;
    link.readerBuzzers = p.strReaderBuzzersOn;
    link.readerBuzzersClose = p.strReaderBuzzersOff;
    link.alarmIns = p.strAlarmInsOpen;
    link.alarmInsClose = p.strAlarmInsClose;
    return link;
}

bool EventCardLinkManager::FinkLinkByHostId(const std::string& hostId, int count, const std::atomic<bool>* stop)
{
    std::vector<EventCardLinkStruct> links;
    bool anyRead = false;
    bool allRead = count > 0;
    lbx::CEventCardLinkConfig& config = *Foundry::CSingleton<lbx::CEventCardLinkConfig>::Instance();
    int n = 1;
    for (; n <= count && !(stop && stop->load()); ++n) {
        lbx::EventOrCardLinkageParameters params;
        params.nLinkNo = n;
        if (!config.GetConfigParams(hostId, params)) {
            allRead = false;
            continue;
        }
        anyRead = true;
        if (!IsLinkNumberFree(params))
            links.push_back(MakeLinkFromParams(params, n, hostId));
    }
    if (n <= count) {
        // Part of a list is no list: an add could take a number in use.
        FOUNDRY_LOG_INFO(kEventCardLinkLogger, "Host %s: the read was called off after %d of %d link numbers.",
                         hostId.c_str(), n - 1, count);
        links.clear();
        anyRead = false;
        allRead = false;
    } else {
        FOUNDRY_LOG_DEBUG(kEventCardLinkLogger, "Host %s: %zu linkages of %d link numbers read%s.", hostId.c_str(),
                          links.size(), count, allRead ? "" : ", some unreadable");
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecLinks = std::move(links);
    m_strReadHost = hostId;
    m_bReadComplete = allRead;
    m_strRewriteHost.clear();
    return anyRead;
}

bool EventCardLinkManager::FinkLinkByLinkId(const std::string& hostId, unsigned int id, EventCardLinkStruct& link) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = std::find_if(m_vecLinks.begin(), m_vecLinks.end(), [&](const EventCardLinkStruct& entry) {
        return SameLink(entry, hostId, static_cast<int>(id));
    });
    if (found == m_vecLinks.end())
        return false;
    link = *found;
    return true;
}

bool EventCardLinkManager::UpdateDeviceOneLink(EventCardLinkStruct& link)
{
    std::string document;
    if (IsLinkageEmpty(link) || !CreatXML(document, link))
        return false;
    const bool sent = SendDocument(link.hostId, document);
    FOUNDRY_LOG_DEBUG(kEventCardLinkLogger, "[%s]Device Guid:%s, link %d written: %s", __PRETTY_FUNCTION__,
                      link.hostId.c_str(), link.id, sent ? "yes" : "no");
    return sent;
}

bool EventCardLinkManager::AddLink(const EventCardLinkStruct& link)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (std::any_of(m_vecLinks.begin(), m_vecLinks.end(),
                        [&](const EventCardLinkStruct& entry) { return SameLink(entry, link.hostId, link.id); }))
            return false;
    }
    EventCardLinkStruct copy = link;
    if (!RewriteIfPending(link.hostId) || !UpdateDeviceOneLink(copy))
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecLinks.push_back(std::move(copy));
    return true;
}

bool EventCardLinkManager::ModifyLink(const EventCardLinkStruct& link)
{
    EventCardLinkStruct copy = link;
    if (!FinkLinkByLinkId(link.hostId, static_cast<unsigned int>(link.id), copy))
        return false;
    copy = link;
    if (!RewriteIfPending(link.hostId) || !UpdateDeviceOneLink(copy))
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (EventCardLinkStruct& entry : m_vecLinks)
        if (SameLink(entry, link.hostId, link.id)) {
            entry = link;
            break;
        }
    return true;
}

bool EventCardLinkManager::DeleteLinkByLinkId(const std::string& hostId, unsigned int id)
{
    std::vector<EventCardLinkStruct> rest;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = std::find_if(m_vecLinks.begin(), m_vecLinks.end(), [&](const EventCardLinkStruct& entry) {
            return SameLink(entry, hostId, static_cast<int>(id));
        });
        if (found == m_vecLinks.end())
            return false;
        if (!m_bReadComplete || m_strReadHost != hostId) {
            FOUNDRY_LOG_DEBUG(kEventCardLinkLogger, "Host %s: link %u not deleted, not every link number was read.",
                              hostId.c_str(), id);
            Foundry::Error::SetLastError({Foundry::Error::kSourceClient, kLinkageReadIncomplete});
            return false;
        }
        rest = m_vecLinks;
        rest.erase(rest.begin() + (found - m_vecLinks.begin()));
    }
    if (!clearDevice(hostId))
        return false;  // the host still holds everything, and so does the list
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vecLinks = rest;
    }
    return RewriteAll(hostId, rest);
}

bool EventCardLinkManager::UpdateDeviceLinks(const std::string& hostId)
{
    if (!clearDevice(hostId))
        return false;
    return RewriteAll(hostId, [this] {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_vecLinks;
    }());
}

bool EventCardLinkManager::RewriteAll(const std::string& hostId, const std::vector<EventCardLinkStruct>& links)
{
    bool allWritten = true;
    for (EventCardLinkStruct link : links)
        if (link.hostId == hostId && !UpdateDeviceOneLink(link))
            allWritten = false;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (allWritten && m_strRewriteHost == hostId)
        m_strRewriteHost.clear();
    else if (!allWritten)
        m_strRewriteHost = hostId;
    return allWritten;
}

bool EventCardLinkManager::RewriteIfPending(const std::string& hostId)
{
    return !IsRewritePending(hostId) || UpdateDeviceLinks(hostId);
}

bool EventCardLinkManager::CheckUnique(int& existingId, EventCardLinkStruct& link) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const EventCardLinkStruct& entry : m_vecLinks) {
        if (entry.model != link.model)
            continue;
        const bool clash = (link.model == 0 && entry.mainEventType == link.mainEventType &&
                            entry.subType == link.subType && entry.eventSourceID == link.eventSourceID) ||
                           (link.model == 1 && entry.cardNo == link.cardNo &&
                            entry.eventSourceID == link.eventSourceID) ||
                           (link.model == 2 && entry.mac == link.mac);
        if (clash) {
            existingId = entry.id;
            link.id = entry.id;
            return false;
        }
    }
    return true;
}

int EventCardLinkManager::GetMinUsableNo(int max) const
{
    if (max <= 0)
        return 0;
    std::vector<bool> used(static_cast<std::size_t>(max) + 1, false);
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const EventCardLinkStruct& entry : m_vecLinks)
        if (entry.id >= 1 && entry.id <= max)
            used[static_cast<std::size_t>(entry.id)] = true;
    for (int n = 1; n <= max; ++n)
        if (!used[static_cast<std::size_t>(n)])
            return n;
    return 0;
}

int EventCardLinkManager::GetLinkCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_vecLinks.size());
}

void EventCardLinkManager::GetCurHostLinks(std::vector<EventCardLinkStruct>& links) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    links = m_vecLinks;
}

void EventCardLinkManager::SetCurHostLinks(const std::vector<EventCardLinkStruct>& links)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecLinks = links;
}

bool EventCardLinkManager::IsReadComplete(const std::string& hostId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bReadComplete && m_strReadHost == hostId;
}

bool EventCardLinkManager::IsRewritePending(const std::string& hostId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !hostId.empty() && m_strRewriteHost == hostId;
}

}  // namespace ACC
