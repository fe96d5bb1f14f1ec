// Top floor (plugins/): application plug-ins, loaded by the plug-in host, may use the whole client.
#pragma once

#include <string>

#include "AccessControlApp/AccessControlAppPlugin.h"
#include "ui/MainWindow/IEmbedWidget.h"

namespace AccessControlApp {

class CPortalisView;

// The access-control and video-intercom plug-in: its main page lists the
// site's access-control hosts in the person, access and intercom views, and
// a wizard may embed it, choose the views and ask it for the scene
// ("GetScene": 1 video intercom, 2 door access). GUI thread.
class CPortalisAppPlugin : public CAccessControlAppPlugin, public corvane::IEmbedWidget
{
public:
    CPortalisAppPlugin();

    bool BeginEmbed() override;
    bool EndEmbed() override;
    bool ShowEmbedPage(int& view) override;
    bool GetEmbedValue(const std::string& key, std::string& answer) override;

    // Builds the page's view; null outside Initialize to Finalize.
    CPortalisView* GetPortalisView();
};

}  // namespace AccessControlApp
