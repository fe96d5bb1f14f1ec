#pragma once

#include <QPointer>

#include "ui/MainWindow/IAbstractWidget.h"

namespace Corvane {

class CRoadTrafficDlg;

// The road-traffic report's entry in the main window: frame "RoadTraffic",
// its names and icons, and the page, made by the first InitUi (the page host's
// start-up InitUi). Created by application plug-ins.
class CRoadTrafficInterface : public corvane::IAbstractWidget
{
public:
    CRoadTrafficInterface();
    ~CRoadTrafficInterface() override;
    CRoadTrafficInterface(const CRoadTrafficInterface&) = delete;
    CRoadTrafficInterface& operator=(const CRoadTrafficInterface&) = delete;

    QString GetFrameID() const override;
    QString GetPanelName() const override;
    QString GetPanelDescription() const override;
    QPixmap GetPanelIcon() const override;
    QString GetTabName() const override;
    QPixmap GetTabIcon() const override;
    QString GetMenuName() const override;
    QPixmap GetMenuIcon() const override;
    // Null before InitUi.
    QWidget* GetOperatorView() const override;
    void InitUi() override;
    bool ShowView() override { return true; }
    void HideView() override {}
    void UpdateAfterSwitchUser() override {}
    bool IsWorking() const override { return false; }
    void StopWorking() override {}
    QString GetWorkInfomation() const override { return QString(); }
    void Close() override {}

private:
    // A window that took the page along deletes it first.
    QPointer<CRoadTrafficDlg> m_pRoadTrafficDlg;
};

}  // namespace Corvane
