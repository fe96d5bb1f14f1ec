#include "SimulatedSite/AccessCardsFile.h"

#include "SimulatedSite/AccessCards.h"
#include "SimulatedSite/SiteLog.h"
#include "libFoundry/Log.h"

namespace simsite {

namespace {

// An absent member leaves text as it is; false for one that is no text.
bool ReadCardFileText(const Json::Value& item, const char* name, std::string& text)
{
    if (!item.isMember(name))
        return true;
    if (!item[name].isString())
        return false;
    text = item[name].asString();
    return true;
}

void LeaveCardEntryOut(const std::string& origin, const std::string& where, const char* what)
{
    FOUNDRY_LOG_ERROR(kSiteLogger, "Site file %s: %s %s; it is left out.", origin.c_str(), where.c_str(), what);
}

void ReadCardHolders(CAccessCards& cards, const Json::Value& root, const std::string& origin)
{
    const Json::Value& persons = root["persons"];
    if (!persons.isNull() && !persons.isArray()) {
        LeaveCardEntryOut(origin, "\"persons\"", "is no list");
        return;
    }
    for (Json::ArrayIndex i = 0; i < persons.size(); ++i) {
        const std::string where = "persons[" + std::to_string(i) + "]";
        AccessPerson person;
        const Json::Value& item = persons[i];
        if (!item.isObject() || !ReadCardFileText(item, "id", person.id) ||
            !ReadCardFileText(item, "name", person.name))
            LeaveCardEntryOut(origin, where, "is not understood");
        else if (!cards.AddPerson(person))
            LeaveCardEntryOut(origin, where, "has no identifier or one that is taken");
    }
}

void ReadDeviceCards(CAccessCards& cards, const DeviceInfo& device, const Json::Value& list, const std::string& where,
                     const std::string& origin)
{
    if (!list.isArray() || device.guid.empty()) {
        LeaveCardEntryOut(origin, where, list.isArray() ? "belongs to a device without \"guid\"" : "is no list");
        return;
    }
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const std::string cardWhere = where + "[" + std::to_string(i) + "]";
        const Json::Value& item = list[i];
        AccessCard card{device.guid + "-card" + std::to_string(i), {}, {}, device.guid};
        if (!item.isObject() || !item["cardNo"].isString() || !ReadCardFileText(item, "cardNo", card.cardNo) ||
            !ReadCardFileText(item, "id", card.id) || !ReadCardFileText(item, "person", card.personId))
            LeaveCardEntryOut(origin, cardWhere, "is not understood");
        else if (!cards.AddCard(card))
            LeaveCardEntryOut(origin, cardWhere, "has no identifier or one that is taken");
    }
}

}  // namespace

void ReadAccessCards(CAccessCards& cards, const Json::Value& root, const std::vector<DeviceInfo>& devices,
                     const std::vector<Json::Value>& items, const std::vector<std::string>& wheres,
                     const std::string& origin)
{
    ReadCardHolders(cards, root, origin);
    for (std::size_t i = 0; i < devices.size() && i < items.size() && i < wheres.size(); ++i) {
        if (items[i].isMember("cards"))
            ReadDeviceCards(cards, devices[i], items[i]["cards"], wheres[i] + " cards", origin);
    }
}

}  // namespace simsite
