#include "ui/SystemOption/SystemOptionWidget/SysOptSysInfo.h"

#include <QLineEdit>
#include <QTcpServer>

#include <gtest/gtest.h>

#include "OptionPagesTest.h"
#include "ui/SystemOption/SystemOptionWidget.h"

namespace corvane::test {

class SysOptSysInfoPortTest : public OptionPagesTest
{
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

}  // namespace corvane::test
