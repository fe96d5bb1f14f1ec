#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInDlg.h"

#include <algorithm>
#include <ctime>

#include <QDateTime>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/LocationViewWidget.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TextFit.h"
#include "CorvaGUIToolkit/TimeEdit.h"
#include "CorvaGUIToolkit/YearMonthDayEdit.h"
#include "Dataloom/NodeKind.h"
#include "libFoundry/TimeUtil.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/Common/InterfaceSet.h"
#include "ui/MainWindow/Title/Intelligent/CheckBoxHeatMapGroupView.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInExportPicture.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/SearchFaceCheckInCamera.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckInModel.h"
#include "ui/MainWindow/Title/Intelligent/ReportPageControls.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureDetails.h"
#include "ui/Public/PublicWidget/PageController.h"
#include "ui/Public/PublicWidget/PictureWidget/PictureDecode.h"
#include "ui/Public/PublicWidget/ResourceTreeParam.h"

Q_DECLARE_METATYPE(std::string)

namespace Corvane {

namespace {

constexpr int kColumns = 6;
constexpr int kRows = 3;
// The three texts under a picture, with room for two to wrap.
constexpr int kTextLines = 5;
// The longest range a search may cover: 30 days.
constexpr std::uint32_t kLongestRange = 2592001;
constexpr int kMostResults = 2000;

const char* const kPanelStyle =
    "QWidget#%1\n{\n    border-image:url(:/Corvane/Tree/Images/Public/Control/Tree/TreeBgExA.png) 34 5 16 5;\n"
    "    border-width:34 5 16 5;\n}";

QLabel* Caption(QWidget* parent, const QString& text, int height)
{
    auto* label = new QLabel(text, parent);
    label->setMinimumHeight(height);
    return label;
}

template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

bool IsSelectedCameraRow(const QModelIndex& index, unsigned int cameraID)
{
    return index.data(CorvaGUIToolkit::NodeKindRole).toUInt() == Dataloom::CameraNode &&
           index.data(CorvaGUIToolkit::CameraIDRole).toUInt() == cameraID;
}

// The row or a row below it is the selected camera's.
bool HoldsCamera(const QAbstractItemModel& model, const QModelIndex& index, unsigned int cameraID)
{
    if (IsSelectedCameraRow(index, cameraID))
        return true;
    for (int row = 0; row < model.rowCount(index); ++row) {
        if (HoldsCamera(model, model.index(row, 0, index), cameraID))
            return true;
    }
    return false;
}

}  // namespace

void Ui_CFaceCheckInDlg::setupUi(QWidget* page)
{
    page->setObjectName(QStringLiteral("CFaceCheckInDlg"));
    page->setWindowTitle(QStringLiteral("CFaceCheckInDlg"));
    page->resize(898, 760);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);

