#pragma once

#include <QPointer>

#include "ui/CorvaApplication/IClientMainWindowAPI.h"

class QGridLayout;

namespace Corvane {

// The built-in main-window layout: title bar and tab-bar frame above the
// page stack in a grid, 1 pixel in from the window's sides and bottom; for
// the embedded access-control client only the title bar stays.
class CDefaultClientMainWindowAPI : public IClientMainWindowAPI
{
public:
    void LayoutMainWindow(QWidget* window, const QMap<int, QWidget*>& parts, SystemType type) override;
    void LayoutAuxiliaryWindow(QWidget* window, const QMap<int, QWidget*>& parts) override;

private:
    void LayoutClientPages(QWidget* window, const QMap<int, QWidget*>& parts);

    QPointer<QGridLayout> m_pGridLayout;
};

}  // namespace Corvane
