#include "CorvaGUIToolkit/InformationDlg.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>

namespace information_dlg_test {

using CorvaGUIToolkit::CInformationDlg;

TEST(InformationDlgTest, NoticesStackUpwardsAtTheLowerRightAndGoWhenClicked)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QPointer<CInformationDlg> first = CInformationDlg::ShowInformationAtScreenRightBottom("Tethra Port conflict.");
    QPointer<CInformationDlg> second =
        CInformationDlg::ShowInformationAtScreenRightBottom("Incorrect username or password, please try again.");

    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isActiveWindow()) << "a notice takes no focus";
    EXPECT_TRUE(screen.contains(first->geometry()));
    EXPECT_LT(screen.bottom() - first->geometry().bottom(), 20);
    EXPECT_LT(screen.right() - first->geometry().right(), 20);
    EXPECT_LT(second->geometry().bottom(), first->geometry().top()) << "the newer notice goes above";

    QTest::mouseClick(first, Qt::LeftButton);
    QTest::mouseClick(second, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
}

TEST(InformationDlgTest, APathIsShortenedInTheMiddleAndKeptWholeInTheToolTip)
{
    const QString path = "/home/operator/Corvane/Record/" + QString(200, 'x') + "/clip.mp4";
    QPointer<CInformationDlg> notice = CInformationDlg::ShowInformationAtScreenRightBottom(path, nullptr, true);
    EXPECT_EQ(notice->GetText(), path);
    EXPECT_EQ(notice->toolTip(), path);
    const QString shown = notice->findChild<QLabel*>("CInformationDlgText")->text();
    EXPECT_LT(shown.size(), path.size());
    EXPECT_TRUE(shown.startsWith("/home/operator")) << qPrintable(shown);
    EXPECT_TRUE(shown.endsWith("clip.mp4")) << qPrintable(shown);
    EXPECT_LE(notice->width(), 300);
    notice->close();
}

}  // namespace information_dlg_test
