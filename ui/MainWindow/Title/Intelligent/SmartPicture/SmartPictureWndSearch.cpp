// The start of a picture search: the checks on cameras, times and what the
// device offers, the request records, and the search of one result page.
// Every check comes before anything on show is cleared, so a refused search
// leaves the last results and the pager as they were.
#include <QDateTime>
#include <QTreeView>

#include <cstdint>
#include <cstring>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Featrix/PictureSearchCapability.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ByNamePicture.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchCameraChoice.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPicturePlayWnd.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureRequests.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartSearchCameraModel.h"
#include "ui/Public/PublicWidget/PageController.h"
#include "ui_SmartPictureWnd.h"

namespace Corvane {

namespace {

const char kSmartSearchLogger[] = "SmartPictureWnd.Search";

std::string SmartSearchKeyword(const QComboBox* box)
{
    return box->currentData(Qt::UserRole).toString().toStdString();
}

void SmartSearchRecordFailure(const char* what, const Featrix::CapabilityError& error, int login)
{
    Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, error.iCode});
    FOUNDRY_LOG_WARN(kSmartSearchLogger,
                     "Reading the %s of the device logged in as %d failed (%d); its defaults "
                     "apply.",
                     what, login, error.iCode);
}

// Whether the view hides the row or a row above it.
bool HiddenInView(const QTreeView& view, QModelIndex row)
{
    for (; row.isValid(); row = row.parent()) {
        if (view.isRowHidden(row.row(), row.parent()))
            return true;
    }
    return false;
}

}  // namespace

void CSmartPictureWnd::ConnectSearch()
{
    connect(ui->m_pSearchBtn, &QAbstractButton::clicked, this, &CSmartPictureWnd::OnSearchBtnClicked);
    connect(ui->m_pBtn_Return, &QAbstractButton::clicked, this, &CSmartPictureWnd::OnReturnBtnClicked);
    connect(ui->m_pSearchTypeCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CSmartPictureWnd::OnChangeSearchType);
    connect(m_pSearchController, &corvane::CSmartImageSearchController::SignalSearchFileStart, this,
            &CSmartPictureWnd::OnSearchFileStart);
    connect(m_pSearchController, &corvane::CSmartImageSearchController::SignalSearchFileComplete, this,
            &CSmartPictureWnd::OnSearchFileComplete);
    // The thread reports from its own thread: its results are read on ours.
    connect(&m_searchThread, &QThread::finished, this, &CSmartPictureWnd::OnSearchFinished, Qt::QueuedConnection);
    connect(&m_searchThread, &CSearchThread::SignalErrorStop, this, &CSmartPictureWnd::OnSearchErrorType,
            Qt::QueuedConnection);
}

void CSmartPictureWnd::ShowSearchNotice(const QString& text)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, this, false, false, false);
}

corvane::ICamera* CSmartPictureWnd::FindCheckedCamera(const corvane::CameraStruct& record) const
{
    return m_pCameraModel->FindCameraByCameraID(record.CameraID);
}

QString CSmartPictureWnd::CheckSearchCameras()
{
    QVector<corvane::CameraStruct> checked;
    m_pCameraModel->GetCheckedCameraStructs(checked);
    SearchCameraChoice choice = ChooseSearchCameras(checked, *m_pCameraModel, GoneCamera::RefusesTheSearch);
    m_vecCheckedCameras = std::move(choice.records);
    m_vecSearchCameras.clear();
    if (!choice.cameras.empty())
        m_pCurrentCamera = choice.cameras.front();
    if (choice.verdict == SearchCameraVerdict::SeveralDevices) {
        ShowCheckedCameras(checked);
        return tr("Select a device.");
    }
    if (choice.verdict != SearchCameraVerdict::Searched)
        return tr("Please select cameras.");
    m_vecSearchCameras = std::move(choice.cameras);
    return QString();
}

