#pragma once

// Capture card of a motor vehicle: its picture and plate beside nine
// attribute slots.

#include <memory>

#include <QColor>
#include <QList>
#include <QWidget>

#include "logical/PublicInterface/IntelAlarmInfoStruct.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetScreenGeometry.h"

class Ui_VehiclePropertyWid;

namespace Corvane {

class CMixTargetNoIconPropItem;

class CVehiclePropertyWid : public QWidget
{
    Q_OBJECT

public:
    explicit CVehiclePropertyWid(QWidget* parent = nullptr);
    ~CVehiclePropertyWid() override;

    void SetProp(const corvane::IntelAlarmInfoStruct::IntelAlarmVehicleInfo& vehicle, const QString& cameraName);

    static void SetScreenGeometry(E_MixTargetScreenGeometry geometry);
    // Turns the corner tag grey.
    void ShowDefault();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui_VehiclePropertyWid> m_pUi;
    QList<CMixTargetNoIconPropItem*> m_listSlots;  // child widgets of the form, in slot order
    QColor m_tagColor;

    static E_MixTargetScreenGeometry g_enumScreen;
};

}  // namespace Corvane
