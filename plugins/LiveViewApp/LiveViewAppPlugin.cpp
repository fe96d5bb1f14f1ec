#include "LiveViewApp/LiveViewAppPlugin.h"

#include "LiveViewApp/HostCameras.h"
#include "LiveViewApp/LiveViewView.h"
#include "LiveViewApp/PageConstants.h"
#include "LiveViewApp/PlaybackView.h"
#include "libFoundry/Log.h"

namespace LiveViewApp {

const char CLiveViewAppPlugin::kPluginID[] = "LiveViewPlugin";
const char CLiveViewAppPlugin::kLiveViewFrameID[] = "PrimaryLiveView";
const char CLiveViewAppPlugin::kPlaybackFrameID[] = "Playback";

namespace {

const Corvane::PageTexts kLiveViewPageTexts{
    CLiveViewAppPlugin::kLiveViewFrameID,
    "LiveViewApp::CLiveViewPage",
    QT_TRANSLATE_NOOP("LiveViewApp::CLiveViewPage", "Main View"),
    QT_TRANSLATE_NOOP("LiveViewApp::CLiveViewPage", "Live view of the cameras in up to 64 windows."),
    ":/LiveViewApp/Images/MainView.png",
    ":/LiveViewApp/Images/MainViewTab.png",
    ":/LiveViewApp/Images/MainViewTab.png"};
const char kLiveViewWork[] = QT_TRANSLATE_NOOP("LiveViewApp::CLiveViewPage", "Live view is running. Stop it?");

const Corvane::PageTexts kPlaybackPageTexts{
    CLiveViewAppPlugin::kPlaybackFrameID,
    "LiveViewApp::CPlaybackPage",
    QT_TRANSLATE_NOOP("LiveViewApp::CPlaybackPage", "Playback"),
    QT_TRANSLATE_NOOP("LiveViewApp::CPlaybackPage", "Search the cameras' recordings by day and play them."),
    ":/LiveViewApp/Images/PlayBack.png",
    ":/LiveViewApp/Images/PlayBackTab.png",
    ":/LiveViewApp/Images/PlayBackTab.png"};
const char kPlaybackWork[] = QT_TRANSLATE_NOOP("LiveViewApp::CPlaybackPage", "Playback is running. Stop it?");

}  // namespace

CLiveViewAppPlugin::CLiveViewAppPlugin() = default;

CLiveViewAppPlugin::~CLiveViewAppPlugin()
{
    Finalize();
}

std::string CLiveViewAppPlugin::GetPluginID() const
{
    return kPluginID;
}

// Without a group manager the pages still open, with no camera to show.
bool CLiveViewAppPlugin::Initialize()
{
    if (!m_pGroupManager)
        FOUNDRY_LOG_ERROR(kLogger, "No group manager handed in: the pages show no cameras.");
    m_pCameras = std::make_unique<CHostCameras>(m_pGroupManager);
    m_pLiveViewPage = std::make_unique<CLiveViewPage>(kLiveViewPageTexts, kLiveViewWork, [this] {
        return new CLiveViewView(*m_pCameras, m_pGroupManager, m_pViewManager);
    });
    m_pPlaybackPage = std::make_unique<CPlaybackPage>(
        kPlaybackPageTexts, kPlaybackWork, [this] { return new CPlaybackView(*m_pCameras, m_pGroupManager); });
    return true;
}

// The pages' windows hold cameras: they go first.
void CLiveViewAppPlugin::Finalize()
{
    m_pPlaybackPage.reset();
    m_pLiveViewPage.reset();
    m_pCameras.reset();
}

void CLiveViewAppPlugin::OnUnloading()
{
    if (m_pLiveViewPage)
        m_pLiveViewPage->StopWorking();
    if (m_pPlaybackPage)
        m_pPlaybackPage->StopWorking();
}

corvane::IAbstractWidget* CLiveViewAppPlugin::GetMainWidget()
{
    return m_pLiveViewPage.get();
}

corvane::IAbstractWidget* CLiveViewAppPlugin::GetWidgetByFrameID(const std::string& frameID)
{
    if (frameID == kLiveViewFrameID)
        return m_pLiveViewPage.get();
    if (frameID == kPlaybackFrameID || frameID.empty())
        return m_pPlaybackPage.get();
    return nullptr;
}

QString CLiveViewAppPlugin::GetAuxiliaryName()
{
    return m_pPlaybackPage ? m_pPlaybackPage->GetPanelName() : QString();
}

QPixmap CLiveViewAppPlugin::GetAuxiliaryIcon()
{
    return m_pPlaybackPage ? m_pPlaybackPage->GetMenuIcon() : QPixmap();
}

}  // namespace LiveViewApp
