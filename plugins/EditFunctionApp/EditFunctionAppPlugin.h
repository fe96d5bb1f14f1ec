// Top floor (plugins/): an application plug-in, loaded by the plug-in host, may use the whole client.
#pragma once

#include <memory>
#include <string>

#include "logical/PublicInterface/SelfWiredClientAppPlugin.h"
#include "ui/MainWindow/IAbstractAppUI.h"

namespace Corvane {
class CEditFunctionInterface;
}

namespace EditFunctionApp {

// The application plug-in that offers the client's edit-function page as its
// main page, so that the control panel and the View menu reach the dialog in
// which the user chooses the offered pages. The page lives from Initialize
// to Finalize. GUI thread.
class CEditFunctionAppPlugin : public corvane::CSelfWiredClientAppPlugin, public corvane::IAbstractAppUI
{
public:
    CEditFunctionAppPlugin();
    ~CEditFunctionAppPlugin() override;
    CEditFunctionAppPlugin(const CEditFunctionAppPlugin&) = delete;
    CEditFunctionAppPlugin& operator=(const CEditFunctionAppPlugin&) = delete;

    std::string GetPluginID() const override { return "EditFunctionPlugin"; }
    bool Initialize() override;
    void Finalize() override;
    void OnLoaded() override {}
    void OnUnloading() override {}
    corvane::IAbstractAppUI* GetAppUI() override { return this; }

    // Null outside Initialize to Finalize.
    corvane::IAbstractWidget* GetMainWidget() override;
    // The edit-function page for its frame ID; null for any other.
    corvane::IAbstractWidget* GetWidgetByFrameID(const std::string& frameID) override;
    // A dialog page: no window or work state of its own.
    QString GetAuxiliaryName() override { return QString(); }
    QPixmap GetAuxiliaryIcon() override { return QPixmap(); }
    void RestoreWorkState() override {}
    void SaveWorkState() override {}

private:
    std::unique_ptr<Corvane::CEditFunctionInterface> m_pPage;
};

}  // namespace EditFunctionApp
