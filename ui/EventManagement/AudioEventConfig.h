#pragma once

// The audio exception page (key 4): the device's alarm on an audio input
// exception and on a steep rise or drop of the sound intensity, read and
// written per 64-channel group. While a camera is loaded the page shows the
// channel's live input level, pushed by a subscription of the device SDK
// whose callback only emits; the subscription closes before another camera
// loads and before the page goes.

#include <memory>

#include "ui/EventManagement/CameraEventConfigBase.h"

namespace Featrix {
class EventAbility;
}

class CAudioEventConfig : public CGroupedCameraEventConfig
{
    Q_OBJECT

public:
    static constexpr int kEventCode = 102;
    static constexpr int kStackIndex = 4;
    static constexpr int kCopyEventType = 6;
    static constexpr unsigned int kVolumeCommand = 3370;

    CAudioEventConfig(Ui::CEventManagement& form, QWidget* parent);
    ~CAudioEventConfig() override;

    using CGroupedCameraEventConfig::Load;
    bool Load(unsigned int id) override;
    void Clear() override;
    void SetConfigable(bool configable) override;
    bool SaveDVRRemoteParameters(const ParameterStruct& target) override;

    // Whether the level subscription is open.
    bool IsVolumeOpen() const { return m_iVolumeHandle != -1; }

signals:
    void SignalRecvAudioVolume(int value);

public slots:
    void OnSetChartValue(int iValue);
    void OnAudioThrChanged(int iValue);
    void OnAudioDropChanged(int iState);

private slots:
    void OnAudioCheckStateChanged();
    void OnAudioAbnormaChanged();

protected:
    bool ReadGroup(int login, int channel, int group, std::uint8_t* record) override;
    bool WriteGroup(int login, int channel, int group, std::uint8_t* record) override;
    bool CopyEventRecords(const ParameterStruct& target) override;

    void QueryCapabilities() override;
    bool IsEventSupported() const override;
    bool SensitivityRange(int& minimum, int& maximum) const override;
    int SegmentsPerDay() const override;
    bool HasRecordLinkage() const override;

    QString ConfigTitle() const override;
    void ShowPageFields() override;
    void ReadPageFields() override;

private:
    // Opens the level subscription of the login's channel: a handle or -1.
    int OpenVolume(int login, int channel);
    bool InitView();
    void CloseVolume();
    // The page's frame follows the three boxes; the steep-rise and steep-drop
    // widgets follow their own box.
    void UpdateEnabled(bool dropBoxEnabledToo);

    std::unique_ptr<Featrix::EventAbility> m_pEventAbility;
    int m_iVolumeHandle = -1;
};

// The level subscription's callback, on a thread of the device SDK: the
// first 32-bit value of the buffer (bytes past length read as 0) is emitted
// on the page given as user.
void InputVolumeCallback(unsigned int type, void* buffer, unsigned int length, void* user);
