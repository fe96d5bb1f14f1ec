// The help-call window's slots: which dragged call rows a slot takes, what a
// drop does to the row and the slot, the slot's states, and the split menu's
// image button.
#include "ui/AlarmEvent/AlarmForHelpPreviewDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <memory>

#include "CorvaGUIToolkit/StandardItemModel.h"
#include "ui/AlarmEvent/AlarmForHelpDlg.h"
#include "ui/AlarmEvent/CallListModel.h"

namespace alarm_for_help_preview_dlg_test {

using Corvane::CCallListModel;
using Corvane::SplitWidget;

class SplitWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window = std::make_unique<Corvane::AlarmForHelpPreviewDlg>(nullptr, nullptr);
        m_slot = new SplitWidget(nullptr, &m_calls, m_window.get());
        m_row = Call(QStringLiteral("Gate"), 7, Corvane::CallWaiting);
    }

    CorvaGUIToolkit::CStandardItem* Call(const QString& name, unsigned int alarmIndex, int status)
    {
        CCallListModel::CallListStruct call;
        call.uAlarmIndex = alarmIndex;
        call.guidDevice = "ST-1";
        call.qstrDeviceName = name;
        call.uCameraID = 3;
        call.iStatus = status;
        return m_calls.AppendRow(m_calls.RootItem(), call);
    }
    static QString Text(const QStandardItem* row) { return *Corvane::CallDragText(*row); }
    // Whether the slot accepts the drag (QDragEnterEvent) or the drop (QDropEvent) of that text.
    template <class Event>
    static bool Accepts(SplitWidget* slot, const QString& text)
    {
        QMimeData data;
        data.setText(text);
        Event event(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(slot, &event);
        return event.isAccepted();
    }
    static bool Enters(SplitWidget* slot, const QString& text) { return Accepts<QDragEnterEvent>(slot, text); }
    static bool Drops(SplitWidget* slot, const QString& text) { return Accepts<QDropEvent>(slot, text); }

    CCallListModel m_calls;
    std::unique_ptr<Corvane::AlarmForHelpPreviewDlg> m_window;
    SplitWidget* m_slot = nullptr;
    CorvaGUIToolkit::CStandardItem* m_row = nullptr;
};

TEST_F(SplitWidgetTest, ASlotRefusesEveryDragThatFailsACheck)
{
    CorvaGUIToolkit::CStandardItem* noName = Call(QString(), 8, Corvane::CallWaiting);
    CorvaGUIToolkit::CStandardItem* noAlarm = Call(QStringLiteral("Hall"), 0xFFFFFFFF, Corvane::CallWaiting);
    CorvaGUIToolkit::CStandardItem* piped = Call(QStringLiteral("Gate|3"), 9, Corvane::CallWaiting);
    const struct
    {
        const char* name;
        QString text;
    } cases[] = {
        {"no separator", QStringLiteral("0Gate")},
        {"two separators", Text(piped)},
        {"a first part that is no number", QStringLiteral("x|Gate")},
        {"a negative number", QStringLiteral("-1|Gate")},
        {"no such row", QStringLiteral("0|Hall")},
        {"the root row's name", QStringLiteral("0|Alarm List")},
        {"an empty device name", QStringLiteral("1|")},
        {"the alarm index of no alarm", Text(noAlarm)},
    };
    ASSERT_NE(noName, nullptr) << "row 1, dragged as \"1|\"";
    for (const auto& c : cases) {
        EXPECT_FALSE(Enters(m_slot, c.text)) << c.name;
        EXPECT_FALSE(Drops(m_slot, c.text)) << c.name;
        EXPECT_TRUE(m_slot->Available()) << c.name;
        EXPECT_EQ(m_slot->Pane(), nullptr) << c.name;
    }
    for (int status : {0, 1, 3, 4, 5}) {
        m_row->setData(status, Corvane::CallRoleStatus);
        EXPECT_FALSE(Enters(m_slot, Text(m_row))) << "status " << status;
        EXPECT_FALSE(Drops(m_slot, Text(m_row))) << "status " << status;
        EXPECT_EQ(m_row->data(Corvane::CallRoleStatus).toInt(), status) << "the row stays as it was";
    }
}

TEST_F(SplitWidgetTest, DroppingAWaitingCallStartsItsPaneAndTheSlotTakesNoOther)
{
    EXPECT_TRUE(Enters(m_slot, Text(m_row)));
    ASSERT_TRUE(Drops(m_slot, Text(m_row)));
    EXPECT_EQ(m_row->data(Corvane::CallRoleStatus).toInt(), Corvane::CallShown);
    EXPECT_FALSE(m_row->data(Qt::DecorationRole).value<QIcon>().isNull()) << "the wait icon";
    ASSERT_NE(m_slot->Pane(), nullptr);
    EXPECT_EQ(m_slot->Pane()->parentWidget(), m_slot);
    EXPECT_FALSE(m_slot->Available());
    EXPECT_TRUE(m_window->AlarmForHelpDlgSet().contains(m_slot->Pane())) << "registered with the window";

    CorvaGUIToolkit::CStandardItem* second = Call(QStringLiteral("Hall"), 8, Corvane::CallWaiting);
    EXPECT_FALSE(Enters(m_slot, Text(second))) << "a busy slot";
    EXPECT_FALSE(Drops(m_slot, Text(second)));
    EXPECT_EQ(second->data(Corvane::CallRoleStatus).toInt(), Corvane::CallWaiting);

    m_slot->StopPreview();
    EXPECT_EQ(m_slot->Pane(), nullptr) << "a pane that does not record goes at once";
    EXPECT_TRUE(m_slot->Available());
    EXPECT_TRUE(m_window->AlarmForHelpDlgSet().isEmpty()) << "the pane unregistered itself";
}

