#include "ResourceOperatorTest.h"

#include <QApplication>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/InformationNotice.h"
#include "Dataloom/PublicClientController.h"
#include "controller/Plugin/PluginManager.h"
#include "support/ShownNotices.h"

namespace resource_operator_test {

void ResourceOperatorTest::SetUp()
{
    ResourceSiteTest::SetUp();
    m_operator.everyRight = true;
    Controller()->InitController(&m_system, &m_localData, nullptr, Host().GetIGroupManager());
    Controller()->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                    nullptr);
    CloseNotices();
    CorvaGUIToolkit::CDialogScript::Clear();
}

void ResourceOperatorTest::TearDown()
{
    CloseNotices();
    CorvaGUIToolkit::CDialogScript::Clear();
    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    ResourceSiteTest::TearDown();
}

CPublicClientController* ResourceOperatorTest::Controller()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
}

QStringList ResourceOperatorTest::Events()
{
    return Dataloom::CInformationMgr().GetEventList();
}

QStringList ResourceOperatorTest::OpenNotices()
{
    return corvane::test::ShownNotices();
}

void ResourceOperatorTest::CloseNotices()
{
    Dataloom::CInformationMgr().CloseAllNotices();
    Dataloom::CInformationMgr().ClearEventList();
}

}  // namespace resource_operator_test
