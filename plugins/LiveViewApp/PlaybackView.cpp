#include "LiveViewApp/PlaybackView.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/Action.h"
#include "CorvaPlayWindow/controller/Playback/BaseCameraWithSearchController.h"
#include "CorvaPlayWindow/controller/Playback/SearchFileController.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayStateBar.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "CorvaPlayWindow/ui/Playback/BasePlaybackDisplayWnd.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackMenuManager.h"
#include "LiveViewApp/CameraTree.h"
#include "LiveViewApp/CameraTreeModel.h"
#include "LiveViewApp/HostCameras.h"
#include "LiveViewApp/PageConstants.h"
#include "Rewindcore/PlaybackFile.h"
#include "libFoundry/Log.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"

namespace LiveViewApp {

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

using MenuAction = CorvaPlayWindow::PlaybackMenuParam;

// Every request this page carries out; download, channel switching, the
// fish-eye and panoramic views and the way back to live view are other
// pages' (or not offered here).
QList<MenuAction::PlaybackActionType> PageMenuActions()
{
    QList<MenuAction::PlaybackActionType> actions;
    for (int type = MenuAction::ReversePlay; type <= MenuAction::Preview; ++type) {
        if (type != MenuAction::Download && type != MenuAction::SwitchChannel && type != MenuAction::FishEyeExpansion &&
            type != MenuAction::PanoramicView && type != MenuAction::Preview)
            actions << static_cast<MenuAction::PlaybackActionType>(type);
    }
    return actions;
}

// The menu carries a temperature display request out but makes no action for
// it: the page adds one, typed as the menu's own, which the controller then
// shows, enables and relabels with the playback.
QAction* TemperatureDisplayAction(QObject* parent)
{
    auto* action = new CorvaGUIToolkit::CAction(
        QCoreApplication::translate("CorvaPlayWindow::CPlaybackMenuManager", "Enable Temperature Display"), parent);
    action->InsertPairData(CorvaPlayWindow::CPlaybackMenuManager::kActionTypeKey,
                           static_cast<unsigned int>(MenuAction::TemperatureDisplay));
    action->setEnabled(false);
    return action;
}

// Room around a span's text in its list: item padding on both sides.
constexpr int kSpanTextMargin = 12;
// The cameras' picture shape, 16:9.
constexpr int kPictureWidth = 16;
constexpr int kPictureHeight = 9;
constexpr int kSlowestSpeed = -4;
constexpr int kFastestSpeed = 4;

QString TimeText(std::time_t time)
{
    return QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("HH:mm:ss"));
}

QString SpanText(std::time_t begin, std::time_t end)
{
    return QStringLiteral("%1 - %2").arg(TimeText(begin), TimeText(end));
}

// Wide enough for a span's text beside the scroll bar.
int SpanListWidth(const QListWidget& list)
{
    return list.fontMetrics().horizontalAdvance(SpanText(0, 0)) + list.verticalScrollBar()->sizeHint().width() +
           2 * list.frameWidth() + kSpanTextMargin;
}

}  // namespace

CorvaPlayWindow::CBaseCameraPlaybackController* CPlaybackView::Controller() const
{
    return m_pController;
}

