#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corvane {
class IView;
class IViewManager;
}  // namespace corvane

namespace LiveViewApp {

// The live-view page's view in the client's view model: the first custom
// view of the view manager, made on the first start. It keeps the page's
// layout and a camera for every window slot, shown by the layout or not, so
// that the next start shows them again. Without a view manager, or when it
// refuses the view, nothing is kept (logged). GUI thread.
class CStoredView
{
public:
    // A view made here takes the name and the layout of firstWindowCount windows.
    CStoredView(corvane::IViewManager* manager, const std::string& name, int firstWindowCount);
    ~CStoredView();
    CStoredView(const CStoredView&) = delete;
    CStoredView& operator=(const CStoredView&) = delete;

    // The windows of the stored layout; 0 without a view or for a layout the
    // page does not offer (logged).
    int WindowCount() const;
    // One camera ID per window slot, the empty ones 0xFFFFFFFF.
    std::vector<unsigned int> Cameras() const;

    void SetWindowCount(int count);
    void SetCamera(int window, unsigned int cameraID);

private:
    using ViewCopy = std::unique_ptr<corvane::IView, std::function<void(corvane::IView*)>>;

    static ViewCopy OpenView(corvane::IViewManager& manager, const std::string& name, int firstWindowCount);

    ViewCopy m_pView;
};

}  // namespace LiveViewApp
