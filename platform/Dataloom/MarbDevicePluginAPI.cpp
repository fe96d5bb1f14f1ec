#include "Dataloom/MarbDevicePluginAPI.h"

#include <algorithm>

#include <QTreeView>

#include "Dataloom/DeviceNodeParam.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IDeviceView.h"

namespace Dataloom {

namespace {

// The devices of the categories, logged in or not, one row each.
class CDeviceListView : public IDeviceManageView
{
public:
    CDeviceListView(corvane::IAbstractMarbDeviceManager* manager, const std::vector<int>& categories)
    {
        MarbDeviceNodeParam param;
        param.bWithOffline = 1;
        for (const int category : categories)
            param.vecDeviceCategories.push_back(static_cast<unsigned int>(category));
        m_pTree = std::make_unique<QTreeView>();
        m_pTree->setObjectName(QStringLiteral("m_pDeviceListView"));
        m_pModel = new CIMarbDeviceManagerModel(manager, param, m_pTree.get());
        m_pTree->setModel(m_pModel);
        m_pTree->setRootIsDecorated(false);
        m_pTree->setHeaderHidden(true);
    }

    QWidget* GetWidget() override { return m_pTree.get(); }
    void StartView() override { m_pTree->setCurrentIndex(m_pModel->index(0, 0)); }

private:
    // The caller's layout takes the widget; the view deletes it when it goes.
    std::unique_ptr<QTreeView> m_pTree;
    CIMarbDeviceManagerModel* m_pModel = nullptr;
};

// The manager's own device page of the categories: its actions and states
// are the plug-in's.
class CManagerPageView : public IDeviceManageView
{
public:
    explicit CManagerPageView(std::unique_ptr<corvane::IDeviceView> page) : m_pPage(std::move(page)) {}

    QWidget* GetWidget() override { return m_pPage->GetViewWidget(); }
    void StartView() override { m_pPage->UpdateView(); }

private:
    std::unique_ptr<corvane::IDeviceView> m_pPage;
};

}  // namespace

IDeviceManageView* CMarbDevicePluginAPI::CreateDeviceView(const std::vector<int>& categories, int)
{
    std::unique_ptr<corvane::IDeviceView> page = m_pManager ? m_pManager->CreateDeviceView(categories) : nullptr;
    if (page)
        m_views.push_back(std::make_unique<CManagerPageView>(std::move(page)));
    else
        m_views.push_back(std::make_unique<CDeviceListView>(m_pManager, categories));
    return m_views.back().get();
}

void CMarbDevicePluginAPI::ReleaseDeviceView(IDeviceManageView* view)
{
    m_views.erase(std::remove_if(m_views.begin(), m_views.end(),
                                 [view](const std::unique_ptr<IDeviceManageView>& held) { return held.get() == view; }),
                  m_views.end());
}

}  // namespace Dataloom
