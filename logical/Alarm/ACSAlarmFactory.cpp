#include "logical/Alarm/ACSAlarmFactory.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <iterator>
#include <new>
#include <variant>

#include <QIODevice>
#include <QXmlStreamReader>

#include "libFoundry/Log.h"
#include "libFoundry/TimeUtil.h"
#include "logical/Alarm/ACSIntelAlarm.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/Internal/NumberText.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/ACSAlarmStruct.h"
#include "logical/PublicInterface/AbstractACSCardReaderStruct.h"
#include "logical/PublicInterface/AbstractACSDoorStruct.h"
#include "logical/PublicInterface/AbstractAlarmInputStruct.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/AbstractRegionStruct.h"

namespace corvane {

CORVANE_DEFINE_ALARM_POOL(CACSAlarmFactory::CACSAlarmTask)

namespace {

namespace acs_factory {

constexpr const char* kAcsLogger = "ACSAlarm";

// Event codes that rise by one per row together with their alarm types.
struct EventRun
{
    std::int32_t firstCode;
    std::int32_t lastCode;
    std::int32_t objectType;
    std::int32_t firstAlarmType;
};

constexpr EventRun kEventRuns[] = {
    {0x10301, 0x10301, 13, 200000}, {0x10302, 0x10302, 13, 200002}, {0x10303, 0x10304, 13, 200009},
    {0x10305, 0x10305, 13, 200001}, {0x10306, 0x10306, 13, 200011}, {0x10307, 0x10307, 13, 200003},
    {0x10308, 0x10311, 13, 200012}, {0x10312, 0x10312, 13, 200004}, {0x10313, 0x10314, 13, 200022},
    {0x10315, 0x10318, 17, 200500}, {0x10319, 0x1031B, 13, 200024}, {0x1031C, 0x1031E, 13, 200005},
    {0x1031F, 0x10329, 13, 200027}, {0x1032A, 0x1032B, 17, 200038}, {0x1032C, 0x1032C, 13, 200040},
    {0x1032D, 0x1032E, 16, 200504}, {0x1032F, 0x1032F, 13, 200008}, {0x10331, 0x10331, 14, 201027},
    {0x10332, 0x10334, 13, 200043}, {0x10335, 0x10335, 13, 200065}, {0x10336, 0x10337, 14, 201044},
    {0x10338, 0x10339, 13, 200052}, {0x1033A, 0x1033A, 13, 200082}, {0x10340, 0x10343, 13, 200054},
    {0x10344, 0x10345, 14, 201058}, {0x10346, 0x10349, 13, 200060}, {0x1034A, 0x10353, 13, 200072},
    {0x10354, 0x10355, 14, 201060}, {0x10356, 0x1035B, 13, 200066}, {0x1035C, 0x10366, 13, 200084},
    {0x10370, 0x1037D, 13, 200095}, {0x30101, 0x30102, 15, 202103}, {0x30103, 0x30112, 15, 202052},
    {0x30113, 0x30113, 14, 201022}, {0x30114, 0x30114, 14, 201024}, {0x30115, 0x30115, 15, 202015},
    {0x30116, 0x30116, 15, 202018}, {0x30117, 0x30117, 15, 202021}, {0x30118, 0x30119, 15, 202025},
    {0x30120, 0x30138, 15, 202027}, {0x30139, 0x3013E, 14, 201062}, {0x3013F, 0x30141, 15, 202105},
    {0x30150, 0x30153, 15, 202108}, {0x30154, 0x30156, 14, 201041}, {0x30160, 0x3016A, 14, 201070},
    {0x3016B, 0x3016B, 15, 202112}, {0x3016C, 0x3016D, 15, 202118}, {0x3016E, 0x3016E, 15, 202113},
    {0x30201, 0x30201, 15, 202004}, {0x30202, 0x30206, 15, 202068}, {0x30207, 0x30207, 15, 202014},
    {0x30208, 0x30208, 15, 202013}, {0x30209, 0x3020B, 15, 202073}, {0x3020C, 0x3020D, 15, 202005},
    {0x3020E, 0x3020F, 15, 202016}, {0x30210, 0x30211, 15, 202019}, {0x30212, 0x30214, 15, 202022},
    {0x30301, 0x30301, 15, 202007}, {0x30302, 0x30307, 15, 202079}, {0x30308, 0x30308, 15, 202008},
    {0x30309, 0x3030D, 14, 201031}, {0x3030E, 0x3030E, 14, 201023}, {0x3030F, 0x30312, 14, 201018},
    {0x30313, 0x30317, 15, 202085}, {0x30318, 0x30319, 14, 201025}, {0x30321, 0x30321, 15, 202115},
    {0x30322, 0x30322, 15, 202117}, {0x30401, 0x30402, 15, 202009}, {0x30501, 0x30501, 15, 202090},
    {0x30601, 0x30602, 15, 202091}, {0x30603, 0x30603, 14, 201036}, {0x30604, 0x30604, 14, 201004},
    {0x30605, 0x30605, 15, 202011}, {0x30606, 0x30606, 14, 201005}, {0x30700, 0x30700, 14, 201013},
    {0x30701, 0x30702, 14, 201002}, {0x30703, 0x30703, 14, 201037}, {0x30704, 0x30705, 14, 201000},
    {0x30706, 0x30706, 14, 201029}, {0x30801, 0x30801, 14, 201012}, {0x30802, 0x30802, 15, 202012},
    {0x30901, 0x30901, 14, 201010}, {0x30902, 0x30903, 15, 202002}, {0x30904, 0x30904, 14, 201008},
    {0x30905, 0x30906, 15, 202093}, {0x30907, 0x30907, 14, 201014}, {0x30908, 0x30909, 15, 202095},
    {0x3090A, 0x3090A, 14, 201016}, {0x3090B, 0x3090B, 14, 201009}, {0x30910, 0x30910, 15, 202116},
    {0x30A01, 0x30A01, 14, 201011}, {0x30A02, 0x30A02, 14, 201038}, {0x30A03, 0x30A03, 14, 201015},
    {0x30A04, 0x30A04, 14, 201017}, {0x30B01, 0x30B02, 15, 202097}, {0x30B03, 0x30B03, 14, 201039},
    {0x30B04, 0x30B04, 15, 202000}, {0x30B05, 0x30B05, 15, 202099}, {0x30C01, 0x30C02, 13, 200046},
    {0x30C03, 0x30C03, 15, 202100}, {0x30C04, 0x30C04, 14, 201030}, {0x30D01, 0x30D02, 15, 202101},
    {0x30D03, 0x30D03, 13, 200048}, {0x30D04, 0x30D04, 13, 200064}, {0x30D05, 0x30D06, 14, 201006},
    {0x30E01, 0x30E01, 14, 201040}, {0x30F01, 0x30F04, 16, 200508}, {0x30F05, 0x30F05, 15, 202001},
    {0x30F06, 0x30F08, 15, 202076}, {0x30F09, 0x30F09, 14, 201028}, {0x30F0A, 0x30F0A, 13, 200083},
    {0x30F0B, 0x30F0C, 14, 201068}, {0x31000, 0x3100C, 14, 201083}, {0x3FF04, 0x3FF04, 13, 200049},
    {0x3FF06, 0x3FF07, 13, 200041}, {0x90001, 0x90002, 16, 200506},
};

constexpr bool EventRunsAscend()
{
    for (std::size_t i = 0; i < std::size(kEventRuns); ++i) {
        if (kEventRuns[i].firstCode > kEventRuns[i].lastCode)
            return false;
        if (i > 0 && kEventRuns[i - 1].lastCode >= kEventRuns[i].firstCode)
            return false;
    }
    return true;
}
static_assert(EventRunsAscend(), "the event runs are searched in ascending code order");

const EventRun* FindEventRun(std::int32_t code)
{
    const auto run = std::upper_bound(std::begin(kEventRuns), std::end(kEventRuns), code,
                                      [](std::int32_t value, const EventRun& r) { return value < r.firstCode; });
    if (run == std::begin(kEventRuns))
        return nullptr;
    const EventRun& candidate = *std::prev(run);
    return code <= candidate.lastCode ? &candidate : nullptr;
}

// One element of the document and the field of Record it fills.
template <class Record>
struct FieldRule
{
    const char* element;
    std::variant<int Record::*, std::uint32_t Record::*, std::string Record::*> field;
};

using Card = ACSAlarmStruct::IdentityCardInfo;

const FieldRule<ACSAlarmStruct> kEventRules[] = {
    {"ExtEventType", &ACSAlarmStruct::ExtEventType},
    {"ExtEventMainDevID", &ACSAlarmStruct::ExtEventMainDevID},
    {"ExtEventCode", &ACSAlarmStruct::ExtEventCode},
    {"ExtEventTrigger", &ACSAlarmStruct::ExtEventTrigger},
    {"ExtEventDoorID", &ACSAlarmStruct::ExtEventDoorID},
    {"ExtEventSubDevID", &ACSAlarmStruct::ExtEventSubDevID},
    {"ExtEventReaderID", &ACSAlarmStruct::ExtEventReaderID},
    {"ExtEventCardReaderKind", &ACSAlarmStruct::ExtEventCardReaderKind},
    {"ExtEventCardNo", &ACSAlarmStruct::ExtEventCardNo},
    {"ExtEventInOut", &ACSAlarmStruct::ExtEventInOut},
    {"ExtEventVerifyID", &ACSAlarmStruct::ExtEventVerifyID},
    {"ExtEventRoleID", &ACSAlarmStruct::ExtEventRoleID},
    {"ExtEventEventAlarmInID", &ACSAlarmStruct::ExtEventEventAlarmInID},
    {"ExtEventAlarmOutID", &ACSAlarmStruct::ExtEventAlarmOutID},
    {"ExtEventAlarmInID", &ACSAlarmStruct::ExtEventAlarmInID},
    {"ExtEventPictureURL", &ACSAlarmStruct::ExtEventPictureURL},
    {"ExtEventWhiteListNo", &ACSAlarmStruct::ExtEventWhiteListNo},
    {"ExtEventReportChannel", &ACSAlarmStruct::ExtEventReportChannel},
    {"ExtEventMac", &ACSAlarmStruct::ExtEventMac},
    {"ExtEventSwipeCardType", &ACSAlarmStruct::ExtEventSwipeCardType},
    {"ExtEventCardType", &ACSAlarmStruct::ExtEventCardType},
    {"ExtEventDistractID", &ACSAlarmStruct::ExtEventDistractID},
    {"ExtEventSerialNo", &ACSAlarmStruct::ExtEventSerialNo},
    {"ExtEventCaptureChannel", &ACSAlarmStruct::ExtEventCaptureChannel},
};

const FieldRule<Card> kIdentityCardRules[] = {
    {"Name", &Card::Name},
    {"Sex", &Card::Sex},
    {"Nation", &Card::Nation},
    {"Birth", &Card::Birth},
    {"Address", &Card::Address},
    {"IdNum", &Card::IdNum},
    {"IssuingAuthority", &Card::IssuingAuthority},
    {"TermOfValidity", &Card::TermOfValidity},
    {"StartDate", &Card::StartDate},
    {"EndDate", &Card::EndDate},
};

const FieldRule<ACSAlarmStruct> kCustomerNumRules[] = {
    {"AccessChannel", &ACSAlarmStruct::AccessChannel},
    {"EntryTimes", &ACSAlarmStruct::EntryTimes},
    {"ExitTimes", &ACSAlarmStruct::ExitTimes},
    {"TotalTimes", &ACSAlarmStruct::TotalTimes},
};

template <class Record>
void AssignField(Record& record, const FieldRule<Record>& rule, const std::string& text)
{
    std::visit(
        [&](auto member) {
            auto& field = record.*member;
            using Field = std::decay_t<decltype(field)>;
            if constexpr (std::is_same_v<Field, std::string>)
                field = text;
            else
                field = FromString<Field>(text);
        },
        rule.field);
}

// Hands the reader the document one byte at a time.
class CByteByByte : public QIODevice
{
public:
    explicit CByteByByte(const std::string& text) : m_text(text) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return static_cast<qint64>(m_text.size() - m_at); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (maxSize <= 0 || m_at == m_text.size())
            return 0;
        *data = m_text[m_at++];
        return 1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const std::string& m_text;
    std::size_t m_at = 0;
};

// The document, token by token. The stream reader decodes what it is given
// in one go: a byte it cannot decode, given with the rest, would stop it
// before the first element; given alone, it stops it there, after the
// elements before it.
class CDocumentReader
{
public:
    explicit CDocumentReader(const std::string& text) : m_bytes(text), m_reader(&m_bytes) {}

