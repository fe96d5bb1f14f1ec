// Search by picture: a picture file, or a found picture, becomes the
// condition of the next search. The device finds the targets in it (faces
// or human bodies) and each target becomes an entry of the chosen-picture
// list, its record kept under the entry's ID for the Search button.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstring>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/CheckBox.h"
#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/FileDialogs.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Featrix/PictureSearchCapability.h"
#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Log.h"
#include "libFoundry/OutsidePicture.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/LoginParam.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureCuts.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureDetails.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPicturePlayWnd.h"
#include "ui/Public/PublicWidget/OutsideFile.h"
#include "ui/Public/PublicWidget/PageController.h"
#include "ui/RecordSchedule/DeviceErrorText.h"
#include "ui_SmartPictureWnd.h"

namespace Corvane {

namespace {

const char kSearchPictureLogger[] = "SmartPictureWnd";
const char kImportAnimation[] = ":/images/Loading.gif";
// The longest picture file name the device takes, extension included.
constexpr int kMostPictureNameLength = 64;
// The file name goes to the device SDK in a buffer of this many bytes.
constexpr std::size_t kUploadNameBytes = 257;
constexpr int kChosenRowHeight = 110;

void ShowSearchPictureNotice(const QString& text, QWidget* parent)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, parent, false, false, false);
}

// The notice of each upload state.
QString UploadStateNotice(int state)
{
    switch (state) {
        case 1:
            return CSmartPictureWnd::tr("Import successfully.");
        case 3:
            return CSmartPictureWnd::tr("Import failed.");
        case 4:
            return CSmartPictureWnd::tr("Network disconnected.");
        case 6:
            return CSmartPictureWnd::tr("HDD error.");
        case 7:
            return CSmartPictureWnd::tr("No HDD for trial file.");
        case 8:
            return CSmartPictureWnd::tr("Insufficient capacity.");
        case 9:
            return CSmartPictureWnd::tr("Insufficient resource.");
        case 10:
            return CSmartPictureWnd::tr("File number exceeds the limit.");
        default:
            return QString();
    }
}

Rewindcore::PictureRect RectOf(const Featrix::AnalysedTarget& target)
{
    return {target.fX, target.fY, target.fWidth, target.fHeight};
}

template <class Target>
std::vector<Rewindcore::PictureRect> RectsOf(const std::vector<Target>& targets)
{
    std::vector<Rewindcore::PictureRect> rects;
    for (const Target& target : targets)
        rects.push_back(target.rect);
    return rects;
}

template <class Target>
std::vector<Rewindcore::PictureRect> AnalysedRectsOf(const std::vector<Target>& targets)
{
    std::vector<Rewindcore::PictureRect> rects;
    for (const Target& target : targets)
        rects.push_back(RectOf(target));
    return rects;
}

std::vector<Rewindcore::FCSubImageTarget> SubImagesOf(const std::vector<Featrix::FCRecognitionTarget>& targets)
{
    std::vector<Rewindcore::FCSubImageTarget> entries;
    for (const Featrix::FCRecognitionTarget& target : targets)
        entries.push_back({RectOf(target), target.strModelData});
    return entries;
}

}  // namespace

void CSmartPictureWnd::ConnectSearchPicture()
{
    connect(ui->m_pBtn_SelectPicture, &QAbstractButton::clicked, this, &CSmartPictureWnd::OnSelectPicture);
    connect(m_pImportTimer, &QTimer::timeout, this, &CSmartPictureWnd::OnImportTimer);
    connect(ui->m_pFrame_PictureResult, &CorvaGUIToolkit::CPicLabelList::SignalPicButtonPushed, this,
            &CSmartPictureWnd::OnSignalPicButtonClicked);
    connect(ui->m_pBtnSecondSearch, &QAbstractButton::clicked, this, &CSmartPictureWnd::OnSecondSearchBtnClicked);
}

