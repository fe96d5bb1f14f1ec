#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/SnapObjWithTimeWidget.h"

#include "logical/PublicInterface/AlarmPictureBufferInfo.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/ui_SnapObjWithTimeWidget.h"

namespace Corvane {

CSnapObjWithTimeWidget::CSnapObjWithTimeWidget(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui_CSnapObjWithTimeWidget>())
{
    m_pUi->setupUi(this);
    m_pUi->m_pPic->SetShowTip(QString());
    m_pUi->m_pPic->SetPictureScaleOrigin(true);
}

CSnapObjWithTimeWidget::~CSnapObjWithTimeWidget() = default;

void CSnapObjWithTimeWidget::ShowSnapFacePics(unsigned int cameraId, const corvane::AlarmPictureBufferInfo& picture,
                                              const QString& text)
{
    if (!picture.HasPicture() || picture.vecRects.empty())
        return;
    m_pUi->m_pPic->ShowPictureByBuffer(reinterpret_cast<const unsigned char*>(picture.pPicBuffer), picture.nPicLen,
                                       picture.vecRects.front());
    m_pUi->m_pLabel->setText(text);
    m_nCameraID = int(cameraId);
    m_bHasPicture = true;
}

void CSnapObjWithTimeWidget::SetText(const QString& text)
{
    m_pUi->m_pLabel->setText(text);
}

void CSnapObjWithTimeWidget::ClearAlarmPics()
{
    m_pUi->m_pPic->SetShowTip(QString());
    m_bHasPicture = false;
    m_nCameraID = -1;
}

void CSnapObjWithTimeWidget::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    emit SignalFrameClicked();
}

}  // namespace Corvane
