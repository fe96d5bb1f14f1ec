#pragma once

#include "NuvexSDK/DeviceConfig.h"
#include "ui/SystemOption/SystemOptionWidget/BaseSysOpt.h"

namespace Corvane {

// A device's system parameters over its login: serial number, software
// version and record disks shown, the record-replace choice edited. The record keeps what the
// device holds: a choice whose write failed stays a change until a write succeeds.
class CSysOptSysParam : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptSysParam(Ui::CSysOptWidget& ui, QWidget* parent, int loginId);

    void UpdateUi() override;
    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;

    // The version text of a packed version and build date ("V3.4 build 240615").
    static QString VersionText(std::uint32_t version, std::uint32_t buildDate);

private:
    std::int32_t StoredRecordReplace() const;
    void ShowSerialNumber(const QString& serial);

    NVX_DEVICECFG_V40 m_struDeviceCfg{};
};

}  // namespace Corvane