    const QXmlStreamReader& Reader() const { return m_reader; }

    // Onto the next child of the element it stands in; false at that
    // element's end and at a fault.
    bool NextStartElement()
    {
        for (;;) {
            switch (Next()) {
                case QXmlStreamReader::StartElement:
                    return true;
                case QXmlStreamReader::EndElement:
                case QXmlStreamReader::EndDocument:
                case QXmlStreamReader::Invalid:
                    return false;
                default:
                    break;
            }
        }
    }

    // The own text of the element it stands on, its children skipped; it
    // ends on the element's end, or at a fault with what it had read.
    QString ElementText()
    {
        QString text;
        for (int depth = 1; depth > 0;) {
            switch (Next()) {
                case QXmlStreamReader::StartElement:
                    ++depth;
                    break;
                case QXmlStreamReader::EndElement:
                    --depth;
                    break;
                case QXmlStreamReader::Characters:
                case QXmlStreamReader::EntityReference:
                    if (depth == 1)
                        text += m_reader.text();
                    break;
                case QXmlStreamReader::EndDocument:
                case QXmlStreamReader::Invalid:
                    return text;
                default:
                    break;
            }
        }
        return text;
    }

    // Whatever follows the root element must be well-formed too.
    void ReadToEnd()
    {
        while (!m_reader.atEnd())
            Next();
    }

private:
    // Once the reader has used up the bytes it was given, it stops as at an
    // early end; it goes on with the next byte.
    QXmlStreamReader::TokenType Next()
    {
        QXmlStreamReader::TokenType token = m_reader.readNext();
        for (qint64 left = m_bytes.bytesAvailable();
             m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError && left > 0;) {
            token = m_reader.readNext();
            const qint64 now = m_bytes.bytesAvailable();
            if (now == left)
                break;
            left = now;
        }
        return token;
    }

