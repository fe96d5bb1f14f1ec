#include "CorvaPlayWindow/ui/PlayWindow/CameraStateWindow.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QThread>
#include <QTime>
#include <QTimer>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindowShared.h"
#include "CorvaPlayWindow/ui/PlayWindow/UpdateStreamStateObj.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Featrix/NetAppAbility.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui_CameraStateWindow.h"

using stream_play_window::kPlayWindow;

namespace {

constexpr unsigned int kStackSize = 16 * 1024 * 1024;
constexpr int kDialogWidth = 600;
constexpr int kBitRateColumn = 6;

struct Column
{
    const char* header;
    int width;
};
const Column kColumns[] = {
    {QT_TRANSLATE_NOOP("CCameraStateWindow", "Time"), 70},
    {QT_TRANSLATE_NOOP("CCameraStateWindow", "Record Status"), 70},
    {QT_TRANSLATE_NOOP("CCameraStateWindow", "Signal Status"), 70},
    {QT_TRANSLATE_NOOP("CCameraStateWindow", "Hardware Status"), 70},
    {QT_TRANSLATE_NOOP("CCameraStateWindow", "Connect Number"), 70},
    {QT_TRANSLATE_NOOP("CCameraStateWindow", "Connected IP Camera"), 70},
    {QT_TRANSLATE_NOOP("CCameraStateWindow", "Video Bitrate"), 50},
};

constexpr int kTimeColumn = 0;
// Room a cell keeps on either side of its text.
constexpr int kCellPadding = 8;

// At least the width given, and no narrower than the header's text needs;
// the time column also holds a whole sample time.
int ColumnWidth(const CorvaGUIToolkit::CTableWidget& table, int column)
{
    const int header = std::max(kColumns[column].width, table.header()->sectionSizeHint(column));
    if (column != kTimeColumn)
        return header;
    return std::max(header, table.fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 2 * kCellPadding);
}

// The dialog grows by what the columns needed beyond their given widths.
int DialogWidth(const CorvaGUIToolkit::CTableWidget& table)
{
    int grown = 0;
    for (int column = 0; column < int(std::size(kColumns)); ++column)
        grown += ColumnWidth(table, column) - kColumns[column].width;
    return kDialogWidth + grown;
}

bool BitRateShown(const corvane::ICamera& camera)
{
    Featrix::NetAppAbility ability{std::string()};
    unsigned int word = 0;
    return Featrix::NetAppAbility::GetNetAppAbility(ability, word, camera.GetUserID(), std::string()) &&
           ability.bytes[0] != 0 && ability.bytes[Featrix::NetAppAbility::kBitRateByte] != 0;
}

QString CameraName(const corvane::ICamera* camera)
{
    return camera ? CorvaGUIToolkit::ConvertToUnicode(camera->GetCameraName()) : QString();
}

}  // namespace

// The dialog's picture is compiled into this static library, whose resources
// are registered only when something refers to them.
static void InitCameraStateResources()
{
    Q_INIT_RESOURCE(CameraStateWindow);
}

CCameraStateWindow::CCameraStateWindow(QWidget* parent)
    : CBaseDialog(parent), m_pUi(std::make_unique<Ui_CCameraStateWindow>())
{
    static const bool s_bResourcesRegistered = (InitCameraStateResources(), true);
    Q_UNUSED(s_bResourcesRegistered);
    m_pUi->setupUi(GetSetUpUiWidget());
    // The form's 110 pixels are too few for "Camera Name:" in most fonts.
    m_pUi->label_2->setFixedWidth(std::max(m_pUi->label_2->width(), m_pUi->label_2->sizeHint().width()));
    CorvaGUIToolkit::CTableWidget* table = m_pUi->m_pTableStreamState;
    QStringList headers;
    for (const Column& column : kColumns)
        headers << tr(column.header);
    table->SetHeaderLabels(headers);
    for (int column = 0; column < int(std::size(kColumns)); ++column)
        table->setColumnWidth(column, ColumnWidth(*table, column));
    setFixedSize(DialogWidth(*table), 420);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    SetTitle(tr("Camera State"));
    SetCloseBtnVisible(true);
    disconnect(GetCloseBtn(), &QPushButton::clicked, this, nullptr);
    connect(GetCloseBtn(), &QPushButton::clicked, this, &CCameraStateWindow::OnClickedCloseBtn);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CCameraStateWindow::OnTimerUpdateStreamState);
    MakeWorker();
}