CPlaybackView::CPlaybackView(CHostCameras& cameras, corvane::IGroupManager* groupManager, QWidget* parent)
    : QWidget(parent), m_cameras(cameras)
{
    setObjectName(QStringLiteral("m_pPlaybackPage"));
    m_pTree = MakeCameraTree(groupManager, this);
    m_pModel = ModelOf(*m_pTree);
    connect(m_pTree, &CTreeViewWidget::SignalCurrentIndexChanged, this, &CPlaybackView::OnCameraChosen);
    connect(m_pTree, &CTreeViewWidget::SignalItemDoubleClicked, this, [this](const QModelIndex& index) {
        OnCameraChosen(index);
        Search();
    });

    m_pSearch = new CorvaPlayWindow::CSearchCameraFileController(this);
    connect(m_pSearch, &CorvaPlayWindow::CSearchCameraFileController::SignalSearchFileSucc, this,
            &CPlaybackView::OnSearchSucceeded);
    connect(m_pSearch, &CorvaPlayWindow::CSearchCameraFileController::SignalSearchFileFailed, this,
            &CPlaybackView::OnSearchFailed);
    m_pLabels = new CorvaPlayWindow::CSearchLabelFileController(this);
    m_pController = new CorvaPlayWindow::CBaseCameraWithSearchController(this);
    m_pController->SetSearchCameraFile(m_pSearch);
    m_pController->SetSearchLabelFile(m_pLabels);
    // The display keeps the cameras' picture shape inside a black area.
    m_pDisplayArea = new QWidget(this);
    m_pDisplayArea->setObjectName(QStringLiteral("m_pPlaybackDisplayArea"));
    m_pDisplayArea->setStyleSheet(QStringLiteral("QWidget#m_pPlaybackDisplayArea { background-color: black; }"));
    m_pDisplayArea->setAttribute(Qt::WA_StyledBackground);
    m_pDisplayArea->installEventFilter(this);
    m_pDisplay = new CorvaPlayWindow::CBasePlaybackDisplayWnd(m_pDisplayArea);
    m_pDisplay->setObjectName(QStringLiteral("m_pPlaybackDisplay"));
    m_pDisplay->SetDisplayController(m_pController);
    m_pMenu = new CorvaPlayWindow::CPlaybackMenuManager(this);
    m_pMenu->CreateMenu(PageMenuActions());
    m_pMenu->AddExternalAction(TemperatureDisplayAction(m_pMenu));
    m_pDisplay->SetPlaybackMenu(m_pMenu);
    m_pDisplay->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pDisplay, &QWidget::customContextMenuRequested, m_pDisplay,
            &CorvaPlayWindow::CBasePlayDisplayWnd::OnPopupMenu);
    connect(m_pController, &CorvaPlayWindow::CBaseCameraPlaybackController::SignalPlayStateChanged, this,
            &CPlaybackView::UpdateControls);
    connect(m_pController, &CorvaPlayWindow::CBaseCameraPlaybackController::SignalPlaySpeedChanged, this,
            &CPlaybackView::UpdateControls);
    connect(m_pController, &CorvaPlayWindow::CBaseCameraPlaybackController::SignalPlaybackStopped, this,
            &CPlaybackView::UpdateControls);
    connect(m_pController, &CorvaPlayWindow::CBaseCameraPlaybackController::SignalUpdateOSDTime, this,
            &CPlaybackView::OnOSDTime);

    m_pSpanList = new QListWidget(this);
    m_pSpanList->setObjectName(QStringLiteral("m_pSpanList"));
    m_pSpanList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pSpanList->setFixedWidth(SpanListWidth(*m_pSpanList));
    connect(m_pSpanList, &QListWidget::itemActivated, this, &CPlaybackView::OnSpanActivated);
    // A recording chosen again after the slider moved is chosen all the same.
    connect(m_pSpanList, &QListWidget::currentRowChanged, this, &CPlaybackView::OnSpanChosen);
    connect(m_pSpanList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { OnSpanChosen(m_pSpanList->row(item)); });

    auto* picture = new QHBoxLayout;
    picture->setSpacing(4);
    picture->addWidget(m_pDisplayArea, 1);
    picture->addWidget(m_pSpanList);
    auto* playSide = new QVBoxLayout;
    playSide->setSpacing(4);
    playSide->addWidget(MakeSearchBar());
    playSide->addLayout(picture, 1);
    playSide->addWidget(MakeControlBar());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(m_pTree);
    layout->addLayout(playSide, 1);
    UpdateControls();
}