    CByteByByte m_bytes;
    QXmlStreamReader m_reader;
};

// Fills the field the element the reader stands on names, or skips the
// element when the rules do not know it; the reader ends on its end. An
// element the document breaks in fills nothing: its text may be cut short.
template <class Record, std::size_t N>
void ReadField(CDocumentReader& reader, Record& record, const FieldRule<Record> (&rules)[N])
{
    const QStringRef name = reader.Reader().name();
    const auto rule = std::find_if(std::begin(rules), std::end(rules),
                                   [&name](const FieldRule<Record>& r) { return name == QLatin1String(r.element); });
    const QString text = reader.ElementText();
    if (rule != std::end(rules) && !reader.Reader().hasError())
        AssignField(record, *rule, text.toStdString());
}

// Fills record from the children of the element the reader stands on; a
// repeated element overwrites.
template <class Record, std::size_t N>
void ReadChildren(CDocumentReader& reader, Record& record, const FieldRule<Record> (&rules)[N])
{
    while (reader.NextStartElement())
        ReadField(reader, record, rules);
}

// The root's children: the event fields, and the two elements whose own
// children fill the identity card and the people counting.
void ReadEventChildren(CDocumentReader& reader, ACSAlarmStruct& record)
{
    while (reader.NextStartElement()) {
        const QStringRef name = reader.Reader().name();
        if (name == QLatin1String("ExtEventIdentityCardInfo"))
            ReadChildren(reader, record.ExtEventIdentityCardInfo, kIdentityCardRules);
        else if (name == QLatin1String("ExtEventCustomerNumInfo"))
            ReadChildren(reader, record, kCustomerNumRules);
        else
            ReadField(reader, record, kEventRules);
    }
}

// A text field of the record, which holds no NUL when full.
template <std::size_t N>
std::string RecordText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// The device's time of the event; a text that is no time gives the client's
// clock, as alarms of other devices have it, rather than 1970.
std::time_t EventTime(const Portico::struPorticoEventInfo& event)
{
    std::int64_t occurred = 0;
    if (Foundry::TimeUtil::StrDatetime2TimeT(RecordText(event.szEventTime), occurred))
        return static_cast<std::time_t>(occurred);
    FOUNDRY_LOG_ERROR(kAcsLogger, "Access-control event 0x%x without a readable time; the client's time is taken.",
                      static_cast<unsigned int>(event.dwEventCode));
    return std::time(nullptr);
}

// Stores a picture of the event with the uploader; none when there is none
// or the record's length cannot be right.
std::uint32_t TakePicture(const unsigned char* data, std::uint64_t length, const char* which, std::int32_t eventCode)
{
    if (length == 0)
        return IAlarm::kNoneID;
    if (data == nullptr || length > CACSAlarmFactory::kMaxPictureBytes) {
        FOUNDRY_LOG_ERROR(kAcsLogger, "Access-control event 0x%x: %s picture of %llu bytes %s; left out.",
                          static_cast<unsigned int>(eventCode), which, static_cast<unsigned long long>(length),
                          data == nullptr ? "without data" : "beyond the bound");
        return IAlarm::kNoneID;
    }
    return CAlarmImageUploader::Instance()->PushAlarmPic(data, static_cast<std::uint32_t>(length), false);
}

// The door, card reader, alarm input or arming region the event names on
// its device: its GUID and name, or false when the device has none.
bool FindEventObject(IAlarm::ObjectType objectType, const std::string& deviceGUID, const ACSAlarmStruct& record,
                     std::string& guid, std::string& name)
{
    CInterfaceSet& registry = *CInterfaceSet::Instance();
    switch (objectType) {
        case IAlarm::ObjectAcsDoor: {
            AbstractACSDoorStruct door;
            if (!registry.GetDoorStructByDeviceGUIDAndDoorNo(door, deviceGUID, unsigned(record.ExtEventDoorID)))
                return false;
            guid = door.DoorGUID;
            name = door.DoorName;
            return true;
        }
        case IAlarm::ObjectAcsCardReader: {
            AbstractACSCardReaderStruct reader;
            if (!registry.GetCardReaderStructByDeviceGUIDAndCardReaderNo(reader, deviceGUID,
                                                                         unsigned(record.ExtEventReaderID)))
                return false;
            guid = reader.CardReaderGUID;
            name = reader.CardReaderName;
            return true;
        }
        case IAlarm::ObjectAcsAlarmInput: {
            AbstractAlarmInputStruct input;
            if (!registry.GetAlarmInputStructByDeviceGUIDAndAlarmInputNo(input, deviceGUID,
                                                                         unsigned(record.ExtEventEventAlarmInID)))
                return false;
            guid = input.AlarmInputGUID;
            name = input.AlarmInputName;
            return true;
        }
        case IAlarm::ObjectAcsZone: {
            // The document counts zones from 1, the device's region inputs from 0.
            AbstractRegionStruct region;
            if (!registry.GetRegionStructByDeviceGUIDAndRegionInputNo(region, deviceGUID,
                                                                      unsigned(record.ExtEventAlarmInID) - 1u))
                return false;
            guid = region.RegionGUID;
            name = region.RegionName;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace acs_factory

}  // namespace

void CACSAlarmFactory::CACSAlarmTask::Exec()
{
    m_bHandedOver = m_factory.ProduceEIT(m_raw);
}

CACSAlarmFactory::CACSAlarmTask::~CACSAlarmTask()
{
    if (m_bHandedOver)
        return;
    CAlarmImageUploader::Instance()->FreePic(m_raw.picID);
    CAlarmImageUploader::Instance()->FreePic(m_raw.picID2);
}

void CACSAlarmFactory::ReceiveRawData(const Portico::struPorticoEventInfo& event, const char* text)
{
    using namespace acs_factory;
    auto task = std::make_unique<CACSAlarmTask>(*this);
    RawACSAlarm& raw = task->Record();
    std::memcpy(&raw.event, &event, sizeof raw.event);
    raw.event.pPicData1 = nullptr;
    raw.event.pPicData2 = nullptr;
    // A document past the bound is not read anyway: one byte more than the
    // bound is enough to tell.
    if (text != nullptr)
        raw.text.assign(text, strnlen(text, kMaxDocumentBytes + 1));
    raw.picID = TakePicture(event.pPicData1, event.nPicLen1, "first", event.dwEventCode);
    raw.picID2 = TakePicture(event.pPicData2, event.nPicLen2, "second", event.dwEventCode);
    details::PostAlarmFactoryTask(std::move(task));
}

bool CACSAlarmFactory::ParseAlarmInfo(const std::string& text, ACSAlarmStruct& out)
{
    using namespace acs_factory;
    if (text.empty())
        return true;
    if (text.size() > kMaxDocumentBytes) {
        FOUNDRY_LOG_ERROR(kAcsLogger, "Access-control event document longer than %zu bytes; not read.",
                          kMaxDocumentBytes);
        return false;
    }
    CDocumentReader document(text);
    if (document.NextStartElement())
        ReadEventChildren(document, out);
    document.ReadToEnd();
    const QXmlStreamReader& reader = document.Reader();
    if (!reader.hasError())
        return true;
    // The fields read before the fault stay, as the device sent them. The
    // document's content is the device's and may name a card: only where it
    // broke is logged.
    FOUNDRY_LOG_ERROR(kAcsLogger,
                      "Malformed access-control event document (line %lld, column %lld): %s; the rest of it is "
                      "not read.",
                      static_cast<long long>(reader.lineNumber()), static_cast<long long>(reader.columnNumber()),
                      reader.errorString().toStdString().c_str());
    return false;
}

Alarm::AlarmType CACSAlarmFactory::GetAlarmTypeAndObjTypeByEventCode(IAlarm::ObjectType& objectType,
                                                                     const int& eventCode)
{
    const acs_factory::EventRun* run = acs_factory::FindEventRun(eventCode);
    if (run == nullptr)
        return kUnknownEvent;
    objectType = IAlarm::ObjectType(run->objectType);
    return Alarm::AlarmType(run->firstAlarmType + (eventCode - run->firstCode));
}

bool CACSAlarmFactory::ProduceEIT(const RawACSAlarm& raw) const
{
    using namespace acs_factory;
    const Portico::struPorticoEventInfo& event = raw.event;
    ACSAlarmStruct record;
    ParseAlarmInfo(raw.text, record);
    record.ExtEventCode = event.dwEventCode;

    IAlarm::ObjectType objectType = IAlarm::ObjectAcsDevice;
    const Alarm::AlarmType type = GetAlarmTypeAndObjTypeByEventCode(objectType, event.dwEventCode);
    if (type == kUnknownEvent)
        return false;
    const std::string deviceGUID = RecordText(event.szDeviceID);
    AbstractMarbDeviceStruct device;
    if (!CInterfaceSet::Instance()->GetAbstractDeviceStructByDeviceGUID(device, deviceGUID))
        return false;

    std::string objectGUID = deviceGUID;
    std::string objectName = device.DeviceName;
    std::string foundGUID;
    std::string foundName;
    if (FindEventObject(objectType, deviceGUID, record, foundGUID, foundName)) {
        objectGUID = foundGUID;
        objectName = foundName;
    }
    CACSIntelAlarm* alarm = nullptr;
    try {
        alarm = new CACSIntelAlarm(type, objectType, objectGUID, IAlarm::kNoneID, deviceGUID, objectName,
                                   device.DeviceName, EventTime(event), device.PluginID, raw.picID, raw.picID2,
                                   RecordText(event.szDetails), &record);
    } catch (const std::bad_alloc&) {
        FOUNDRY_LOG_ERROR(kAcsLogger, "No memory for the alarm of access-control event 0x%x; dropped.",
                          static_cast<unsigned int>(event.dwEventCode));
        return false;
    }
    CAlarmCenter::Instance()->PushAlarm(static_cast<CBaseAlarm*>(alarm));
    return true;
}

}  // namespace corvane
