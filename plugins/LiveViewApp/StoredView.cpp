#include "LiveViewApp/StoredView.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "LiveViewApp/PageConstants.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/IView.h"
#include "logical/PublicInterface/IViewManager.h"

namespace LiveViewApp {

namespace {

using corvane::View::SplitType;

static_assert(kNoCamera == corvane::View::kEmptySlot, "an empty window is an empty slot of the view");

struct Layout
{
    int windows;
    SplitType splitType;
};

// The view model's split types of the page's layouts.
constexpr Layout kLayouts[] = {
    {1, SplitType(0)}, {4, SplitType(1)}, {9, SplitType(4)}, {16, SplitType(6)}, {64, SplitType(10)},
};

template <class Wanted>
const Layout* FindLayout(Wanted wanted)
{
    const auto found = std::find_if(std::begin(kLayouts), std::end(kLayouts), wanted);
    return found == std::end(kLayouts) ? nullptr : found;
}

const Layout* LayoutOfWindows(int windows)
{
    return FindLayout([windows](const Layout& layout) { return layout.windows == windows; });
}

}  // namespace

CStoredView::CStoredView(corvane::IViewManager* manager, const std::string& name, int firstWindowCount)
    : m_pView(manager ? OpenView(*manager, name, firstWindowCount) : ViewCopy())
{
    if (!manager)
        FOUNDRY_LOG_ERROR(kLogger, "No view manager handed in: the page's windows are not kept for the next start.");
}

CStoredView::~CStoredView() = default;

CStoredView::ViewCopy CStoredView::OpenView(corvane::IViewManager& manager, const std::string& name,
                                            int firstWindowCount)
{
    std::vector<corvane::ViewStruct> custom;
    std::uint32_t id = corvane::IViewManager::kNoView;
    if (manager.GetAllCustomViews(custom) && !custom.empty()) {
        id = custom.front().ID;
    } else if (const Layout* first = LayoutOfWindows(firstWindowCount)) {
        id = manager.CreateView(name, first->splitType, {});
    }
    ViewCopy view(id == corvane::IViewManager::kNoView ? nullptr : manager.CreateViewCopy(id),
                  [manager = &manager](corvane::IView* copy) { manager->DestroyViewCopy(copy); });
    if (!view)
        FOUNDRY_LOG_ERROR(kLogger, "No view to keep the page's windows in: they are not kept for the next start.");
    return view;
}

int CStoredView::WindowCount() const
{
    if (!m_pView)
        return 0;
    const SplitType splitType = m_pView->GetSplitType();
    const Layout* layout = FindLayout([splitType](const Layout& each) { return each.splitType == splitType; });
    if (!layout) {
        FOUNDRY_LOG_ERROR(kLogger, "View %u holds split type %d, which the page does not offer.", m_pView->GetID(),
                          static_cast<int>(splitType));
        return 0;
    }
    return layout->windows;
}

std::vector<unsigned int> CStoredView::Cameras() const
{
    std::vector<unsigned int> cameras;
    if (m_pView)
        cameras = m_pView->ToStruct().CameraIDs;
    cameras.resize(corvane::View::kCameraSlotCount, kNoCamera);
    return cameras;
}

void CStoredView::SetWindowCount(int count)
{
    const Layout* layout = LayoutOfWindows(count);
    if (m_pView && !(layout && m_pView->SetSplitType(layout->splitType)))
        FOUNDRY_LOG_ERROR(kLogger, "View %u refused the layout of %d windows.", m_pView->GetID(), count);
}

void CStoredView::SetCamera(int window, unsigned int cameraID)
{
    if (m_pView && !(window >= 0 && m_pView->SetCameraID(static_cast<std::size_t>(window), cameraID)))
        FOUNDRY_LOG_ERROR(kLogger, "View %u refused camera %u in window %d.", m_pView->GetID(), cameraID, window);
}

}  // namespace LiveViewApp