    auto* left = widget = Named(new QWidget(page), "widget");
    left->setFixedWidth(220);
    left->setMinimumHeight(100);
    left->setStyleSheet(QString::fromLatin1(kPanelStyle).arg(QStringLiteral("widget")));
    auto* column = new QVBoxLayout(left);
    column->setSpacing(3);
    column->addWidget(Caption(left, CFaceCheckInDlg::tr("Search Condition"), 30));
    column->addWidget(Caption(left, CFaceCheckInDlg::tr("Camera"), 30));
    m_pLocationViewWidget = Named(new CorvaGUIToolkit::CLocationViewWidget(left), "m_pLocationViewWidget");
    m_pLocationViewWidget->setMinimumHeight(23);
    column->addWidget(m_pLocationViewWidget);
    m_pCameraTreeView = Named(new CCheckBoxHeatMapGroupView(left), "m_pCameraTreeView");
    column->addWidget(m_pCameraTreeView, 2);
    m_plabelFaceLib = Named(Caption(left, CFaceCheckInDlg::tr("Face Picture Library"), 24), "m_plabelFaceLib");
    column->addWidget(m_plabelFaceLib);
    m_pTreeViewFaceLib = Named(new CorvaGUIToolkit::CTableWidget(left), "m_pTreeViewFaceLib");
    column->addWidget(m_pTreeViewFaceLib, 1);
    auto* times = new QGridLayout;
    times->addWidget(new QLabel(CFaceCheckInDlg::tr("Date:"), left), 0, 0, 1, 2);
    m_pDateStart = Named(new CorvaGUIToolkit::CYearMonthDayEdit(left), "m_pDateStart");
    m_pDateEnd = Named(new CorvaGUIToolkit::CYearMonthDayEdit(left), "m_pDateEnd");
    times->addWidget(m_pDateStart, 1, 0);
    times->addWidget(m_pDateEnd, 1, 1);
    times->addWidget(new QLabel(CFaceCheckInDlg::tr("Time Range:"), left), 2, 0, 1, 2);
    m_pTimeStart = Named(new CorvaGUIToolkit::CTimeEdit(left), "m_pTimeStart");
    m_pTimeEnd = Named(new CorvaGUIToolkit::CTimeEdit(left), "m_pTimeEnd");
    times->addWidget(m_pTimeStart, 3, 0);
    times->addWidget(m_pTimeEnd, 3, 1);
    for (QWidget* editor : {static_cast<QWidget*>(m_pDateStart), static_cast<QWidget*>(m_pDateEnd),
                            static_cast<QWidget*>(m_pTimeStart), static_cast<QWidget*>(m_pTimeEnd)})
        editor->setFixedHeight(24);
    column->addLayout(times);
    m_pSearchNumLabel = Named(new QLabel(CFaceCheckInDlg::tr("Number of Result to Show:"), left), "m_pSearchNumLabel");
    column->addWidget(m_pSearchNumLabel);
    m_pSearchNumlineEdit = Named(new CorvaGUIToolkit::CLineEdit(left), "m_pSearchNumlineEdit");
    m_pSearchNumlineEdit->setText(QStringLiteral("1000"));
    column->addWidget(m_pSearchNumlineEdit);
    m_pSearchBtn = Named(new QPushButton(CFaceCheckInDlg::tr("Search"), left), "m_pSearchBtn");
    m_pSearchBtn->setMinimumHeight(40);
    column->addWidget(m_pSearchBtn);
    grid->addWidget(left, 0, 0);

    auto* right = Named(new QWidget(page), "widget_2");
    right->setStyleSheet(QString::fromLatin1(kPanelStyle).arg(QStringLiteral("widget_2")));
    auto* area = new QVBoxLayout(right);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(CFaceCheckInDlg::tr("Attendance Record"), right));
    top->addStretch();
    m_pPbtExportAll = Named(new QPushButton(CFaceCheckInDlg::tr("Export All"), right), "m_pPbtExportAll");
    m_pPbtExportAll->setFixedSize(75, 30);
    top->addWidget(m_pPbtExportAll);
    area->addLayout(top);
    m_pPicResultFrame = Named(new CorvaGUIToolkit::CPicLabelList(right), "m_pPicResultFrame");
    m_pPicResultFrame->setMinimumHeight(450);
    m_pPicResultFrame->setFrameShape(QFrame::StyledPanel);
    area->addWidget(m_pPicResultFrame, 1);
    auto* pager = Named(new QFrame(right), "m_pFramePage");
    auto* pagerLayout = new QHBoxLayout(pager);
    pagerLayout->setContentsMargins(0, 0, 0, 0);
    m_pPageController = Named(new CPageController(pager), "m_pPageController");
    m_pPageController->setFixedHeight(30);
    pagerLayout->addWidget(m_pPageController);
    area->addWidget(pager);
    grid->addWidget(right, 0, 1);

    QWidget::setTabOrder(m_pCameraTreeView, m_pTreeViewFaceLib);
    QWidget::setTabOrder(m_pTreeViewFaceLib, m_pDateStart);
    QWidget::setTabOrder(m_pDateStart, m_pDateEnd);
    QWidget::setTabOrder(m_pDateEnd, m_pTimeStart);
    QWidget::setTabOrder(m_pTimeStart, m_pTimeEnd);
    QWidget::setTabOrder(m_pTimeEnd, m_pSearchNumlineEdit);
    QWidget::setTabOrder(m_pSearchNumlineEdit, m_pSearchBtn);
    QWidget::setTabOrder(m_pSearchBtn, m_pPbtExportAll);
}

CFaceCheckInDlg::CFaceCheckInDlg(QWidget* parent) : QWidget(parent)
{
    m_ui.setupUi(this);
    InitUI();
}

CFaceCheckInDlg::~CFaceCheckInDlg() = default;

