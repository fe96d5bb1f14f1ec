// Opening a found picture in the detail area: the picture with its target
// framed, the attribute line under it and the clip around it. Pictures the
// device keeps only as a URL are downloaded through the search facade, whose
// device login goes to the device's own address only.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

#include <QPixmap>

#include <optional>

#include "CorvaGUIToolkit/CheckBox.h"
#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/InformationMgr.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/LoginParam.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureDetails.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPicturePlayWnd.h"
#include "ui/MainWindow/Title/Intelligent/Vocabulary/DataTransPublic.h"
#include "ui_SmartPictureWnd.h"

namespace Corvane {

namespace {

// The three guards of a click, in their order: on the page, with a record,
// not already on show (unless the path shows it again). A copy: the page's
// maps may change while a download waits.
template <class Record>
std::optional<Record> DetailsRecordOf(const QList<unsigned int>& pageIds, const QMap<unsigned int, Record>& records,
                                      unsigned int id, unsigned int shownId, bool bShowAgain)
{
    if (!pageIds.contains(id))
        return std::nullopt;
    const auto found = records.constFind(id);
    if (found == records.constEnd() || (!bShowAgain && id == shownId))
        return std::nullopt;
    return found.value();
}

int DetailsClientLanguage()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetClientLanguage();
}

SmartPictureDetails::HumanAttributeTexts HumanDetailsTexts(const CDataTransPublic& vocabulary,
                                                           const Rewindcore::HumanImageInfo& record)
{
    return {vocabulary.GetAgeGroupTrans(record.strAgeGroup), vocabulary.GetGenderTrans(record.strGender),
            vocabulary.GetGlassTrans(record.strGlass),       vocabulary.GetJacetColorTrans(record.strJacketColor),
            vocabulary.GetBagTrans(record.strBag),           vocabulary.GetRideTrans(record.strRide)};
}

SmartPictureDetails::FaceAttributeTexts FaceDetailsTexts(const CDataTransPublic& vocabulary,
                                                         const Rewindcore::FCImageInfo& record)
{
    return {vocabulary.GetGenderTrans(record.strGender), vocabulary.GetAgeGroupTrans(record.strAgeGroup),
            vocabulary.GetGlassTrans(record.strGlass), vocabulary.GetSmileTrans(record.strSmile),
            vocabulary.GetMaskTrans(record.strMask)};
}

void SetDetailsPictureRect(CBigPictureFrame& frame, const Rewindcore::PictureRect& rect)
{
    frame.SetPictureRect(rect.fX, rect.fY, rect.fWidth, rect.fHeight);
}

// A record without a record file is not given to the clip window.
void LoadDetailsClip(CSmartPicturePlayWnd& clipWindow, const corvane::ICamera* camera,
                     const std::shared_ptr<Rewindcore::CPlaybackFile>& file)
{
    if (file)
        clipWindow.SetPlaybackParams(camera, {file.get()});
}

// The notice of a failed choice; the choice itself as it came out.
SmartPictureDetails::ClipCameraChoice ChooseDetailsClipCamera(QWidget* window,
                                                              const std::vector<corvane::ICamera*>& searchCameras,
                                                              int recordChannel)
{
    const SmartPictureDetails::ClipCameraChoice choice =
        SmartPictureDetails::ChooseClipCamera(searchCameras, recordChannel, SmartPictureDetails::SdkChannelConverter());
    if (choice.bFailed)
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            SmartPictureDetails::ChannelConversionNotice(choice.uError), window, false, false, false);
    return choice;
}

}  // namespace

void CSmartPictureWnd::ConnectPictureDetails()
{
    connect(ui->m_pFrame_PictureResult, &CorvaGUIToolkit::CPicLabelList::SignalPicLabelClickedWithLsh, this,
            &CSmartPictureWnd::OnPictrueClicked);
}

void CSmartPictureWnd::OnPictrueClicked(unsigned int uLsh)
{
    switch (SmartPictureDetails::ChooseDetailsPath(m_iSearchMode, m_iFaceSearchType,
                                                   m_faceDataLibraryCap.bQvixAllCaptures)) {
        case SmartPictureDetails::DetailsPath::PlainWithRect:
            return OpenPlainPicture(uLsh, true);
        case SmartPictureDetails::DetailsPath::PlainWithoutRect:
            return OpenPlainPicture(uLsh, false);
        case SmartPictureDetails::DetailsPath::Human:
            return OpenHumanPicture(uLsh);
        case SmartPictureDetails::DetailsPath::Face:
            return OpenFacePicture(uLsh);
        // Face-comparison results open in a view of their own, not built yet.
        case SmartPictureDetails::DetailsPath::FaceComparison:
        case SmartPictureDetails::DetailsPath::None:
            return;
    }
}

