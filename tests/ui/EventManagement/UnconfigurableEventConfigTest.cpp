#include "ui/EventManagement/UnconfigurableEventConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QFrame>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "ui/EventManagement/ChanCtrlEventConfig.h"
#include "ui/EventManagement/EventCardLinkWidget.h"
#include "ui_EventManagement.h"

namespace unconfigurable_event_config_test {

using Factory = std::function<CBaseEventConfig*(Ui::CEventManagement&, QWidget*)>;

template <class Page>
Factory Make()
{
    return [](Ui::CEventManagement& form, QWidget* parent) { return new Page(form, parent); };
}

class UnconfigurableEventConfigTest : public ::testing::Test
{
protected:
    void SetUp() override { m_form.setupUi(&m_host); }
    void TearDown() override { CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance(); }

    QFrame m_host;
    Ui::CEventManagement m_form;
};

// Every page not built yet answers the contract as a page that cannot be
// configured, and keeps its own part of the form disabled.
TEST_F(UnconfigurableEventConfigTest, PagesNotBuiltYetStayDisabledAndChangeNothing)
{
    const struct
    {
        const char* page;
        QWidget* formPage;
        Factory make;
    } cases[] = {
        {"card link", m_form.m_pTabWidgetCardLink, Make<ACC::CEventCardLinkWidget>()},
        {"channel controller", m_form.m_pTabWidgetChanCtrl, Make<ACC::CChanCtrlEventConfig>()},
    };
    for (const auto& c : cases) {
        c.formPage->setEnabled(true);
        std::unique_ptr<CBaseEventConfig> page(c.make(m_form, &m_host));
        EXPECT_FALSE(c.formPage->isEnabled()) << c.page;
        EXPECT_EQ(page->parent(), nullptr) << c.page;
        EXPECT_FALSE(page->Load(1u)) << c.page;
        EXPECT_FALSE(page->Load(std::string("GUID"))) << c.page;
        EXPECT_FALSE(page->IsChanged()) << c.page;
        EXPECT_FALSE(page->Save()) << c.page;
        EXPECT_FALSE(page->SaveDVRRemoteParameters(ParameterStruct())) << c.page;
        page->Update();
        page->SetConfigable(true);
        page->OnBtnSave();
        page->Restore();
        EXPECT_FALSE(c.formPage->isEnabled()) << c.page << ": whatever is asked";
    }
}

}  // namespace unconfigurable_event_config_test
