#include "ui/CorvaApplication/InitGuiObject.h"

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "logical/Common/TimePrint.h"
#include "ui/CorvaApplication/IClientControlPanelAPI.h"
#include "ui/CorvaApplication/LayoutManager.h"
#include "ui/MainWindow/ControlPanelManager.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"

namespace Corvane {

namespace {

constexpr char kInitGuiObjectTimeTag[] = "RZM";
constexpr int kInitGuiObjectTimeThreshold = 5;

using ControlPanelSingleton = CorvaGUIToolkit::CObjectSingleton<CControlPanelManager>;

}  // namespace

CInitGuiObject::CInitGuiObject(QObject* parent) : QObject(parent) {}

CInitGuiObject::~CInitGuiObject()
{
    UnititGui();
}

bool CInitGuiObject::InitGui()
{
    const comm_method::CTimePrint timer(__func__, kInitGuiObjectTimeTag, kInitGuiObjectTimeThreshold);
    if (m_bInitialised)
        return true;
    m_bInitialised = true;
    ControlPanelSingleton::Instance();
    CLayoutManager::Instance()->Init();
    CViewStoregeManager::Instance()->Init();
    CViewElementManager::Instance()->Init();
    CViewStoregeManager::Instance()->InitGui();
    if (IClientControlPanelAPI* controlPanel = CLayoutManager::Instance()->GetClientControlPanelAPI())
        controlPanel->SetControlPanelManager(ControlPanelSingleton::ExistingInstance());
    return true;
}

bool CInitGuiObject::UnititGui()
{
    const comm_method::CTimePrint timer(__func__, kInitGuiObjectTimeTag, kInitGuiObjectTimeThreshold);
    if (!m_bInitialised)
        return true;
    CViewElementManager::Instance()->UnInit();
    CViewStoregeManager::Instance()->UnInit();
    CLayoutManager::Instance()->UnInit();
    ControlPanelSingleton::ReleaseInstance();
    m_bInitialised = false;
    return true;
}

}  // namespace Corvane
