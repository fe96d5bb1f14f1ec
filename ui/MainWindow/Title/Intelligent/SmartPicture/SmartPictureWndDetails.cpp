// Opening a found picture in the detail area: the picture with its target
// framed, the attribute line under it and the clip around it. Pictures the
// device keeps only as a URL are downloaded through the search facade, whose
// device login goes to the device's own address only.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

#include <QAbstractButton>
#include <QPixmap>

#include <optional>

#include "CorvaGUIToolkit/CheckBox.h"
#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/InformationMgr.h"
#include "libFoundry/OutsidePicture.h"
#include "logical/Common/Loggers.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/LoginParam.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/FaceContrastSearchMoreDlg.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchFaceContrastDlg.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureDetails.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPicturePlayWnd.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/WrappedLine.h"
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
    connect(ui->m_pMoreBtn, &QAbstractButton::clicked, this, &CSmartPictureWnd::OnMoreBtnClicked);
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
        case SmartPictureDetails::DetailsPath::FaceComparison:
            return OpenFaceComparison(uLsh);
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
        SetAttributeLine(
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
    SetAttributeLine(QString());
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
    SetAttributeLine(
        SmartPictureDetails::FaceLabelText(clip.strCameraName, texts, DetailsClientLanguage()));
    LoadDetailsClip(*ui->m_pFrame_BigPicture, clip.pCamera, record->pPlaybackFile);
}

void CSmartPictureWnd::SetAttributeLine(const QString& text)
{
    ui->m_pLabelHumanMode->setText(text);
    WrappedLine::Fit(ui->m_pLabelHumanMode);
}

void CSmartPictureWnd::ShowDetailsPicture(const QPixmap& picture)
{
    const QPixmap scaled = picture.scaled(ui->m_pFrameBigPicture->width(), ui->m_pFrameBigPicture->height(),
                                          Qt::IgnoreAspectRatio, Qt::FastTransformation);
    ui->m_pFrameBigPicture->SetPixmap(scaled, QPixmap());
    m_pixBigPicture = picture;
}

QString CSmartPictureWnd::UtctimeToLocaltime(std::string time)
{
    return SmartPictureDetails::CaptureTimeToLocal(std::move(time));
}

void CSmartPictureWnd::OpenFaceComparison(unsigned int id)
{
    const std::optional<Rewindcore::FCImageInfo> record =
        DetailsRecordOf(m_listResultPicIds, m_mapFaceRecords, id, m_uShownPictureId, false);
    if (!record)
        return;
    if (m_faceDataLibraryCap.bContrastDialog)
        OpenInMatchDialog(*record);
    else
        OpenComparisonPair(id, *record);
}

void CSmartPictureWnd::OpenInMatchDialog(const Rewindcore::FCImageInfo& record)
{
    if (!m_pFaceContrastDlg)
        m_pFaceContrastDlg = new CSearchFaceContrastDlg(this);
    if (!m_pCurrentCamera)
        return;
    m_pFaceContrastDlg->SetLoginCfg(CurrentDeviceLogin());
    m_pFaceContrastDlg->SetFaceContrastMatchStruct(record);
    if (record.vecMatches.empty()) {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("No Match Result."), this, false, false, false);
        return;
    }
    m_pFaceContrastDlg->ShowFaceContrastResult();
    m_pFaceContrastDlg->exec();
}

