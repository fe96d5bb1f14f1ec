#include "ui/UserManage/UserLogin.h"

#include <QPixmap>
#include <QStringList>
#include <QVector>

#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "logical/System/UserConfig.h"
#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/ViewStoregeManager.h"

namespace {

QVector<corvane::IAbstractWidget*> AllPages()
{
    QVector<corvane::IAbstractWidget*> pages;
    Corvane::CViewStoregeManager::Instance()->GetAllAbstractWidgets(pages);
    pages.removeAll(nullptr);
    return pages;
}

}  // namespace

CUserLogin::CUserLogin(QObject* parent) : QObject(parent) {}

QString CUserLogin::PasswordDigest(const QString& password)
{
    return CorvaGUIToolkit::ConvertToUnicode(
        corvane::CUserConfig::PasswordDigest(CorvaGUIToolkit::ConvertFromUnicode(password)));
}

bool CUserLogin::UserAcceptSwitch()
{
    const QVector<corvane::IAbstractWidget*> pages = AllPages();
    QStringList work;
    for (const corvane::IAbstractWidget* page : pages) {
        if (page->IsWorking())
            work.append(page->GetWorkInfomation());
    }
    if (work.isEmpty())
        return true;

    const QString question = work.join(QString()) + QLatin1Char(' ') + tr("Stop it now?");
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), question, m_pParent, QPixmap()) != 1)
        return false;
    for (corvane::IAbstractWidget* page : pages) {
        if (page->IsWorking())
            page->StopWorking();
    }
    return true;
}

void CUserLogin::UpdatePermission()
{
    for (corvane::IAbstractWidget* page : AllPages())
        page->UpdateAfterSwitchUser();
}
