#include "Linkbay/DeviceManagement/Config/EventCardLinkConfig.h"

namespace lbx {

namespace {

using P = EventOrCardLinkageParameters;

PorticoField<P> Number(const char* key, std::int32_t P::*field)
{
    return {key, field, nullptr};
}

PorticoField<P> Text(const char* key, std::string P::*field)
{
    return {key, nullptr, field};
}

}  // namespace

CEventCardLinkConfig::CEventCardLinkConfig()
    : PorticoFieldConfig(kConfigCmd,
                         {
                             Number("id", &P::nLinkNo),
                             Number("model", &P::nLinkMode),
                             Number("subEventType", &P::nEventCode),
                             Number("eventSourceID", &P::nEventSourceID),
                             Text("cardNo", &P::strCardNo),
                             Text("mac", &P::strMac),
                             Text("alarmOuts", &P::strAlarmOutsOn),
                             Text("alarmOutsClose", &P::strAlarmOutsOff),
                             Text("openDoors", &P::strOpenDoors),
                             Text("closeDoors", &P::strCloseDoors),
                             Text("normalOpens", &P::strNormalOpenDoors),
                             Text("normalCloses", &P::strNormalCloseDoors),
                             Text("readerBuzzers", &P::strReaderBuzzersOn),
                             Text("readerBuzzersClose", &P::strReaderBuzzersOff),
                             Text("alarmIns", &P::strAlarmInsOpen),
                             Text("alarmInsClose", &P::strAlarmInsClose),
                             Number("mainDevBuzzer", &P::nMainDevBuzzerOn),
                             Number("mainDevBuzzerClose", &P::nMainDevBuzzerOff),
                             Number("capturePic", &P::nCapturePic),
                             Number("recordVideo", &P::nRecordVideo),
                             Number("audioPlayId", &P::nAudioPlayId),
                             Number("audioPlayMode", &P::nAudioPlayMode),
                         },
                         {"id"})
{
}

}  // namespace lbx
