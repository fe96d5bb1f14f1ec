#pragma once

#include <memory>

#include <QStringList>

#include "CorvaGUIToolkit/BaseDialog.h"

namespace Ui {
class CDoorAccessGuid;
}

namespace corvane {
class IEmbedWidget;
}

namespace Corvane {

class CAutoBackupWidget;
class CResourceMgr;

// The door-access and video-intercom wizard: a home page, then five steps
// (devices, persons, access rights, automatic backup, done). It borrows the
// main window's device panel and the access-control plug-in's page for its
// life, each frame showing a screenshot in the page's place, and gives both
// back, with the screenshots removed, when it is destroyed, whichever way it
// was left. A page that cannot be borrowed is replaced by a note, so that
// every step keeps its page. The last step writes the plug-in's scene into
// the caller's int (1 video intercom). GUI thread.
class CDoorAccessGuide : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    // The inner pages, in their fixed order.
    enum Page
    {
        DevicePage = 0,
        AccessPage = 1,
        BackupPage = 2,
        FinishPage = 3,
    };

    CDoorAccessGuide(int& openFrameType, QWidget* parent);
    ~CDoorAccessGuide() override;

    // 0 on the home page, else 1 to 5.
    int GetCurrentStep() const { return m_iCurrentSetp; }
    // The widget shown at the inner page; a note where a page could not be borrowed.
    QWidget* GetInnerPage(Page page) const;
    CResourceMgr* GetResourceMgr() const { return m_pResMgrFrame; }
    QWidget* GetAccessPluginWidget() const { return m_pAccessPluginWidget; }
    CAutoBackupWidget* GetAutoBackupWidget() const { return m_pAutoBackupWidget; }

private slots:
    void OnPrevious();
    void OnNext();
    void OnHome();
    void OnOpenCurAlarm();

private:
    void InitSetpUI();
    void InitAccessGuidUI();
    void BorrowResourceMgr();
    void BorrowAccessPluginPage();
    void InitHomeGuideUI();
    void InitFinishUI();
    void UnitAccessGuideUI();
    bool SetCurrentStep(int delta);
    void SetTab();
    void ShowScene();
    void EndEmbed();

    QStringList m_strListSetps;
    int m_iSetpCount = 0;
    std::unique_ptr<Ui::CDoorAccessGuid> m_pUi;
    int m_iCurrentSetp = 0;
    CResourceMgr* m_pResMgrFrame = nullptr;  // borrowed, not owned
    int m_iResMgrTabIndex = 0;
    QWidget* m_pAccessPluginWidget = nullptr;  // borrowed, not owned
    corvane::IEmbedWidget* m_pEmbedWidget = nullptr;
    CAutoBackupWidget* m_pAutoBackupWidget = nullptr;
    int* m_pOpenFrameType;
    bool m_bEmbedReleased = false;
};

}  // namespace Corvane
