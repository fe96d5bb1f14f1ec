// An access-control host's replies to the card-link page's linkage reads
// (command 4013, one per link number): the input is up to 16 replies, each
// ending at a NUL, for link numbers 1, 2, ... Each linkage read is then shown
// in the page's target tables over the host's two card readers, four alarm
// outputs and two doors. No link number may come out twice or out of the
// numbers read, and a table switches on exactly the listed targets it has a
// row for.

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Portico/Portico.h"
#include "SimulatedSite/Site.h"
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

bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The targets a card-reader or alarm-output list names, and those a table
// writes, read here by the rule itself and not by the table's reader: the
// pieces between commas, empty ones left out; each, after white space, a
// sign and digits up to the first character that is none, a number beyond
// the range of an int taken as the nearest limit, and one with no digits
// as 0.
std::set<int> Listed(const std::string& text)
{
    std::set<int> targets;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        std::size_t at = start;
        while (at < end && IsSpace(text[at]))
            ++at;
        const bool negative = at < end && text[at] == '-';
        if (at < end && (negative || text[at] == '+'))
            ++at;
        const long long most = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
        const std::size_t digits = at;
        long long value = 0;
        for (; at < end && IsDigit(text[at]); ++at)
            value = std::min(value * 10 + (text[at] - '0'), most);
        if (end > start)
            targets.insert(at == digits ? 0 : static_cast<int>(negative ? -value : value));
        start = end + 1;
    }
    return targets;
}

// The doors a door list names, read here by the rule itself and not by the
// table's reader: after white space a decimal number (a sign, then digits),
// then, after white space, any one character as the separator, until the text
// ends. A piece with no digits, or beyond the range of an int, names no door;
// the character it stopped at is the separator.
std::set<int> DoorsListed(const std::string& text)
{
    std::set<int> doors;
    std::size_t at = 0;
    const auto skipSpace = [&] {
        while (at < text.size() && IsSpace(text[at]))
            ++at;
    };
    for (skipSpace(); at < text.size(); skipSpace()) {
        const bool negative = text[at] == '-';
        if (negative || text[at] == '+')
            ++at;
        const long long most = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
        const std::size_t digits = at;
        long long value = 0;
        for (; at < text.size() && IsDigit(text[at]); ++at)
            value = std::min(value * 10 + (text[at] - '0'), most + 1);
        if (at > digits && value <= most)
            doors.insert(static_cast<int>(negative ? -value : value));
        skipSpace();
        if (at < text.size())
            ++at;
    }
    return doors;
}

// The table switches on exactly the targets listed that it has a row for.
void CheckShown(const std::string& shown, const std::set<int>& listed, const std::map<int, std::string>& rows,
                const char* table)
{
    std::set<int> wanted;
    for (const auto& row : rows) {
        if (listed.count(row.first) != 0)
            wanted.insert(row.first);
    }
    if (Listed(shown) != wanted)
        corvane_fuzz::Fail(QStringLiteral("the %1 table switched on \"%2\"").arg(table, QString::fromStdString(shown)));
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
    CheckShown(open, DoorsListed(link.openDoors), doors, "door");
    CheckShown(close, DoorsListed(link.closeDoors), doors, "door");
    CheckShown(alwaysOpen, DoorsListed(link.normalOpens), doors, "door");
    CheckShown(alwaysClose, DoorsListed(link.normalCloses), doors, "door");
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
