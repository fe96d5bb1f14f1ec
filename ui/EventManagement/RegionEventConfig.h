#pragma once

// The arming-region page (tab m_pTabWidgetPage4): for a zone of an alarm host
// its name, zone type, the relays and sirens it triggers (all kept on the
// host) and what the client does on its alarm (actions, a sound, up to four
// cameras). The host's record is read and written on the worker behind the
// wait dialog; a copy overlays only the chosen parts onto each target zone.

#include <memory>
#include <vector>

#include <QModelIndex>

#include "logical/Entity/TriggerMultiCameraActionStruct.h"
#include "ui/EventManagement/BaseEventConfig.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/ZoneRecords.h"

class CCheckedEncodeGroupModel;

namespace corvane {
class IRegion;
}
namespace Corvane {
class CDeviceCfgBusiness;
}
namespace Dataloom {
class CRegionLogicModel;
}

class CRegionEventConfig : public CBaseEventConfig
{
    Q_OBJECT

public:
    static constexpr int kEventCode = 400;
    static constexpr int kCIDAlarmSound = 7;

    CRegionEventConfig(Ui::CEventManagement& form, QWidget* parent);
    ~CRegionEventConfig() override;

    // The e-map row shows only with the e-map plug-in; the monitor row is
    // added once and shown while decoders or cascading servers are supported.
    void SetConfigItem();

    using CBaseEventConfig::Load;
    bool Load(unsigned int id) override;
    bool IsChanged() override;
    bool Save() override;
    bool CheckInputValid() const override { return true; }
    void Update() override;
    void Clear() override;
    void Restore() override;
    void SetConfigable(bool configable) override;
    void GetRemoteParameters() override;
    void SaveRemoteParameters() override;
    bool SaveDVRRemoteParameters(const ParameterStruct& target) override;

public slots:
    void OnBtnSave() override;
    void OnCopyto() override;

private slots:
    void OnTreeIndexChanged(QModelIndex index);
    void OnRowsAboutToBeRemoved(QModelIndex parent, int first, int last);
    void OnZoneTypeChanged(int index);
    void OnAlarmSoundChanged();

private:
    struct Records;

    corvane::IRegion* Zone(unsigned int id) const;
    bool HasMonitorRow() const;
    void ShowRegionEventCfg();
    void ShowRegionType();
    void ShowTriggerLinkage();
    void ShowSirenLinkage();
    void ShowClientLinkage();
    void GetConfigParameters();
    bool LinkageChanged() const;
    bool CheckLinkedCameras() const;
    void CopyRemoteParameters();
    bool CopyRegionRemoteParams(const ParameterStruct& target, zone_records::SpecialZone kind);
    void CopyLocalParameters();
    void CommitBackups();
    void WriteLogs();
    void Report();
    void ShowReadError();

    std::unique_ptr<Records> m_pRecords;
    std::unique_ptr<Corvane::CDeviceCfgBusiness> m_pDeviceCfg;
    Dataloom::CRegionLogicModel* m_pRegionModel = nullptr;
    CCheckedEncodeGroupModel* m_pCameraModel = nullptr;
    unsigned int m_uZoneID = static_cast<unsigned int>(-1);
    int m_iZoneNo = -1;
    zone_records::SpecialZone m_eSpecial = zone_records::SpecialZone::Normal;
    corvane::TriggerMultiCameraActionStruct m_struLinkage;
    corvane::TriggerMultiCameraActionStruct m_struLinkageBackup;
    std::vector<unsigned int> m_vecCopyZoneIDs;
    // The zone IDs of m_listCopyTarget, in order.
    std::vector<unsigned int> m_vecCopyTargetIDs;
    CopyItemStruct m_struCopyItems;
    // The shown zone's own write failed (not only a copy target).
    bool m_bCurrentFailed = false;
    bool m_bMapRowHidden = true;
    bool m_bVideoWall = false;
};