// The controller goes before the page's widgets, and neither it nor the
// search tells the page anything more: nothing they announce while they come
// apart reaches a page that is half gone.
CPlaybackView::~CPlaybackView()
{
    StopWorking();
    m_pSearch->disconnect(this);
    m_pController->disconnect(this);
    delete m_pController;
}

QWidget* CPlaybackView::MakeSearchBar()
{
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new QLabel(tr("Day"), bar));
    m_pDayEdit = new QDateEdit(QDate::currentDate(), bar);
    m_pDayEdit->setObjectName(QStringLiteral("m_pDayEdit"));
    m_pDayEdit->setCalendarPopup(true);
    m_pDayEdit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    layout->addWidget(m_pDayEdit);
    m_pSearchButton = new QPushButton(tr("Search"), bar);
    m_pSearchButton->setObjectName(QStringLiteral("m_pBtnSearch"));
    connect(m_pSearchButton, &QPushButton::clicked, this, &CPlaybackView::Search);
    layout->addWidget(m_pSearchButton);
    m_pStatusLabel = new QLabel(bar);
    m_pStatusLabel->setObjectName(QStringLiteral("m_pLabelStatus"));
    layout->addWidget(m_pStatusLabel, 1);
    return bar;
}

template <class Slot>
QToolButton* CPlaybackView::AddControl(QWidget* bar, const QString& objectName, const QString& text, Slot slot)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(objectName);
    button->setText(text);
    button->setMinimumWidth(56);
    connect(button, &QToolButton::clicked, this, [this, slot] { (this->*slot)(); });
    bar->layout()->addWidget(button);
    return button;
}

QWidget* CPlaybackView::MakeControlBar()
{
    auto* bar = new QWidget(this);
    auto* rows = new QVBoxLayout(bar);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);

    auto* timeRow = new QHBoxLayout;
    m_pTimeLabel = new QLabel(TimeText(DayBegin()), bar);
    m_pTimeLabel->setObjectName(QStringLiteral("m_pLabelTime"));
    timeRow->addWidget(m_pTimeLabel);
    m_pSlider = new QSlider(Qt::Horizontal, bar);
    m_pSlider->setObjectName(QStringLiteral("m_pSliderTime"));
    m_pSlider->setRange(0, kSecondsPerDay - 1);
    connect(m_pSlider, &QSlider::sliderReleased, this, &CPlaybackView::OnSliderReleased);
    connect(m_pSlider, &QSlider::sliderMoved, this, [this](int value) { ShowTime(DayBegin() + value); });
    timeRow->addWidget(m_pSlider, 1);
    rows->addLayout(timeRow);

    auto* buttons = new QWidget(bar);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(4);
    m_pPlayButton = AddControl(buttons, QStringLiteral("m_pBtnPlay"), tr("Play"), &CPlaybackView::Play);
    m_pPauseButton = AddControl(buttons, QStringLiteral("m_pBtnPause"), tr("Pause"), &CPlaybackView::Pause);
    m_pSlowButton = AddControl(buttons, QStringLiteral("m_pBtnSlow"), tr("Slow"), &CPlaybackView::Slow);
    m_pFastButton = AddControl(buttons, QStringLiteral("m_pBtnFast"), tr("Fast"), &CPlaybackView::Fast);
    m_pFrameButton = AddControl(buttons, QStringLiteral("m_pBtnFrame"), tr("Frame"), &CPlaybackView::Frame);
    m_pStopButton = AddControl(buttons, QStringLiteral("m_pBtnStop"), tr("Stop"), &CPlaybackView::StopWorking);
    m_pSpeedLabel = new QLabel(buttons);
    m_pSpeedLabel->setObjectName(QStringLiteral("m_pLabelSpeed"));
    m_pSpeedLabel->setMinimumWidth(48);
    buttonRow->addWidget(m_pSpeedLabel);
    buttonRow->addStretch(1);
    rows->addWidget(buttons);
    return bar;
}

