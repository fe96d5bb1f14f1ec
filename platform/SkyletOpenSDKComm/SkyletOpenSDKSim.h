#pragma once

// Inside the stand-in only: how a test makes the cloud SDK report.
namespace SkyletOpenSDKComm::sim {

// Hands the texts to the registered alarm callback on the calling thread;
// false when none is registered.
bool DeliverAlarmMessage(const char* first, const char* second, const char* third);

}  // namespace SkyletOpenSDKComm::sim
