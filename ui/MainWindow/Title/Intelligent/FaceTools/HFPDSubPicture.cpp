#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDSubPicture.h"

#include <algorithm>

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/PicLabelWidget.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"
#include "libFoundry/OutsidePicture.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/IAbstractDevice.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AddToFaceLibDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/Vocabulary/DataTransPublic.h"
#include "ui_HFPDSubPicture.h"

namespace {

const char kHFPDSubPictureLogger[] = "HFPDSubPicture";
const char kHFPDSubPictureFrameStyle[] =
    "QFrame#m_pFrameBak{border-image: url(:/Corvane/Icon/Images/Public/Icon/FaceCmpbgDevice.png);"
    "border: 1px solid;}";

// The bytes of each url, fetched side by side on the pool, in order; the
// whole fetch is one pool task, whose end alone reaches the GUI thread.
QList<QByteArray> FetchEach(const std::vector<std::string>& urls,
                            const std::function<QByteArray(const std::string&)>& one)
{
    std::vector<QFuture<QByteArray>> running;
    running.reserve(urls.size());
    for (const std::string& url : urls)
        running.push_back(QtConcurrent::run([one, url] { return one(url); }));
    QList<QByteArray> bytes;
    for (QFuture<QByteArray>& future : running)
        bytes.append(future.result());
    return bytes;
}

// The bytes of url through the search manager that the page keeps; none
// without one. Any thread.
QByteArray HFPDManagerDownload(corvane::CHFPDSearchManager* manager, const corvane::LoginParam& login,
                               const std::string& url)
{
    unsigned char* data = nullptr;
    unsigned int length = 0;
    if (!manager || url.empty() || !manager->DownLoadDataByurl(data, length, login, url))
        return QByteArray();
    QByteArray bytes(reinterpret_cast<const char*>(data), int(length));
    delete[] data;
    return bytes;
}

}  // namespace

CHFPDSubPicture::CHFPDSubPicture(QWidget* parent)
    : CorvaGUIToolkit::CBaseDialogWithBottom(parent), ui(std::make_unique<Ui::CHFPDSubPicture>())
{
    ui->setupUi(GetSetUpUiWidget());
    SetConfirmBtnVisible(false);
    SetCancelBtnVisible(false);
    SetCloseBtnVisible(true);
    HideBottom();
    ui->m_pFrameBak->SetMaxBtnVisible(false);
    connect(ui->m_pPictureFrame, &CorvaGUIToolkit::CPicLabelList::SignalHFPDAddFDLibClicked, this,
            &CHFPDSubPicture::OnAddFDLibClicked);
    connect(ui->m_pPictureFrame, &CorvaGUIToolkit::CPicLabelList::SignalPicLabelClickedWithLsh, this,
            &CHFPDSubPicture::OnPictrueClicked);
    Corvane::CDataTransPublic::Instance();
}

CHFPDSubPicture::~CHFPDSubPicture()
{
    for (QFuture<QList<QByteArray>>& running : m_listRunning)
        running.waitForFinished();
}

void CHFPDSubPicture::SetPictureData(std::vector<Rewindcore::SearchTaskHFPDDeatilData> records,
                                     std::vector<corvane::ICamera*> cameras, corvane::ICamera* camera)
{
    m_vecRecords = std::move(records);
    m_vecCameras = std::move(cameras);
    if (m_vecCameras.empty() || !m_vecCameras.front())
        return;
    const corvane::ICamera* source = camera ? camera : m_vecCameras.front();
    m_strDeviceGUID = source->GetDeviceGUID();
    if (corvane::CInterfaceSet::Instance()->GetAbstractDeviceStructByDeviceGUID(m_struDevice, m_strDeviceGUID))
        m_struLogin = m_struDevice.LoginParam;
    InitUI();
}

void CHFPDSubPicture::SetPictureData(std::vector<Rewindcore::SearchTaskHFPDDeatilData> records,
                                     std::string deviceGUID, corvane::Device::DeviceCategory category,
                                     const corvane::IAbstractDevice* device)
{
    m_vecRecords = std::move(records);
    m_vecCameras.clear();
    m_strDeviceGUID = std::move(deviceGUID);
    m_eCategory = category;
    if (device && corvane::CInterfaceSet::Instance()->GetAbstractDeviceStructByDeviceGUID(m_struDevice, m_strDeviceGUID))
        m_struLogin = m_struDevice.LoginParam;
    InitUI();
}

void CHFPDSubPicture::InitUI()
{
    ui->m_pFrameBak->SetPixmap(QPixmap(), QPixmap());
    ui->m_pFrameBak->setStyleSheet(QLatin1String(kHFPDSubPictureFrameStyle));
    ui->m_pLabelTime->setText(tr("Snaped Time:"));
    ui->m_pLabelChannel->setText(tr("Camera:"));
    ui->m_pLabelAtt->clear();
}