// The search box may hide ticked cameras of the other devices: the whole
// tree shows what the operator is to choose between, from the first ticked
// camera it hid.
void CSmartPictureWnd::ShowCheckedCameras(const QVector<corvane::CameraStruct>& checked)
{
    QModelIndex hidden;
    for (const corvane::CameraStruct& record : checked) {
        const QModelIndex row =
            m_pCameraProxyModel->mapFromSource(m_pCameraModel->GetCameraIndexByCameraID(record.CameraID));
        if (HiddenInView(*ui->m_pCameraTreeView, row)) {
            hidden = row;
            break;
        }
    }
    ui->m_pLocationViewWidget->ClearFilterText();
    if (hidden.isValid())
        ui->m_pCameraTreeView->scrollTo(hidden);
}

QString CSmartPictureWnd::CheckSearchTimes() const
{
    if (ui->m_pStartTime->dateTime() < ui->m_pEndTime->dateTime())
        return QString();
    return tr("The start time can't be later than or equal to end time.");
}

void CSmartPictureWnd::StartNewSearch()
{
    disconnect(ui->m_pPageController, QOverload<uint>::of(&CPageController::SignalPageChanged), this,
               &CSmartPictureWnd::OnChangePage);
    ui->m_pPageController->InitPageInfo(1, 0);
    ui->m_pFrame_BigPicture->InitControls();
    m_uShownPictureId = 0;
    m_bNewSearch = true;

    m_bSelectMode = false;
    ui->m_pBtn_SelectAll->hide();
    ui->m_pBtn_Export->hide();
    ui->m_pBtn_Return->hide();
    ui->m_pFrame_PictureResult->SetCheckBoxVisible(false);
    ClearShownResults();
    ui->m_pLabelHumanMode->hide();
}

void CSmartPictureWnd::ClearShownResults()
{
    m_pageDecoder.Drop();
    ui->m_pFrame_PictureResult->DelAllPics();
    ui->m_pFrameBigPicture->SetPictureRect(0, 0, 0, 0);
    ui->m_pFrameBigPicture->SetPixmap(QPixmap(), QPixmap());
    m_listPagePixmaps.clear();
    m_listResultPixmaps.clear();
    m_pixBigPicture = QPixmap();
}

int CSmartPictureWnd::ChosenFaceSearchType() const
{
    const QString by = ui->m_pSearchTypeCmb->currentData(Qt::UserRole).toString();
    if (by == QLatin1String("Picture"))
        return kFaceByPicture;
    if (by == QLatin1String("Name"))
        return kFaceByName;
    if (by == QLatin1String("Facial Features"))
        return kFaceFeatures;
    if (by != QLatin1String("EventType"))
        return m_iFaceSearchType;
    const QString event = ui->m_pComboBoxEventType->currentData(Qt::UserRole).toString();
    if (event == QLatin1String("unlimit"))
        return kFaceAllCaptures;
    if (event == QLatin1String("faceContrast"))
        return kFaceComparison;
    if (event == QLatin1String("whiteFaceContrast"))
        return kFaceStranger;
    return m_iFaceSearchType;
}

