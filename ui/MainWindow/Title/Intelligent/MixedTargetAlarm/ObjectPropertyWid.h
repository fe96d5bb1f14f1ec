#pragma once

// Capture card of a body or a non-motor vehicle with its rider, without face:
// the picture beside six attribute slots.

#include <memory>

#include <QColor>
#include <QList>
#include <QWidget>

#include "logical/PublicInterface/IntelAlarmInfoStruct.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetScreenGeometry.h"

class Ui_ObjectPropertyWid;

namespace Corvane {

class CMixTargetPropItem;

class CObjectPropertyWid : public QWidget
{
    Q_OBJECT

public:
    explicit CObjectPropertyWid(QWidget* parent = nullptr);
    ~CObjectPropertyWid() override;

    // kind: 1 body, 4 or 5 rider.
    void SetHumanProp(const corvane::IntelAlarmInfoStruct::IntelAlarmHumanInfo& person,
                      corvane::INTEL_ALARM_OBJECT_TYPE kind, const QString& cameraName);

    static void SetScreenGeometry(E_MixTargetScreenGeometry geometry);
    // Turns the corner tag grey.
    void ShowDefault();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui_ObjectPropertyWid> m_pUi;
    QList<CMixTargetPropItem*> m_listSlots;  // child widgets of the form, in slot order
    QColor m_tagColor;

    static E_MixTargetScreenGeometry g_enumScreen;
};

}  // namespace Corvane
