#pragma once

#include "NuvexSDK/DeviceParameterRecords.h"
#include "ui/SystemOption/SystemOptionWidget/BaseSysOpt.h"

class CDDNSSettings;
class CNTPSettings;

namespace Corvane {

// A device's network settings over its login: the general network record
// (addresses, ports, link type), DDNS, NTP and the RTSP port, on the General,
// DDNS and NTP tabs. Only the records that changed are written; each
// written record becomes the baseline of the next change. The host logs in
// and keeps the login for the page's life.
class CSysOptNetSettings : public CBaseSysOpt
{
    Q_OBJECT

public:
    enum NetTabType
    {
        General = 0,
        DDNS = 1,
        NTP = 2,
    };

    CSysOptNetSettings(Ui::CSysOptWidget& ui, QWidget* parent, int loginId);

    void UpdateUi() override;
    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;
    bool CheckInputValid() const override;

    bool GetNetworkInfo();
    bool GetRtspPortInfo();
    void ShowNetworkInfo();
    void ShowGeneralInfo();
    void ShowDDNSInfo();
    void ShowNTPInfo();
    void ShowRtspPort();
    void UpdateNetworkFromUi() const;
    void UpdateGeneralInfoFromUi() const;
    void UpdateDDNSInfoFromUi() const;
    void UpdateNTPInfoFromUi() const;
    void UpdateRtspPort() const;
    bool IsGeneralChanged() const;
    bool IsDDNSChanged() const;
    bool IsNTPChanged() const;
    bool IsRtspPortChanged() const;
    bool IsGeneralNeedReboot() const;
    bool IsDDNSNeedReboot() const { return false; }
    bool IsNTPNeedReboot() const { return false; }
    bool IsRtspNeedReboot() const { return true; }
    bool CheckNetworkInfo() const { return CheckInputValid(); }
    bool CheckGeneralInfo() const;
    bool CheckDDNSInfo() const;
    bool CheckNTPInfo() const;
    bool CheckRtspInfo() const;
    void ShowErrorInfo(NetTabType tab, QWidget* field, const QString& text) const;

    CDDNSSettings* DDNSSettings() const { return m_pDDNSSettings; }
    CNTPSettings* NTPSettings() const { return m_pNTPSettings; }

private:
    // Fails with the record's message and the SDK's error text.
    bool Fail(SavedResult& result, const char* message);

    mutable NVX_NETCFG_V30 m_struNetCfg{};
    mutable NVX_DDNSPARA_V30 m_struDDNSCfg{};
    mutable NVX_NTPPARA m_struNTPCfg{};
    mutable NVX_RTSPCFG m_struRtspCfg{};
    NVX_NETCFG_V30 m_struNetCfgSaved{};
    NVX_DDNSPARA_V30 m_struDDNSCfgSaved{};
    NVX_NTPPARA m_struNTPCfgSaved{};
    NVX_RTSPCFG m_struRtspCfgSaved{};
    CNTPSettings* m_pNTPSettings = nullptr;
    CDDNSSettings* m_pDDNSSettings = nullptr;
};

}  // namespace Corvane
