#pragma once

#include <QString>
#include <QVector>

#include "CorvaGUIToolkit/UiSingleton.h"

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
// to the registry; the pages of plug-ins stay their plug-ins'. GUI thread.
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

    // Appends a page (null is kept: a plug-in may offer no main page).
    // With an empty plug-in ID the registry owns the page from here on.
    void Register(PageList list, corvane::IAbstractWidget* page, const QString& pluginPID = QString());

    // Start-up: the built-in pages are created here as their classes join the
    // client; until then the registry holds what was registered.
    void Init();
    // Builds every page's widgets, except those of the pages that build
    // their own when first opened.
    void InitGui();
    // Deletes the registry's own pages and empties the lists.
    void UnInit();

    // Every page in walking order, null pages included.
    void GetAllAbstractWidgets(QVector<corvane::IAbstractWidget*>& pages) const;

private:
    QVector<AbstractWidgetParam> AllParams() const;

    QVector<AbstractWidgetParam> m_vecOperation;
    QVector<AbstractWidgetParam> m_vecManager;
    QVector<AbstractWidgetParam> m_vecOther;
};

}  // namespace Corvane