CFaceCheckInSearchManager* CFaceCheckInDlg::Manager()
{
    if (!m_pManager) {
        m_pManager = new CFaceCheckInSearchManager(this);
        connect(m_pManager, &CFaceCheckInSearchManager::SignalSearchFileComplete, this,
                &CFaceCheckInDlg::OnSearchFileComplete);
        connect(m_pManager, &CFaceCheckInSearchManager::SignalSearchFileInterrupt, this,
                &CFaceCheckInDlg::OnSearchFileInterrupt);
    }
    return m_pManager;
}

void CFaceCheckInDlg::InitUI()
{
    qRegisterMetaType<std::string>("std::string");
    m_pCameraModel = new CFaceCheckInModel(ResourceTreeParam::GroupManager(), this);
    m_ui.m_pCameraTreeView->setModel(m_pCameraModel);
    m_ui.m_pCameraTreeView->header()->hide();
    m_ui.m_pLocationViewWidget->SetView(m_ui.m_pCameraTreeView);
    connect(m_ui.m_pCameraTreeView, &CCheckBoxHeatMapGroupView::SignalSendModelIndex, this,
            &CFaceCheckInDlg::OnCameraTreeIndexSelected);
    connect(m_pCameraModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CFaceCheckInDlg::OnRowsAboutToBeRemoved);
    connect(m_ui.m_pSearchBtn, &QPushButton::clicked, this, &CFaceCheckInDlg::OnBtnSearch);
    connect(m_ui.m_pPbtExportAll, &QPushButton::clicked, this, &CFaceCheckInDlg::OnDownloadBtnClicked);

    m_ui.m_pTreeViewFaceLib->SetColumnCount(1);
    m_ui.m_pTreeViewFaceLib->header()->hide();
    const QDate today = QDate::currentDate();
    m_ui.m_pDateStart->setDate(today);
    m_ui.m_pDateEnd->setDate(today);
    m_ui.m_pTimeStart->setTime(QTime(0, 0, 0));
    m_ui.m_pTimeEnd->setTime(QTime(23, 59, 59));
    m_ui.m_pSearchNumlineEdit->setValidator(
        new CorvaGUIToolkit::CIntValidator(0, kMostResults, m_ui.m_pSearchNumlineEdit));
    m_ui.m_pSearchNumlineEdit->setToolTip(tr("Optional. If specified, it should be between 0 and 2000."));
    m_ui.m_pSearchNumlineEdit->setText(QStringLiteral("1000"));
    m_ui.m_pPicResultFrame->SetPageSize(kPageSize);
    m_ui.m_pPicResultFrame->SetColumnCount(kColumns);
    m_ui.m_pPbtExportAll->setEnabled(false);
    // The form's widths are the least the panel and the button take: the
    // dates, the result-count caption and "Export All" show whole.
    CorvaGUIToolkit::WidenToLayout(*m_ui.widget);
    CorvaGUIToolkit::WidenToSizeHint(*m_ui.m_pPbtExportAll);
    ResetPager();
}

void CFaceCheckInDlg::ShowNotice(const QString& text)
{
    ReportPageControls::ShowNotice(*this, text);
}

void CFaceCheckInDlg::LinkPager(bool linked)
{
    disconnect(m_ui.m_pPageController, QOverload<uint>::of(&CPageController::SignalPageChanged), this,
               &CFaceCheckInDlg::OnChangePage);
    if (linked)
        connect(m_ui.m_pPageController, QOverload<uint>::of(&CPageController::SignalPageChanged), this,
                &CFaceCheckInDlg::OnChangePage);
}

// The pager reports page 1 when it starts over: nothing listens meanwhile.
void CFaceCheckInDlg::ResetPager()
{
    LinkPager(false);
    m_ui.m_pPageController->InitPageInfo(1, 0);
}

void CFaceCheckInDlg::CheckSelectDevice()
{
    m_vecCheckedRecords.clear();
    m_vecCheckedCameras.clear();
    m_pCameraModel->GetCheckedCameraStructs(m_vecCheckedRecords);
    m_pSelectedCamera = nullptr;
    if (m_vecCheckedRecords.isEmpty())
        return;
    std::vector<const corvane::ICamera*> cameras;
    for (const corvane::CameraStruct& record : m_vecCheckedRecords) {
        if (const corvane::ICamera* camera = m_pCameraModel->FindCameraByCameraID(record.CameraID))
            cameras.push_back(camera);
    }
    if (cameras.empty())
        return;
    const std::string device = cameras.front()->GetDeviceGUID();
    const bool oneDevice = std::all_of(cameras.begin(), cameras.end(),
                                       [&](const corvane::ICamera* camera) { return camera->GetDeviceGUID() == device; });
    if (!oneDevice) {
        m_pCameraModel->ResetCheckState();
        ShowNotice(tr("Select a device."));
        return;
    }
    for (const corvane::ICamera* camera : cameras) {
        m_vecChannels.push_back(camera->GetChannelNo());
        m_vecCheckedCameras.push_back(camera);
    }
    m_pSelectedCamera = m_vecCheckedCameras.front();
}

