// The result pages of a picture search: the cells of one page, the stores of
// their records by picture ID, the pager, and the three-page window of the
// multi-camera searches. Pictures are downloaded and decoded off the GUI
// thread: a page searched anew on the page decoder, the wait after a page
// change on a pool thread, which copies the records under the cache lock and
// downloads outside it. Pixmaps are made here on the GUI thread.
#include <QImage>
#include <QPixmap>
#include <QtDebug>

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "CorvaGUIToolkit/PicLabelList.h"
#include "libFoundry/Log.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/PageDecoder.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureCuts.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureDetails.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPicturePlayWnd.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureRequests.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"
#include "ui/Public/PublicWidget/PageController.h"
#include "ui/Public/PublicWidget/PictureWidget/PictureDecode.h"
#include "ui/Public/WaitAnimation.h"
#include "ui_SmartPictureWnd.h"

namespace Corvane {

namespace {

const char kSmartResultsLogger[] = "SmartPictureWnd.Results";

// A picture that does not decode is a null image (an empty cell).
QImage SmartResultsLogged(const QImage& image)
{
    if (image.isNull())
        qDebug() << "Failed to load image";
    return image;
}

QImage SmartResultsCutFace(const QImage& image, const Rewindcore::PictureRect& rect)
{
    return SmartPictureCuts::NewGetSubFaceImage(image, rect.fX, rect.fY, rect.fWidth, rect.fHeight);
}

// A picture whose decoding failed is logged where it is shown, in page order.
QImage SmartResultsLogged(const PageDecoding::DecodedCell& cell)
{
    if (!cell.bDecoded)
        qDebug() << "Failed to load image";
    return cell.image;
}

// What a pool thread needs of a record: its picture, without the recording.
Rewindcore::PlainPictureInfo SmartResultsPictureOnly(const Rewindcore::PlainPictureInfo& record)
{
    Rewindcore::PlainPictureInfo picture;
    picture.uPicLen = record.uPicLen;
    picture.pPicBuf = record.pPicBuf;
    picture.rect = record.rect;
    return picture;
}

// The cell of the picture at url: downloaded here, decoded, cut and scaled
// for cells of that picture size by the job. An empty address downloads
// nothing and leaves a cell that failed.
PageDecoding::CellJob SmartResultsDownloadJob(const corvane::LoginParam& login, const std::string& url,
                                              std::function<QImage(const QImage&)> cut, const QSize& cell)
{
    SmartPictureDetails::DownloadedBytes bytes;
    if (!url.empty())
        bytes = SmartPictureDetails::DownloadPictureBytes(&corvane::CSmartImageSearchController::DownloadPicture,
                                                          login, url);
    return [bytes, cut = std::move(cut), cell] {
        const QImage image = DecodePictureBytes(bytes.pBytes.get(), bytes.uLength);
        return PageDecoding::Scaled({cut ? cut(image) : image, !image.isNull()}, cell);
    };
}

QList<QPixmap> SmartResultsPixmaps(const PageDecoding::DecodedPage& cells)
{
    QList<QPixmap> pictures;
    for (const PageDecoding::DecodedCell& cell : cells)
        pictures.append(QPixmap::fromImage(SmartResultsLogged(cell)));
    return pictures;
}

QString SmartResultsSimilarityTip(const QString& number)
{
    return CSmartPictureWnd::tr("Similarity:%1").arg(number) + QLatin1Char('%');
}

}  // namespace

QImage CSmartPictureWnd::DownloadCellImage(const corvane::LoginParam& login, const std::string& url)
{
    if (url.empty())
        return SmartResultsLogged(QImage());
    return SmartResultsLogged(
        SmartPictureDetails::DownloadPictureImage(&corvane::CSmartImageSearchController::DownloadPicture, login, url)
            .image);
}

PageDecoding::CellJob CSmartPictureWnd::FaceCellJob(const corvane::LoginParam& login,
                                                    const Rewindcore::FCImageInfo& face, bool byJson, const QSize& cell)
{
    if (byJson)
        return SmartResultsDownloadJob(login, face.strSecondPicUrl, nullptr, cell);
    if (!face.strCapturePicUrl.empty())
        return SmartResultsDownloadJob(login, face.strCapturePicUrl, nullptr, cell);
    return SmartResultsDownloadJob(
        login, face.strPicUrl, [rect = face.faceRect](const QImage& image) { return SmartResultsCutFace(image, rect); },
        cell);
}

PageDecoding::CellJob CSmartPictureWnd::HumanCellJob(const corvane::LoginParam& login,
                                                     const Rewindcore::HumanImageInfo& human, const QSize& cell)
{
    return SmartResultsDownloadJob(
        login, human.strPicUrl,
        [rect = human.rect](const QImage& image) {
            return SmartPictureCuts::GetSubFaceImage(image, rect.fX, rect.fY, rect.fWidth, rect.fHeight);
        },
        cell);
}

corvane::LoginParam CSmartPictureWnd::CurrentDeviceLogin() const
{
    corvane::AbstractMarbDeviceStruct device;
    if (!m_pCurrentCamera || !corvane::CInterfaceSet::Instance()->GetAbstractDeviceStructByDeviceGUID(
                                 device, m_pCurrentCamera->GetDeviceGUID()))
        return corvane::LoginParam();
    return device.LoginParam;
}

QSize CSmartPictureWnd::ResultCellSize() const
{
    return SmartPictureCuts::ResultCellSize(ui->m_pFrame_PictureResult->size());
}

void CSmartPictureWnd::SetPageWaitPoll(int milliseconds)
{
    m_iPageWaitPollMs = std::max(0, milliseconds);
}

void CSmartPictureWnd::SetPageWaitLimit(std::chrono::milliseconds limit)
{
    m_pageWaitLimit = limit;
}

void CSmartPictureWnd::SetUpPager()
{
    const auto pageChanged = QOverload<uint>::of(&CPageController::SignalPageChanged);
    if (m_bNewSearch) {
        disconnect(ui->m_pPageController, pageChanged, this, &CSmartPictureWnd::OnChangePage);
        m_uResultTotal = m_pSearchController->GetMatchCount();
        const int pages = SmartPictureRequests::PageCount(m_uResultTotal);
        if (pages == 0)
            ShowSearchNotice(tr("No file found."));
        m_iCurrentPage = 1;
        m_iTotalPages = pages;
        m_bNewSearch = false;
        ui->m_pPageController->InitPageInfo(
            pages, static_cast<int>(std::min<unsigned int>(m_uResultTotal, std::numeric_limits<int>::max())));
        connect(ui->m_pPageController, pageChanged, this, &CSmartPictureWnd::OnChangePage, Qt::UniqueConnection);
    } else if (m_bMultiCameraSearch) {
        connect(ui->m_pPageController, pageChanged, this, &CSmartPictureWnd::OnChangePage, Qt::UniqueConnection);
    }
}

void CSmartPictureWnd::OnSearchFileComplete()
{
    // Its camera was removed while it ran: nothing of that search is shown.
    if (!m_pCurrentCamera)
        return;
    SetUpPager();
    const SmartPictureRequests::FetchRange range =
        SmartPictureRequests::PageFetchRange(m_iCurrentPage, m_bMultiCameraSearch);
    const auto first = static_cast<unsigned int>(range.iFirst);
    const auto last = static_cast<unsigned int>(range.iLast);
    switch (m_iResultKind) {
        case 0:
            m_iResultKind = 1;
            if (!m_bMultiCameraSearch) {
                // Faces searched through the device SDK (by picture or all captures)
                // are fetched from that search by index, like every SDK search.
                m_pSearchController->SearchFaceImagseByIndex(m_pCurrentCamera, first, last);
                break;
            }
            ShowMultiCameraPage(range);
            return;
        case 1:
            if (!ShowPlainPage(m_pSearchController->GetAllSubFaces(first, last), PlainCell::Face))
                return;
            break;
        case 2:
            m_iResultKind = 3;
            m_pSearchController->SearchVehicleImagesByIndex(m_pCurrentCamera, first, last);
            break;
        case 3:
            if (!ShowPlainPage(m_pSearchController->GetAllSubVehicles(first, last), PlainCell::Vehicle))
                return;
            break;
        case 4:
            m_iResultKind = 5;
            m_pSearchController->SearchBehaviorImagesByIndex(m_pCurrentCamera, first, last);
            break;
        case 5:
            if (!ShowPlainPage(m_pSearchController->GetAllSubBehaviors(first, last), PlainCell::Whole))
                return;
            break;
        case 6:
        case 7:
            m_iResultKind = 7;
            ShowMultiCameraPage(range);
            return;
        default:
            break;
    }
    CloseResultPage();
}

void CSmartPictureWnd::CloseResultPage()
{
    SetResultButtons();
    ui->m_pFrame_PictureResult->SetCheckBoxVisible(false);
    OnSignalPicCheckStateChanged();
}

void CSmartPictureWnd::SetResultButtons()
{
    const bool pictures =
        !m_listResultPicIds.isEmpty() && ui->m_pFrame_PictureResult->GetPicLabel(m_listResultPicIds.first()) != nullptr;
    ui->m_pBtn_PicExport->setEnabled(pictures);
    ui->m_pBtn_CurrentPage->setEnabled(pictures);
    ui->m_pBtn_Download->setEnabled(pictures);
}

QList<unsigned int> CSmartPictureWnd::PutResultCells(const QList<QPixmap>& pictures, const QList<QPixmap>& scaled)
{
    const QSize cell = ResultCellSize();
    m_listResultPicIds = ui->m_pFrame_PictureResult->ReplaceAllPics(
        QSize(std::max(0, cell.width()), std::max(0, cell.height())), pictures, scaled);
    m_listPagePixmaps = pictures;
    m_vecPageRecords.clear();
    return m_listResultPicIds;
}

void CSmartPictureWnd::ShowResultCells()
{
    ui->m_pFrame_PictureResult->ShowPage(1);
    ui->m_pFrame_PictureResult->SetCheckBoxVisible(m_bSelectMode);
}

PageDecoding::DecodedCell CSmartPictureWnd::PlainCellImage(const Rewindcore::PlainPictureInfo& picture, PlainCell kind,
                                                           const QSize& cell)
{
    const QImage image = SmartPictureDetails::RecordPictureImage(picture);
    const bool decoded = !image.isNull();
    const Rewindcore::PictureRect& rect = picture.rect;
    if (kind == PlainCell::Face)
        return {SmartResultsCutFace(image, rect), decoded};
    if (kind == PlainCell::Vehicle)
        return {SmartPictureCuts::GetSubFaceImageZoom(image, rect.fX, rect.fY, rect.fWidth, rect.fHeight, cell),
                decoded};
    return {image, decoded};
}

template <class Record>
bool CSmartPictureWnd::ShowPlainPage(const std::vector<Record>& records, PlainCell kind)
{
    ui->m_pFrame_PictureResult->DelAllPics();
    m_listResultPicIds.clear();
    // Vehicle and behaviour pages keep their buttons when nothing came back.
    if (records.empty())
        return kind == PlainCell::Face;
    const QSize cell = ResultCellSize();
    std::vector<Rewindcore::PlainPictureInfo> pictures;
    pictures.reserve(records.size());
    for (const Record& record : records)
        pictures.push_back(SmartResultsPictureOnly(record));
    m_pageDecoder.Start(
        [pictures = std::move(pictures), kind, cell] {
            return PageDecoding::RunEach(pictures.size(), [&](std::size_t i) -> PageDecoding::CellJob {
                return [&picture = pictures[i], kind, cell] {
                    return PageDecoding::Scaled(PlainCellImage(picture, kind, cell), cell);
                };
            });
        },
        [this, records](const PageDecoding::DecodedPage& cells) { ShowPlainCells(records, cells); });
    return false;
}

template <class Record>
void CSmartPictureWnd::ShowPlainCells(const std::vector<Record>& records, const PageDecoding::DecodedPage& cells)
{
    // A resize while they were decoded may have laid the last page out
    // again: the page's cells replace whatever the list holds.
    const QList<unsigned int> ids = PutResultCells(SmartResultsPixmaps(cells), PageDecoding::ScaledPixmaps(cells));
    m_mapPictureRecords.clear();
    for (int i = 0; i < ids.size() && static_cast<std::size_t>(i) < records.size(); ++i) {
        const Rewindcore::PlainPictureInfo& plain = records[static_cast<std::size_t>(i)];
        m_mapPictureRecords.insert(ids.at(i), plain);
        m_vecPageRecords.push_back(plain);
    }
    ShowResultCells();
    CloseResultPage();
}

void CSmartPictureWnd::ShowMultiCameraPage(const SmartPictureRequests::FetchRange& range)
{
    m_pageDecoder.Drop();
    ui->m_pFrame_PictureResult->DelAllPics();
    m_listResultPicIds.clear();
    const auto first = static_cast<unsigned int>(range.iFirst);
    const auto last = static_cast<unsigned int>(range.iLast);
    const corvane::LoginParam login = CurrentDeviceLogin();
    const QSize cell = ResultCellSize();
    if (m_iSearchMode == 3) {
        std::vector<Rewindcore::HumanImageInfo> humans = m_pSearchController->GetAllSubHumans(first, last);
        {
            std::lock_guard<std::mutex> lock(m_cacheMutex);
            m_vecHumanShown = humans;
        }
        DecodeMultiCameraPage<Rewindcore::HumanImageInfo>(
            range, std::move(humans),
            [login, cell](const Rewindcore::HumanImageInfo& human) { return HumanCellJob(login, human, cell); },
            &CSmartPictureWnd::ShowHumanCells);
    } else {
        const bool byJson = m_iFaceSearchType == kFaceFeatures;
        std::vector<Rewindcore::FCImageInfo> faces = FetchFaces(first, last);
        {
            std::lock_guard<std::mutex> lock(m_cacheMutex);
            m_vecFaceShown = faces;
        }
        DecodeMultiCameraPage<Rewindcore::FCImageInfo>(
            range, std::move(faces),
            [login, byJson, cell](const Rewindcore::FCImageInfo& face) {
                return FaceCellJob(login, face, byJson, cell);
            },
            &CSmartPictureWnd::ShowFaceCells);
    }
}

template <class Record>
void CSmartPictureWnd::DecodeMultiCameraPage(const SmartPictureRequests::FetchRange& range,
                                             std::vector<Record> records,
                                             std::function<PageDecoding::CellJob(const Record&)> cellJob,
                                             ShowCells<Record> show)
{
    if (records.empty()) {
        CloseResultPage();
        return;
    }
    auto shared = std::make_shared<const std::vector<Record>>(std::move(records));
    m_pageDecoder.Start(
        [shared, cellJob = std::move(cellJob)] {
            // Each picture is decoded while the next ones come.
            return PageDecoding::RunEach(
                shared->size(), [&](std::size_t i) { return cellJob((*shared)[i]); }, PageDecoding::kDownloadLanes);
        },
        [this, shared, range, show](const PageDecoding::DecodedPage& cells) {
            (this->*show)(*shared, SmartResultsPixmaps(cells), PageDecoding::ScaledPixmaps(cells));
            if (!m_listResultPicIds.isEmpty())
                FetchNeighbourPages(range);
            CloseResultPage();
        });
}

std::vector<Rewindcore::FCImageInfo> CSmartPictureWnd::FetchFaces(unsigned int first, unsigned int last) const
{
    if (m_iFaceSearchType == kFaceFeatures)
        return m_pSearchController->GetAllSubFaceImagesByJson(first, last);
    return m_pSearchController->GetAllSubFacesByQVIX(first, last);
}

void CSmartPictureWnd::FetchNeighbourPages(const SmartPictureRequests::FetchRange& range)
{
    using namespace SmartPictureRequests;
    const bool human = m_iSearchMode == 3;
    const auto fetchHumans = [this](const FetchRange& r) {
        return m_pSearchController->GetAllSubHumans(static_cast<unsigned int>(r.iFirst),
                                                    static_cast<unsigned int>(r.iLast));
    };
    const auto fetchFaces = [this](const FetchRange& r) {
        return FetchFaces(static_cast<unsigned int>(r.iFirst), static_cast<unsigned int>(r.iLast));
    };
    if (m_iCurrentPage > 1) {
        if (human) {
            auto records = fetchHumans(PreviousNeighbour(range));
            std::lock_guard<std::mutex> lock(m_cacheMutex);
            m_vecHumanFirst = std::move(records);
        } else {
            auto records = fetchFaces(PreviousNeighbour(range));
            std::lock_guard<std::mutex> lock(m_cacheMutex);
            m_vecFaceFirst = std::move(records);
        }
    }
    const bool lastPage = m_iCurrentPage >= m_iTotalPages;
    if (human) {
        auto records = lastPage ? std::vector<Rewindcore::HumanImageInfo>() : fetchHumans(NextNeighbour(range));
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        m_vecHumanNext = std::move(records);
    } else {
        auto records = lastPage ? std::vector<Rewindcore::FCImageInfo>() : fetchFaces(NextNeighbour(range));
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        m_vecFaceNext = std::move(records);
    }
}

QString CSmartPictureWnd::FaceCellTip(const Rewindcore::FCImageInfo& face) const
{
    if (!m_fdLibCapAbility.bQvixFaceSearch)
        return tr("Snap Time:") + QString::fromStdString(face.strCaptureTime);
    return SmartResultsSimilarityTip(QString::number(static_cast<double>(face.fSimilarity), 'g', 6));
}

void CSmartPictureWnd::ShowFaceCells(const std::vector<Rewindcore::FCImageInfo>& faces, const QList<QPixmap>& pictures,
                                     const QList<QPixmap>& scaled)
{
    const QList<unsigned int> ids = PutResultCells(pictures, scaled);
    m_mapFaceRecords.clear();
    m_listPicTips.clear();
    for (int i = 0; i < ids.size() && static_cast<std::size_t>(i) < faces.size(); ++i) {
        const Rewindcore::FCImageInfo& face = faces[static_cast<std::size_t>(i)];
        m_mapFaceRecords.insert(ids.at(i), face);
        m_listPicTips.append(FaceCellTip(face));
        m_vecPageRecords.push_back(face);
    }
    if (m_iFaceSearchType == kFaceByPicture)
        ui->m_pFrame_PictureResult->SetLabelTips(m_listPicTips);
    ShowResultCells();
}

void CSmartPictureWnd::ShowHumanCells(const std::vector<Rewindcore::HumanImageInfo>& humans,
                                      const QList<QPixmap>& pictures, const QList<QPixmap>& scaled)
{
    const QList<unsigned int> ids = PutResultCells(pictures, scaled);
    m_mapHumanRecords.clear();
    m_listPicTips.clear();
    for (int i = 0; i < ids.size() && static_cast<std::size_t>(i) < humans.size(); ++i) {
        const Rewindcore::HumanImageInfo& human = humans[static_cast<std::size_t>(i)];
        m_mapHumanRecords.insert(ids.at(i), human);
        m_listPicTips.append(SmartResultsSimilarityTip(QString::number(human.iSimilarity)));
        m_vecPageRecords.push_back(human);
    }
    if (ui->m_pCheckBoxByPicture->isChecked())
        ui->m_pFrame_PictureResult->SetLabelTips(m_listPicTips);
    ShowResultCells();
}

void CSmartPictureWnd::ShowSearchResult()
{
    // As for a completion: a removed camera's page is not shown.
    if (!m_pCurrentCamera)
        return;
    m_pageDecoder.Drop();
    m_listResultPixmaps.clear();
    QList<QImage> images;
    QList<QImage> scaledImages;
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        images.swap(m_listResultImages);
        scaledImages.swap(m_listResultScaled);
    }
    for (const QImage& image : images)
        m_listResultPixmaps.append(QPixmap::fromImage(image));
    QList<QPixmap> scaled;
    for (const QImage& image : scaledImages)
        scaled.append(QPixmap::fromImage(image));