void CSmartPictureWnd::OnSelectPicture()
{
    m_strPicturePath = CorvaGUIToolkit::FileDialogs::GetOpenFileName(
        this, tr("Please Select A Picture File"), tr("Picture Files") + QStringLiteral("(*.jpg *.jpeg)"));
    if (m_strPicturePath.split('/').last().size() > kMostPictureNameLength) {
        CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
            tr("Not more than 64 characters are allowed by picture name.") + tr("Selecting the picture failed."), this,
            false, false, false);
        return;
    }
    if (m_strPicturePath.isEmpty())
        return;
    DropChosenPictures();
    m_imgSelected = OutsideFile::ReadPicture(m_strPicturePath, kSearchPictureLogger);
    if (m_imgSelected.isNull()) {
        ShowSearchPictureNotice(tr("Select picture failed."), nullptr);
        return;
    }
    corvane::ICamera* camera = m_vecCheckedCameras.isEmpty() ? nullptr : FindCheckedCamera(m_vecCheckedCameras.first());
    if (!camera) {
        ShowSearchPictureNotice(tr("Please select a camera."), this);
        return;
    }
    m_pCurrentCamera = camera;
    ClearResultsForPicture();
    if (!ReadPictureFile(m_strPicturePath))
        return;
    m_vecUploadTargets.clear();
    m_iResultKind = -1;
    if (m_iSearchMode == SmartPictureDetails::SearchModeHuman)
        AnalyseHumanTargets();
    else if (m_iSearchMode == SmartPictureDetails::SearchModeFace)
        AnalyseFaceTargets(m_strPicturePath);
}

void CSmartPictureWnd::ClearResultsForPicture()
{
    ui->m_pFrame_PictureResult->DelAllPics();
    ui->m_pFrameBigPicture->SetPictureRect(0, 0, 0, 0);
    ui->m_pFrameBigPicture->SetPixmap(QPixmap(), QPixmap());
    disconnect(ui->m_pPageController, QOverload<unsigned int>::of(&CPageController::SignalPageChanged), this,
               &CSmartPictureWnd::OnChangePage);
    ui->m_pFrame_BigPicture->InitControls();
    ui->m_pPageController->InitPageInfo(1, 0);
    for (QWidget* button : {ui->m_pBtn_SelectAll, ui->m_pBtn_Export, ui->m_pBtn_Return})
        button->setVisible(false);
    ui->m_pBtn_PicExport->setVisible(true);
    ui->m_pBtn_PicExport->setEnabled(false);
    ui->m_pBtn_CurrentPage->hide();
    ui->m_pBtn_Download->hide();
    m_listPagePixmaps.clear();
}