void CSmartPictureWnd::OpenPlainPicture(unsigned int id, bool bWithRect)
{
    const std::optional<Rewindcore::PlainPictureInfo> record =
        DetailsRecordOf(m_listResultPicIds, m_mapPictureRecords, id, m_uShownPictureId, false);
    if (!record)
        return;
    m_iSelectedIndex = static_cast<int>(id);
    const QPixmap picture = SmartPictureDetails::DecodeRecordPicture(*record);
    if (!picture.isNull()) {
        m_uShownPictureId = id;
        if (bWithRect)
            SetDetailsPictureRect(*ui->m_pFrameBigPicture, record->rect);
        ShowDetailsPicture(picture);
    }
    // The clip is worth playing even when the picture is not.
    LoadDetailsClip(*ui->m_pFrame_BigPicture, m_pCurrentCamera, record->pPlaybackFile);
}

void CSmartPictureWnd::OpenHumanPicture(unsigned int id)
{
    const std::optional<Rewindcore::HumanImageInfo> record =
        DetailsRecordOf(m_listResultPicIds, m_mapHumanRecords, id, m_uShownPictureId, true);
    if (!record || !m_pCurrentCamera)
        return;
    m_iSelectedIndex = static_cast<int>(id);
    const QPixmap picture = SmartPictureDetails::DownloadDetailsPicture(
        &corvane::CSmartImageSearchController::DownloadPicture, CurrentDeviceLogin(), record->strPicUrl);
    if (!picture.isNull()) {
        m_uShownPictureId = id;
        const CDataTransPublic& vocabulary = *CorvaGUIToolkit::CObjectSingleton<CDataTransPublic>::InstanceWith(this);
        const std::optional<int> similarity =
            ui->m_pCheckBoxByPicture->isChecked() ? std::optional<int>(record->iSimilarity) : std::nullopt;
        const QString line =
            SmartPictureDetails::HumanAttributeLine(HumanDetailsTexts(vocabulary, *record), similarity);
        const int cameraNumber = SmartPictureDetails::HumanCameraNumber(m_vecSearchCameras, record->iChannel,
                                                                        SmartPictureDetails::SdkChannelConverter());
        ui->m_pLabelHumanMode->show();
        ui->m_pLabelHumanMode->setText(
            SmartPictureDetails::HumanLabelText(cameraNumber, line, DetailsClientLanguage()));
        SetDetailsPictureRect(*ui->m_pFrameBigPicture, record->rect);
        ShowDetailsPicture(picture);
    }
    const SmartPictureDetails::ClipCameraChoice clip =
        ChooseDetailsClipCamera(this, m_vecSearchCameras, record->iChannel);
    if (!clip.bFailed)
        LoadDetailsClip(*ui->m_pFrame_BigPicture, clip.pCamera, record->pPlaybackFile);
}

void CSmartPictureWnd::OpenFacePicture(unsigned int id)
{
    const std::optional<Rewindcore::FCImageInfo> record =
        DetailsRecordOf(m_listResultPicIds, m_mapFaceRecords, id, m_uShownPictureId, false);
    if (!record)
        return;
    ui->m_pLabelHumanMode->show();
    ui->m_pLabelHumanMode->clear();
    if (!m_pCurrentCamera)
        return;
    m_iSelectedIndex = static_cast<int>(id);
    const QPixmap picture = SmartPictureDetails::DownloadDetailsPicture(
        &corvane::CSmartImageSearchController::DownloadPicture, CurrentDeviceLogin(), record->strPicUrl);
    if (picture.isNull())
        return;
    SetDetailsPictureRect(*ui->m_pFrameBigPicture, record->faceRect);
    m_uShownPictureId = id;
    ShowDetailsPicture(picture);
    const CDataTransPublic& vocabulary = *CorvaGUIToolkit::CObjectSingleton<CDataTransPublic>::InstanceWith(this);
    const SmartPictureDetails::FaceAttributeTexts texts = FaceDetailsTexts(vocabulary, *record);
    const SmartPictureDetails::ClipCameraChoice clip =
        ChooseDetailsClipCamera(this, m_vecSearchCameras, record->iChannel);
    if (clip.bFailed)
        return;
    ui->m_pLabelHumanMode->setText(
        SmartPictureDetails::FaceLabelText(clip.strCameraName, texts, DetailsClientLanguage()));
    LoadDetailsClip(*ui->m_pFrame_BigPicture, clip.pCamera, record->pPlaybackFile);
}

void CSmartPictureWnd::ShowDetailsPicture(const QPixmap& picture)
{
    const QPixmap scaled = picture.scaled(ui->m_pFrameBigPicture->width(), ui->m_pFrameBigPicture->height(),
                                          Qt::IgnoreAspectRatio, Qt::FastTransformation);
    ui->m_pFrameBigPicture->SetPixmap(scaled, QPixmap());
    m_pixBigPicture = picture;
}

}  // namespace Corvane