void CSmartPictureWnd::PrepareFaceSearch()
{
    m_iFaceSearchType = ChosenFaceSearchType();
    if (m_iFaceSearchType == kFaceComparison)
        ui->m_pMoreBtn->show();
    ui->m_pFrame_PictureResult->SetPictureButtonShow(true);
    if (m_bCaptureDevice) {
        m_iFaceSearchType = kFaceComparison;
        ui->m_pBtn_PicExport->hide();
        ui->m_pFrame_PictureResult->SetPictureButtonShow(false);
    } else {
        ui->m_pBtn_PicExport->show();
    }

    const int login = m_pCurrentCamera->GetUserID();
    Featrix::CapabilityError error;
    if (!Featrix::FaceDataLibraryCap::GetFaceDataLibraryCapability(m_faceDataLibraryCap, error, login)) {
        // The record is this device's own (GetDeviceAbility read it or reset it).
        SmartSearchRecordFailure("face-library capability", error, login);
        m_bQvixFaceSearch = m_faceDataLibraryCap.bQvixAllCaptures;
        return;
    }
    m_bQvixFaceSearch = m_faceDataLibraryCap.bQvixAllCaptures;
    ui->m_pBtn_CurrentPage->setVisible(m_faceDataLibraryCap.bExportPackage);
    ui->m_pBtn_Download->setVisible(m_faceDataLibraryCap.bExportPackage);
    ui->m_pBtn_PicExport->setVisible(m_faceDataLibraryCap.bPictureExport);
    ui->m_pBtn_SelectAll->hide();
    ui->m_pBtn_Return->hide();
    ui->m_pBtn_Export->hide();
    ui->m_pFrame_PictureResult->SetCheckBoxVisible(false);
}

QString CSmartPictureWnd::CheckSearchKind()
{
    const QString noMultiChannel = tr("The device does not support multiple channels.");
    const bool several = m_vecCheckedCameras.size() > 1;
    switch (m_iSearchMode) {
        case 0:
            if (several && !m_faceDataLibraryCap.bMultiChannel)
                return noMultiChannel;
            if (m_iFaceSearchType == kFaceByPicture && ui->m_pFrame_PictureFace->GetSelectedPics().isEmpty())
                return tr("Please select a picture at least.");
            if ((m_iFaceSearchType == kFaceComparison || m_iFaceSearchType == kFaceStranger) &&
                !m_faceDataLibraryCap.bQvixSearchByPicture)
                return tr("The device is not supported.");
            return QString();
        case 1:
        case 2:
            return several ? noMultiChannel : QString();
        case 3:
            ui->m_pBtn_PicExport->show();
            ui->m_pBtn_SelectAll->hide();
            ui->m_pBtn_Return->hide();
            ui->m_pBtn_Export->hide();
            if (several && !m_bHumanMultiChannel)
                return noMultiChannel;
            if (ui->m_pCheckBoxByPicture->isChecked() && ui->m_pFrame_PictureFace->GetSelectedPics().isEmpty())
                return tr("Please select a picture at least.");
            return QString();
        default:
            return QString();
    }
}

SmartPictureRequests::ConditionValues CSmartPictureWnd::ReadConditionValues() const
{
    SmartPictureRequests::ConditionValues values;
    values.strSearchId = SmartPictureRequests::NewSearchId();
    values.start = ui->m_pStartTime->dateTime();
    values.end = ui->m_pEndTime->dateTime();
    for (const corvane::CameraStruct& record : m_vecCheckedCameras)
        values.vecChannels.push_back(record.ChannelNo);
    values.iCurrentChannel = m_pCurrentCamera ? m_pCurrentCamera->GetChannelNo() : 0;
    values.strSimilarity = ui->m_pLineEdit_PicSimilarity->text();
    values.strPlate = ui->m_pLineEdit_Plate->text();
    values.strName = ui->m_pNameLineEdit->text();
    // Shown by the page's own choice, whether or not the page is on screen.
    values.bResultsToShowVisible = ui->m_pSearchNumLineEdit->isVisibleTo(this);
    values.strResultsToShow = ui->m_pSearchNumLineEdit->text();
    values.bFalseAlarm = ui->m_pCheckBoxHumanFalse->isChecked();
    values.bEventTypeVisible = ui->m_pComboBoxEventType->isVisibleTo(this);
    values.strEventType = SmartSearchKeyword(ui->m_pComboBoxEventType);
    values.human = {SmartSearchKeyword(ui->m_pComboBoxAge),   SmartSearchKeyword(ui->m_pComboBoxGender),
                    SmartSearchKeyword(ui->m_pComboBoxColor), SmartSearchKeyword(ui->m_pComboBoxGlass),
                    SmartSearchKeyword(ui->m_pComboBoxBag),   SmartSearchKeyword(ui->m_pComboBoxRide)};
    values.face = {SmartSearchKeyword(ui->m_pComboBoxFaceAge), SmartSearchKeyword(ui->m_pComboBoxFaceGender),
                   SmartSearchKeyword(ui->m_pComboBoxFaceGlass), SmartSearchKeyword(ui->m_pSmileComboBox),
                   SmartSearchKeyword(ui->m_pComboBoxMask)};
    return values;
}

