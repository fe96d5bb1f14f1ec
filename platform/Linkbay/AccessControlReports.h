#pragma once

// Inside the stand-in only: the access-control events the simulated site
// raises on demand, each as the gateway's event record with the device's
// extension document, delivered to the access-control event callback. Card
// numbers travel in the documents only; nothing here logs them.

#include <cstdint>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "Portico/PorticoEventInfo.h"

namespace lbx::sim {

// Device event codes of the events below.
constexpr std::int32_t kAcsCardGranted = 0x30902;       // "Legal Card Authenticated"
constexpr std::int32_t kAcsCardRefused = 0x30402;       // "Invalid Card"
constexpr std::int32_t kAcsDoorOpened = 0x30901;        // "Normal Open"
constexpr std::int32_t kAcsDoorClosed = 0x30A01;        // "Close Door"
constexpr std::int32_t kAcsDoorForced = 0x30801;        // opened under external force
constexpr std::int32_t kAcsDoorHeldOpen = 0x30700;      // "Open Door Timed Out"
constexpr std::int32_t kAcsMultiAuthRequest = 0x3030E;  // "Wait for Remotely Opening Door"

// The direction of a passage, as the documents' ExtEventInOut counts it.
enum class AcsPassage
{
    In = 1,
    Out = 2,
};

enum class AcsDoorEvent
{
    Opened,
    Closed,
    Forced,
    HeldOpen,
};

struct AcsCardSwipe
{
    std::string cardNo;
    int readerNo = 1;
    int doorNo = 1;
    AcsPassage passage = AcsPassage::In;
    bool granted = true;
};

// One event as a device sends it: the code, the time (the site's clock when
// 0), the details text and the extension document's elements in order.
// Pictures are optional; a second picture of exactly 1024 bytes is what
// devices send for the picture they store themselves.
struct AcsEventReport
{
    std::int32_t eventCode = 0;
    std::time_t time = 0;
    std::string details;
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<unsigned char> picture;
    std::vector<unsigned char> picture2;
};

// The gateway's record of the report for the device, texts cut to their
// fields; the picture pointers point into report, which must outlive the
// record's use.
Portico::struPorticoEventInfo MakeAcsEventRecord(const std::string& deviceGUID, const AcsEventReport& report);
// The extension document of the report: <EventInfo> with one element per
// field, texts escaped.
std::string MakeAcsEventDocument(const AcsEventReport& report);

// Raise one event of an access-control device of the site (by GUID). False
// (logged) when the site has no access-control device with the GUID, or
// when the door or card reader is not one of the device's.
bool RaiseAcsEvent(const std::string& deviceGUID, const AcsEventReport& report);
bool RaiseCardSwipe(const std::string& deviceGUID, const AcsCardSwipe& swipe);
bool RaiseDoorEvent(const std::string& deviceGUID, int doorNo, AcsDoorEvent event);
// A door under multiple authentication asks the operator to open it.
bool RaiseMultiAuthRequest(const std::string& deviceGUID, int doorNo, int readerNo = 1);

}  // namespace lbx::sim
