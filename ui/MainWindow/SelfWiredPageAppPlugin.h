#pragma once

#include <QPixmap>
#include <QString>

#include "logical/PublicInterface/SelfWiredClientAppPlugin.h"
#include "ui/MainWindow/IAbstractAppUI.h"

namespace corvane {

// An application plug-in that is its own user interface: its pages open in
// the main window's tabs only (no auxiliary window), it keeps no work state
// of its own and does nothing when loaded or unloaded, unless it says so.
class CSelfWiredPageAppPlugin : public CSelfWiredClientAppPlugin, public IAbstractAppUI
{
public:
    void OnLoaded() override {}
    void OnUnloading() override {}
    IAbstractAppUI* GetAppUI() override { return this; }
    QString GetAuxiliaryName() override { return QString(); }
    QPixmap GetAuxiliaryIcon() override { return QPixmap(); }
    void RestoreWorkState() override {}
    void SaveWorkState() override {}
};

}  // namespace corvane
