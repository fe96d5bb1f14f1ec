#pragma once

// The event, card and MAC linkages of the access-control host the card-link
// page edits, read from and written to the host as gateway documents: the
// linkage document (command 4012) and the clearing document (3999). A delete
// clears the host and writes the rest again, so it is refused unless the last
// read covered every link number, and a rewrite that fails is kept to be
// written again. Logs carry host, link number and result, never a document.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "logical/ACCEventManage/EventCardLink/EventCardLinkStruct.h"

namespace lbx {
struct EventOrCardLinkageParameters;
}

namespace ACC {

// The client's error code (source kSourceClient) of a delete refused because
// the last read of the host missed link numbers.
inline constexpr std::int32_t kLinkageReadIncomplete = 3601;

// True when the linkage has no target at all; its source does not count.
bool IsLinkageEmpty(const EventCardLinkStruct& link);
// The linkage document of link; false (xml unchanged) only when building it failed.
bool CreatXML(std::string& xml, const EventCardLinkStruct& link);
// The clearing document that empties a host of its linkages.
std::string CreatClearXML();
// Sends the clearing document; true when the host accepted it, else the
// gateway's error is the last error.
bool clearDevice(const std::string& hostId);

// A link number whose read record has no target (its audio clip number aside).
bool IsLinkNumberFree(const lbx::EventOrCardLinkageParameters& params);
// The record of link number linkNo of host from its read parameters.
EventCardLinkStruct MakeLinkFromParams(const lbx::EventOrCardLinkageParameters& params, int linkNo,
                                       const std::string& host);

class EventCardLinkManager
{
public:
    // Replaces the list with the linkages host stores under 1 to count; true
    // when at least one link number could be read. A read that stop calls
    // off before its last link number leaves the list empty and incomplete,
    // and answers false.
    bool FinkLinkByHostId(const std::string& hostId, int count, const std::atomic<bool>* stop = nullptr);
    bool FinkLinkByLinkId(const std::string& hostId, unsigned int id, EventCardLinkStruct& link) const;
    bool AddLink(const EventCardLinkStruct& link);
    bool ModifyLink(const EventCardLinkStruct& link);
    // Refused (last error kLinkageReadIncomplete) unless the last read of
    // hostId covered every link number. A failed clear keeps the entry; a
    // failed rewrite keeps the rest to be written again by the next write.
    bool DeleteLinkByLinkId(const std::string& hostId, unsigned int id);
    bool UpdateDeviceOneLink(EventCardLinkStruct& link);
    // Clears hostId and writes every entry again; true when all went.
    bool UpdateDeviceLinks(const std::string& hostId);
    bool CheckUnique(int& existingId, EventCardLinkStruct& link) const;
    int GetMinUsableNo(int max) const;
    int GetLinkCount() const;
    void GetCurHostLinks(std::vector<EventCardLinkStruct>& links) const;
    void SetCurHostLinks(const std::vector<EventCardLinkStruct>& links);

    // Whether the last read of hostId read every link number.
    bool IsReadComplete(const std::string& hostId) const;
    // Whether hostId still waits for a rewrite that failed.
    bool IsRewritePending(const std::string& hostId) const;

private:
    // Writes the entries again after a failed rewrite; true when none waits.
    bool RewriteIfPending(const std::string& hostId);
    bool RewriteAll(const std::string& hostId, const std::vector<EventCardLinkStruct>& links);

    // The host read runs on a pool thread while queued notices of the GUI
    // thread may look linkages up: the list is read and replaced under this.
    mutable std::mutex m_mutex;
    std::vector<EventCardLinkStruct> m_vecLinks;
    std::string m_strReadHost;
    bool m_bReadComplete = false;
    std::string m_strRewriteHost;  // empty while no rewrite waits
};

}  // namespace ACC