    if (m_iResultKind == 0 || m_iResultKind == 1) {
        m_iResultKind = 1;
        std::vector<Rewindcore::FCImageInfo> faces;
        {
            std::lock_guard<std::mutex> lock(m_cacheMutex);
            faces = m_vecFaceShown;
        }
        ShowFaceCells(faces, m_listResultPixmaps, scaled);
    } else if (m_iResultKind == 6 || m_iResultKind == 7) {
        m_iResultKind = 7;
        std::vector<Rewindcore::HumanImageInfo> humans;
        {
            std::lock_guard<std::mutex> lock(m_cacheMutex);
            humans = m_vecHumanShown;
        }
        ShowHumanCells(humans, m_listResultPixmaps, scaled);
    }
    SetResultButtons();
    OnSignalPicCheckStateChanged();
}

void CSmartPictureWnd::ClearDetailArea()
{
    ui->m_pFrameBigPicture->SetPictureRect(0, 0, 0, 0);
    ui->m_pFrameBigPicture->SetPixmap(QPixmap(), QPixmap());
    ui->m_pLabelHumanMode->hide();
    ui->m_pMoreBtn->hide();
    m_pixBigPicture = QPixmap();
    ui->m_pFrame_BigPicture->InitControls();
}

void CSmartPictureWnd::OnChangePage(unsigned int iPageNo)
{
    const int page = static_cast<int>(iPageNo);
    m_iSearchPageNo = m_iCurrentPage;
    m_iCurrentPage = page;
    ClearDetailArea();
    if (m_iResultKind % 2 == 1)
        --m_iResultKind;

    if (!m_bMultiCameraSearch || page == m_iSearchPageNo) {
        OnSearchFileComplete();
    } else if (m_iSearchPageNo - page == 1 || page - m_iSearchPageNo == 1) {
        if (!MoveOnePage(page, page < m_iSearchPageNo))
            return;
    } else {
        SearchPictures(page);
    }
    ui->m_pBtn_SelectAll->setText(ui->m_pFrame_PictureResult->IsAllChecked() ? tr("Deselect All") : tr("Select All"));
}