bool CPlaybackView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pDisplayArea && event->type() == QEvent::Resize) {
        int width = 0;
        int height = 0;
        CStreamPlayWindow::GetShowWindowsSize(kPictureWidth, kPictureHeight, m_pDisplayArea->width(),
                                              m_pDisplayArea->height(), width, height);
        m_pDisplay->setGeometry((m_pDisplayArea->width() - width) / 2, (m_pDisplayArea->height() - height) / 2, width,
                                height);
        // Temperature outlines and read-outs are placed in the display's pixels.
        m_pDisplay->SetPlaybackDisplayWndSize(width, height);
    }
    return QWidget::eventFilter(watched, event);
}

bool CPlaybackView::SetCamera(unsigned int cameraID)
{
    if (!m_cameras.ConverIdToPointer(cameraID))
        return false;
    m_uCameraID = cameraID;
    return true;
}

void CPlaybackView::SetDay(const QDate& day)
{
    m_pDayEdit->setDate(day);
}

std::time_t CPlaybackView::DayBegin() const
{
    const QDate day = m_dateSearched.isValid() ? m_dateSearched : (m_pDayEdit ? m_pDayEdit->date() : QDate());
    return QDateTime(day.isValid() ? day : QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch();
}

bool CPlaybackView::Search()
{
    const corvane::ICamera* camera = m_uCameraID == kNoCamera ? nullptr : m_cameras.ConverIdToPointer(m_uCameraID);
    if (!camera) {
        SetStatus(tr("Choose a camera first."));
        return false;
    }
    m_pController->Clear();
    m_vecSpans.clear();
    ShowSpans();
    m_dateSearched = m_pDayEdit->date();
    m_pSlider->setValue(0);
    ShowTime(DayBegin());
    SetStatus(tr("Searching..."));
    const bool started = m_pSearch->SearchRecordFiles(camera, DayBegin(), DayBegin() + kSecondsPerDay);
    if (!started)
        SetStatus(QString());
    UpdateControls();
    return started;
}

void CPlaybackView::OnCameraChosen(const QModelIndex& index)
{
    if (CCameraTreeModel::IsCamera(index))
        SetCamera(CCameraTreeModel::CameraID(index));
}

// The files stay the search's; the playback takes them as they are.
void CPlaybackView::OnSearchSucceeded()
{
    std::vector<Rewindcore::CPlaybackFile*> files;
    m_pSearch->GetFiles(files);
    for (const Rewindcore::CPlaybackFile* file : files)
        m_vecSpans.push_back({file->GetFileBegTime(), file->GetFileEndTime()});
    ShowSpans();
    const corvane::ICamera* camera = m_pSearch->GetCamera();
    if (files.empty() || !camera) {
        SetStatus(tr("No recordings on this day."));
        return;
    }
    SetStatus(QString());
    m_pController->SetPlaybackParams(camera, files, false);
    // The day's tags, for the menu's tag list.
    m_pLabels->SearchLabelFiles(camera, files, std::string());
    UpdateControls();
}

void CPlaybackView::OnSearchFailed()
{
    SetStatus(m_pSearch->GetSearchFailedUiInfo());
}

void CPlaybackView::ShowSpans()
{
    m_pSpanList->clear();
    for (const Span& span : m_vecSpans)
        m_pSpanList->addItem(SpanText(span.begin, span.end));
    if (!m_vecSpans.empty())
        m_pSpanList->setCurrentRow(0);
}

void CPlaybackView::OnSpanActivated(QListWidgetItem* item)
{
    const int row = m_pSpanList->row(item);
    if (row >= 0 && row < static_cast<int>(m_vecSpans.size()))
        Seek(m_vecSpans[row].begin);
}

// Choosing a recording while nothing plays sets where Play starts: the
// slider goes to its beginning.
void CPlaybackView::OnSpanChosen(int row)
{
    if (row < 0 || row >= static_cast<int>(m_vecSpans.size()) || m_pController->IsPlayback())
        return;
    m_pSlider->setValue(static_cast<int>(m_vecSpans[row].begin - DayBegin()));
    ShowTime(m_vecSpans[row].begin);
}

std::time_t CPlaybackView::StartTime() const
{
    const std::time_t atSlider = DayBegin() + m_pSlider->value();
    for (const Span& span : m_vecSpans) {
        if (atSlider >= span.begin && atSlider < span.end)
            return atSlider;
    }
    const int row = m_pSpanList->currentRow();
    if (row >= 0 && row < static_cast<int>(m_vecSpans.size()))
        return m_vecSpans[row].begin;
    return m_vecSpans.empty() ? -1 : m_vecSpans.front().begin;
}

bool CPlaybackView::Start(std::time_t time)
{
    if (time < 0) {
        SetStatus(tr("No recordings to play."));
        return false;
    }
    const bool started = m_pController->StartSequencePlayback(time);
    if (started)
        ShowTime(time);
    UpdateControls();
    return started;
}

bool CPlaybackView::Play()
{
    bool done = false;
    if (m_pController->IsFrame())
        done = m_pController->Normal();
    else if (m_pController->IsPause())
        done = m_pController->Pause(false);
    else if (!m_pController->IsPlayback())
        done = Start(StartTime());
    UpdateControls();
    return done;
}

bool CPlaybackView::Pause()
{
    return m_pController->Pause(true);
}

bool CPlaybackView::Slow()
{
    return m_pController->Slow();
}

bool CPlaybackView::Fast()
{
    return m_pController->Fast();
}

bool CPlaybackView::Frame()
{
    return m_pController->Frame();
}

void CPlaybackView::StopWorking()
{
    m_pController->StopPlayback();
    UpdateControls();
}

bool CPlaybackView::Seek(std::time_t time)
{
    m_pSlider->setValue(static_cast<int>(time - DayBegin()));
    ShowTime(time);
    if (!m_pController->IsPlayback())
        return Start(StartTime());
    return m_pController->SetPlaybackTime(time);
}

void CPlaybackView::OnSliderReleased()
{
    if (m_pController->IsPlayback())
        m_pController->SetPlaybackTime(DayBegin() + m_pSlider->value());
}

// The slider follows the picture, unless the operator holds it.
void CPlaybackView::OnOSDTime(time_t time)
{
    if (m_pSlider->isSliderDown())
        return;
    const std::time_t offset = time - DayBegin();
    if (offset >= 0 && offset < kSecondsPerDay)
        m_pSlider->setValue(static_cast<int>(offset));
    ShowTime(time);
}

void CPlaybackView::ShowTime(std::time_t time)
{
    m_pTimeLabel->setText(TimeText(time));
}

void CPlaybackView::SetStatus(const QString& text)
{
    m_pStatusLabel->setText(text);
}

bool CPlaybackView::IsWorking() const
{
    return m_pController->IsPlayback();
}

void CPlaybackView::UpdateControls()
{
    const CorvaPlayWindow::CBaseCameraPlaybackController& controller = *m_pController;
    const bool playing = controller.IsPlayback();
    const bool paused = playing && (controller.IsPause() || controller.IsFrame());
    const int speed = controller.GetPlaybackSpeed();
    m_pPlayButton->setEnabled(!m_vecSpans.empty() && (!playing || paused));
    m_pPauseButton->setEnabled(playing && !paused);
    m_pSlowButton->setEnabled(controller.CanChangeSpeed() && speed > kSlowestSpeed);
    m_pFastButton->setEnabled(controller.CanChangeSpeed() && speed < kFastestSpeed);
    m_pFrameButton->setEnabled(playing && !controller.IsPause());
    m_pStopButton->setEnabled(playing);
    m_pSpeedLabel->setText(playing ? CStreamPlayStateBar::GetSpeedSting(speed) : QString());
}

}  // namespace LiveViewApp
