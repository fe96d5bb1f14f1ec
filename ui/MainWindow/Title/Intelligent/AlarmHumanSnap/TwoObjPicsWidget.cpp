#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/TwoObjPicsWidget.h"

#include "libFoundry/Log.h"
#include "logical/PublicInterface/AlarmPictureBufferInfo.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/ui_TwoObjPicsWidget.h"

namespace Corvane {

CTwoObjPicsWidget::CTwoObjPicsWidget(QWidget* parent) : QFrame(parent), m_pUi(std::make_unique<Ui_CTwoObjPicsWidget>())
{
    m_pUi->setupUi(this);
    m_pUi->m_pLable_Name->setAlignment(Qt::AlignCenter);
    for (CAlarmPictureWnd* window : {m_pUi->m_pFaceResultPic_1, m_pUi->m_pFaceResultPic_2}) {
        window->SetShowTip(QString());
        window->SetPictureScaleOrigin(true);
    }
}

CTwoObjPicsWidget::~CTwoObjPicsWidget() = default;

void CTwoObjPicsWidget::ShowMultiFacePics(unsigned int, const corvane::AlarmPictureBufferInfo& picture, const QString&,
                                          const QString& text)
{
    m_pUi->m_pLable_Name->setText(text);
    const std::size_t rects = picture.vecRects.size();
    if (rects == 0) {
        FOUNDRY_LOG_ERROR("AlarmHumanSnap", "TwoFacePics ShowMultiFacePics PicBuffer number <= 1 .");
        return;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(picture.pPicBuffer);
    m_pUi->m_pFaceResultPic_1->ShowPictureByBuffer(bytes, picture.nPicLen, picture.vecRects[0]);
    m_pUi->m_pFaceResultPic_2->setVisible(rects > 1);
    if (rects > 1)
        m_pUi->m_pFaceResultPic_2->ShowPictureByBuffer(bytes, picture.nPicLen, picture.vecRects[1]);
    m_bHasPicture = true;
}

void CTwoObjPicsWidget::ClearAlarmPics()
{
    m_pUi->m_pFaceResultPic_1->SetShowTip(QString());
    m_bHasPicture = false;
}

}  // namespace Corvane
