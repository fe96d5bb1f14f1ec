#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "libFoundry/ScopedRefptr.h"
#include "logical/PublicInterface/IView.h"

namespace corvane {

class CView;

// A view copy: one counted reference to the view, every operation passed to
// it unchanged. The reference keeps a deleted view alive until the copy goes.
class CViewDelegate final : public IView
{
public:
    // view is never null: copies are made only over a view that was found.
    explicit CViewDelegate(const Foundry::CScopedRefptr<CView>& view);
    ~CViewDelegate() override;
    CViewDelegate(const CViewDelegate&) = delete;
    CViewDelegate& operator=(const CViewDelegate&) = delete;

    std::uint32_t GetID() const override;
    std::string GetName() const override;
    bool IsDefaultView() const override;
    View::SplitType GetSplitType() const override;
    bool GetCameraIDs(std::vector<std::uint32_t>& cameraIDs) const override;
    CustomSplitStruct GetCustomSplit() const override;
    ViewStruct ToStruct() const override;
    bool IsCameraIn(std::uint32_t cameraID) const override;

    bool SetName(const std::string& name) override;
    bool SetSplitType(View::SplitType splitType) override;
    bool SetCameraIDs(const std::vector<std::uint32_t>& cameraIDs) override;
    bool SetCameraID(std::size_t window, std::uint32_t cameraID) override;
    bool SetCustomSplit(const CustomSplitStruct& customSplit) override;

    bool RegisterObserver(IViewObserver* observer) override;
    bool AsyncUnregisterObserver(IViewObserver* observer) override;
    bool SyncUnregisterObserver(IViewObserver* observer) override;

private:
    const Foundry::CScopedRefptr<CView> m_pView;
};

}  // namespace corvane
