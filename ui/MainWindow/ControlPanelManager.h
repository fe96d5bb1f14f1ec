#pragma once

#include <QObject>

#include "ui/MainWindow/IControlPanelManager.h"

namespace Corvane {

// The process-wide object behind the control panel, held by
// CorvaGUIToolkit::CObjectSingleton<CControlPanelManager> from the GUI
// start-up to its end. The tiles and the page choices it will offer are not
// built yet: for now it is the object the layouts are handed.
class CControlPanelManager : public QObject, public IControlPanelManager
{
    Q_OBJECT

public:
    explicit CControlPanelManager(QObject* parent = nullptr);
    ~CControlPanelManager() override;
};

}  // namespace Corvane
