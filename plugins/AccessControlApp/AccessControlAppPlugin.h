// Top floor (plugins/): application plug-ins, loaded by the plug-in host, may use the whole client.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QString>

#include "ui/MainWindow/SelfWiredPageAppPlugin.h"

class QWidget;

namespace AccessControlApp {

class CAccessControlPage;

// What a page of the access-control plug-ins shows in the control panel,
// its tab and the View menu.
struct PageLook
{
    QString name;
    QString description;
    QString icon;  // a resource path
};

// An application plug-in over the site's access-control hosts whose main
// page, known by the plug-in's ID as its frame ID, shows one view widget,
// built when the page is first shown. The page lives from Initialize to
// Finalize. GUI thread.
class CAccessControlAppPlugin : public corvane::CSelfWiredPageAppPlugin
{
public:
    using ViewFactory = std::function<QWidget*()>;

    CAccessControlAppPlugin(std::string pluginID, PageLook look, ViewFactory makeView);
    ~CAccessControlAppPlugin() override;
    CAccessControlAppPlugin(const CAccessControlAppPlugin&) = delete;
    CAccessControlAppPlugin& operator=(const CAccessControlAppPlugin&) = delete;

    std::string GetPluginID() const override { return m_strPluginID; }
    bool Initialize() override;
    void Finalize() override;

    // Null outside Initialize to Finalize.
    corvane::IAbstractWidget* GetMainWidget() override;
    corvane::IAbstractWidget* GetWidgetByFrameID(const std::string& frameID) override;

private:
    const std::string m_strPluginID;
    const PageLook m_look;
    const ViewFactory m_makeView;
    std::unique_ptr<CAccessControlPage> m_pPage;
};

}  // namespace AccessControlApp