bool CHFPDSubPicture::ShowUI()
{
    m_uCurrentPage = 1;
    InitUI();
    Corvane::CPageController* pager = ui->m_pPageController;
    disconnect(pager, qOverload<uint>(&Corvane::CPageController::SignalPageChanged), this,
               &CHFPDSubPicture::OnChangePage);
    ui->m_pPictureFrame->DelAllPics();
    m_listPagePictures.clear();
    m_listPagePictureData.clear();
    const int count = int(m_vecRecords.size());
    pager->InitPageInfo((count + int(kPicturesPerPage) - 1) / int(kPicturesPerPage), count);
    connect(pager, qOverload<uint>(&Corvane::CPageController::SignalPageChanged), this,
            &CHFPDSubPicture::OnChangePage);

    CorvaGUIToolkit::CPicLabelList* list = ui->m_pPictureFrame;
    list->SetModel(new CorvaGUIToolkit::CPicDataModel);
    list->setToolTip(tr("Add to Face Picture Library"));
    // Five columns of two rows; a cell's two caption lines sit under its picture.
    const int captionHeight = 2 * list->fontMetrics().height();
    list->SetPictureSize(unsigned(list->width() - 25) / 5, unsigned((list->height() - 10) / 2 - captionHeight));
    list->SetPageSize(kPicturesPerPage);
    if (m_vecRecords.empty()) {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("No Details."), this, false, false, false);
        return false;
    }
    LoadPage(1, true);
    return true;
}

void CHFPDSubPicture::OnChangePage(uint page)
{
    if (m_vecRecords.empty())
        return;
    ui->m_pPictureFrame->DelAllPics();
    m_uCurrentPage = page;
    m_listPagePictureData.clear();
    LoadPage(page, false);
}

void CHFPDSubPicture::LoadPage(unsigned page, bool selectFirst)
{
    const std::size_t first = std::size_t(page - 1) * kPicturesPerPage;
    const std::size_t end = std::min(m_vecRecords.size(), first + kPicturesPerPage);
    std::vector<std::string> urls;
    for (std::size_t i = first; i < end; ++i)
        urls.push_back(m_vecRecords[i].strFacePicUrl);
    const std::uint64_t fetch = ++m_uPageFetch;
    Fetch(urls, [this, fetch, selectFirst](const QList<QByteArray>& bytes) {
        if (fetch == m_uPageFetch)
            ShowPagePictures(bytes, selectFirst);
    });
}

void CHFPDSubPicture::ShowPagePictures(const QList<QByteArray>& bytes, bool selectFirst)
{
    m_listPagePictures.clear();
    m_listPagePictureData.clear();
    for (const QByteArray& data : bytes) {
        const QPixmap picture = QPixmap::fromImage(Foundry::OutsidePicture::Decode(data, kHFPDSubPictureLogger));
        if (picture.isNull())
            FOUNDRY_LOG_DEBUG(kHFPDSubPictureLogger, "Failed to load image");
        m_listPagePictures.append(picture);
        m_listPagePictureData.append(data);
    }
    CorvaGUIToolkit::CPicLabelList* list = ui->m_pPictureFrame;
    list->DelAllPics();
    // Numbered afresh each page, so that a cell's number is its place on the page.
    list->SetModel(new CorvaGUIToolkit::CPicDataModel);
    list->AddPics(m_listPagePictures);
    list->ShowPage(1);
    list->SetCheckBoxVisible(false);
    const std::size_t first = std::size_t(m_uCurrentPage - 1) * kPicturesPerPage;
    for (unsigned j = 1; first + j - 1 < m_vecRecords.size(); ++j) {
        auto* label = qobject_cast<CorvaGUIToolkit::CPicLabel*>(list->GetPicLabel(j));
        if (!label)
            break;
        label->GetPicLabelWidget()->SetHFPDOrDetail(false);
        // Date and time on lines of their own: the whole text is wider than a thumbnail.
        label->SetText(QString::fromUtf8(m_vecRecords[first + j - 1].strCaptureTime.c_str())
                           .replace(QLatin1Char('T'), QLatin1Char('\n')));
    }
    if (!selectFirst)
        return;
    list->SetPicSelected(list->GetFirstPicLsh(), true);
    OnPictrueClicked(1);
}

void CHFPDSubPicture::OnPictrueClicked(uint uLsh)
{
    const std::size_t index = std::size_t(m_uCurrentPage - 1) * kPicturesPerPage + uLsh - 1;
    if (uLsh == 0 || index >= m_vecRecords.size())
        return;
    const std::uint64_t fetch = ++m_uDetailFetch;
    Fetch({m_vecRecords[index].strPicUrl}, [this, fetch, index](const QList<QByteArray>& bytes) {
        if (fetch == m_uDetailFetch && index < m_vecRecords.size())
            ShowDetails(index, bytes.value(0));
    });
}