void CSmartPictureWnd::FillFaceRequests(const SmartPictureRequests::ConditionValues& values)
{
    using namespace SmartPictureRequests;
    m_iResultKind = 0;
    const QList<unsigned int> selected = ui->m_pFrame_PictureFace->GetSelectedPics();
    switch (m_iFaceSearchType) {
        case kFaceByPicture:
            if (!m_faceDataLibraryCap.bQvixSearchByPicture) {
                const UploadedPicture uploaded{UploadSearchOffered(), UploadedPictureId()};
                Rewindcore::UploadTarget target;
                target.rect = FirstSelectedEntry(selected, m_mapUploadTargets).rect;
                m_faceImageParam = MakeFaceImageParam(values, m_pPictureBuffer, m_uPictureBufferLen, target, uploaded);
            } else {
                m_fcSearchDescription =
                    MakeFaceByPicture(values, FirstSelectedEntry(selected, m_mapSubImages).strModelData);
                m_bMultiCameraSearch = true;
            }
            break;
        case kFaceAllCaptures:
            m_bMultiCameraSearch = m_faceDataLibraryCap.bQvixAllCaptures;
            if (m_bMultiCameraSearch)
                m_fcSearchDescription = MakeFaceEvent(values);
            else
                m_faceFeatureParam = MakeFaceFeatureParam(values);
            break;
        case kFaceComparison:
        case kFaceStranger:
            m_fcSearchDescription = MakeFaceEvent(values);
            m_bMultiCameraSearch = true;
            break;
        case kFaceByName:
            m_faceDataSearchCond = MakeFaceDataSearchCond(values);
            ChooseFaceLibraryPerson();
            m_fcSearchDescription = MakeFaceLibrary(values);
            m_bMultiCameraSearch = true;
            break;
        case kFaceFeatures:
            m_captureSearchDescription = MakeCaptureDescription(values);
            m_bMultiCameraSearch = true;
            break;
        default:
            break;
    }
}

void CSmartPictureWnd::ChooseFaceLibraryPerson()
{
    m_pSearchController->SearchFaceLibImages(m_pCurrentCamera, m_faceDataSearchCond);
    m_vecFaceLibRecords = m_pSearchController->GetAllSubFaceLibImages();
    m_iFaceLibIndex = -1;
    if (m_vecFaceLibRecords.empty()) {
        ShowSearchNotice(tr("No file found."));
        return;
    }
    const corvane::LoginParam login = CurrentDeviceLogin();
    m_listFaceLibPixmaps.clear();
    for (const Rewindcore::FaceLibImageInfo& record : m_vecFaceLibRecords) {
        // The person's picture address is the tenth text.
        m_listFaceLibPixmaps.append(QPixmap::fromImage(DownloadCellImage(login, record.fields[9])));
    }
    CByNamePicture chooser(this);
    chooser.SetTitle(tr("Select Targets"));
    chooser.SetPictureData(m_vecFaceLibRecords);
    chooser.ShowUI(m_listFaceLibPixmaps);
    if (chooser.exec() == QDialog::Accepted)
        m_iFaceLibIndex = chooser.GetByNameSearchPic();
}