CCameraStateWindow::~CCameraStateWindow()
{
    m_pTimer->stop();
    StopWorker();
    delete m_pWorker;
}

void CCameraStateWindow::ShowForCamera(CCameraStateWindow*& window, QWidget* host, ID cameraID)
{
    CPublicClientController* client = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    corvane::ICamera* camera = client ? client->GetICameraByID(cameraID) : nullptr;
    if (!camera)
        return;
    if (!window)
        window = new CCameraStateWindow(host);
    window->SetCamera(camera);
    window->StartUpdate();
    window->raise();
    window->show();
}

void CCameraStateWindow::MakeWorker()
{
    if (m_pWorker)
        return;
    m_pThread = new QThread(this);
    m_pThread->setStackSize(kStackSize);
    m_pWorker = new CUpdateStreamStateObj;
    m_pWorker->moveToThread(m_pThread);
    connect(this, &CCameraStateWindow::SignalStartUpdate, m_pWorker, &CUpdateStreamStateObj::OnStartUpdate);
    connect(m_pWorker, &CUpdateStreamStateObj::SignalUpdateStreamStateFinish, this,
            &CCameraStateWindow::OnUpdateFinish);
    connect(m_pWorker, &CUpdateStreamStateObj::SignalUpdateStreamStateFailed, this,
            &CCameraStateWindow::OnUpdateFailed);
}

// Requests still waiting for the worker are dropped, also while its thread
// is stopped, so that none of them goes to the device at the next start. A
// query that outlasts its time-out keeps the GUI thread no longer: the worker
// and its thread are let go and delete themselves once the query is over; its
// answer reaches nobody. The next start makes a new worker.
void CCameraStateWindow::StopWorker()
{
    QCoreApplication::removePostedEvents(m_pWorker, QEvent::MetaCall);
    if (!m_pThread->isRunning())
        return;
    m_pThread->quit();
    if (m_pThread->wait(static_cast<unsigned long>(m_iQueryTimeoutMs)))
        return;
    FOUNDRY_LOG_WARN(kPlayWindow, "A stream-state query outlasts %d ms; it finishes on its own.", m_iQueryTimeoutMs);
    m_pWorker->disconnect(this);
    disconnect(m_pWorker);
    m_pThread->setParent(nullptr);
    connect(m_pThread, &QThread::finished, m_pWorker, &QObject::deleteLater);
    connect(m_pThread, &QThread::finished, m_pThread, &QObject::deleteLater);
    m_pWorker = nullptr;
    m_pThread = nullptr;
    MakeWorker();
}

void CCameraStateWindow::SetCamera(corvane::ICamera* pCamera)
{
    if (!pCamera || pCamera != m_pCamera)
        StopUpdate();
    m_pCamera = pCamera;
    m_idCamera = pCamera ? pCamera->GetCameraID() : 0xFFFFFFFF;
    m_pUi->m_pCameraNameLabel->setText(CameraName(pCamera));
    m_pUi->m_pCameraNameLabel->setToolTip(CameraName(pCamera));
    if (!pCamera)
        return;
    CorvaGUIToolkit::CTableWidget* table = m_pUi->m_pTableStreamState;
    const bool bitRate = BitRateShown(*pCamera);
    table->setColumnHidden(kBitRateColumn, !bitRate);
    if (bitRate) {
        table->setColumnWidth(5, ColumnWidth(*table, 5));
        table->setColumnWidth(kBitRateColumn, ColumnWidth(*table, kBitRateColumn));
    }
}

