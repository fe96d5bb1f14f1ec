#include "CorvaGUIToolkit/Label.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>

namespace label_test {

using CorvaGUIToolkit::CLabel;

TEST(LabelTest, TellsWhenTheMouseComesAndGoes)
{
    CLabel label("Picture");
    QSignalSpy entered(&label, &CLabel::SignalMouseEnter);
    QSignalSpy left(&label, &CLabel::SignalMouseLeave);

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&label, &enter);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 0);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&label, &leave);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(label.text(), "Picture");
}

TEST(LabelTest, TellsALeftClick)
{
    CLabel label("Picture");
    QSignalSpy clicked(&label, &CLabel::SignalMouseClicked);
    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_EQ(clicked.count(), 0);
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

TEST(LabelTest, ShowsTheCaptionAndPunctuationAFormGivesIt)
{
    CLabel label;
    label.setProperty("strText", QStringLiteral("Total"));
    EXPECT_EQ(label.text(), "Total");
    label.setProperty("strPunctuation", QStringLiteral(":"));
    EXPECT_EQ(label.text(), "Total:");
    label.setProperty("strText", QStringLiteral("Page"));
    EXPECT_EQ(label.text(), "Page:") << "a new caption keeps the punctuation";
    label.setProperty("other", 1);
    EXPECT_EQ(label.text(), "Page:") << "other properties leave the text alone";
}

}  // namespace label_test
