#include "ui/UserManage/UserConfigDialog/PermissionList.h"

#include <utility>

void CPermissionList::Assign(std::vector<corvane::Permission> records)
{
    m_records = std::move(records);
    m_keyCounts.clear();
    m_typeCounts.clear();
    for (const corvane::Permission& record : m_records)
        Index(record);
}

void CPermissionList::Append(const corvane::Permission& record)
{
    m_records.push_back(record);
    Index(record);
}

bool CPermissionList::Matches(corvane::Permission::Type type, std::int32_t iParam, const std::string& sParam,
                              const std::string& deviceGUID) const
{
    if (iParam == -1 && deviceGUID.empty())
        return HasType(type);
    return m_keyCounts.count(Key(type, iParam, sParam, deviceGUID)) != 0;
}

bool CPermissionList::HasType(corvane::Permission::Type type) const
{
    return m_typeCounts.count(type) != 0;
}

bool CPermissionList::EraseFirstEqual(const std::vector<corvane::Permission>& records)
{
    // How many of each key go; the first ones of the list are the ones erased.
    std::unordered_map<std::string, int> erasing;
    std::unordered_map<std::int32_t, int> types;
    for (const corvane::Permission& record : records) {
        const std::string key = Key(record);
        const auto held = m_keyCounts.find(key);
        if (held != m_keyCounts.end() && erasing[key] < held->second) {
            ++erasing[key];
            ++types[record.type];
        }
    }
    if (types.empty())
        return false;
    std::vector<corvane::Permission> kept;
    kept.reserve(m_records.size());
    for (corvane::Permission& record : m_records) {
        // Only records of the types concerned are keyed.
        auto left = types.count(record.type) ? erasing.find(Key(record)) : erasing.end();
        if (left != erasing.end() && left->second > 0) {
            --left->second;
            Unindex(record);
        } else {
            kept.push_back(std::move(record));
        }
    }
    m_records = std::move(kept);
    return true;
}

std::vector<corvane::Permission> CPermissionList::OfType(corvane::Permission::Type type) const
{
    std::vector<corvane::Permission> records;
    if (!HasType(type))
        return records;
    for (const corvane::Permission& record : m_records) {
        if (record.type == type)
            records.push_back(record);
    }
    return records;
}

std::string CPermissionList::Key(corvane::Permission::Type type, std::int32_t iParam, const std::string& sParam,
                                 const std::string& deviceGUID)
{
    // The length before the plug-in ID keeps the fields apart whatever the texts hold.
    return std::to_string(type) + ' ' + std::to_string(iParam) + ' ' + std::to_string(sParam.size()) + ' ' + sParam +
           deviceGUID;
}

std::string CPermissionList::Key(const corvane::Permission& record)
{
    return Key(record.type, record.IParam, record.SParam, record.DeviceGUID);
}

void CPermissionList::Index(const corvane::Permission& record)
{
    ++m_keyCounts[Key(record)];
    ++m_typeCounts[record.type];
}

void CPermissionList::Unindex(const corvane::Permission& record)
{
    if (--m_keyCounts[Key(record)] == 0)
        m_keyCounts.erase(Key(record));
    if (--m_typeCounts[record.type] == 0)
        m_typeCounts.erase(record.type);
}
