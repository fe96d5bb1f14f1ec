#include "AccessControlApp/PortalisAppPlugin.h"

#include <QCoreApplication>

#include "AccessControlApp/PortalisView.h"
#include "ui/MainWindow/IAbstractWidget.h"

namespace AccessControlApp {
namespace {

const char kPortalisSceneKey[] = "GetScene";

}  // namespace

CPortalisAppPlugin::CPortalisAppPlugin()
    : CAccessControlAppPlugin("PortalisPlugin",
                              {QCoreApplication::translate("AccessControlApp", "Access Control and Video Intercom"),
                               QCoreApplication::translate("AccessControlApp",
                                                           "Persons, access rights and video intercom."),
                               QStringLiteral(":/Corvane/ControlPanel/Images/ControlPanel/AccessController.png")},
                              [] { return new CPortalisView; })
{
}

CPortalisView* CPortalisAppPlugin::GetPortalisView()
{
    corvane::IAbstractWidget* page = GetMainWidget();
    return page ? static_cast<CPortalisView*>(page->GetOperatorView()) : nullptr;
}

bool CPortalisAppPlugin::BeginEmbed()
{
    CPortalisView* view = GetPortalisView();
    if (view)
        view->SetEmbedded(true);
    return view != nullptr;
}

bool CPortalisAppPlugin::EndEmbed()
{
    CPortalisView* view = GetPortalisView();
    if (view)
        view->SetEmbedded(false);
    return view != nullptr;
}

bool CPortalisAppPlugin::ShowEmbedPage(int& view)
{
    CPortalisView* page = GetPortalisView();
    return page && page->ShowView(view);
}

bool CPortalisAppPlugin::GetEmbedValue(const std::string& key, std::string& answer)
{
    CPortalisView* view = GetPortalisView();
    if (!view || key != kPortalisSceneKey)
        return false;
    answer = std::to_string(view->GetScene());
    return true;
}

}  // namespace AccessControlApp
