#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Rowkeep {
class CSQLite3Conn;
}

namespace Migrix {

// Copies the data of one SQLite database into another of the same kind and
// a layout at least as new: every table both hold then holds the source's
// rows and only those (or, joined, the target's rows too, less those whose
// key a source row takes), in the columns both tables have; a column only
// the target has keeps its default, and a NULL where the target wants a
// value takes the column's default. A table the source lacks keeps the
// target's rows, and so do the values the caller names to be kept
// (KeptValues). The whole import is one transaction of the target: after a
// failure the target is unchanged. All values but merged ones travel inside
// SQLite; table and column names come from the target's own schema.
class CDBUpdate
{
public:
    // What becomes of the target's rows in a table the source holds too.
    enum class TargetRows
    {
        Replaced,  // the source's rows only
        Joined,    // kept, but for those whose key a source row takes
    };

    // Values of the target's rows that an import leaves as they were: in the
    // rows of table that rows (an SQL condition on its columns, the caller's
    // own text) picks, each column keeps the value of the last such row of
    // the target, or, with merge, what merge makes of the source's value and
    // that one (both as text). Nothing is kept where the target has no such
    // row.
    struct KeptValues
    {
        const char* table;
        const char* rows;
        std::vector<const char*> columns;
        std::string (*merge)(const std::string& source, const std::string& target) = nullptr;
    };

    explicit CDBUpdate(TargetRows rows = TargetRows::Replaced, std::vector<KeptValues> kept = {})
        : m_targetRows(rows), m_kept(std::move(kept))
    {
    }
    virtual ~CDBUpdate() = default;
    CDBUpdate(const CDBUpdate&) = delete;
    CDBUpdate& operator=(const CDBUpdate&) = delete;

    // source and target are paths (UTF-8) of existing databases; the source
    // is only read. mode must be 0. False, with GetLastErrorMsg, on failure.
    bool ImportData(const std::string& source, const std::string& target, int mode = 0);

    // Why the last import failed (UTF-8); empty until one has.
    const std::string& GetLastErrorMsg() const { return m_strLastError; }

protected:
    // Whether the source may be imported into the target; sets the error
    // when not. The base takes any pair of databases.
    virtual bool AcceptSource(const std::string& source, const std::string& target);
    // Tables of the target that an import leaves alone.
    virtual std::vector<std::string> KeptTables() const { return {}; }

    void SetLastErrorMsg(const std::string& message) { m_strLastError = message; }

private:
    bool CopySharedTables(Rowkeep::CSQLite3Conn& target);

    TargetRows m_targetRows;
    std::vector<KeptValues> m_kept;
    std::string m_strLastError;
};

}  // namespace Migrix
