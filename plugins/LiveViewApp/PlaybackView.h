#pragma once

#include <ctime>
#include <vector>

#include <QDate>
#include <QWidget>

class CTreeViewWidget;
class QDateEdit;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QModelIndex;
class QPushButton;
class QSlider;
class QToolButton;

namespace corvane {
class IGroupManager;
}

namespace CorvaPlayWindow {
class CBaseCameraPlaybackController;
class CBaseCameraWithSearchController;
class CBasePlaybackDisplayWnd;
class CPlaybackMenuManager;
class CSearchCameraFileController;
class CSearchLabelFileController;
}  // namespace CorvaPlayWindow

namespace LiveViewApp {

class CCameraTreeModel;
class CHostCameras;

// The playback page's view: a camera and a day are chosen, the day's
// recordings searched and listed, and one camera's playback driven in the
// display: play (from the slider's time when a recording holds it, else
// from the chosen recording; choosing a recording moves the slider to it), pause, slower, faster, single frames, stop,
// and seeking with the slider, which follows the picture's time. GUI thread.
class CPlaybackView : public QWidget
{
    Q_OBJECT

public:
    // A recording found for the day, in device time: [begin, end).
    struct Span
    {
        std::time_t begin;
        std::time_t end;
    };

    // The cameras must outlive the view.
    CPlaybackView(CHostCameras& cameras, corvane::IGroupManager* groupManager, QWidget* parent = nullptr);
    ~CPlaybackView() override;

    // False, logged, for an unknown camera.
    bool SetCamera(unsigned int cameraID);
    void SetDay(const QDate& day);
    // Searches the chosen camera's recordings of the chosen day; the spans
    // follow when the search ends. False when the search could not start.
    bool Search();
    const std::vector<Span>& Spans() const { return m_vecSpans; }
    // Plays from the slider's time when a recording holds it, else from the
    // chosen recording (the first when none is chosen); resumes a paused or
    // stepping playback. Choosing a recording moves the slider to its start.
    bool Play();
    bool Pause();
    bool Slow();
    bool Fast();
    bool Frame();
    void StopWorking();
    // Moves a running playback to the time (device seconds); a stopped one
    // will start there.
    bool Seek(std::time_t time);
    bool IsWorking() const;

    CCameraTreeModel* CameraModel() const { return m_pModel; }
    CorvaPlayWindow::CBaseCameraPlaybackController* Controller() const;
    CorvaPlayWindow::CPlaybackMenuManager* Menu() const { return m_pMenu; }
    // The day's first second, local time.
    std::time_t DayBegin() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnCameraChosen(const QModelIndex& index);
    void OnSearchSucceeded();
    void OnSearchFailed();
    void OnSpanActivated(QListWidgetItem* item);
    void OnSpanChosen(int row);
    void OnSliderReleased();
    void OnOSDTime(time_t time);
    void UpdateControls();

private:
    QWidget* MakeSearchBar();
    QWidget* MakeControlBar();
    // A button of the control bar that calls slot, a member function without
    // arguments, when clicked.
    template <class Slot>
    QToolButton* AddControl(QWidget* bar, const QString& objectName, const QString& text, Slot slot);
    void ShowSpans();
    void ShowTime(std::time_t time);
    void SetStatus(const QString& text);
    // The time a start begins at; -1 without recordings.
    std::time_t StartTime() const;
    bool Start(std::time_t time);

    CHostCameras& m_cameras;
    CCameraTreeModel* m_pModel = nullptr;
    CTreeViewWidget* m_pTree = nullptr;
    QDateEdit* m_pDayEdit = nullptr;
    QPushButton* m_pSearchButton = nullptr;
    QListWidget* m_pSpanList = nullptr;
    QWidget* m_pDisplayArea = nullptr;
    CorvaPlayWindow::CBasePlaybackDisplayWnd* m_pDisplay = nullptr;
    QSlider* m_pSlider = nullptr;
    QLabel* m_pTimeLabel = nullptr;
    QLabel* m_pSpeedLabel = nullptr;
    QLabel* m_pStatusLabel = nullptr;
    QToolButton* m_pPlayButton = nullptr;
    QToolButton* m_pPauseButton = nullptr;
    QToolButton* m_pSlowButton = nullptr;
    QToolButton* m_pFastButton = nullptr;
    QToolButton* m_pFrameButton = nullptr;
    QToolButton* m_pStopButton = nullptr;
    CorvaPlayWindow::CSearchCameraFileController* m_pSearch = nullptr;
    CorvaPlayWindow::CSearchLabelFileController* m_pLabels = nullptr;
    CorvaPlayWindow::CBaseCameraWithSearchController* m_pController = nullptr;
    CorvaPlayWindow::CPlaybackMenuManager* m_pMenu = nullptr;
    unsigned int m_uCameraID = 0xFFFFFFFF;
    QDate m_dateSearched;
    std::vector<Span> m_vecSpans;
};

}  // namespace LiveViewApp
