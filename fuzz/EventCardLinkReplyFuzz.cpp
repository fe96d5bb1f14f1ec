// An access-control host's replies to the card-link page's linkage reads
// (command 4013, one per link number): the input is up to 16 replies, each
// ending at a NUL, for link numbers 1, 2, ... Each linkage read is then shown
// in the page's target tables over the host's two card readers, four alarm
// outputs and two doors. No link number may come out twice or out of the
// numbers read, and a table switches on only targets it has a row for.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Portico/Portico.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/StringUtil.h"
#include "logical/ACCEventManage/EventCardLink/EventCardLinkManager.h"
#include "ui/EventManagement/CardReaderLinkCfgWidget.h"
#include "ui/EventManagement/DoorLinkCfgWidget.h"

namespace {

constexpr int kLogin = 24;
constexpr char kHost[] = "fuzz-card-link-host";
constexpr std::size_t kMostReplies = 16;

simsite::DeviceInfo Host()
{
    simsite::DeviceInfo host;
    host.guid = kHost;
    host.name = kHost;
    return host;
}

std::vector<std::string> Replies(const uint8_t* data, size_t size)
{
    std::vector<std::string> replies;
    const std::string input(reinterpret_cast<const char*>(data), size);
    for (std::size_t at = 0; at < input.size() && replies.size() < kMostReplies;) {
        const std::size_t end = std::min(input.find('\0', at), input.size());
        replies.push_back(input.substr(at, end - at));
        at = end + 1;
    }
    return replies;
}

std::vector<int> Listed(const std::string& text)
{
    return Foundry::StringUtil::SplitString<int>(text, ',');
}

// Every number switched on is a row's, and one the linkage listed (as the
// table reads its list: a door table takes any character between numbers).
void CheckShown(const std::string& shown, const std::vector<int>& listed, const std::map<int, std::string>& rows,
                const char* table)
{
    const std::set<int> wanted(listed.begin(), listed.end());
    for (const int number : Foundry::StringUtil::SplitString<int>(shown, ',')) {
        if (rows.count(number) == 0 || wanted.count(number) == 0)
            corvane_fuzz::Fail(QStringLiteral("the %1 table switched on %2").arg(table).arg(number));
    }
}

void ShowLink(const ACC::EventCardLinkStruct& link)
{
    static const std::map<int, std::string> readers{{1, "Front In"}, {2, "Front Out"}};
    static const std::map<int, std::string> outputs{{1, "Output 1"}, {2, "Output 2"}, {3, "Output 3"}, {4, "Output 4"}};
    static const std::map<int, std::string> doors{{1, "Front Door"}, {2, "Turnstile"}};
    ACC::CCardReaderLinkCfgWidget readerTable;
    readerTable.SetNamesAndInitCfg(readers, link.readerBuzzers, link.readerBuzzersClose);
    CheckShown(readerTable.GetFirstCfg(), Listed(link.readerBuzzers), readers, "card reader");
    CheckShown(readerTable.GetSecondCfg(), Listed(link.readerBuzzersClose), readers, "card reader");
    ACC::CCardReaderLinkCfgWidget outputTable;
    outputTable.SetNamesAndInitCfg(outputs, link.alarmOuts, link.alarmOutsClose);
    CheckShown(outputTable.GetFirstCfg(), Listed(link.alarmOuts), outputs, "alarm output");
    ACC::CDoorLinkCfgWidget doorTable;
    doorTable.SetAlwaysOption(true);
    doorTable.SetNamesAndInitCfg(doors, link.openDoors, link.closeDoors, link.normalOpens, link.normalCloses);
    std::string open, close, alwaysOpen, alwaysClose;
    doorTable.GetCfg(open, close, alwaysOpen, alwaysClose);
    CheckShown(open, ACC::door_link::ReadDoorText(link.openDoors), doors, "door");
    CheckShown(close, ACC::door_link::ReadDoorText(link.closeDoors), doors, "door");
    CheckShown(alwaysOpen, ACC::door_link::ReadDoorText(link.normalOpens), doors, "door");
    CheckShown(alwaysClose, ACC::door_link::ReadDoorText(link.normalCloses), doors, "door");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Portico::Portico_SetCallTimeout(0);
    simsite::CSite& site = corvane_fuzz::SiteFor(kLogin, Host());
    const std::vector<std::string> replies = Replies(data, size);
    for (const std::string& reply : replies)
        site.AccessHosts().ScriptReply(kHost, reply);
    const int count = static_cast<int>(replies.size());
    ACC::EventCardLinkManager manager;
    manager.FinkLinkByHostId(kHost, count);
    while (site.AccessHosts().TakeScriptedReply(kHost)) {
    }

    std::vector<ACC::EventCardLinkStruct> links;
    manager.GetCurHostLinks(links);
    std::set<int> numbers;
    for (const ACC::EventCardLinkStruct& link : links) {
        if (link.id < 1 || link.id > count || !numbers.insert(link.id).second)
            corvane_fuzz::Fail(QStringLiteral("link number %1 of %2 read, or twice").arg(link.id).arg(count));
        ACC::EventCardLinkStruct found;
        if (!manager.FinkLinkByLinkId(kHost, static_cast<unsigned int>(link.id), found))
            corvane_fuzz::Fail(QStringLiteral("link number %1 is not found again").arg(link.id));
        ShowLink(link);
    }
    const int free = manager.GetMinUsableNo(count);
    if (free < 0 || free > count || numbers.count(free) != 0)
        corvane_fuzz::Fail(QStringLiteral("link number %1 offered as free").arg(free));
    return 0;
}
