#pragma once

#include <QFrame>
#include <QMap>
#include <QPointer>
#include <QString>

class QLabel;
class QScrollArea;
class QStackedWidget;

namespace CorvaGUIToolkit {
class CTabScene;
class CTabView;
}  // namespace CorvaGUIToolkit

namespace corvane {
class IAbstractWidget;
}

namespace Corvane {

class CWindowTitle;

// A page's place in the tab order: its position in the page descriptors'
// operation tab order, or the length of that list for a page outside it.
int FindIndex(const QString& frameID, const QString& pluginPID);

// The body of a client window that hosts pages as tabs: the title bar, the
// tab bar under it and a stack that shows the view of the current tab. A tab
// is known by its data, the list [frame ID, plug-in PID]. Pages come in
// through custom events (1102 open or select, 1103 select by index, 1108
// restore the plug-ins' work state); every change of the tabs is reported to
// the window-layout restore, which is also the list of the open frames.
// Tabs move within the bar, between frames and out into new windows; the
// page views travel with them, the pages stay the registry's. A page that
// needs more room than the window has scrolls in its place: no page resizes
// the window. GUI thread.
class CBaseDragFrame : public QFrame
{
    Q_OBJECT

public:
    // Parts handed to the main-window layout.
    enum Part
    {
        TitlePart = 1,
        TabBarPart = 2,
        PageStackPart = 3,
    };

    CBaseDragFrame(CWindowTitle* title, QWidget* parent, Qt::WindowFlags flags);
    ~CBaseDragFrame() override;

    // Selects the page's tab, or opens the page in a new tab placed by the tab order.
    void InsertTab(const QString& frameID, const QString& pluginPID);
    // -1 for two empty strings or a page without tab; the search stops at a tab without data.
    int GetTabIndex(const QString& frameID, const QString& pluginPID) const;
    // False for a tab without data.
    bool GetTabData(int index, QString& frameID, QString& pluginPID) const;
    // Closes tabs from the first while they agree.
    void Close();
    // While a wizard borrows the current page's view, the frame shows a still of it.
    void CaptureFillPage(const QString& frameID, const QString& pluginPID);
    void RemoveCaptureFillPage();
    // Has the title's resolution menu size the window; (-1, -1) maximises it.
    void ShowSize(int width, int height);
    // Shows or hides every auxiliary window.
    void SetAuxiliaryDragFrameVisible(bool visible);

    virtual bool CanCloseTab(unsigned int index) const = 0;
    virtual void CloseTab(unsigned int index) = 0;
    virtual void UpdateTabDragEnable() = 0;

    CWindowTitle* GetTitle() const { return m_pTitle; }
    CorvaGUIToolkit::CTabScene* GetTabScene() const { return m_pTabScene; }
    QStackedWidget* GetPageStack() const { return m_pPageStack; }
    // What holds the page stack in the frame.
    QScrollArea* GetPageArea() const { return m_pPageArea; }
    QFrame* GetTabBarFrame() const { return m_pTopFrame; }
    QString GetCurrentFrameID() const { return m_strCurrentFrameID; }
    QString GetCurrentPluginPID() const { return m_strCurrentPluginPID; }

signals:
    void SignalShowSize(int iWidth, int iHeight);
    void SignalChangeSystem(int iSystemType);
    void SignalShowMinSize();
    void SignalShowActiveStatus();

public slots:
    void OnTabClosed(int index);
    void OnTabChanged(int iIndex);
    void OnTabMoved(int from, int to);
    void OnDragEnterTabBar(int index);
    void OnDragLeaveTabBar();
    void OnDragOutTabBar();
    void OnTabDuplicateSelected(int iIndex);
    void OnSignalChangeSystem(int type);

protected slots:
    // The title bar was clicked: the frame's page is the current one again.
    void OnWindowTitleClicked();

protected:
    bool event(QEvent* event) override;
    void customEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    QMap<int, QWidget*> Parts() const;
    // The page of a tab; null for a tab without data or a page the registry lacks.
    corvane::IAbstractWidget* PageAt(int index, QString& frameID, QString& pluginPID) const;
    // Whether the tab's page may go: false for a tab without page, and when
    // the operator declines to stop the page's running work.
    bool MayStopPage(int index) const;
    // Takes a tab out: its record, the tab itself, the page's view handling.
    // detachView: the view leaves the frame, which may be deleted soon.
    bool RemoveTab(int index, bool detachView);
    // Closes tabs from the first while they agree, at most as many as there
    // are now; true when none is left.
    bool CloseAllTabs();

private:
    void ApplyTabSceneLayout();
    void ConnectTabScene();
    int InsertPosition(const QString& frameID, const QString& pluginPID) const;
    void ShowPageView(QWidget* view);
    void ForEachAuxiliaryWindow(bool visible) const;

    CWindowTitle* m_pTitle;
    QStackedWidget* m_pPageStack = nullptr;
    QScrollArea* m_pPageArea = nullptr;
    QFrame* m_pTopFrame = nullptr;
    CorvaGUIToolkit::CTabScene* m_pTabScene = nullptr;
    CorvaGUIToolkit::CTabView* m_pTabView = nullptr;
    QString m_strCurrentFrameID;
    QString m_strCurrentPluginPID;
    QPointer<QLabel> m_pCaptureLabel;
};

}  // namespace Corvane
