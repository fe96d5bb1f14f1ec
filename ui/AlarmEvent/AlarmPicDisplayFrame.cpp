#include "ui/AlarmEvent/AlarmPicDisplayFrame.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace Corvane {

CAlarmPicDisplayFrame::CAlarmPicDisplayFrame(QWidget* parent) : QFrame(parent)
{
    m_pLabelUnavailable = new QLabel(tr("Alarm pictures are not available in this version."), this);
    m_pLabelUnavailable->setObjectName(QStringLiteral("m_pLabelUnavailable"));
    m_pLabelUnavailable->setAlignment(Qt::AlignCenter);
    m_pLabelUnavailable->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pLabelUnavailable);
}

void CAlarmPicDisplayFrame::UpdateAlarmPicture(int iUserID, const QVector<QString>& vecUrl,
                                               unsigned int uCloudChannelID,
                                               const corvane::AlarmPictureUrlType::enumAlarmPictureUrlType&)
{
    m_iUserID = iUserID;
    m_vecUrl = vecUrl;
    m_uCloudChannelID = uCloudChannelID;
}

void CAlarmPicDisplayFrame::ClearPicture(bool bShowConfig)
{
    m_vecUrl.clear();
    m_iUserID = -1;
    m_uCloudChannelID = 0xFFFFFFFF;
    m_bShowConfig = bShowConfig;
}

void CAlarmPicDisplayFrame::ExitFullScreen() {}

void CAlarmPicDisplayFrame::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        emit SignalPictureDoubleClicked();
    QFrame::mouseDoubleClickEvent(pEvent);
}

}  // namespace Corvane
