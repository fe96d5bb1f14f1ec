#include "ui/SystemOption/SystemOptionWidget/SysOptSysInfo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTcpServer>

#include <gtest/gtest.h>

#include "Dataloom/InformationMgr.h"
#include "OptionPagesTest.h"
#include "support/Screenshot.h"
#include "ui/SystemOption/SystemOptionWidget.h"

namespace corvane::test {

class SysOptSysInfoPortTest : public OptionPagesTest
{
protected:
    void TearDown() override
    {
        Corvane::ClientConfig()->SaveConfigXml(Dataloom::CClientConfigManager::EnableUpgradeServer, QString(), false);
        OptionPagesTest::TearDown();
    }
};

// The port check waits for its answer behind the wait dialog; the answer
// still decides the save.
TEST_F(SysOptSysInfoPortTest, APortAnotherProgramHoldsIsRefused)
{
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::Any, 0));
    CSystemOptionWidget dialog(nullptr, SystemOptionType::General);
    Field<QLineEdit>(dialog, "m_pLineEditRegistrationPort")->setText(QString::number(holder.serverPort()));
    EXPECT_FALSE(dialog.CurrentPage()->CheckInputValid());
    EXPECT_EQ(NoticeTexts(),
              QStringList{QStringLiteral("Saving failed. Registration Management Server Port conflict, please reconfigure.")});
}

// The upgrade server runs only where the client configuration switches it
// on: elsewhere its rows are not offered and its port is not probed, though
// the value still held in the hidden field keeps the other ports off it.
TEST_F(SysOptSysInfoPortTest, TheUpgradeServerRowsAndTheirPortCheckComeWithTheSwitch)
{
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::Any, 0));
    const struct
    {
        const char* name;
        QString setting;  // null: none stored, as in a new Setup.xml
        bool offered;
        QStringList heldPortNotices;
    } cases[] = {
        {"nothing configured", QString(), false, {}},
        {"switched off", QStringLiteral("false"), false, {}},
        {"switched on", QStringLiteral("true"), true,
         {QStringLiteral("Saving failed. Upgrade Server Port conflict, please reconfigure.")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dataloom::CInformationMgr().CloseAllNotices();
        if (!c.setting.isNull()) {
            ASSERT_TRUE(Corvane::ClientConfig()->SaveConfigXml(Dataloom::CClientConfigManager::EnableUpgradeServer,
                                                               c.setting, false));
        }
        CSystemOptionWidget dialog(nullptr, SystemOptionType::General);
        for (const char* name : {"m_pChkEnableDeviceAutoUpgrade", "m_pLabelUpgradeServerPort",
                                 "m_pLineEditUpgradeServerPort"})
            EXPECT_EQ(Field<QWidget>(dialog, name)->isHidden(), !c.offered) << name;
        if (c.offered)
            Screenshot(QStringLiteral("SystemOptionGeneralUpgradeServer"), &dialog);

        auto* upgrade = Field<QLineEdit>(dialog, "m_pLineEditUpgradeServerPort");
        upgrade->setText(QString::number(holder.serverPort()));
        EXPECT_EQ(dialog.CurrentPage()->CheckInputValid(), c.heldPortNotices.isEmpty());
        EXPECT_EQ(NoticeTexts(), c.heldPortNotices);

        Dataloom::CInformationMgr().CloseAllNotices();
        upgrade->setText(Field<QLineEdit>(dialog, "m_pLineEditRegistrationPort")->text());
        EXPECT_FALSE(dialog.CurrentPage()->CheckInputValid());
        EXPECT_EQ(NoticeTexts(), QStringList{QStringLiteral(
                                     "Saving failed. Registration Management Server Port conflict, please reconfigure.")});
    }
}

}  // namespace corvane::test
