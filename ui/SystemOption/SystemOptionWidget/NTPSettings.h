#pragma once

#include <memory>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "NuvexSDK/DeviceParameterRecords.h"

class Ui_DlgNTPSettings;

// A device's NTP record: whether the device takes its time from an NTP
// server, the server, its port, the interval and the device's time zone.
// The owner reads and writes the record on the device.
class CNTPSettings : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CNTPSettings(QWidget* parent = nullptr);
    ~CNTPSettings() override;

    void ShowNTPInfo();
    void ShowAllState(bool bEnable);
    void ShowTimeDifference();
    void UpdateInfoFromUi();
    // The first field whose input breaks a rule, with its message; null when all pass.
    QWidget* CheckInfo(QString& strError);

    NVX_NTPPARA m_struNTPPara{};

protected slots:
    void SetAllState();
    void GetCheckState();
    void GetZoneTime();
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui_DlgNTPSettings> m_ui;
};
