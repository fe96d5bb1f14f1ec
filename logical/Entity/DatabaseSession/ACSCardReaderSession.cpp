#include "logical/Entity/DatabaseSession/ACSCardReaderSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/ACSElementTable.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using namespace EntitySessionUtil;

namespace {

const ACSElementTable kTable("ACSCardReader", "CardReaderGUID");
constexpr std::size_t kGuidWidth = ACSCardReaderInfo::kGUIDWidth;
constexpr std::size_t kNameWidth = ACSCardReaderInfo::kNameWidth;

ACSCardReaderInfo ReadCardReader(Rowkeep::CSQLite3Recordset& rs)
{
    ACSCardReaderInfo cardReader;
    cardReader.ID = ReadID(rs, 0);
    cardReader.CardReaderGUID = ReadText(rs, 1, kGuidWidth);
    cardReader.DoorID = ReadID(rs, 2);
    cardReader.DeviceID = ReadID(rs, 3);
    cardReader.DeviceGUID = ReadText(rs, 4, kGuidWidth);
    cardReader.Name = ReadText(rs, 5, kNameWidth);
    cardReader.CardReadNo = rs.GetInt(6);
    return cardReader;
}

}  // namespace

void ACSCardReaderSession::Query(std::vector<ACSCardReaderInfo>& cardReaders, const std::string& deviceGuid)
{
    Rowkeep::CSQLite3Recordset rs;
    kTable.Select(rs, Cut(deviceGuid, kGuidWidth));
    for (; !rs.IsEOF(); rs.Next())
        cardReaders.push_back(ReadCardReader(rs));
}

std::int32_t ACSCardReaderSession::QueryMaxID()
{
    return kTable.QueryMaxID();
}

void ACSCardReaderSession::Insert(const ACSCardReaderInfo& cardReader)
{
    kTable.Insert("ID, CardReaderGUID, DoorID, DeviceID, DeviceGUID, Name, CardReadNo",
                  {cardReader.ID, Cut(cardReader.CardReaderGUID, kGuidWidth), cardReader.DoorID, cardReader.DeviceID,
                   Cut(cardReader.DeviceGUID, kGuidWidth), Cut(cardReader.Name, kNameWidth), cardReader.CardReadNo});
}

void ACSCardReaderSession::UpdateDeviceInfo(const std::string& name, const std::string& cardReaderGuid)
{
    kTable.Rename(Cut(name, kNameWidth), Cut(cardReaderGuid, kGuidWidth));
}

void ACSCardReaderSession::Remove(const std::string& cardReaderGuid)
{
    kTable.Remove(Cut(cardReaderGuid, kGuidWidth));
}

void ACSCardReaderSession::Begin()
{
    EntityConn().Begin();
}

void ACSCardReaderSession::Commit()
{
    EntityConn().Commit();
}

}  // namespace corvane