bool CSmartPictureWnd::ReadPictureFile(const QString& path)
{
    const qint64 size = QFileInfo(path).size();
    // Larger files are no picture a device takes; the length must fit 32 bits.
    if (size <= 0 || size > qint64(NVX_MAX_ANALYSIS_FILE)) {
        m_uPictureBufferLen = 0;
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    delete[] m_pPictureBuffer;
    m_uPictureBufferLen = static_cast<unsigned int>(size);
    m_pPictureBuffer = new unsigned char[m_uPictureBufferLen]();
    const qint64 read = file.read(reinterpret_cast<char*>(m_pPictureBuffer), size);
    if (read != size)
        FOUNDRY_LOG_WARN(kSearchPictureLogger, "Only %lld of the %lld bytes of the chosen picture were read.",
                         static_cast<long long>(std::max<qint64>(read, 0)), static_cast<long long>(size));
    return true;
}

void CSmartPictureWnd::AnalyseHumanTargets()
{
    Featrix::HumanRecognitionTargetsListXML list{std::string()};
    if (!FindHumanTargets(list, m_pPictureBuffer, m_uPictureBufferLen) || list.vecTargets.empty()) {
        ShowSelectionFailed(m_uAnalysisError);
        return;
    }
    const QList<unsigned int> ids = PutChosenTargets(AnalysedRectsOf(list.vecTargets), ChosenTargets::Wide);
    KeepChosenTargets(ids, list.vecTargets, m_mapQvixTargets);
    SelectFirstChosenTarget();
}

void CSmartPictureWnd::AnalyseFaceTargets(const QString& path)
{
    const bool upload = m_jpegCaptureAbility.bUploadFaceAnalysis;
    const bool qvix = m_fdLibCapAbility.bQvixFaceSearch;
    QString uploadPath = path;
    if (upload && qvix)
        return ImportPicToDeviceByQVIX(uploadPath);
    if (upload) {
        ImportPicToDevice(uploadPath);
        return BuildUploadTargets();
    }
    if (qvix) {
        Rewindcore::FCSubImageInfo found;
        m_pSearchController->GetFaceImagesByLocalImageByQVIX(found, m_pCurrentCamera,
                                                             reinterpret_cast<char*>(m_pPictureBuffer),
                                                             m_uPictureBufferLen);
        return BuildSubImageTargets(found.vecTargets, false);
    }
    Rewindcore::ImageParam picture;
    picture.pData = m_pPictureBuffer;
    picture.uLength = m_uPictureBufferLen;
    m_pSearchController->GetFaceImagesByLocalImage(m_pCurrentCamera, m_vecUploadTargets, picture);
    BuildUploadTargets();
}

QList<unsigned int> CSmartPictureWnd::PutChosenTargets(const std::vector<Rewindcore::PictureRect>& rects,
                                                       ChosenTargets kind)
{
    QList<QPixmap> cuts;
    for (const Rewindcore::PictureRect& rect : rects)
        cuts << QPixmap::fromImage(
            SmartPictureCuts::GetSubFaceImage(m_imgSelected, rect.fX, rect.fY, rect.fWidth, rect.fHeight));
    const int rows = (static_cast<int>(rects.size()) + 1) / 2;
    const int width = ui->m_pFrame_PictureFace->width();
    const bool small = rows * kChosenRowHeight < ui->scrollArea->height();
    if (kind == ChosenTargets::Faces)
        ui->m_pFrame_PictureFace->resize(width, small ? 125 : rows * kChosenRowHeight);
    else
        ui->m_pFrame_PictureFace->resize(static_cast<int>(1.2 * width), small ? 250 : rows * 2 * kChosenRowHeight);
    m_listSelectPicIds = ui->m_pFrame_PictureFace->AddPics(cuts);
    // The list's room, as the form gives it, back with its pictures.
    ui->scrollArea->setMinimumHeight(ui->m_pFrame_PictureFace->minimumHeight());
    ui->scrollArea->setMaximumHeight(QWIDGETSIZE_MAX);
    return m_listSelectPicIds;
}

template <class Target>
void CSmartPictureWnd::KeepChosenTargets(const QList<unsigned int>& ids, const std::vector<Target>& targets,
                                         QMap<unsigned int, Target>& map)
{
    map.clear();
    for (int i = 0; i < ids.size() && std::size_t(i) < targets.size(); ++i)
        map.insert(ids[i], targets[std::size_t(i)]);
}

// An empty list would stand as a grey block under the camera tree, which
// takes its height instead.
void CSmartPictureWnd::DropChosenPictures()
{
    ui->m_pFrame_PictureFace->DelPics(m_listSelectPicIds);
    ui->scrollArea->setFixedHeight(0);
}

void CSmartPictureWnd::SelectFirstChosenTarget()
{
    ui->m_pFrame_PictureFace->ShowPage(1);
    ui->m_pFrame_PictureFace->adjustSize();
    ui->m_pArem_PictureFace->adjustSize();
    ui->m_pFrame_PictureFace->SetPicSelected(ui->m_pFrame_PictureFace->GetFirstPicLsh(), true);
}

void CSmartPictureWnd::ShowSelectionFailed(std::uint32_t deviceError)
{
    ShowSearchPictureNotice(tr("Select picture failed.") + DeviceErrorText(static_cast<int>(deviceError)), nullptr);
}

bool CSmartPictureWnd::FindHumanTargets(Featrix::HumanRecognitionTargetsListXML& list, const unsigned char* data,
                                        unsigned int length)
{
    const int login = m_pCurrentCamera ? m_pCurrentCamera->GetUserID() : -1;
    bool found = false;
    SmartPictureDetails::RunOnPool(this, [this, &list, &found, data, length, login] {
        unsigned int count = 0;
        found = Featrix::HumanRecognitionTargetsListXML::GetHumanRecognitionTargetsList(list, data, length, count,
                                                                                      login);
        // The device's last error is the pool thread's own.
        m_uAnalysisError = found ? 0 : NVX_GetLastError();
    });
    return found;
}

bool CSmartPictureWnd::FindFaceTargets(Featrix::FCRecognitionTargetsListXML& list, const unsigned char* data,
                                       unsigned int length)
{
    const int login = m_pCurrentCamera ? m_pCurrentCamera->GetUserID() : -1;
    bool found = false;
    SmartPictureDetails::RunOnPool(this, [this, &list, &found, data, length, login] {
        unsigned int count = 0;
        found = Featrix::ConfigCapXML::GetFCRecognitionTargetsList(list, data, length, count, login, 1);
        m_uAnalysisError = found ? 0 : NVX_GetLastError();
    });
    return found;
}

void CSmartPictureWnd::BuildUploadTargets()
{
    if (m_vecUploadTargets.empty())
        return ShowSelectionFailed(NVX_GetLastError());
    const QList<unsigned int> ids = PutChosenTargets(RectsOf(m_vecUploadTargets), ChosenTargets::Faces);
    KeepChosenTargets(ids, m_vecUploadTargets, m_mapUploadTargets);
    SelectFirstChosenTarget();
}

void CSmartPictureWnd::BuildSubImageTargets(const std::vector<Rewindcore::FCSubImageTarget>& targets,
                                            bool fromImport)
{
    const QList<unsigned int> ids = PutChosenTargets(RectsOf(targets), ChosenTargets::Wide);
    KeepChosenTargets(ids, targets, m_mapSubImages);
    if (fromImport) {
        ui->m_pFrame_PictureFace->ShowPage(1);
        return;
    }
    if (targets.empty()) {
        ui->m_pFrame_PictureFace->ShowPage(1);
        ui->m_pFrame_PictureFace->adjustSize();
        ui->m_pArem_PictureFace->adjustSize();
        return ShowSelectionFailed(NVX_GetLastError());
    }
    SelectFirstChosenTarget();
}

void CSmartPictureWnd::ImportPicToDevice(QString& path)
{
    if (!m_pCurrentCamera)
        return;
    std::array<char, kUploadNameBytes> name{};
    const std::string local = CorvaGUIToolkit::ConvertFromUnicode(path);
    std::memcpy(name.data(), local.data(), std::min(local.size(), name.size() - 1));
    m_lUploadHandle = NVX_UploadFile_V40(m_pCurrentCamera->GetUserID(), NVX_UPLOAD_FACE_ANALYSIS, nullptr, 0,
                                         name.data(), nullptr, 0);
    if (m_lUploadHandle < 0) {
        m_lUploadHandle = -1;
        ShowSearchPictureNotice(tr("Upload picture failed!%1").arg(NVX_GetLastError()), this);
        return;
    }
    m_iImportPolls = 0;
    m_pImportTimer->start(m_iImportPollMs);
    // Cancellable: its close button and Escape close the upload.
    CorvaGUIToolkit::CChaseDialog wait(this, QString::fromLatin1(kImportAnimation), tr("Importing..."), true);
    connect(this, &CSmartPictureWnd::SignalStopChase, &wait, &CorvaGUIToolkit::CChaseDialog::OnImmediatelyStopChase);
    connect(&wait, &CorvaGUIToolkit::CChaseDialog::SignalCancel, this, &CSmartPictureWnd::OnStopImport);
    // The upload may have ended before the wait began: the dialog then returns at once.
    wait.exec();
}

void CSmartPictureWnd::OnImportTimer()
{
    std::uint32_t progress = 0;
    const int state = NVX_GetUploadState(m_lUploadHandle, &progress);
    if (state == NVX_UPLOAD_RUNNING) {
        // A device that never finishes: closed as if cancelled, ended at the next tick.
        if (++m_iImportPolls >= m_iImportPollLimit && m_lUploadHandle >= 0) {
            FOUNDRY_LOG_WARN(kSearchPictureLogger, "The picture upload is still running after %d polls; closed.",
                             m_iImportPolls);
            OnStopImport();
        }
        return;
    }
    if (state == NVX_UPLOAD_DONE)
        GetPicInfoResult(m_lUploadHandle);
    emit SignalStopChase();
    NVX_UploadClose(m_lUploadHandle);
    m_lUploadHandle = -1;
    ShowSearchPictureNotice(UploadStateNotice(state), this);
    m_pImportTimer->stop();
}

void CSmartPictureWnd::GetPicInfoResult(int handle)
{
    NVX_FACE_ANALYSIS_RESULT result{};
    result.size = sizeof result;
    std::memcpy(m_picAnalysisResult.data(), &result, sizeof result);
    if (!NVX_GetUploadResult(handle, &result, sizeof result))
        return;
    std::memcpy(m_picAnalysisResult.data(), &result, sizeof result);
    // Only 40 rectangles fit the record, whatever count the device states.
    if (result.count > NVX_MAX_ANALYSIS_TARGETS)
        FOUNDRY_LOG_WARN(kSearchPictureLogger, "The device states %u faces in the uploaded picture; %u are read.",
                         result.count, NVX_MAX_ANALYSIS_TARGETS);
    const std::uint32_t count = std::min(result.count, NVX_MAX_ANALYSIS_TARGETS);
    m_vecUploadTargets.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        const NVX_ANALYSIS_RECT& rect = result.rects[i];
        m_vecUploadTargets.push_back({{rect.x, rect.y, rect.width, rect.height}});
    }
}

