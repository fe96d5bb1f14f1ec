#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QPointer>

#include "CorvaPlayWindow/ui/Playback/BasePlayWndMenu.h"

class QAction;

namespace CorvaPlayWindow {

class CConvertPlaybackMenuWidget;
struct PlaybackAbilityParam;

// One request of the playback menu. Only Convert Play fills the three
// transcoding codes and only Precise Position the date-time.
struct PlaybackMenuParam
{
    // Plain numbers travel between hosts, menus and windows: keep them.
    enum PlaybackActionType : int
    {
        NoAction = 0,
        ReversePlay = 1,
        SequencePlay = 2,
        Pause = 3,
        Stop = 4,
        Fast = 5,
        Slow = 6,
        ReverseSingleFrame = 7,
        PlaySingleFrame = 8,
        DigitalZoom = 9,
        TagControl = 10,
        QuickAddTag = 11,
        CustomAddTag = 12,
        EditTag = 13,
        ConvertPlay = 14,
        TemperatureDisplay = 15,
        PrecisePosition = 16,
        Snapshot = 17,
        OtherSnapshot = 18,
        PrintSnapshot = 19,
        EmailSnapshot = 20,
        CustomSnapshot = 21,
        Record = 22,
        Download = 23,
        Sound = 24,
        SwitchChannel = 25,
        FishEyeExpansion = 26,
        PanoramicView = 27,
        Preview = 28,
    };

    PlaybackActionType actionType = NoAction;
    QDateTime precisePosition;
    int resolution = 0;
    int bitRate = 0;
    int frameRate = 0;
};

// The right-click menu of a playback display window. The host names the
// action types it wants; the menu builds them once in a fixed order, all
// disabled but Preview, and the camera playback controller enables, shows and
// relabels them as the playback goes. A chosen action becomes one request.
// An action's type is stored in its pair data under key 256 and is its only
// identity. GUI thread.
class CPlaybackMenuManager : public CBasePlayWndMenu
{
    Q_OBJECT

public:
    using PlaybackActionType = PlaybackMenuParam::PlaybackActionType;
    // The pair-data key under which an action keeps its type.
    static constexpr int kActionTypeKey = 256;

    explicit CPlaybackMenuManager(QWidget* parent);

    // Creates the actions of the types listed (order and duplicates do not
    // matter); a second call appends a second set.
    void CreateMenu(QList<PlaybackMenuParam::PlaybackActionType> types);

    void SetRecordState(bool recording);
    void SetSoundState(bool open);
    void SetDigitalZoomState(bool open) override;
    void SetTemperatureState(bool enabled);
    void SetVantixExpandState(bool expanded);

    // Setters do nothing and getters answer false for a type the menu lacks.
    void SetActionEnable(PlaybackActionType type, bool enable);
    bool GetActionEnable(PlaybackActionType type) const;
    void SetActionVisiable(PlaybackActionType type, bool visible);
    bool GetActionVisiable(PlaybackActionType type) const;
    // Typed actions at the top level only.
    void SetAllActionVisiable(bool visible);

    // Depth first through the sub-menus; null when absent.
    QAction* GetAction(PlaybackActionType type) const;
    QAction* GetAction(PlaybackActionType type, const QMenu* menu) const;

    // A host's action at the end of the menu; null is ignored.
    void AddExternalAction(QAction* action);
    // Replaces the host's full-screen action at the end of the menu.
    void SetFullScreenAction(QAction* action);
    // Hands the transcoding choices to the transcoding panel, when there is
    // one and the camera transcodes.
    void SetConvertPlaybackAbility(const PlaybackAbilityParam& ability);
    CConvertPlaybackMenuWidget* GetConvertPlaybackMenu() const;

signals:
    void SignalPlaybackMenuTriggered(CorvaPlayWindow::PlaybackMenuParam struPlaybackMenuParam);

public slots:
    void OnPopupMenu();

private slots:
    void OnActionTriggered(QAction* pAct);
    void OnPrecisePosition(QDateTime dtPrecisePosition);
    void OnStartConvertPlayback(int iResolution, int iBitRate, int iFrameRate);

private:
    QAction* AddTypedAction(QMenu* menu, PlaybackActionType type);
    void Relabel(PlaybackActionType type, const QString& text, bool toolTip, const char* icon);
    void EmitRequest(const PlaybackMenuParam& param);

    QPointer<QAction> m_pFullScreenAction;
    QPointer<CConvertPlaybackMenuWidget> m_pConvertPlaybackMenu;
};

}  // namespace CorvaPlayWindow

Q_DECLARE_METATYPE(CorvaPlayWindow::PlaybackMenuParam)
