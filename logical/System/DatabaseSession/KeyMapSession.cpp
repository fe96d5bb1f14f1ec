#include "logical/System/DatabaseSession/KeyMapSession.h"

#include <string>

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/SystemSessionUtil.h"

namespace corvane {

using SystemSessionUtil::SystemConn;

template <class Record>
bool KeyMapSession<Record>::Query(Record& record)
{
    record = DefaultKeyMap<Record>();
    Rowkeep::CSQLite3Recordset rs;
    SystemConn().Execute(std::string("SELECT * FROM ") + Record::kTable, rs);
    bool applied = false;
    for (; !rs.IsEOF(); rs.Next()) {
        const std::int64_t key = rs.GetInt64(0);
        if (key < 0 || key >= Record::kKeyCount)
            continue;
        record.operations[key] = rs.GetInt(1);
        applied = true;
    }
    return applied;
}

template <class Record>
bool KeyMapSession<Record>::ClearAndInsert(const Record& record)
{
    Begin();
    bool written = Remove();
    const std::string insert = std::string("INSERT INTO ") + Record::kTable + " VALUES(?, ?)";
    for (int key = 0; key < Record::kKeyCount; ++key)
        written = SystemConn().Execute(insert, {record.keys[key], record.operations[key]}) && written;
    return Commit() && written;
}

template <class Record>
bool KeyMapSession<Record>::Remove()
{
    return SystemConn().Execute(std::string("DELETE FROM ") + Record::kTable);
}

template <class Record>
bool KeyMapSession<Record>::Begin()
{
    return SystemConn().Begin();
}

template <class Record>
bool KeyMapSession<Record>::Commit()
{
    return SystemConn().Commit();
}

template class KeyMapSession<JoystickStruct>;
template class KeyMapSession<KeyboardStruct>;
template class KeyMapSession<USBKeyboardStruct>;

}  // namespace corvane
