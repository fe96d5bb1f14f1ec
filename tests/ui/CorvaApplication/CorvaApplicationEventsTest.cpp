#include <gtest/gtest.h>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolTip>

#include "ui/CorvaApplication/CorvaApplication.h"

namespace corva_application_events_test {

using Corvane::CCorvaApplication;

TEST(CorvaApplicationEventsTest, WidgetsWithoutToolTipShowTheirTextInstead)
{
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Lobby Recorder"), &window);
    auto* labelWithTip = new QLabel(QStringLiteral("Camera 1"), &window);
    labelWithTip->setToolTip(QStringLiteral("its own tip"));
    auto* edit = new QLineEdit(QStringLiteral("typed text"), &window);
    auto* combo = new QComboBox(&window);
    combo->addItem(QStringLiteral("Car Park"));
    auto* plain = new QWidget(&window);
    window.show();

    const struct
    {
        const char* name;
        QWidget* receiver;
        bool shown;
        QString text;
    } cases[] = {
        {"label shows its text", label, true, QStringLiteral("Lobby Recorder")},
        {"combo box shows its current text", combo, true, QStringLiteral("Car Park")},
        {"a tool tip of its own goes its normal way", labelWithTip, false, QString()},
        {"a line edit never shows its text", edit, false, QString()},
        {"nothing to show", plain, false, QString()},
    };
    for (const auto& c : cases) {
        QToolTip::hideText();
        QHelpEvent request(QEvent::ToolTip, QPoint(2, 2), c.receiver->mapToGlobal(QPoint(2, 2)));
        EXPECT_EQ(CCorvaApplication::ShowTextAsToolTip(c.receiver, &request), c.shown) << c.name;
        if (c.shown) {
            EXPECT_EQ(QToolTip::text(), c.text) << c.name;
        }
    }
}

TEST(CorvaApplicationEventsTest, WhileLockedTheMainViewAndViewportsRefuseInput)
{
    QWidget window;
    auto* mainView = new QWidget(&window);
    mainView->setObjectName(QStringLiteral("_kelmar_MainView_Lock"));
    auto* videoPane = new QWidget(mainView);
    auto* scrollArea = new QScrollArea(&window);
    auto* lockBar = new QWidget(&window);
    lockBar->setObjectName(QStringLiteral("_kelmar_FullScreenLockWidget"));
    auto* lockButton = new QWidget(lockBar);
    auto* elsewhere = new QWidget(&window);

    const struct
    {
        const char* name;
        QObject* receiver;
        QEvent::Type type;
        bool refused;
    } cases[] = {
        {"wheel inside the main view", videoPane, QEvent::Wheel, true},
        {"double click inside the main view", videoPane, QEvent::MouseButtonDblClick, true},
        {"context menu on the main view", mainView, QEvent::ContextMenu, true},
        {"pointer entering the main view", videoPane, QEvent::Enter, true},
        {"a click on the main view is left to the lock bar", videoPane, QEvent::MouseButtonPress, false},
        {"a click in a scroll viewport", scrollArea->viewport(), QEvent::MouseButtonPress, true},
        {"a move in a scroll viewport", scrollArea->viewport(), QEvent::MouseMove, true},
        {"a paint request of a scroll viewport", scrollArea->viewport(), QEvent::UpdateRequest, true},
        {"wheel over the lock bar", lockButton, QEvent::Wheel, true},
        {"a key on the lock bar unlocks", lockButton, QEvent::KeyPress, false},
        {"wheel elsewhere", elsewhere, QEvent::Wheel, false},
        {"double click elsewhere", elsewhere, QEvent::MouseButtonDblClick, false},
    };
    for (const auto& c : cases) {
        QEvent event(c.type);
        EXPECT_EQ(CCorvaApplication::IsRefusedWhileLocked(c.receiver, &event), c.refused) << c.name;
    }
}

}  // namespace corva_application_events_test