void CSmartPictureWnd::OnStopImport()
{
    NVX_UploadClose(m_lUploadHandle);
    m_lUploadHandle = -1;
}

void CSmartPictureWnd::ImportPicToDeviceByQVIX(QString& path)
{
    if (!m_pCurrentCamera || !ReadPictureFile(path))
        return;
    m_pSearchController->GetFaceImagesByLocalImageByQVIX(
        m_subImageInfo, m_pCurrentCamera, reinterpret_cast<char*>(m_pPictureBuffer), m_uPictureBufferLen);
    BuildSubImageTargets(m_subImageInfo.vecTargets, true);
}

void CSmartPictureWnd::ImportPicToDeviceByQVIX(char* data, unsigned int length)
{
    if (m_pCurrentCamera)
        m_pSearchController->GetFaceImagesByLocalImageByQVIX(m_subImageInfo, m_pCurrentCamera, data, length);
}

void CSmartPictureWnd::OnChangePicture()
{
    ui->m_pFrameBigPicture->SetPixmap(QPixmap(), QPixmap());
    QPixmap picture;
    if (m_bShowChosenPicture) {
        if (m_pPictureBuffer)
            picture = QPixmap::fromImage(
                Foundry::OutsidePicture::Decode(m_pPictureBuffer, m_uPictureBufferLen, kSearchPictureLogger));
    } else {
        picture = SmartPictureDetails::DecodeRecordPicture(
            m_mapPictureRecords.value(static_cast<unsigned int>(m_iSelectedIndex)));
    }
    if (!picture.isNull()) {
        ui->m_pFrameBigPicture->SetPixmap(picture.scaled(ui->m_pFrameBigPicture->width(),
                                                         ui->m_pFrameBigPicture->height(), Qt::IgnoreAspectRatio,
                                                         Qt::FastTransformation),
                                          QPixmap());
        m_pixBigPicture = picture;
    }
    m_bShowChosenPicture = !m_bShowChosenPicture;
}