void CFaceCheckInDlg::OnCameraTreeIndexSelected(const QModelIndex& /*index*/)
{
    CheckSelectDevice();
    m_ui.m_pTreeViewFaceLib->Clear();
    m_library = FaceDataLibrary();
    if (!m_pSelectedCamera || !Manager()->GetFDLib(m_pSelectedCamera, m_library))
        return;
    for (const Featrix::FaceDataLibraryEntry& library : m_library.vecLibraries) {
        const int row = m_ui.m_pTreeViewFaceLib->AddBottomLevelItem();
        m_ui.m_pTreeViewFaceLib->SetText(row, 0, QString::fromStdString(library.strName));
        m_ui.m_pTreeViewFaceLib->SetData(row, 0, QVariant::fromValue(library.strFDID), Qt::UserRole);
        m_ui.m_pTreeViewFaceLib->SetCheckState(row, 0, false);
    }
}

void CFaceCheckInDlg::OnBtnSearch()
{
    m_pageDecoder.Drop();
    m_bNewSearch = true;
    m_vecCheckedRecords.clear();
    m_vecCheckedCameras.clear();
    m_vecChannels.clear();
    m_listPictures.clear();
    ResetPager();
    m_ui.m_pPicResultFrame->DelAllPics();
    QVector<corvane::CameraStruct> checked;
    m_pCameraModel->GetCheckedCameraStructs(checked);
    if (checked.isEmpty()) {
        ShowNotice(tr("Select a camera."));
        return;
    }
    CheckSelectDevice();
    const QDate startDate = m_ui.m_pDateStart->date();
    const QDate endDate = m_ui.m_pDateEnd->date();
    const QTime startTime = m_ui.m_pTimeStart->time();
    const QTime endTime = m_ui.m_pTimeEnd->time();
    if (endTime <= startTime || startDate > endDate) {
        ShowNotice(tr("The start time can't be later than or equal to end time."));
        return;
    }
    const QDateTime start(startDate, QTime(0, 0, 0));
    const QDateTime end(endDate, QTime(23, 59, 59));
    if (static_cast<std::uint32_t>(start.secsTo(end)) >= kLongestRange) {
        ShowNotice(tr("Time interval cannot be longer than 30 days."));
        return;
    }
    m_info = SearchFaceCheckInInfo();
    m_info.strSearchID = Foundry::TimeUtil::TimeT2StrDatetime(std::time(nullptr));
    m_info.iSearchPosition = 0;
    m_info.iMaxResults = kPageSize;
    const QString limit = m_ui.m_pSearchNumlineEdit->text();
    m_info.iResultLimit = limit.isEmpty() ? -1 : limit.toInt();
    for (int channel : m_vecChannels)
        m_info.vecChannels.push_back(static_cast<std::uint32_t>(channel));
    std::string libraries;
    for (std::size_t row = 0; row < m_library.vecLibraries.size(); ++row) {
        if (m_ui.m_pTreeViewFaceLib->GetCheckState(static_cast<int>(row), 0) != Qt::Checked)
            continue;
        if (!libraries.empty())
            libraries += ",";
        libraries += m_library.vecLibraries[row].strFDID;
    }
    if (libraries.empty()) {
        ShowNotice(tr("Select a face picture library."));
        return;
    }
    m_info.strFDIDs = libraries;
    m_info.strStartTime = start.toString(Qt::ISODate).toStdString();
    m_info.strEndTime = end.toString(Qt::ISODate).toStdString();
    m_info.vecTimeRanges.push_back(
        {startTime.toString(Qt::TextDate).toStdString(), endTime.toString(Qt::TextDate).toStdString()});
    SearchPictures(1);
}