bool CCameraStateWindow::StartUpdate()
{
    if (!m_pCamera)
        return false;
    const CPublicClientController* client = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (client && client->IsZeroChannel(m_pCamera))
        return false;
    MakeWorker();
    if (!m_pThread->isRunning())
        m_pThread->start(QThread::InheritPriority);
    if (!m_pTimer->isActive())
        m_pTimer->start(kRefreshMs);
    if (m_pUi->m_pTableStreamState->TopLevelItemCount() == 0)
        OnTimerUpdateStreamState();
    return true;
}

void CCameraStateWindow::StopUpdate()
{
    if (m_pTimer->isActive())
        m_pTimer->stop();
    StopWorker();
    m_pUi->m_pTableStreamState->Clear();
    m_strIP.clear();
}

void CCameraStateWindow::CloseCameraStateWindow()
{
    SetCamera(nullptr);
    hide();
}

void CCameraStateWindow::OnClickedCloseBtn()
{
    CloseCameraStateWindow();
}

void CCameraStateWindow::ClearStreamInfo()
{
    m_pUi->m_pCameraNameLabel->setText(QString());
    m_pUi->m_pCameraNameLabel->setToolTip(QString());
}

void CCameraStateWindow::OnTimerUpdateStreamState()
{
    if (!m_pCamera) {
        StopWorker();
        ClearStreamInfo();
        return;
    }
    if (!m_pCamera->IsEnable() || !m_pCamera->IsOnline())
        return;
    m_pWorker->SetCameraInfo(m_pCamera->GetCameraID());
    emit SignalStartUpdate(m_pCamera->GetUserID(), m_pCamera->GetCameraID(), uint(m_pCamera->GetChannelNo()),
                           uint(m_pCamera->GetStartAChanNo()), CameraName(m_pCamera));
}

void CCameraStateWindow::OnUpdateFinish(ID idCamera, int iRecordState, int iSignalState, int iHardwareState,
                                        int iLinkNum, int iIPLinkNum, int iBiteRate, QString strIP)
{
    if (!m_pCamera) {
        StopWorker();
        ClearStreamInfo();
        return;
    }
    if (idCamera != m_pCamera->GetCameraID())
        return;
    m_strIP = strIP;
    QString tip;
    for (const QString& address : strIP.split(QLatin1Char('#')))
        tip += address + QLatin1Char('\n');
    if (strIP.isEmpty())
        tip.clear();
    m_pUi->m_pLabelLinkedIP->setVisible(!tip.isEmpty());
    m_pUi->m_pBtnShowIP->setVisible(!tip.isEmpty());
    m_pUi->m_pBtnShowIP->setToolTip(tip);
    InsertData(iRecordState, iSignalState, iHardwareState, iLinkNum, iIPLinkNum, iBiteRate);
}

void CCameraStateWindow::InsertData(int record, int signal, int hardware, int linkNum, int ipLinkNum, int bitRate)
{
    CorvaGUIToolkit::CTableWidget* table = m_pUi->m_pTableStreamState;
    if (table->TopLevelItemCount() >= m_iMaxRows)
        table->TakeBottomLevelRow();
    const int row = table->AddTopLevelItem();
    const QStringList cells = {QTime::currentTime().toString(QStringLiteral("hh:mm:ss")),
                               record != 0 ? tr("Record") : tr("No Record"),
                               signal != 0 ? tr("Loss") : tr("Normal"),
                               hardware != 0 ? tr("Exception") : tr("Normal"),
                               QString::number(linkNum),
                               QString::number(ipLinkNum),
                               QString::number(bitRate) + QStringLiteral("Kbps")};
    for (int column = 0; column < cells.size(); ++column)
        table->SetText(row, column, cells[column]);
}

void CCameraStateWindow::OnUpdateFailed(QString strCameraName, uint uErrorCode)
{
    Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, std::int32_t(uErrorCode)});
    const CPublicClientController* client = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    const QString error = client ? client->GetErrorInfo() : QString();
    Dataloom::CInformationMgr().ShowLastErrorInfo(error, strCameraName, tr("Get stream state failed."), this);
}

void CCameraStateWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Escape:
            SetCamera(nullptr);
            hide();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            accept();
            break;
        default:
            break;
    }
    QDialog::keyPressEvent(event);
}
