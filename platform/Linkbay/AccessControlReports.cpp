#include "Linkbay/AccessControlReports.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>

#include <QString>

#include "Linkbay/AlarmDispatcher.h"
#include "Linkbay/LinkbaySim.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Log.h"
#include "libFoundry/TimeUtil.h"

namespace lbx::sim {

namespace {

constexpr int kAcsDeviceCategory = 102;
// The documents' reader kind of the site's card readers: plain card readers.
constexpr int kAcsReaderKind = 1;

// Cuts the text to the field, leaving room for its NUL.
template <std::size_t N>
void AcsCopyText(char (&field)[N], const std::string& text)
{
    const std::size_t length = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

std::string AcsEscaped(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped().toStdString();
}

std::optional<simsite::DeviceInfo> FindAcsDevice(const std::string& deviceGUID)
{
    std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDeviceByGUID(deviceGUID);
    if (!device || device->family != simsite::DeviceFamily::Marb || device->category != kAcsDeviceCategory) {
        FOUNDRY_LOG_ERROR(details::kLinkbayLogger,
                          "Access-control event not raised: the site has no access-control device %s.",
                          deviceGUID.c_str());
        return std::nullopt;
    }
    return device;
}

bool HasAcsElement(const simsite::DeviceInfo& device, simsite::ElementKind kind, int number, const char* what)
{
    const std::vector<simsite::ElementInfo>& elements = device.Elements(kind);
    const bool found = std::any_of(elements.begin(), elements.end(),
                                   [number](const simsite::ElementInfo& element) { return element.number == number; });
    if (!found)
        FOUNDRY_LOG_ERROR(details::kLinkbayLogger, "Access-control event not raised: device %s has no %s %d.",
                          device.guid.c_str(), what, number);
    return found;
}

std::int32_t AcsDoorEventCode(AcsDoorEvent event)
{
    switch (event) {
        case AcsDoorEvent::Opened:
            return kAcsDoorOpened;
        case AcsDoorEvent::Closed:
            return kAcsDoorClosed;
        case AcsDoorEvent::Forced:
            return kAcsDoorForced;
        case AcsDoorEvent::HeldOpen:
            break;
    }
    return kAcsDoorHeldOpen;
}

}  // namespace

Portico::struPorticoEventInfo MakeAcsEventRecord(const std::string& deviceGUID, const AcsEventReport& report)
{
    Portico::struPorticoEventInfo record{};
    record.dwEventCode = report.eventCode;
    AcsCopyText(record.szDeviceID, deviceGUID);
    const std::int64_t time =
        report.time != 0 ? std::int64_t(report.time) : simsite::CSite::Instance()->Media().NowMs() / 1000;
    AcsCopyText(record.szEventTime, Foundry::TimeUtil::TimeT2StrDatetime(time));
    AcsCopyText(record.szDetails, report.details);
    if (!report.picture.empty()) {
        record.nPicLen1 = report.picture.size();
        record.pPicData1 = report.picture.data();
    }
    if (!report.picture2.empty()) {
        record.nPicLen2 = report.picture2.size();
        record.pPicData2 = report.picture2.data();
    }
    return record;
}

std::string MakeAcsEventDocument(const AcsEventReport& report)
{
    std::string document = "<EventInfo>";
    for (const auto& [element, value] : report.fields)
        document += "<" + element + ">" + AcsEscaped(value) + "</" + element + ">";
    return document + "</EventInfo>";
}

bool RaiseAcsEvent(const std::string& deviceGUID, const AcsEventReport& report)
{
    if (!FindAcsDevice(deviceGUID))
        return false;
    const Portico::struPorticoEventInfo record = MakeAcsEventRecord(deviceGUID, report);
    const std::string document = MakeAcsEventDocument(report);
    // The pictures' bytes travel with the record as blocks, so that they live
    // until the callback has run.
    std::vector<ReportBlock> pictures;
    if (!report.picture.empty())
        pictures.push_back({offsetof(Portico::struPorticoEventInfo, pPicData1),
                            std::vector<char>(report.picture.begin(), report.picture.end())});
    if (!report.picture2.empty())
        pictures.push_back({offsetof(Portico::struPorticoEventInfo, pPicData2),
                            std::vector<char>(report.picture2.begin(), report.picture2.end())});
    return DeliverACSEventWithBlocks(&record, sizeof record, document.c_str(), std::move(pictures));
}

bool RaiseCardSwipe(const std::string& deviceGUID, const AcsCardSwipe& swipe)
{
    const std::optional<simsite::DeviceInfo> device = FindAcsDevice(deviceGUID);
    if (!device || !HasAcsElement(*device, simsite::ElementKind::CardReader, swipe.readerNo, "card reader") ||
        !HasAcsElement(*device, simsite::ElementKind::Door, swipe.doorNo, "door"))
        return false;
    AcsEventReport report;
    report.eventCode = swipe.granted ? kAcsCardGranted : kAcsCardRefused;
    report.fields = {{"ExtEventType", "0"},
                     {"ExtEventCode", std::to_string(report.eventCode)},
                     {"ExtEventDoorID", std::to_string(swipe.doorNo)},
                     {"ExtEventReaderID", std::to_string(swipe.readerNo)},
                     {"ExtEventCardReaderKind", std::to_string(kAcsReaderKind)},
                     {"ExtEventCardNo", swipe.cardNo},
                     {"ExtEventInOut", std::to_string(static_cast<int>(swipe.passage))}};
    return RaiseAcsEvent(deviceGUID, report);
}

bool RaiseDoorEvent(const std::string& deviceGUID, int doorNo, AcsDoorEvent event)
{
    const std::optional<simsite::DeviceInfo> device = FindAcsDevice(deviceGUID);
    if (!device || !HasAcsElement(*device, simsite::ElementKind::Door, doorNo, "door"))
        return false;
    AcsEventReport report;
    report.eventCode = AcsDoorEventCode(event);
    report.fields = {{"ExtEventType", "0"},
                     {"ExtEventCode", std::to_string(report.eventCode)},
                     {"ExtEventDoorID", std::to_string(doorNo)}};
    return RaiseAcsEvent(deviceGUID, report);
}

bool RaiseMultiAuthRequest(const std::string& deviceGUID, int doorNo, int readerNo)
{
    const std::optional<simsite::DeviceInfo> device = FindAcsDevice(deviceGUID);
    if (!device || !HasAcsElement(*device, simsite::ElementKind::Door, doorNo, "door"))
        return false;
    AcsEventReport report;
    report.eventCode = kAcsMultiAuthRequest;
    report.fields = {{"ExtEventType", "0"},
                     {"ExtEventCode", std::to_string(report.eventCode)},
                     {"ExtEventDoorID", std::to_string(doorNo)},
                     {"ExtEventReaderID", std::to_string(readerNo)}};
    return RaiseAcsEvent(deviceGUID, report);
}

}  // namespace lbx::sim