void CFaceCheckInDlg::SearchPictures(int page)
{
    m_pageDecoder.Drop();
    m_ui.m_pPicResultFrame->DelAllPics();
    m_listPictures.clear();
    LinkPager(false);
    m_info.iSearchPosition = page * kPageSize - kPageSize;
    m_info.iMaxResults = kPageSize;
    if (m_pSelectedCamera)
        Manager()->SearchFaceCheckInResult(m_pSelectedCamera, m_info);
}

void CFaceCheckInDlg::OnChangePage(uint iPageNo)
{
    m_iCurrentPage = static_cast<int>(iPageNo);
    SearchPictures(m_iCurrentPage);
}

void CFaceCheckInDlg::OnSearchFileInterrupt()
{
    LinkPager(true);
}

void CFaceCheckInDlg::OnSearchFileComplete()
{
    if (m_bNewSearch) {
        LinkPager(false);
        m_nTotal = static_cast<unsigned int>(std::max(0, Manager()->GetImageSum()));
        m_iPageCount = static_cast<int>((m_nTotal + kPageSize - 1) / kPageSize);
        if (m_iPageCount == 0)
            ShowNotice(tr("No file found."));
        m_iCurrentPage = 1;
        m_bNewSearch = false;
        m_ui.m_pPageController->InitPageInfo(m_iPageCount, static_cast<int>(m_nTotal));
    }
    LinkPager(true);
    m_ui.m_pPicResultFrame->DelAllPics();
    m_vecPageRecords = Manager()->GetFaceCheckInData(1, kPageSize);
    if (m_vecPageRecords.empty()) {
        m_ui.m_pPbtExportAll->setEnabled(false);
        return;
    }
    if (m_vecCheckedCameras.empty())
        return;
    std::vector<std::string> urls;
    for (const FaceCheckInDataStruct& row : m_vecPageRecords) {
        if (row.vecPersons.empty() || row.vecPersons.front().vecPictureURLs.empty())
            return;
        urls.push_back(row.vecPersons.front().vecPictureURLs.front());
    }
    // The cells show at once, with their texts; their pictures follow.
    m_listPictures.clear();
    for (std::size_t i = 0; i < urls.size(); ++i)
        m_listPictures.append(QPixmap());
    AddKeptPictures();
    m_ui.m_pPbtExportAll->setEnabled(!m_listPictures.isEmpty());
    FetchPictures(urls);
}

// One picture after another, as the device serves them, on the pages' pool;
// each is decoded, and scaled for its cell, while the next one comes.
void CFaceCheckInDlg::FetchPictures(const std::vector<std::string>& urls)
{
    corvane::AbstractMarbDeviceStruct device;
    corvane::CInterfaceSet::Instance()->GetAbstractDeviceStructByDeviceGUID(
        device, m_vecCheckedCameras.front()->GetDeviceGUID());
    m_pageDecoder.Start(
        [login = device.LoginParam, urls, cell = PictureSize()] {
            return PageDecoding::RunEach(urls.size(), [&](std::size_t i) -> PageDecoding::CellJob {
                SmartPictureDetails::DownloadedBytes bytes;
                if (!urls[i].empty())
                    bytes = SmartPictureDetails::DownloadPictureBytes(&CSearchFaceCheckInCamera::DownLoadDataByurl,
                                                                      login, urls[i]);
                return [bytes, cell] {
                    const QImage picture = DecodePictureBytes(bytes.pBytes.get(), bytes.uLength);
                    if (bytes.pBytes && picture.isNull())
                        qDebug() << "Failed to load image";
                    return PageDecoding::Scaled({picture, !picture.isNull()}, cell);
                };
            });
        },
        [this](const PageDecoding::DecodedPage& cells) { ShowPictures(cells); });
}

void CFaceCheckInDlg::ShowPictures(const PageDecoding::DecodedPage& cells)
{
    for (std::size_t i = 0; i < cells.size() && static_cast<int>(i) < m_listPictures.size(); ++i) {
        if (!cells[i].bDecoded)
            continue;
        const QPixmap picture = QPixmap::fromImage(cells[i].image);
        m_listPictures[static_cast<int>(i)] = picture;
        if (auto* label = qobject_cast<CorvaGUIToolkit::CPicLabel*>(
                m_ui.m_pPicResultFrame->GetPicLabel(m_listSerials.value(static_cast<int>(i)))))
            label->SetPicture(picture, QPixmap::fromImage(cells[i].scaled));
    }
}