TEST_F(SplitWidgetTest, ASplitKeepsAPaneOutsideTheGridAndFreesOnlyEmptySlots)
{
    m_slot->ClosePreviewOnSplit();
    EXPECT_FALSE(m_slot->Available());
    EXPECT_FALSE(Drops(m_slot, Text(m_row))) << "a slot out of the grid takes no call";
    m_slot->SetAvailableOnSplit();
    EXPECT_TRUE(m_slot->Available());

    m_slot->StartPreview(m_row);
    ASSERT_NE(m_slot->Pane(), nullptr);
    m_slot->ClosePreviewOnSplit();
    EXPECT_NE(m_slot->Pane(), nullptr) << "the pane stays";
    m_slot->SetAvailableOnSplit();
    EXPECT_FALSE(m_slot->Available()) << "it still holds its pane";
    m_slot->StartPreview(Call(QStringLiteral("Hall"), 8, Corvane::CallWaiting));
    EXPECT_EQ(m_slot->Pane()->GetAlarmSource(), QStringLiteral("Gate")) << "one pane per slot";
    m_slot->DestroyAlarmForHelpDlg();
    EXPECT_TRUE(m_slot->Available());
    m_slot->StartPreview(nullptr);
    EXPECT_EQ(m_slot->Pane(), nullptr);
}

TEST_F(SplitWidgetTest, ASlotUnderAnotherParentHasNoLayoutAndTakesNoDrops)
{
    QWidget other;
    auto* slot = new SplitWidget(nullptr, &m_calls, &other);
    EXPECT_FALSE(slot->acceptDrops());
    EXPECT_EQ(slot->layout(), nullptr);
    EXPECT_FALSE(Enters(slot, Text(m_row)));
    EXPECT_FALSE(Drops(slot, Text(m_row)));
    EXPECT_EQ(m_row->data(Corvane::CallRoleStatus).toInt(), Corvane::CallWaiting);
    EXPECT_TRUE(m_slot->acceptDrops());
    EXPECT_EQ(m_slot->objectName(), QStringLiteral("SplitWidget"));
}

TEST_F(SplitWidgetTest, TheSelectedSlotIsFramedInRed)
{
    m_slot->resize(40, 30);
    const auto pixelAtEdge = [this] {
        QImage image(m_slot->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        m_slot->render(&image);
        return image.pixelColor(0, 15);
    };
    // The 1-pixel frame is antialiased over the slot's edge: judge its hue.
    const QColor plain = pixelAtEdge();
    EXPECT_EQ(plain.red(), plain.green());
    EXPECT_EQ(plain.green(), plain.blue());
    m_slot->SetBorderVisible(true);
    const QColor framed = pixelAtEdge();
    EXPECT_GT(framed.red(), framed.green() + 60);
    EXPECT_EQ(framed.green(), framed.blue());
}

class ImageButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_button.resize(20, 20);
        m_button.m_pixmapBase = Filled(QColor(0, 0, 0, 0));
        m_button.m_pixmapNormal = Filled(Qt::blue);
        m_button.m_pixmapHover = Filled(Qt::green);
        m_button.m_pixmapDisable = Filled(Qt::gray);
    }
    static QPixmap Filled(const QColor& colour)
    {
        QPixmap pixmap(8, 8);
        pixmap.fill(colour);
        return pixmap;
    }
    QColor Centre()
    {
        QImage image(m_button.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        m_button.render(&image);
        return image.pixelColor(10, 10);
    }

    CImageButton m_button;
};

TEST_F(ImageButtonTest, TheBackgroundFollowsTheButtonsState)
{
    EXPECT_TRUE(m_button.m_pixmapShow.isNull()) << "nothing to paint before it is first shown";
    m_button.show();
    EXPECT_EQ(Centre(), QColor(Qt::blue));
    QEvent enter(QEvent::HoverEnter);
    QCoreApplication::sendEvent(&m_button, &enter);
    EXPECT_EQ(Centre(), QColor(Qt::green));
    QEvent leave(QEvent::HoverLeave);
    QCoreApplication::sendEvent(&m_button, &leave);
    EXPECT_EQ(Centre(), QColor(Qt::blue));
    m_button.setEnabled(false);
    EXPECT_EQ(Centre(), QColor(Qt::gray));
    m_button.setEnabled(true);
    EXPECT_EQ(Centre(), QColor(Qt::blue));
    EXPECT_TRUE(m_button.testAttribute(Qt::WA_Hover));
}

TEST_F(ImageButtonTest, TheBaseImageIsDrawnOverACopyOfTheBackground)
{
    QPixmap base(4, 4);
    base.fill(Qt::transparent);
    {
        QPainter painter(&base);
        painter.fillRect(0, 0, 2, 4, Qt::red);
    }
    m_button.m_pixmapBase = base;
    m_button.AttachBasePixmap(m_button.m_pixmapNormal);
    const QImage shown = m_button.m_pixmapShow.toImage();
    EXPECT_EQ(shown.pixelColor(1, 4), QColor(Qt::red)) << "left half: the base image, scaled";
    EXPECT_EQ(shown.pixelColor(6, 4), QColor(Qt::blue)) << "right half: the background";
    EXPECT_EQ(m_button.m_pixmapNormal.toImage().pixelColor(1, 4), QColor(Qt::blue)) << "the background is kept";
}

}  // namespace alarm_for_help_preview_dlg_test