void CSmartPictureWnd::FillSearchRequests()
{
    using namespace SmartPictureRequests;
    const ConditionValues values = ReadConditionValues();
    switch (m_iSearchMode) {
        case 0:
            FillFaceRequests(values);
            break;
        case 1:
            m_iResultKind = 2;
            m_bMultiCameraSearch = false;
            m_vehicleImageParam = MakeVehicleParam(values);
            break;
        case 2:
            m_iResultKind = 4;
            m_bMultiCameraSearch = false;
            m_behaviorImageParam = MakeBehaviorParam(values);
            break;
        case 3: {
            m_iResultKind = 6;
            m_bMultiCameraSearch = true;
            HumanForm form = HumanForm::None;
            if (ui->m_pCheckBoxByPicture->isChecked())
                form = HumanForm::ByPicture;
            else if (ui->m_pCheckBoxHumanMode->isChecked())
                form = HumanForm::Attributes;
            const QList<unsigned int> selected = ui->m_pFrame_PictureFace->GetSelectedPics();
            m_humanSearchDescription =
                MakeHumanDescription(values, form, FirstSelectedEntry(selected, m_mapQvixTargets).strModelData);
            break;
        }
        default:
            break;
    }
}

void CSmartPictureWnd::OnSearchBtnClicked()
{
    QString refusal = CheckSearchCameras();
    if (refusal.isEmpty())
        refusal = CheckSearchTimes();
    if (!refusal.isEmpty()) {
        ShowSearchNotice(refusal);
        return;
    }
    GetDeviceAbility();
    if (m_iSearchMode == 0)
        PrepareFaceSearch();
    refusal = CheckSearchKind();
    if (!refusal.isEmpty()) {
        ShowSearchNotice(refusal);
        return;
    }
    StartNewSearch();
    FillSearchRequests();
    SearchPictures(1);
}

void CSmartPictureWnd::SearchPictures(int page)
{
    using namespace SmartPictureRequests;
    const bool threadRunning = m_searchThread.isRunning();
    if (threadRunning)
        m_bDiscardSearch = true;
    m_bSearchIdle = !threadRunning;
    m_bSearchFailed = false;

    ClearShownResults();
    ui->m_pLabelHumanMode->hide();
    ui->m_pMoreBtn->hide();
    disconnect(ui->m_pPageController, QOverload<uint>::of(&CPageController::SignalPageChanged), this,
               &CSmartPictureWnd::OnChangePage);

    const ResultWindow window =
        PageSearchWindow(page, PositionsFromOne(m_iFaceSearchType, m_faceDataLibraryCap.bPositionFromZero));
    switch (m_iSearchMode) {
        case 0:
            SearchFacePage(window);
            break;
        case 1:
            m_iResultKind = 2;
            m_bMultiCameraSearch = false;
            m_pSearchController->SearchVehicleImages(m_pCurrentCamera, m_vehicleImageParam);
            break;
        case 2:
            m_iResultKind = 4;
            m_bMultiCameraSearch = false;
            m_pSearchController->SearchBehaviorImages(m_pCurrentCamera, m_behaviorImageParam);
            break;
        case 3: {
            std::lock_guard<std::mutex> lock(m_cacheMutex);
            m_vecHumanFirst.clear();
            m_vecHumanShown.clear();
            m_vecHumanNext.clear();
        }
            m_bMultiCameraSearch = true;
            ApplyWindow(m_humanSearchDescription, window);
            m_pSearchController->SearchHumanImages(m_vecSearchCameras, m_humanSearchDescription);
            break;
        default:
            break;
    }
}

