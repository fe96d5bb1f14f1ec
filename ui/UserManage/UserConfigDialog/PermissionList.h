#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "logical/PublicInterface/Permission.h"

// A list of permission records in insertion order with an index, so that an
// account over thousands of cameras is matched and edited without scanning.
// Records match on type, first number, text parameter and device GUID; the
// second number takes no part.
class CPermissionList
{
public:
    const std::vector<corvane::Permission>& Records() const { return m_records; }
    void Assign(std::vector<corvane::Permission> records);
    void Clear() { Assign({}); }
    void Append(const corvane::Permission& record);

    // A first number of -1 with an empty GUID matches any record of the type.
    bool Matches(corvane::Permission::Type type, std::int32_t iParam, const std::string& sParam,
                 const std::string& deviceGUID) const;
    bool HasType(corvane::Permission::Type type) const;
    // Erases, for each record given, the first equal one of the list; true
    // when anything was erased.
    bool EraseFirstEqual(const std::vector<corvane::Permission>& records);
    std::vector<corvane::Permission> OfType(corvane::Permission::Type type) const;

private:
    static std::string Key(corvane::Permission::Type type, std::int32_t iParam, const std::string& sParam,
                           const std::string& deviceGUID);
    static std::string Key(const corvane::Permission& record);
    void Index(const corvane::Permission& record);
    void Unindex(const corvane::Permission& record);

    std::vector<corvane::Permission> m_records;
    std::unordered_map<std::string, int> m_keyCounts;
    std::unordered_map<std::int32_t, int> m_typeCounts;
};
