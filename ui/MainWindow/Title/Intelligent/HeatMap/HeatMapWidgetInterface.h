#pragma once

#include <QPointer>

#include "ui/MainWindow/IAbstractWidget.h"

namespace Corvane {

class CHeatMapWidget;

// The heat-map report's entry in the main window: frame "HeatMap", its names
// and icons, and the page, made by the first InitUi (the page host leaves
// this frame out of its start-up InitUi). Created by application plug-ins.
class CHeatMapWidgetInterface : public corvane::IAbstractWidget
{
public:
    CHeatMapWidgetInterface();
    ~CHeatMapWidgetInterface() override;
    CHeatMapWidgetInterface(const CHeatMapWidgetInterface&) = delete;
    CHeatMapWidgetInterface& operator=(const CHeatMapWidgetInterface&) = delete;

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
    QPointer<CHeatMapWidget> m_pHeatMapWidget;
};

}  // namespace Corvane
