#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <QVariant>

// A legacy database reader over rows kept in memory, with the interface of
// AccessDatabase, so that the import can be driven through rows a test gives.
namespace corvane::test {

using MemoryRow = std::map<std::string, QVariant>;

class CMemoryResultset
{
public:
    bool End() const { return m_nNext >= m_rows.size(); }
    void MoveNext() { ++m_nNext; }
    int GetInt(const char* column) const { return Value(column).toInt(); }
    std::string GetString(const char* column) const { return Value(column).toString().toStdString(); }
    bool Valid() const { return !End(); }
    void Close() { m_bClosed = true; }

    std::vector<MemoryRow> m_rows;
    bool m_bClosed = false;

private:
    QVariant Value(const char* column) const
    {
        if (End())
            return {};
        const auto found = m_rows[m_nNext].find(column);
        return found == m_rows[m_nNext].end() ? QVariant() : found->second;
    }

    std::size_t m_nNext = 0;
};

class CMemoryDatabase
{
public:
    bool Init(const char* path, const char* password)
    {
        m_strPassword = password ? password : "";
        return path && !m_bRefuseOpen;
    }
    // Answers "SELECT * FROM <table>" with the table's rows.
    bool Query(const char* sql, CMemoryResultset& result)
    {
        const std::string text = sql;
        const std::string table = text.substr(text.rfind(' ') + 1);
        if (m_setFailingTables.count(table))
            return false;
        result.m_rows = m_tables[table];
        return true;
    }
    bool Close()
    {
        m_bClosed = true;
        return true;
    }

    std::map<std::string, std::vector<MemoryRow>> m_tables;
    std::set<std::string> m_setFailingTables;
    bool m_bRefuseOpen = false;
    bool m_bClosed = false;
    std::string m_strPassword;
};

}  // namespace corvane::test
