#pragma once

// The "Ferrant Control Panel Event" page: for one alarm panel or one of its
// zones the client linkage of its event, kept by the panel plug-in's object
// itself. Nothing is written to devices; only the copy to other panels or
// zones runs on the pool behind the wait dialog.

#include <cstdint>
#include <vector>

#include <QModelIndex>
#include <QString>

#include "logical/PublicInterface/TriggerActionStruct.h"
#include "ui/EventManagement/ObjectLinkageEventConfig.h"

namespace corvane::Event {
enum EventType : std::int32_t;
}
namespace Dataloom {
class CIFerrantDeviceMgrModel;
}

class CFerrantEventConfig : public CObjectLinkageEventConfig
{
    Q_OBJECT

public:
    enum FerrantEventType
    {
        FerrantDevice = 0,
        FerrantZone = 1,
    };

    CFerrantEventConfig(Ui::CEventManagement& form, QWidget* parent);
    ~CFerrantEventConfig() override;

    bool IsChanged() override;
    // Reads the widgets into the current linkage.
    bool Save() override;
    void Update() override;
    void Clear() override;
    void Restore() override;
    void SetConfigable(bool configable) override;
    void OnBtnSave() override;

    void InitMiniEventTypeByMajortype(FerrantEventType kind);
    void ACSObjectMiniTypeChanged(int iIndex);
    void RefreshUIByEvent(corvane::Event::EventType type);
    void ShowACSEventCfg();
    void ShowClientLinkage();
    // Worker: writes the chosen parts to every copy target, naming those that refuse.
    void SaveCopyPamaters();

private slots:
    void OnTreeIndexChanged(QModelIndex miCurrent);
    void OnACSObjectMiniTypeChanged(int iIndex);
    void OnACSObjectTableCheckStateChanged();
    void OnRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast);
    void OnBtnCopy();

private:
    void ConnectSignals();
    bool HasObject() const override { return m_iObjectID != -1; }
    // Kind and ID of a tree node; a node of neither kind changes nothing.
    void TakeNode(const QModelIndex& index);
    void SetTitle(const QModelIndex& index);
    // The "EMap Alarm" row: offered only for zones, and only with the e-map plug-in.
    void FitActionRows();
    int CurrentEventType() const;
    // Reads or writes one object's linkage; false when it is missing or refuses.
    bool ReadObject(unsigned int id, corvane::TriggerActionStruct& linkage) const;
    bool WriteObject(unsigned int id, const corvane::TriggerActionStruct& linkage) const;
    QString ObjectName(unsigned int id) const;
    void ReportSave(bool currentWritten);

    Dataloom::CIFerrantDeviceMgrModel* m_pDeviceModel = nullptr;
    FerrantEventType m_eKind = FerrantDevice;
    int m_iObjectID = -1;
    std::vector<unsigned int> m_vecCopyTargets;
};
