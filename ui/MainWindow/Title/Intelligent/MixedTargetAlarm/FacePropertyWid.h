#pragma once

// Capture card of a face, alone or with the body or rider it belongs to: the
// two pictures above six attribute slots.

#include <memory>

#include <QColor>
#include <QList>
#include <QWidget>

#include "logical/PublicInterface/IntelAlarmInfoStruct.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetScreenGeometry.h"

class Ui_FacePropertyWid;

namespace Corvane {

class CMixTargetPropItem;

class CFacePropertyWid : public QWidget
{
    Q_OBJECT

public:
    explicit CFacePropertyWid(QWidget* parent = nullptr);
    ~CFacePropertyWid() override;

    void SetFaceProp(const corvane::IntelAlarmInfoStruct::IntelAlarmFaceInfo& face, const QString& cameraName);
    // kind is the person's: 1 body, 4 or 5 rider.
    void SetHumanProp(const corvane::IntelAlarmInfoStruct::IntelAlarmHumanInfo& person,
                      corvane::INTEL_ALARM_OBJECT_TYPE kind,
                      const corvane::IntelAlarmInfoStruct::IntelAlarmFaceInfo& face, const QString& cameraName);

    static void SetScreenGeometry(E_MixTargetScreenGeometry geometry);
    // Turns the corner tag grey.
    void ShowDefault();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui_FacePropertyWid> m_pUi;
    QList<CMixTargetPropItem*> m_listSlots;  // child widgets of the form, in slot order
    QColor m_tagColor;

    static E_MixTargetScreenGeometry g_enumScreen;
};

}  // namespace Corvane