QByteArray CSmartPictureWnd::ResultPictureBytes(unsigned int id, bool forButton, bool& found)
{
    const auto download = [this](const std::string& url) {
        return SmartPictureDetails::DownloadOnPool(this, &corvane::CSmartImageSearchController::DownloadPicture,
                                                   CurrentDeviceLogin(), {url})
            .front();
    };
    found = false;
    if (m_iSearchMode == SmartPictureDetails::SearchModeHuman) {
        // On the human page a missing record is a picture that does not decode.
        found = true;
        const auto record = m_mapHumanRecords.constFind(id);
        return record == m_mapHumanRecords.constEnd() ? QByteArray() : download(record->strPicUrl);
    }
    if (m_iSearchMode != SmartPictureDetails::SearchModeFace)
        return QByteArray();
    const bool byUrl = m_iFaceSearchType == kFaceByPicture || m_iFaceSearchType == kFaceComparison ||
                       m_faceDataLibraryCap.bQvixAllCaptures;
    if (m_iFaceSearchType == kFaceAllCaptures && !byUrl) {
        const auto record = m_mapPictureRecords.constFind(id);
        if (record == m_mapPictureRecords.constEnd())
            return QByteArray();
        found = true;
        const unsigned char* bytes = record->PictureBytes();
        const unsigned int length = std::min<std::size_t>(record->uPicLen, record->pPicBuf ? record->pPicBuf->size() : 0);
        return bytes ? QByteArray(reinterpret_cast<const char*>(bytes), int(length)) : QByteArray();
    }
    // The picture button has no store for the by-name, stranger and feature results.
    if (forButton && !byUrl)
        return QByteArray();
    const auto record = m_mapFaceRecords.constFind(id);
    if (record == m_mapFaceRecords.constEnd())
        return QByteArray();
    found = true;
    return download(record->strPicUrl);
}

