#pragma once

// The resource site with the client controller over an operator whose rights
// a test sets, and the notices the operator was shown.

#include <QStringList>

#include "platform/Dataloom/ClientControllerSite.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"

class CPublicClientController;

namespace resource_operator_test {

class ResourceOperatorTest : public corvane::test::ResourceSiteTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    static CPublicClientController* Controller();
    // Events and open notices, oldest first.
    static QStringList Events();
    static QStringList OpenNotices();
    static void CloseNotices();

    client_controller_site::COperator m_operator;
    client_controller_site::COperatorSystem m_system{m_operator};
    client_controller_site::COperationLog m_log;
    client_controller_site::CLocalRecords m_localData{&m_log};
};

}  // namespace resource_operator_test
