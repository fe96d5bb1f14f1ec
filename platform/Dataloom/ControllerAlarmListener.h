#pragma once

#include "Dataloom/ClientAlarmEventPool.h"
#include "logical/PublicInterface/IAlarmListener.h"

class CPublicClientController;

namespace Dataloom {

// The public client controller's listener at the alarm center. It takes every
// alarm and hands each begin, pulse and end to the controller as a client
// alarm event; the center calls it on the center's own thread. The controller
// must outlive it.
class CControllerAlarmListener : public corvane::IAlarmListener
{
public:
    explicit CControllerAlarmListener(CPublicClientController& controller);

    bool FilterAlarmType(corvane::Alarm::AlarmType type) const override;
    bool FilterDevice(std::uint32_t deviceID, const std::string& pluginID) const override;
    bool FilterChannel(std::uint32_t channelID) const override;
    bool FilterAlarmInput(std::uint32_t alarmInputID) const override;

    void BeginAlarm(const corvane::IAlarm* alarm) override;
    void EndAlarm(const corvane::IAlarm* alarm) override;
    void AlarmPulseCallBack(const corvane::IAlarm* alarm) override;
    // Carried to the controller's thread behind the events queued before.
    void SetAlarmUrl(std::uint32_t alarmID, std::uint32_t pulseNo, std::time_t time, const std::string& channelGUID,
                     const std::string& url, std::uint32_t kind) override;

private:
    void Publish(const corvane::IAlarm* alarm, ClientAlarmEventRecord::Action action);

    CPublicClientController& m_controller;
};

}  // namespace Dataloom
