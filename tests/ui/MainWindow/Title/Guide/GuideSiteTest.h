#pragma once

#include <QFile>
#include <QString>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui/ResourceManage/ResourceMgr.h"

namespace corvane::test {

// A guide over the resource site, the operator holding every right unless a
// test refuses one.
class GuideSiteTest : public ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        m_operator.everyRight = true;
        Controller()->InitController(&m_system, &m_localData, nullptr, Host().GetIGroupManager());
        Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetTemplateConfig()->InitConfig();
        Deliver();
    }
    void TearDown() override
    {
        CorvaGUIToolkit::CDialogScript::Clear();
        Corvane::CViewStoregeManager::Instance()->UnInit();
        Dataloom::CInformationMgr().CloseAllNotices();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        if (m_bLanguageChanged)
            CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::ReleaseInstance();
        ResourceSiteTest::TearDown();
    }

    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    // The main window's device-management panel, on its group tab, for the guide to borrow.
    static Corvane::CResourceMgr* LendPanel()
    {
        auto* panel = new Corvane::CResourceMgr(nullptr);
        panel->SetCurrentTabIndex(1);
        Corvane::CViewStoregeManager::Instance()->Register(Corvane::CViewStoregeManager::ManagerList, panel);
        return panel;
    }

    // The client configuration as read from a Setup.xml naming the language;
    // the configuration goes with the test.
    bool UseClientLanguage(int language)
    {
        m_bLanguageChanged = true;
        QFile file(DataDir() + "Setup.xml");
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ClientConfig Version=\"2.8.0.0\"><Language><Value>" +
                   QByteArray::number(language) + "</Value></Language></ClientConfig>\n");
        file.close();
        auto* config = CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance();
        return config->LoadConfigXml(DataDir() + "Setup.xml") && config->GetClientLanguage() == language;
    }

    static QString Shown(const QWidget* widget) { return widget->isHidden() ? QString() : "shown"; }

    client_controller_site::COperator m_operator;
    client_controller_site::COperatorSystem m_system{m_operator};
    client_controller_site::COperationLog m_log;
    client_controller_site::CLocalRecords m_localData{&m_log};
    bool m_bLanguageChanged = false;
};

}  // namespace corvane::test
