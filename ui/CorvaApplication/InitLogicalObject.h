#pragma once

#include <memory>

#include <QObject>

namespace corvane {
class CAlarmLogsSave;
class CGroupManagerDeletage;
class CLocalDataManagerDelegate;
class CSMSManagerDeletage;
class CSMSProbe;
class CSystemManagerDelegate;
}  // namespace corvane

namespace Corvane {

// Brings the logical layer up at start-up (authentication, registration
// ports, the layer itself, then the live-view library over delegates of its
// own and the stream-media-server probe) and the plug-ins after the login
// (plug-in manager, alarm-log listener, playback library); takes both down
// at shutdown. Every stop is safe after a partial start and a second time.
// The live-view and playback libraries are started only over a logical
// layer that runs. GUI thread.
class CInitLogicalObject : public QObject
{
    Q_OBJECT

public:
    explicit CInitLogicalObject(QObject* parent = nullptr);
    ~CInitLogicalObject() override;

    // False when the logical layer did not start; once started, a second
    // call returns true and does nothing.
    bool InitLogical();
    // Once, and only over a started logical layer.
    void InitPlugin();
    void UnintPlugin();
    // False when the layer's own stop failed; it stays marked started.
    bool UnititLogical();

    bool IsLogicalStarted() const { return m_bLogicalStarted; }
    bool IsPluginStarted() const { return m_bPluginStarted; }

private:
    void InitAuthentication();
    void CheckTethraPorts();
    void StartLivecore();

    bool m_bLogicalStarted = false;
    bool m_bPluginStarted = false;
    bool m_bLivecoreStarted = false;
    bool m_bRewindcoreStarted = false;
    std::unique_ptr<corvane::CAlarmLogsSave> m_pAlarmLogsSave;
    corvane::CSMSProbe* m_pSMSProbe = nullptr;

    // The live-view and playback libraries' own set of delegates.
    std::unique_ptr<corvane::CGroupManagerDeletage> m_pGroupManager;
    std::unique_ptr<corvane::CSMSManagerDeletage> m_pSMSManager;
    std::unique_ptr<corvane::CSystemManagerDelegate> m_pSystemManager;
    std::unique_ptr<corvane::CLocalDataManagerDelegate> m_pLocalDataManager;
};

}  // namespace Corvane
