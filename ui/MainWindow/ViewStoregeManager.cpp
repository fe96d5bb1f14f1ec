#include "ui/MainWindow/ViewStoregeManager.h"

#include <QStringList>

#include "ui/MainWindow/IAbstractWidget.h"

namespace Corvane {

namespace {

// The pages that build their widgets themselves when they are first opened.
const QStringList& LateBuiltFrames()
{
    static const QStringList frames{QStringLiteral("HeatMap"), QStringLiteral("PeopleCounting"),
                                    QStringLiteral("Counting"), QStringLiteral("FaceCapture"),
                                    QStringLiteral("WaitInLineDetection")};
    return frames;
}

}  // namespace

CViewStoregeManager::CViewStoregeManager() = default;

CViewStoregeManager::~CViewStoregeManager()
{
    UnInit();
}

void CViewStoregeManager::Register(PageList list, corvane::IAbstractWidget* page, const QString& pluginPID)
{
    const AbstractWidgetParam param{page, pluginPID};
    switch (list) {
        case OperationList:
            m_vecOperation.append(param);
            break;
        case ManagerList:
            m_vecManager.append(param);
            break;
        case OtherList:
            m_vecOther.append(param);
            break;
    }
}

void CViewStoregeManager::Init() {}

void CViewStoregeManager::InitGui()
{
    for (const AbstractWidgetParam& param : AllParams()) {
        if (param.page && !LateBuiltFrames().contains(param.page->GetFrameID(), Qt::CaseSensitive))
            param.page->InitUi();
    }
}

void CViewStoregeManager::UnInit()
{
    const QVector<AbstractWidgetParam> params = AllParams();
    m_vecOperation.clear();
    m_vecManager.clear();
    m_vecOther.clear();
    for (const AbstractWidgetParam& param : params) {
        if (param.pluginPID.isEmpty())
            delete param.page;
    }
}

void CViewStoregeManager::GetAllAbstractWidgets(QVector<corvane::IAbstractWidget*>& pages) const
{
    pages.clear();
    for (const AbstractWidgetParam& param : AllParams())
        pages.append(param.page);
}

QVector<AbstractWidgetParam> CViewStoregeManager::AllParams() const
{
    return m_vecOperation + m_vecManager + m_vecOther;
}

}  // namespace Corvane