bool CSmartPictureWnd::NeighbourCached(bool back)
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    if (m_iSearchMode == 3)
        return !(back ? m_vecHumanFirst : m_vecHumanNext).empty();
    return !(back ? m_vecFaceFirst : m_vecFaceNext).empty();
}

bool CSmartPictureWnd::MoveOnePage(int page, bool back)
{
    m_iFillTarget = back ? 1 : 2;
    // Page 1 and the last page have no further neighbour to fetch.
    const bool edge = back ? page == 1 : page >= m_iTotalPages;
    if (!(back && edge) && !NeighbourCached(back)) {
        RestartPageSearch(page);
        return false;
    }
    if (!RunPageWait())
        return true;
    ShowSearchResult();
    if (!edge)
        StartNeighbourFetch(back ? page - 1 : page + 1);
    return true;
}

void CSmartPictureWnd::RestartPageSearch(int page)
{
    // The page is searched anew; what the running thread still brings is dropped.
    if (m_searchThread.isRunning())
        m_searchThread.requestInterruption();
    SearchPictures(page);
}

void CSmartPictureWnd::StartNeighbourFetch(int neighbourPage)
{
    using namespace SmartPictureRequests;
    // finished() comes just before the run ends; parameters go in once it has.
    if (!m_searchThread.wait(static_cast<unsigned long>(m_pageWaitLimit.count()))) {
        FOUNDRY_LOG_WARN(kSmartResultsLogger, "The picture search thread is still running; page %d is not fetched.",
                         neighbourPage);
        return;
    }
    const ResultWindow window =
        NeighbourWindow(neighbourPage, PositionsFromOne(m_iFaceSearchType, m_faceDataLibraryCap.bPositionFromZero));
    if (m_iSearchMode == 3) {
        ApplyWindow(m_humanSearchDescription, window);
        m_searchThread.SetParams(CSearchThread::kHuman, neighbourPage, m_vecSearchCameras, m_humanSearchDescription);
    } else if (m_iFaceSearchType == kFaceFeatures) {
        ApplyWindow(m_captureSearchDescription, window);
        m_searchThread.SetParams(CSearchThread::kFaceCapture, neighbourPage, m_vecSearchCameras,
                                 m_captureSearchDescription);
    } else {
        ApplyWindow(m_fcSearchDescription, window);
        m_searchThread.SetParams(CSearchThread::kFaceComparison, neighbourPage, m_vecSearchCameras,
                                 m_fcSearchDescription);
    }
    m_iRunningFillTarget = m_iFillTarget;
    m_bSearchIdle = false;
    m_searchThread.start(QThread::InheritPriority);
}

