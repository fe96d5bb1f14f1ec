#pragma once

#include <array>

#include <QList>
#include <QObject>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "ui/MainWindow/IControlPanelManager.h"

namespace Corvane {

// The process-wide object behind the control panel: it turns the page
// descriptors into tiles, decides which operation pages are offered (from
// the user's choices in the client configuration, or else from the device
// kinds the client supports), opens a tile's page and tells its observers
// when the offered pages may have changed. Held by its object singleton from
// the GUI start-up to its end. GUI thread.
class CControlPanelManager : public QObject,
                             public CorvaGUIToolkit::CObjectSingleton<CControlPanelManager>,
                             public IControlPanelManager
{
    Q_OBJECT

public:
    // The operation pages the user may hide, in the order of ShowPanelType.
    enum PanelFlag
    {
        MainViewFlag,
        PlaybackFlag,
        AccessAndIntercomFlag,
        AccessRealtimeControlFlag,
        WorkAttendanceFlag,
        AlarmHostFlag,
        RealtimeAlarmFlag,
        FerrantNodeFlag,
        AlarmEventFlag,
        VideoWallFlag,
        EMapFlag,
        AlarmHumanSnapFlag,
        AlarmFaceContrastFlag,
        MixedTargetDetAlarmFlag,
        HeatMapFlag,
        PeopleCountingFlag,
        CountingFlag,
        RoadTrafficFlag,
        FaceDetectionFlag,
        VechicalDetectionFlag,
        BehaviorAnalyseFlag,
        FaceCaptureFlag,
        ThermometryMapFlag,
        HumanDetectionFlag,
        VehicleQVIXDetectionFlag,
        WaitInLineDetectionFlag,
        FaceCheckInFlag,
        FaceHighFrequencyAlarmFlag,
        PanelFlagCount
    };

    // The last decision for each page, true when offered.
    struct ShowPanelType
    {
        std::array<bool, PanelFlagCount> Flags{};
    };

    explicit CControlPanelManager(QObject* parent = nullptr);
    ~CControlPanelManager() override;

    void ShowOperatorView(const QString& frameID, const QString& pluginPID) const override;
    QString GetOperationPanelName() const override;
    bool GetOperationPanelElements(QVector<PanelElementStruct>& elements) const override;
    QString GetManagermentPanelName() const override;
    bool GetManagermentPanelElements(QVector<PanelElementStruct>& elements) const override;
    bool GetPanelElements(ViewType type, QVector<PanelElementStruct>& elements) const override;
    bool GetFilterOperatorPanelElement(QVector<PanelElementStruct>& elements) const override;
    bool RegisterObserver(IControlPanelManagerObserver* observer) override;
    bool UnregisterObserver(IControlPanelManagerObserver* observer) override;

    // True when the page is left out of the operator's view. Records the
    // decision of a page the user may hide; any other page is offered.
    bool FilterOperatorView(const QString& frameID) const;
    void GetShowPanelType(ShowPanelType& type) const { type.Flags = m_arrFlags; }
    // Whether the page of the flag is installed: a page descriptor has its
    // frame ID. A page that is not can be neither offered nor chosen.
    static bool IsPageInstalled(PanelFlag flag);

signals:
    void SignalControlPanelManagerChanged();

private slots:
    void OnControlPanelManagerChanged();

private:
    bool GetViewElements(ViewType type, QVector<PanelElementStruct>& elements, bool filtered) const;

    QList<IControlPanelManagerObserver*> m_listObservers;
    // Decisions are remembered by the const queries that make them.
    mutable std::array<bool, PanelFlagCount> m_arrFlags{};
};

}  // namespace Corvane
