#pragma once

#include <QPixmap>
#include <QString>

class QAction;
class QMenu;
class QObject;

namespace Corvane {

// Menu entries that open a page: the entry carries the page key as the
// dynamic properties "Corvane-FrameID" and "Corvane-PluginPID" (an entry
// that opens a plug-in's own window carries only the latter), and the
// menu's slot reads them back from the entry that was triggered.
class CMenuPageAction
{
public:
    static const char* const kFrameIDProperty;
    static const char* const kPluginPIDProperty;

    // An entry for the page, appended to menu.
    static QAction* AddPage(QMenu* menu, const QPixmap& icon, const QString& text, const QString& frameID,
                            const QString& pluginPID);
    // An entry for the plug-in's own window, appended to menu.
    static QAction* AddAuxiliaryWindow(QMenu* menu, const QPixmap& icon, const QString& text, const QString& pluginPID);

    // Asks page opening for the page of the entry that sent the signal; a
    // sender that is no menu entry opens nothing.
    static void ShowPage(QObject* sender);
    // The same for the plug-in window of the entry, in a new window.
    static void ShowAuxiliaryWindow(QObject* sender);
};

}  // namespace Corvane