void CSmartPictureWnd::OpenComparisonPair(unsigned int id, const Rewindcore::FCImageInfo& record)
{
    ui->m_pLabelHumanMode->show();
    ui->m_pMoreBtn->show();
    ui->m_pFrameBigPicture->SetPictureRect(0, 0, 0, 0);
    ui->m_pFrameBigPicture->SetPixmap(QPixmap(), QPixmap());
    SetAttributeLine(QString());
    if (!m_pCurrentCamera)
        return;
    m_iSelectedIndex = static_cast<int>(id);
    if (record.vecMatches.empty()) {
        ForgetComparisonPair();
        return;
    }
    const Rewindcore::FCMatchInfo& match = record.vecMatches.front();
    const std::string captureUrl =
        record.strPicUrl.empty() && !record.strCapturePicUrl.empty() ? record.strCapturePicUrl : record.strPicUrl;
    const std::vector<QByteArray> pictures = SmartPictureDetails::DownloadOnPool(
        this, &corvane::CSmartImageSearchController::DownloadPicture, CurrentDeviceLogin(),
        {captureUrl, match.strLibPicUrl});
    KeepComparisonPictures(pictures[0], pictures[1]);
    m_uShownPictureId = id;
    QPixmap capture = QPixmap::fromImage(Foundry::OutsidePicture::Decode(pictures[0], corvane::loggers::kMainWindow));
    QPixmap library;
    if (!capture.isNull())
        library = QPixmap::fromImage(Foundry::OutsidePicture::Decode(pictures[1], corvane::loggers::kMainWindow));
    const bool decoded = !capture.isNull() && !library.isNull();
    corvane::ICamera* clipCamera = nullptr;
    if (decoded) {
        SetDetailsPictureRect(*ui->m_pFrameBigPicture, record.faceRect);
        const int width = ui->m_pFrameBigPicture->width() / 2;
        const int height = ui->m_pFrameBigPicture->height();
        ui->m_pFrameBigPicture->SetPixmap(
            capture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation),
            library.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        m_pixBigPicture = capture;
        m_pixSecondPicture = library;
        const SmartPictureDetails::ClipCameraChoice clip =
            ChooseDetailsClipCamera(this, m_vecSearchCameras, record.iChannel);
        if (clip.bFailed)
            return;
        const CDataTransPublic& vocabulary =
            *CorvaGUIToolkit::CObjectSingleton<CDataTransPublic>::InstanceWith(this);
        const SmartPictureDetails::ComparisonTexts pair{
            clip.strCameraName, QString::fromStdString(match.strName),
            QString::fromLocal8Bit(match.strPhone.c_str()), QString::fromStdString(match.strSimilarity)};
        SetAttributeLine(SmartPictureDetails::ComparisonLabelText(
            pair, FaceDetailsTexts(vocabulary, record), DetailsClientLanguage()));
        m_faceContrastMoreInfo.strCameraName = clip.strCameraName;
        clipCamera = clip.pCamera;
    }
    LoadDetailsClip(*ui->m_pFrame_BigPicture, clipCamera, record.pPlaybackFile);
    FillComparisonMoreInfo(record);
}

void CSmartPictureWnd::KeepComparisonPictures(const QByteArray& capture, const QByteArray& library)
{
    const auto copy = [](unsigned char*& buffer, const QByteArray& bytes) {
        delete[] buffer;
        buffer = new unsigned char[std::max(bytes.size(), 1)];
        std::copy(bytes.begin(), bytes.end(), buffer);
    };
    copy(m_pFaceCompareBuffer, capture);
    copy(m_pFaceLibBuffer, library);
    m_faceContrastMoreInfo = FaceConstrastMoreInfo();
    m_faceContrastMoreInfo.pCapturePicture = m_pFaceCompareBuffer;
    m_faceContrastMoreInfo.uCapturePictureLen = static_cast<unsigned int>(capture.size());
    m_faceContrastMoreInfo.pLibPicture = m_pFaceLibBuffer;
    m_faceContrastMoreInfo.uLibPictureLen = static_cast<unsigned int>(library.size());
}

void CSmartPictureWnd::FillComparisonMoreInfo(const Rewindcore::FCImageInfo& record)
{
    const Rewindcore::FCMatchInfo& match = record.vecMatches.front();
    const auto text = [](const std::string& bytes) { return QString::fromStdString(bytes); };
    FaceConstrastMoreInfo& info = m_faceContrastMoreInfo;
    info.strCaptureTime = UtctimeToLocaltime(record.strCaptureTime);
    info.strSimilarity = text(match.strSimilarity);
    info.strAgeGroup = text(record.strAgeGroup);
    info.strGlass = text(record.strGlass);
    info.strGender = text(record.strGender);
    info.strSmile = text(record.strSmile);
    info.strMask = text(record.strMask);
    info.strName = text(match.strName);
    info.strPersonGender = text(match.strGender);
    info.strProvince = QString::number(match.iProvince);
    info.strCity = QString::number(match.iCity);
    info.strBirthDate = text(match.strBirthDate);
    info.strCertificateType = text(match.strCertificateType);
    info.strCertificateNumber = text(match.strCertificateNumber);
    info.strFaceLibName = text(match.strFaceLibName);
    info.strThreshold = QString::number(match.iThreshold);
    info.strPhone = text(match.strPhone);
    info.vecCustomFields = QVector<Rewindcore::FCCustomField>(match.vecCustomFields.begin(), match.vecCustomFields.end());
}

void CSmartPictureWnd::ForgetComparisonPair()
{
    m_faceContrastMoreInfo = FaceConstrastMoreInfo();
    for (unsigned char** buffer : {&m_pFaceCompareBuffer, &m_pFaceLibBuffer}) {
        delete[] * buffer;
        *buffer = nullptr;
    }
    m_pixBigPicture = QPixmap();
    m_pixSecondPicture = QPixmap();
    m_uShownPictureId = 0;
}

void CSmartPictureWnd::OnMoreBtnClicked()
{
    CFaceContrastSearchMoreDlg dialog(this);
    dialog.ShowFaceContrastResult(m_faceContrastMoreInfo);
    dialog.exec();
}

}  // namespace Corvane
