#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QVector>

#include "CorvaGUIToolkit/UiSingleton.h"

class QObject;

namespace corvane {
class IAbstractWidget;
}

namespace Corvane {

// One page of the registry with the application plug-in that supplies it;
// the plug-in ID is empty for the client's own pages.
struct AbstractWidgetParam
{
    corvane::IAbstractWidget* page = nullptr;
    QString pluginPID;
};

// The pages of the main window, in three lists walked in the order
// operation, manager, other. The client's own pages (empty plug-in ID) belong
// to the registry; the pages of plug-ins stay their plug-ins'. A page is
// found by its key (frame ID, plug-in ID); a plug-in is asked for further
// pages on demand. GUI thread.
class CViewStoregeManager : public CorvaGUIToolkit::CUiSingleton<CViewStoregeManager>
{
public:
    enum PageList
    {
        OperationList,  // pages of the application plug-ins
        ManagerList,    // the built-in management pages
        OtherList,      // the alarm strip and the control panel
    };

    CViewStoregeManager();
    virtual ~CViewStoregeManager();
    CViewStoregeManager(const CViewStoregeManager&) = delete;
    CViewStoregeManager& operator=(const CViewStoregeManager&) = delete;

    // Creates the built-in pages and collects the plug-ins' main pages. A
    // second call before UnInit adds nothing.
    void Init();
    // Builds every page's widgets, except those of the pages that build
    // their own when first opened.
    void InitGui();
    // Deletes the registry's own pages and empties the lists.
    void UnInit();
    // Appends a page (null is kept: a plug-in may offer no main page). With
    // an empty plug-in ID the registry owns the page from here on.
    void Register(PageList list, corvane::IAbstractWidget* page, const QString& pluginPID = QString());

    // Null when no page has the key. An unknown key with a plug-in ID is asked
    // of that plug-in; a page found so is built and kept.
    corvane::IAbstractWidget* GetAbstractWidget(const QString& frameID, const QString& pluginPID);

    void GetAllAbstractWidgetParams(QVector<AbstractWidgetParam>& params) const;
    void GetAllOperationAbstractWidgetParams(QVector<AbstractWidgetParam>& params) const;
    void GetAllManagerAbstractWidgetParams(QVector<AbstractWidgetParam>& params) const;
    void GetAllOtherAbstractWidgetParams(QVector<AbstractWidgetParam>& params) const;
    // Every page in walking order, null pages included.
    void GetAllAbstractWidgets(QVector<corvane::IAbstractWidget*>& pages) const;

    // The client quits: every page is told.
    void CloseAllFrame();
    // The application plug-ins save or restore their pages' work state.
    void SaveAllFrameWorkState();
    void RestoreAllFrameWorkState();
    void RestorePluginWorkState(const QString& pluginPID);

private:
    QVector<AbstractWidgetParam> AllParams() const;
    corvane::IAbstractWidget* FindRegistered(const QString& frameID, const QString& pluginPID) const;
    corvane::IAbstractWidget* AskPlugins(const QString& frameID, const QString& pluginPID) const;
    bool Contains(const corvane::IAbstractWidget* page) const;

    bool m_bInit = false;
    QVector<AbstractWidgetParam> m_vecOperation;
    QVector<AbstractWidgetParam> m_vecManager;
    QVector<AbstractWidgetParam> m_vecOther;
    // The registry's own pages that are widgets: a window holding one as its
    // tab or strip may delete it first.
    QHash<const corvane::IAbstractWidget*, QPointer<QObject>> m_mapWidgetPages;
};

}  // namespace Corvane
