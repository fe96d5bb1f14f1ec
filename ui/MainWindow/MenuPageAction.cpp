#include "ui/MainWindow/MenuPageAction.h"

#include <QAction>
#include <QMenu>

#include "ui/MainWindow/MainWindowManager.h"

namespace Corvane {

const char* const CMenuPageAction::kFrameIDProperty = "Corvane-FrameID";
const char* const CMenuPageAction::kPluginPIDProperty = "Corvane-PluginPID";

QAction* CMenuPageAction::AddPage(QMenu* menu, const QPixmap& icon, const QString& text, const QString& frameID,
                                  const QString& pluginPID)
{
    QAction* action = AddAuxiliaryWindow(menu, icon, text, pluginPID);
    action->setProperty(kFrameIDProperty, frameID);
    return action;
}

QAction* CMenuPageAction::AddAuxiliaryWindow(QMenu* menu, const QPixmap& icon, const QString& text,
                                             const QString& pluginPID)
{
    QAction* action = menu->addAction(QIcon(icon), text);
    action->setProperty(kPluginPIDProperty, pluginPID);
    return action;
}

void CMenuPageAction::ShowPage(QObject* sender)
{
    if (const auto* action = qobject_cast<QAction*>(sender)) {
        CMainWindowManager::Instance()->ShowFrame(action->property(kFrameIDProperty).toString(),
                                                  action->property(kPluginPIDProperty).toString());
    }
}

void CMenuPageAction::ShowAuxiliaryWindow(QObject* sender)
{
    if (const auto* action = qobject_cast<QAction*>(sender))
        CMainWindowManager::Instance()->ShowAuxiliaryAdditionalFrame(action->property(kPluginPIDProperty).toString(),
                                                                     true);
}

}  // namespace Corvane
