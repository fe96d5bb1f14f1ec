#pragma once

#include <QPointer>

#include "CorvaGUIToolkit/Menu.h"
#include "Dataloom/ClientConfigManager.h"

class QAction;
class QActionGroup;
class QUrl;

namespace CorvaGUIToolkit {
class CMenuStyleWidget;
}

namespace Corvane {

class CResourceManagementStatusDialog;

// The title's "&Help" menu: the set-up guides of the installed application
// plug-ins, the user manual, the about box, the resources overview, the
// open-source licences and the language the client starts with next time.
// On the first login a tip may point the user at the guides. GUI thread.
class CHelpMenu : public CorvaGUIToolkit::CMenu
{
    Q_OBJECT

public:
    // The highest language number the submenu offers.
    static constexpr int kLastLanguage = Dataloom::CClientConfigManager::kLanguageCount - 1;

    explicit CHelpMenu(QWidget* parent);

    void AddLanguageMenu();
    // Checks the language the client configuration names.
    void UpdateLanguage();
    void OpenVideoWallGuide();
    void OpenAlarmHostGuide();

public slots:
    void OnOpenGuide();
    void OnOpenVideoWallGuide();
    void OnOpenAlarmHostGuide();
    void OnOpenAccessControllerGuide();
    void OnOpenAddendanceGuide();
    // Opens the menu from the built-in menu bar with the tip over it, on the
    // client's first login only.
    void OnTimeOutOpenGuide();
    void OnOpenUserManual();
    void OnAbout();
    void OnResourcesOverview();
    void OnLanguageTriggered(QAction* pAct);
    void OnSkinTriggered(QAction* pAct);
    void OnOpenSourceSoftwareLicenses();

private:
    void AddGuides();
    QWidget* ParentWindow() const;
    // Whether the user holds the right; without it the notice is shown.
    bool HasRightOrTell(int permission, const QString& refusal) const;
    void Notify(const QString& text, QWidget* parent = nullptr) const;
    // What the operator is asked before the language is switched.
    static QString LanguageSwitchQuestion(int language);
    // The manual as a local URL: the one the data directory holds, else the
    // one the build ships beside the executable.
    static QUrl ManualUrl(const QString& name);

    QActionGroup* m_pLanguageGroup = nullptr;
    QAction* m_pVideoWallGuide = nullptr;
    QAction* m_pDoorAccessGuide = nullptr;
    QAction* m_pAttendanceGuide = nullptr;
    QPointer<CorvaGUIToolkit::CMenuStyleWidget> m_pGuideTip;
    QPointer<CResourceManagementStatusDialog> m_pResourcesOverview;
};

}  // namespace Corvane