// Six pictures across and three down fill the list; each row also keeps
// room for its texts, which would otherwise lie over the pictures.
QSize CFaceCheckInDlg::PictureSize() const
{
    const QSize list = m_ui.m_pPicResultFrame->size();
    const int texts = kTextLines * m_ui.m_pPicResultFrame->fontMetrics().lineSpacing();
    return {std::max(0, (list.width() - 30) / kColumns), std::max(0, (list.height() - 15) / kRows - texts)};
}

void CFaceCheckInDlg::SizePictures()
{
    const QSize size = PictureSize();
    m_ui.m_pPicResultFrame->SetPictureSize(static_cast<unsigned>(size.width()), static_cast<unsigned>(size.height()));
}

void CFaceCheckInDlg::AddKeptPictures()
{
    SizePictures();
    m_listSerials = m_ui.m_pPicResultFrame->AddPics(m_listPictures);
    m_mapRecords.clear();
    for (int i = 0; i < m_listSerials.size() && i < static_cast<int>(m_vecPageRecords.size()); ++i)
        m_mapRecords.insert(m_listSerials[i], m_vecPageRecords[static_cast<std::size_t>(i)]);
    m_ui.m_pPicResultFrame->ShowPage(1);
    m_ui.m_pPicResultFrame->SetCheckBoxVisible(false);
    WriteTexts();
}

QString CFaceCheckInDlg::LibraryName(const std::string& libraryID) const
{
    QString name;
    for (const Featrix::FaceDataLibraryEntry& library : m_library.vecLibraries) {
        if (library.strFDID == libraryID)
            name = QString::fromStdString(library.strName);
    }
    return name;
}

void CFaceCheckInDlg::WriteTexts()
{
    for (int n = 0; n < m_listSerials.size(); ++n) {
        auto* label = qobject_cast<CorvaGUIToolkit::CPicLabel*>(m_ui.m_pPicResultFrame->GetPicLabel(m_listSerials[n]));
        if (!label || n >= static_cast<int>(m_vecPageRecords.size()))
            return;
        const FaceCheckInPersonStruct& person = m_vecPageRecords[static_cast<std::size_t>(n)].vecPersons.front();
        label->SetText(tr("Face Library: ") + LibraryName(person.strFDID) + QStringLiteral("\n") + tr("Name: ") +
                       CorvaGUIToolkit::ConvertToUnicode(person.strName) + QStringLiteral("\n") +
                       tr("Face Recognition Check-in Counts: ") + QString::number(person.nCheckInCount));
    }
}

void CFaceCheckInDlg::ChangePictureSize()
{
    if (m_listPictures.isEmpty())
        return;
    m_ui.m_pPicResultFrame->DelAllPics();
    AddKeptPictures();
}

void CFaceCheckInDlg::resizeEvent(QResizeEvent* event)
{
    ChangePictureSize();
    QWidget::resizeEvent(event);
    WriteTexts();
}

void CFaceCheckInDlg::showEvent(QShowEvent* event)
{
    ChangePictureSize();
    QWidget::showEvent(event);
    WriteTexts();
}

void CFaceCheckInDlg::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (!m_pSelectedCamera)
        return;
    const unsigned int cameraID = m_pSelectedCamera->GetCameraID();
    bool removed = false;
    for (int row = first; row <= last && !removed; ++row)
        removed = HoldsCamera(*m_pCameraModel, m_pCameraModel->index(row, 0, parent), cameraID);
    if (!removed)
        return;
    m_pageDecoder.Drop();
    m_ui.m_pPicResultFrame->DelAllPics();
    m_ui.m_pPbtExportAll->setEnabled(false);
    ResetPager();
    m_listPictures.clear();
    m_ui.m_pTreeViewFaceLib->Clear();
    m_library = FaceDataLibrary();
    m_vecCheckedRecords.clear();
    m_vecCheckedCameras.clear();
    m_pSelectedCamera = nullptr;
}

void CFaceCheckInDlg::OnDownloadBtnClicked()
{
    CFaceCheckInExportPicture dialog(this, Manager());
    dialog.SetTitle(tr("Select Export Range"));
    dialog.SetParama(m_info, static_cast<int>(m_nTotal), m_pSelectedCamera);
    dialog.SetExportUI();
    dialog.exec();
}

}  // namespace Corvane