void CHFPDSubPicture::ShowDetails(std::size_t index, const QByteArray& background)
{
    const Rewindcore::SearchTaskHFPDDeatilData& record = m_vecRecords[index];
    const QPixmap picture = QPixmap::fromImage(Foundry::OutsidePicture::Decode(background, kHFPDSubPictureLogger));
    if (picture.isNull())
        return;
    const std::optional<QString> camera = CameraNameOf(record);
    if (!camera)
        return;
    ui->m_pLabelTime->setText(tr("Snaped Time: ") + QString::fromStdString(record.strCaptureTime));
    ui->m_pLabelChannel->setText(tr("Camera: ") + *camera);
    ui->m_pLabelAtt->setText(AttributesOf(record));
    Corvane::CBigPictureFrame* frame = ui->m_pFrameBak;
    frame->SetPictureRect(record.faceRect.fX, record.faceRect.fY, record.faceRect.fWidth, record.faceRect.fHeight);
    frame->SetPixmap(picture.scaled(frame->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation), QPixmap());
}

std::optional<QString> CHFPDSubPicture::CameraNameOf(const Rewindcore::SearchTaskHFPDDeatilData& record) const
{
    const auto named = [](const corvane::ICamera& camera) {
        return std::optional<QString>(CorvaGUIToolkit::ConvertToUnicode(camera.GetCameraName()));
    };
    if (m_vecCameras.empty()) {
        bool ok = false;
        const int channel = QString::fromStdString(record.strChannel).toInt(&ok, 10);
        CPublicClientController* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
        const CPublicClientController::CameraCopy camera =
            ok && controller ? controller->GetICameraByDeviceAndChannelNo(m_strDeviceGUID, m_eCategory, channel)
                             : CPublicClientController::CameraCopy();
        return camera ? named(*camera) : std::nullopt;
    }
    // Channel numbers repeat across devices: only the device that holds the pictures names the camera.
    for (const corvane::ICamera* camera : m_vecCameras) {
        if (camera && camera->GetDeviceGUID() == m_strDeviceGUID &&
            std::to_string(camera->GetChannelNo()) == record.strChannel)
            return named(*camera);
    }
    return std::nullopt;
}

QString CHFPDSubPicture::AttributesOf(const Rewindcore::SearchTaskHFPDDeatilData& record) const
{
    const Corvane::CDataTransPublic* texts = Corvane::CDataTransPublic::Instance();
    return QStringList({texts->GetGenderTrans(record.strGender), texts->GetAgeGroupTrans(record.strAgeGroup),
                        texts->GetGlassTrans(record.strGlass), texts->GetSmileTrans(record.strSmile),
                        texts->GetMaskTrans(record.strMask)})
        .join(QLatin1Char(' '));
}

void CHFPDSubPicture::OnAddFDLibClicked()
{
    if (!m_pAddToFaceLibDlg)
        m_pAddToFaceLibDlg = new Corvane::CAddToFaceLibDlg(this);
    const int position = ui->m_pPictureFrame->GetButClickedPic();
    if (position < 0 || position >= m_listPagePictureData.size())
        return;
    QByteArray bytes = m_listPagePictureData.at(position);
    if (m_pAddToFaceLibDlg->ShowFacePic(bytes.data(), unsigned(bytes.size())))
        m_pAddToFaceLibDlg->exec();
}

void CHFPDSubPicture::Fetch(const std::vector<std::string>& urls,
                            std::function<void(const QList<QByteArray>&)> done)
{
    Downloader download = m_download;
    if (!download) {
        // Taken here: the manager belongs to the GUI thread's owner.
        corvane::CHFPDSearchManager* manager =
            CorvaGUIToolkit::CObjectSingleton<corvane::CHFPDSearchManager>::ExistingInstance();
        download = [manager](const corvane::LoginParam& login, const std::string& url) {
            return HFPDManagerDownload(manager, login, url);
        };
    }
    const corvane::LoginParam login = m_struLogin;
    const std::function<QByteArray(const std::string&)> one = [download, login](const std::string& url) {
        return url.empty() ? QByteArray() : download(login, url);
    };
    m_listRunning.erase(std::remove_if(m_listRunning.begin(), m_listRunning.end(),
                                       [](const QFuture<QList<QByteArray>>& running) { return running.isFinished(); }),
                        m_listRunning.end());
    auto* watcher = new QFutureWatcher<QList<QByteArray>>(this);
    connect(watcher, &QFutureWatcher<QList<QByteArray>>::finished, this, [watcher, done] {
        done(watcher->result());
        watcher->deleteLater();
    });
    const QFuture<QList<QByteArray>> running = QtConcurrent::run([urls, one] { return FetchEach(urls, one); });
    m_listRunning.append(running);
    watcher->setFuture(running);
}