void CSmartPictureWnd::SearchFacePage(const SmartPictureRequests::ResultWindow& window)
{
    using namespace SmartPictureRequests;
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        m_vecFaceFirst.clear();
        m_vecFaceShown.clear();
        m_vecFaceNext.clear();
    }
    switch (m_iFaceSearchType) {
        case kFaceByPicture:
        case kFaceAllCaptures: {
            const bool overQvix = m_iFaceSearchType == kFaceByPicture ? m_faceDataLibraryCap.bQvixSearchByPicture
                                                                      : m_faceDataLibraryCap.bQvixAllCaptures;
            m_bMultiCameraSearch = overQvix;
            if (!overQvix) {
                if (m_iFaceSearchType == kFaceByPicture)
                    m_pSearchController->SearchFaceImagesBySubImage(m_pCurrentCamera, m_faceImageParam);
                else
                    m_pSearchController->SearchFaceImagesByFeature(m_pCurrentCamera, m_faceFeatureParam);
                return;
            }
            break;
        }
        case kFaceComparison:
        case kFaceStranger:
            m_bMultiCameraSearch = true;
            if (!m_bQvixFaceSearch && !m_faceDataLibraryCap.bQvixSearchByPicture) {
                ShowSearchNotice(tr("The device is not supported."));
                return;
            }
            break;
        case kFaceByName:
            m_bMultiCameraSearch = true;
            if (m_vecFaceLibRecords.empty()) {
                for (QWidget* button :
                     {static_cast<QWidget*>(ui->m_pBtn_PicExport), static_cast<QWidget*>(ui->m_pBtnSecondSearch),
                      static_cast<QWidget*>(ui->m_pBtn_CurrentPage), static_cast<QWidget*>(ui->m_pBtn_Download)})
                    button->setEnabled(false);
                return;
            }
            // A cancelled chooser, or a person the records do not hold, searches nothing.
            if (!SetFaceLibraryPerson(m_fcSearchDescription, m_vecFaceLibRecords, m_iFaceLibIndex))
                return;
            break;
        case kFaceFeatures:
            m_bMultiCameraSearch = true;
            ApplyWindow(m_captureSearchDescription, window);
            m_pSearchController->SearchFaceImagesByJson(m_vecSearchCameras, m_captureSearchDescription);
            return;
        default:
            return;
    }
    ApplyWindow(m_fcSearchDescription, window);
    m_pSearchController->SearchFaceImagesBySubImageByQVIX(m_vecSearchCameras, m_fcSearchDescription);
}

int CSmartPictureWnd::UploadedPictureId() const
{
    // The device's identifier of the uploaded picture follows the record's size.
    std::uint32_t id = 0;
    std::memcpy(&id, m_picAnalysisResult.data() + sizeof(std::uint32_t), sizeof(id));
    return static_cast<int>(id);
}

bool CSmartPictureWnd::UploadSearchOffered() const
{
    return m_jpegCaptureAbility.bPictureSearch && m_jpegCaptureAbility.bFaceAttributeSearch &&
           m_jpegCaptureAbility.bUploadFaceAnalysis;
}

void CSmartPictureWnd::ResetCapabilities()
{
    m_jpegCaptureAbility = Featrix::JpegCaptureAbility(std::string());
    m_fdLibCapAbility = Featrix::FDLibCapAbility(std::string());
    m_faceDataLibraryCap = Featrix::FaceDataLibraryCap(std::string());
    m_captureSearchCap = Featrix::CaptureSearchCapbility(std::string());
    m_intelliCap = Featrix::IntelliCap(std::string());
    m_bHumanMultiChannel = false;
}

void CSmartPictureWnd::GetDeviceAbility()
{
    if (m_vecCheckedCameras.isEmpty())
        return;
    m_pCurrentCamera = FindCheckedCamera(m_vecCheckedCameras.first());
    if (!m_pCurrentCamera)
        return;
    const int login = m_pCurrentCamera->GetUserID();
    const int channel = m_pCurrentCamera->GetChannelNo();
    // A read that fails must not leave another device's abilities in place.
    ResetCapabilities();
    Featrix::CapabilityError error;
    if (!Featrix::JpegCaptureAbility::GetJpegCaptureAbility(m_jpegCaptureAbility, error, login, channel, std::string()))
        SmartSearchRecordFailure("picture-capture ability", error, login);
    if (m_iSearchMode == 3) {
        if (Featrix::ConfigCapXML::GetIntelliCap(m_intelliCap, error, login))
            m_bHumanMultiChannel = m_intelliCap.bHumanMultiChannel;
        else
            SmartSearchRecordFailure("intelligent capability", error, login);
    }
    if (m_iSearchMode == 0) {
        if (!Featrix::FDLibCapAbility::GetFDLibCapAbility(m_fdLibCapAbility, m_faceDataLibraryCap, error, login,
                                                          channel, std::string()))
            SmartSearchRecordFailure("face-library ability", error, login);
        if (!Featrix::JsonCapApp::GetCaptureSearchCapability(m_captureSearchCap, error, login))
            SmartSearchRecordFailure("capture-search capability", error, login);
    }
}

