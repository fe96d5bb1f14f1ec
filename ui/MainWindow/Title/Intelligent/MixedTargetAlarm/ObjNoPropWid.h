#pragma once

// Capture card without attributes of a body, a rider or a motor vehicle: the
// target picture, and for a vehicle its plate under it.

#include <memory>

#include <QWidget>

#include "logical/PublicInterface/IntelAlarmInfoStruct.h"

class Ui_ObjNoPropWid;

namespace Corvane {

class CObjNoPropWid : public QWidget
{
    Q_OBJECT

public:
    explicit CObjNoPropWid(QWidget* parent = nullptr);
    ~CObjNoPropWid() override;

    // kind: 1 body, 4 or 5 rider.
    void SetProp(const corvane::IntelAlarmInfoStruct::IntelAlarmHumanInfo& person,
                 corvane::INTEL_ALARM_OBJECT_TYPE kind, const QString& cameraName);
    void SetProp(const corvane::IntelAlarmInfoStruct::IntelAlarmVehicleInfo& vehicle, const QString& cameraName);

private:
    std::unique_ptr<Ui_ObjNoPropWid> m_pUi;
};

}  // namespace Corvane
