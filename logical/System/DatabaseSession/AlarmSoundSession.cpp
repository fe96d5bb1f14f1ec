#include "logical/System/DatabaseSession/AlarmSoundSession.h"

#include <string>

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/SystemSessionUtil.h"

namespace corvane {

using namespace SystemSessionUtil;

namespace {

constexpr std::int64_t kLowestMaxID = 10;

}  // namespace

bool AlarmSoundSession::IsExist(std::uint32_t id)
{
    Rowkeep::CSQLite3Recordset rs;
    SystemConn().Execute("SELECT * FROM AlarmSound WHERE ID = ?", {id}, rs);
    return !rs.IsEOF();
}

bool AlarmSoundSession::Query(std::vector<SelfAlarmSound>& sounds)
{
    Rowkeep::CSQLite3Recordset rs;
    SystemConn().Execute("SELECT * FROM AlarmSound", rs);
    for (; !rs.IsEOF(); rs.Next())
        sounds.push_back({ReadUInt(rs, 0), rs.GetString(1), rs.GetString(2)});
    return !sounds.empty();
}

std::uint32_t AlarmSoundSession::QueryMaxID()
{
    Rowkeep::CSQLite3Recordset rs;
    SystemConn().Execute("SELECT MAX(ID) FROM AlarmSound", rs);
    const std::int64_t maxID = rs.GetInt64(0);
    return static_cast<std::uint32_t>(maxID >= kLowestMaxID ? maxID : maxID + kLowestMaxID);
}

bool AlarmSoundSession::InsertAlarmSound(const SelfAlarmSound& sound)
{
    return SystemConn().Execute("INSERT INTO AlarmSound (ID, SoundName, SoundFile) VALUES (?, ?, ?)",
                                {sound.ID, sound.Name, sound.SoundFile});
}

bool AlarmSoundSession::UpdateAlarmSound(const SelfAlarmSound& sound)
{
    if (!IsExist(sound.ID))
        return InsertAlarmSound(sound);
    return SystemConn().Execute("UPDATE AlarmSound SET SoundName = ?, SoundFile = ? WHERE ID = ?",
                                {sound.Name, sound.SoundFile, sound.ID});
}

void AlarmSoundSession::Remove(std::uint32_t id)
{
    SystemConn().Execute("DELETE FROM AlarmSound WHERE ID = ?", {id});
}

bool AlarmSoundSession::RemoveAllBut(const std::vector<SelfAlarmSound>& kept)
{
    if (kept.empty())
        return Clear();
    std::string placeholders;
    Rowkeep::CSQLite3Params ids;
    for (const SelfAlarmSound& sound : kept) {
        placeholders += placeholders.empty() ? "?" : ", ?";
        ids.emplace_back(sound.ID);
    }
    return SystemConn().Execute("DELETE FROM AlarmSound WHERE ID NOT IN (" + placeholders + ")", ids);
}

bool AlarmSoundSession::Clear()
{
    return SystemConn().Execute("DELETE FROM AlarmSound");
}

bool AlarmSoundSession::Begin()
{
    return SystemConn().Begin();
}

bool AlarmSoundSession::Commit()
{
    return SystemConn().Commit();
}

}  // namespace corvane
