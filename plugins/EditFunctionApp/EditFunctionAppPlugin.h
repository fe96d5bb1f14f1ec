// Top floor (plugins/): an application plug-in, loaded by the plug-in host, may use the whole client.
#pragma once

#include <memory>
#include <string>

#include "ui/MainWindow/SelfWiredPageAppPlugin.h"

namespace Corvane {
class CEditFunctionInterface;
}

namespace EditFunctionApp {

// The application plug-in that offers the client's edit-function page as its
// main page, so that the control panel and the View menu reach the dialog in
// which the user chooses the offered pages. The page lives from Initialize
// to Finalize. GUI thread.
class CEditFunctionAppPlugin : public corvane::CSelfWiredPageAppPlugin
{
public:
    CEditFunctionAppPlugin();
    ~CEditFunctionAppPlugin() override;
    CEditFunctionAppPlugin(const CEditFunctionAppPlugin&) = delete;
    CEditFunctionAppPlugin& operator=(const CEditFunctionAppPlugin&) = delete;

    std::string GetPluginID() const override { return "EditFunctionPlugin"; }
    bool Initialize() override;
    void Finalize() override;

    // Null outside Initialize to Finalize.
    corvane::IAbstractWidget* GetMainWidget() override;
    // The edit-function page for its frame ID; null for any other.
    corvane::IAbstractWidget* GetWidgetByFrameID(const std::string& frameID) override;

private:
    std::unique_ptr<Corvane::CEditFunctionInterface> m_pPage;
};

}  // namespace EditFunctionApp
