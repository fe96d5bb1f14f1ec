#include <gtest/gtest.h>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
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

}  // namespace corva_application_events_test
