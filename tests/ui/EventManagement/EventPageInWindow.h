#pragma once

#include <QVBoxLayout>
#include <QWidget>

#include "ui/EventManagement/EventManagement.h"

namespace corvane::test {

// The event-management page filling a window, as a tab of the main window
// holds it.
inline Corvane::CEventManagement* EventPageInWindow(QWidget& window)
{
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new Corvane::CEventManagement(&window);
    layout->addWidget(page);
    return page;
}

}  // namespace corvane::test
