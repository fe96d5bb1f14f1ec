#pragma once

// Capture card of a face, alone or with the body or rider it belongs to, when
// the face attributes are not shown: the two pictures only.

#include <memory>

#include <QWidget>

#include "logical/PublicInterface/IntelAlarmInfoStruct.h"

class Ui_FaceNoPropWid;

namespace Corvane {

class CFaceNoPropWid : public QWidget
{
    Q_OBJECT

public:
    explicit CFaceNoPropWid(QWidget* parent = nullptr);
    ~CFaceNoPropWid() override;

    void SetFaceProp(const corvane::IntelAlarmInfoStruct::IntelAlarmFaceInfo& face, const QString& cameraName);
    // kind is the person's: 1 body, 4 or 5 rider.
    void SetHumanProp(const corvane::IntelAlarmInfoStruct::IntelAlarmHumanInfo& person,
                      corvane::INTEL_ALARM_OBJECT_TYPE kind,
                      const corvane::IntelAlarmInfoStruct::IntelAlarmFaceInfo& face, const QString& cameraName);

private:
    std::unique_ptr<Ui_FaceNoPropWid> m_pUi;
};

}  // namespace Corvane
