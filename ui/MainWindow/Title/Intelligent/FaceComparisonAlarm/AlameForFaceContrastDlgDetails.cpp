// What a click on a card of the face-comparison page does, in the strips and
// the histories alike: a capture or frequent-person card hands its face to
// the add-to-library dialog, a comparison card's "More" opens the comparison
// details, and a frequent-person card's details are fetched off the GUI
// thread under a wait dialog. Each dialog is made once, on first use.
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/Wait.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/LogicModel.h"
#include "Dataloom/PublicClientController.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AddToFaceLibDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlameForFaceContrastDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastMoreDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/SnapFaceWithTimeWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/TwoFacePicsMoreInfo.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/TwoFacePicsWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDFacePicsWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDSubPicture.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/WaitAnimation.h"

namespace Corvane {

namespace {

void ShowDetailNotice(const QString& text, QWidget* parent)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, parent, false, false, false);
}

}  // namespace

QFrame* CAlameForFaceContrastDlg::MakeSnapCard(QWidget* parent)
{
    auto* card = new CSnapFaceWithTimeWidget(parent);
    connect(card, SIGNAL(SignalFrameClicked()), this, SLOT(OnBottomPicClick()));
    return card;
}

QFrame* CAlameForFaceContrastDlg::MakeContrastCard(QWidget* parent)
{
    auto* card = new CTwoFacePicsWidget(parent);
    connect(card, SIGNAL(SignalBtnMoreClick()), this, SLOT(OnShowMoreInfo()));
    return card;
}

QFrame* CAlameForFaceContrastDlg::MakeHFPDCard(QWidget* parent)
{
    auto* card = new CHFPDFacePicsWidget(parent);
    connect(card, SIGNAL(SignalBtnAddToFaceLib()), this, SLOT(OnHFPDPicAddToFaceLib()));
    connect(card, SIGNAL(SignalHFPDBtnMoreClick()), this, SLOT(OnHFPDShowMoreInfo()));
    return card;
}

void CAlameForFaceContrastDlg::AddFaceToLibrary(char* bytes, unsigned int length)
{
    if (m_pAddToFaceLibDlg->ShowFacePic(bytes, length))
        m_pAddToFaceLibDlg->exec();
}

void CAlameForFaceContrastDlg::OnBottomPicClick()
{
    if (!m_pAddToFaceLibDlg)
        m_pAddToFaceLibDlg = new CAddToFaceLibDlg(this);
    auto* card = qobject_cast<CSnapFaceWithTimeWidget*>(sender());
    char* bytes = nullptr;
    unsigned int length = 0;
    if (card && m_pGroupModel && card->GetImgBuffer(&bytes, length))
        AddFaceToLibrary(bytes, length);
}

void CAlameForFaceContrastDlg::OnHFPDPicAddToFaceLib()
{
    if (!m_pAddToFaceLibDlg)
        m_pAddToFaceLibDlg = new CAddToFaceLibDlg(this);
    auto* card = qobject_cast<CHFPDFacePicsWidget*>(sender());
    char* bytes = nullptr;
    unsigned int length = 0;
    if (card && m_pGroupModel && card->GetImgBuffer(&bytes, length))
        AddFaceToLibrary(bytes, length);
}

// A reused history card shows its present alarm.
void CAlameForFaceContrastDlg::OnShowMoreInfo()
{
    auto* card = qobject_cast<CTwoFacePicsWidget*>(sender());
    if (!card)
        return;
    if (!m_pFaceContrastMoreDlg)
        m_pFaceContrastMoreDlg = new CFaceContrastMoreDlg(this);
    m_pFaceContrastMoreDlg->ShowFaceContrastResult(card->GetMoreInfo());
    m_pFaceContrastMoreDlg->exec();
}

void CAlameForFaceContrastDlg::OnHFPDShowMoreInfo()
{
    auto* card = qobject_cast<CHFPDFacePicsWidget*>(sender());
    if (!card)
        return;
    if (!m_pHFPDSubPicture) {
        m_pHFPDSubPicture = new CHFPDSubPicture(this);
        m_pHFPDSubPicture->SetTitle(tr("Details of Frequently Appeared Person Detection"));
    }
    m_bDetailFailed = false;
    unsigned int cameraID = 0xFFFFFFFF;
    card->GetRecordDataIndex(m_strRecordID, cameraID);
    CPublicClientController* controller = PublicController();
    m_pDetailCamera = controller ? controller->GetICameraByID(cameraID) : nullptr;
    if (!m_pDetailCamera) {
        ShowDetailNotice(tr("Obtaining details failed."), this);
        return;
    }
    CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
        CorvaGUIToolkit::GetParentWindow(this), QLatin1String(kWaitAnimationPath), tr("Processing..."), this,
        &CAlameForFaceContrastDlg::WaitForGetDetailed);
    if (m_bDetailFailed) {
        ShowDetailNotice(tr("Obtaining details failed.%1").arg(controller->GetErrorInfoByCode(1, int(m_uErrorCode))),
                         this);
        return;
    }
    // A page closed while the device answered has no one left to show them to.
    if (!isVisible() || !m_pGroupModel || !m_pGroupModel->GetAllCameras(m_vecCameras))
        return;
    m_pHFPDSubPicture->SetPictureData(m_vecDetails, m_vecCameras, m_pDetailCamera);
    if (m_pHFPDSubPicture->ShowUI())
        m_pHFPDSubPicture->exec();
}

void CAlameForFaceContrastDlg::WaitForGetDetailed()
{
    corvane::CHFPDSearchManager* manager =
        CorvaGUIToolkit::CObjectSingleton<corvane::CHFPDSearchManager>::Instance();
    if (!manager->SearchHFPDTaskResult({m_pDetailCamera}, m_strRecordID, m_uErrorCode, nullptr)) {
        m_bDetailFailed = true;
        return;
    }
    m_vecDetails = manager->GetSearchTaskHFPDDetailData();
    // The wait dialog stays up long enough to be read.
    if (m_detailPause)
        m_detailPause(kDetailMinimumMs);
    else
        CorvaGUIToolkit::qWait(kDetailMinimumMs);
}

}  // namespace Corvane