bool CSmartPictureWnd::TakeResultPictureAsCondition(const QByteArray& bytes)
{
    DropChosenPictures();
    m_imgSelected = Foundry::OutsidePicture::Decode(bytes, kSearchPictureLogger);
    if (m_imgSelected.isNull()) {
        ShowSearchPictureNotice(tr("Select picture failed."), nullptr);
        return false;
    }
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto length = static_cast<unsigned int>(bytes.size());
    if (m_iSearchMode == SmartPictureDetails::SearchModeHuman) {
        Featrix::HumanRecognitionTargetsListXML list{std::string()};
        if (!FindHumanTargets(list, data, length)) {
            ShowSelectionFailed(m_uAnalysisError);
            return false;
        }
        KeepChosenTargets(PutChosenTargets(AnalysedRectsOf(list.vecTargets), ChosenTargets::Wide), list.vecTargets,
                          m_mapQvixTargets);
    } else {
        Featrix::FCRecognitionTargetsListXML list{std::string()};
        if (!FindFaceTargets(list, data, length)) {
            ShowSelectionFailed(m_uAnalysisError);
            return false;
        }
        const std::vector<Rewindcore::FCSubImageTarget> entries = SubImagesOf(list.vecTargets);
        KeepChosenTargets(PutChosenTargets(RectsOf(entries), ChosenTargets::Faces), entries, m_mapSubImages);
    }
    ui->m_pFrame_PictureFace->ShowPage(1);
    return true;
}

void CSmartPictureWnd::OnSignalPicButtonClicked()
{
    const unsigned int id = ui->m_pFrame_PictureResult->GetButClickedPic() + 1;
    bool found = false;
    const QByteArray bytes = ResultPictureBytes(id, true, found);
    if (found) {
        if (!TakeResultPictureAsCondition(bytes))
            return;
        ui->m_pFrame_PictureFace->SetPicSelected(ui->m_pFrame_PictureFace->GetFirstPicLsh(), true);
        ShowSearchPictureNotice(tr("It is already added to picture search condition."), this);
    }
    SwitchToSearchByPicture();
}

void CSmartPictureWnd::SwitchToSearchByPicture()
{
    ui->m_pCheckBoxByPicture->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->m_pPage_FaceWithPicture);
    for (QWidget* shown : std::initializer_list<QWidget*>{ui->stackedWidget, ui->m_pFrame_PictureFace,
                                                         ui->m_pBtn_SelectPicture, ui->label_11,
                                                         ui->m_pLineEdit_PicSimilarity})
        shown->show();
    ui->m_pLabelEventType->hide();
    ui->m_pComboBoxEventType->hide();
    ui->m_pCheckBoxHumanMode->setChecked(false);
    ui->m_pSearchTypeCmb->setCurrentIndex(1);
}

void CSmartPictureWnd::OnSecondSearchBtnClicked()
{
    corvane::ICamera* camera = m_vecCheckedCameras.isEmpty() ? nullptr : FindCheckedCamera(m_vecCheckedCameras.first());
    if (!camera) {
        ShowSearchPictureNotice(tr("Please select a camera."), this);
        return;
    }
    m_pCurrentCamera = camera;
    bool found = false;
    const QByteArray bytes = ResultPictureBytes(m_uShownPictureId, false, found);
    if (found)
        TakeResultPictureAsCondition(bytes);
}

void CSmartPictureWnd::OnAddToFCLib() {}

}  // namespace Corvane