bool CSmartPictureWnd::RunPageWait()
{
    const corvane::LoginParam login = CurrentDeviceLogin();
    const QSize cell = ResultCellSize();
    m_bPageWaitCancelled = false;
    m_pageWaitBound.Start(m_pageWaitLimit);
    PageWait outcome = PageWait::Ready;
    m_pageWait.Run(
        window(), QString::fromLatin1(kWaitAnimationPath), tr("Searching..."),
        [this, &outcome, &login, &cell] { outcome = WaitForSearch(login, cell); },
        [this] {
            m_bPageWaitCancelled = true;
            m_pageWaitBound.Cancel();
        });
    if (outcome == PageWait::Ready)
        return true;
    if (outcome == PageWait::Failed)
        ShowSearchNotice(tr("No file found."));
    else if (outcome == PageWait::TimedOut)
        ShowSearchNotice(tr("The device did not answer in time."));
    // The list, and so the pager, still show the page they showed before.
    m_iCurrentPage = m_iSearchPageNo;
    ui->m_pPageController->ShowCurrentPage(m_iCurrentPage);
    ++m_iResultKind;
    return false;
}

CSmartPictureWnd::PageWait CSmartPictureWnd::WaitForSearch(const corvane::LoginParam& login, const QSize& cell)
{
    while (!m_bSearchIdle) {
        if (m_pageWaitBound.IsCancelled())
            return m_bPageWaitCancelled ? PageWait::Cancelled : PageWait::TimedOut;
        std::this_thread::sleep_for(std::chrono::milliseconds(m_iPageWaitPollMs.load()));
    }
    if (m_bSearchFailed.exchange(false))
        return PageWait::Failed;
    if (!m_bMultiCameraSearch)
        return PageWait::Ready;
    const int step = m_iCurrentPage - m_iSearchPageNo;
    if (step != 1 && step != -1)
        return PageWait::Ready;
    RotateCaches(step == 1);
    DownloadResult(login, cell);
    return PageWait::Ready;
}

