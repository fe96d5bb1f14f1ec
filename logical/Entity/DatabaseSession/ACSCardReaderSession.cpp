#include "logical/Entity/DatabaseSession/ACSCardReaderSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/ACSElementTable.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using namespace EntitySessionUtil;

namespace {

const ACSElementTable kACSCardReaderTable("ACSCardReader", "CardReaderGUID");
constexpr std::size_t kACSCardReaderGuidWidth = ACSCardReaderInfo::kGUIDWidth;
constexpr std::size_t kACSCardReaderNameWidth = ACSCardReaderInfo::kNameWidth;

ACSCardReaderInfo ReadCardReader(Rowkeep::CSQLite3Recordset& rs)
{
    ACSCardReaderInfo cardReader;
    cardReader.ID = ReadID(rs, 0);
    cardReader.CardReaderGUID = ReadText(rs, 1, kACSCardReaderGuidWidth);
    cardReader.DoorID = ReadID(rs, 2);
    cardReader.DeviceID = ReadID(rs, 3);
    cardReader.DeviceGUID = ReadText(rs, 4, kACSCardReaderGuidWidth);
    cardReader.Name = ReadText(rs, 5, kACSCardReaderNameWidth);
    cardReader.CardReadNo = rs.GetInt(6);
    return cardReader;
}

}  // namespace

void ACSCardReaderSession::Query(std::vector<ACSCardReaderInfo>& cardReaders, const std::string& deviceGuid)
{
    Rowkeep::CSQLite3Recordset rs;
    kACSCardReaderTable.Select(rs, Cut(deviceGuid, kACSCardReaderGuidWidth));
    for (; !rs.IsEOF(); rs.Next())
        cardReaders.push_back(ReadCardReader(rs));
}

std::int32_t ACSCardReaderSession::QueryMaxID()
{
    return kACSCardReaderTable.QueryMaxID();
}

void ACSCardReaderSession::Insert(const ACSCardReaderInfo& cardReader)
{
    kACSCardReaderTable.Insert(
        "ID, CardReaderGUID, DoorID, DeviceID, DeviceGUID, Name, CardReadNo",
        {cardReader.ID, Cut(cardReader.CardReaderGUID, kACSCardReaderGuidWidth), cardReader.DoorID, cardReader.DeviceID,
         Cut(cardReader.DeviceGUID, kACSCardReaderGuidWidth), Cut(cardReader.Name, kACSCardReaderNameWidth),
         cardReader.CardReadNo});
}

void ACSCardReaderSession::UpdateDeviceInfo(const std::string& name, const std::string& cardReaderGuid)
{
    kACSCardReaderTable.Rename(Cut(name, kACSCardReaderNameWidth), Cut(cardReaderGuid, kACSCardReaderGuidWidth));
}

void ACSCardReaderSession::Remove(const std::string& cardReaderGuid)
{
    kACSCardReaderTable.Remove(Cut(cardReaderGuid, kACSCardReaderGuidWidth));
}

bool ACSCardReaderSession::Begin()
{
    return EntityConn().Begin();
}

bool ACSCardReaderSession::Commit()
{
    return EntityConn().Commit();
}

}  // namespace corvane