void CSmartPictureWnd::OnChangeSearchType(int index)
{
    const QString by = ui->m_pSearchTypeCmb->itemData(index, Qt::UserRole).toString();
    const bool eventType = by == QLatin1String("EventType");
    const bool picture = by == QLatin1String("Picture");
    const bool name = by == QLatin1String("Name");
    const bool features = by == QLatin1String("Facial Features");
    if (!eventType && !picture && !name && !features)
        return;
    ui->stackedWidget->setVisible(picture || features);
    if (picture)
        ui->stackedWidget->setCurrentWidget(ui->m_pPage_FaceWithPicture);
    if (features)
        ui->stackedWidget->setCurrentWidget(ui->m_pPage_FaceAppearance);
    for (QWidget* widget :
         {static_cast<QWidget*>(ui->m_pFrame_PictureFace), static_cast<QWidget*>(ui->m_pBtn_SelectPicture),
          static_cast<QWidget*>(ui->label_11), static_cast<QWidget*>(ui->m_pLineEdit_PicSimilarity)}) {
        if (picture)
            widget->show();
    }
    ui->m_pLabelEventType->setVisible(eventType);
    ui->m_pComboBoxEventType->setVisible(eventType);
    if (eventType)
        ui->m_pComboBoxEventType->setCurrentIndex(0);
    ui->m_pNameLabel->setVisible(name);
    ui->m_pNameLineEdit->setVisible(name);
    if (!picture)
        ui->m_pBtnSecondSearch->hide();
    ui->m_pSearchNumLabel->setVisible(m_faceDataLibraryCap.bResultsToShow);
    ui->m_pSearchNumLineEdit->setVisible(m_faceDataLibraryCap.bResultsToShow);
}

void CSmartPictureWnd::OnReturnBtnClicked()
{
    SetPickingMode(false);
}

void CSmartPictureWnd::OnSearchFileStart() {}

void CSmartPictureWnd::OnSearchFinished()
{
    if (!m_bDiscardSearch) {
        StoreThreadResults();
    } else {
        m_bSearchFailed = false;
    }
    m_bDiscardSearch = false;
    m_bSearchIdle = true;
}

void CSmartPictureWnd::StoreThreadResults()
{
    // The direction the finished run was started for, not the latest page change.
    const int target = m_iRunningFillTarget;
    if (target != 1 && target != 2)
        return;
    if (m_iSearchMode == 3) {
        std::vector<Rewindcore::HumanImageInfo> humans;
        m_searchThread.GetSearchHumanData(humans);
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        (target == 2 ? m_vecHumanNext : m_vecHumanFirst) = std::move(humans);
    } else if (m_iSearchMode == 0 && m_bMultiCameraSearch) {
        std::vector<Rewindcore::FCImageInfo> faces;
        m_searchThread.GetSearchFaceData(faces);
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        (target == 2 ? m_vecFaceNext : m_vecFaceFirst) = std::move(faces);
    }
}

void CSmartPictureWnd::OnSearchErrorType(int /*type*/)
{
    m_bSearchFailed = true;
}

void CSmartPictureWnd::OnCancelSearch()
{
    if (m_searchThread.isRunning())
        m_searchThread.setCancel();
}

}  // namespace Corvane