void CSmartPictureWnd::RotateCaches(bool forward)
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    const auto rotate = [forward](auto& first, auto& shown, auto& next) {
        if (forward) {
            first = std::move(shown);
            shown = std::move(next);
            next.clear();
        } else {
            next = std::move(shown);
            shown = std::move(first);
            first.clear();
        }
    };
    if (m_iSearchMode == 3)
        rotate(m_vecHumanFirst, m_vecHumanShown, m_vecHumanNext);
    else
        rotate(m_vecFaceFirst, m_vecFaceShown, m_vecFaceNext);
}

void CSmartPictureWnd::DownloadResult(const corvane::LoginParam& login, const QSize& cell)
{
    PageDecoding::DecodedPage cells;
    if (m_iSearchMode == 3) {
        std::vector<Rewindcore::HumanImageInfo> humans;
        {
            std::lock_guard<std::mutex> lock(m_cacheMutex);
            humans = m_vecHumanShown;
        }
        cells = PageDecoding::RunEach(
            humans.size(), [&](std::size_t i) { return HumanCellJob(login, humans[i], cell); },
            PageDecoding::kDownloadLanes);
    } else {
        std::vector<Rewindcore::FCImageInfo> faces;
        {
            std::lock_guard<std::mutex> lock(m_cacheMutex);
            faces = m_vecFaceShown;
        }
        const bool byJson = m_iFaceSearchType == kFaceFeatures;
        cells = PageDecoding::RunEach(
            faces.size(), [&](std::size_t i) { return FaceCellJob(login, faces[i], byJson, cell); },
            PageDecoding::kDownloadLanes);
    }
    QList<QImage> images;
    QList<QImage> scaled;
    for (const PageDecoding::DecodedCell& decoded : cells) {
        images.append(SmartResultsLogged(decoded));
        scaled.append(decoded.scaled);
    }
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    m_listResultImages = images;
    m_listResultScaled = scaled;
}

}  // namespace Corvane
