#include "ui/ResourceManage/AddDeviceTypeDlg.h"

#include <algorithm>
#include <iterator>

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/CheckBox.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/PublicClientController.h"
#include "ui/ResourceManage/AdvancedSearchWidget.h"
#include "ui/ResourceManage/DeviceResourceModel.h"
#include "ui/ResourceManage/DeviceResourceTranslation.h"

namespace add_device_type_dlg {

using Kind = CDeviceResourceModel::enumServerItemType;

// Each category the dialog can switch on, in the order the accept switches them.
struct Offer
{
    corvane::Device::DeviceCategory category;
    Kind kind;
    const char* name;
};

const Offer kOffers[] = {
    {corvane::Device::CloudDevice, CDeviceResourceModel::SkyletDevice, "m_pCheckBoxSkylet"},
    {corvane::Device::StreamMediaServer, CDeviceResourceModel::StreamMediaServer, "m_pCheckBoxSMS"},
    {corvane::Device::TransportThirdPartyDevice, CDeviceResourceModel::TransportThirdPartyDevice,
     "m_pCheckBoxTransportThirdPartyDevice"},
    {corvane::Device::IntrusionAlarmPanel, CDeviceResourceModel::FerrantDevice, "m_pCheckBoxFerrant"},
    {corvane::Device::UpgradeServer, CDeviceResourceModel::UpgradeServer, "m_pCheckBoxUpgradeServer"},
};

QString SkyletName()
{
    const CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    return controller ? controller->GetSkyletTrans() : QString();
}

}  // namespace add_device_type_dlg

namespace adt = add_device_type_dlg;

CAddDeviceTypeDlg::CAddDeviceTypeDlg(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    setObjectName(QStringLiteral("CAddDeviceTypeDlg"));
    SetCloseBtnVisible(true);
    auto* content = new QVBoxLayout(GetSetUpUiWidget());
    auto* intro = new QLabel(tr("Select device type for the client:"), GetSetUpUiWidget());
    intro->setObjectName(QStringLiteral("m_pLabel"));
    intro->setWordWrap(true);
    content->addWidget(intro);
    auto* boxes = new QGridLayout;
    boxes->setObjectName(QStringLiteral("gridLayout"));
    boxes->setSpacing(6);
    content->addLayout(boxes);
    m_pBar = new Corvane::CAdvancedSearchWidget(GetSetUpUiWidget());
    m_pBar->setObjectName(QStringLiteral("widget"));
    content->addWidget(m_pBar);
    m_pDescriptions = new QFrame(GetSetUpUiWidget());
    m_pDescriptions->setObjectName(QStringLiteral("frame"));
    auto* lines = new QVBoxLayout(m_pDescriptions);
    lines->setObjectName(QStringLiteral("gridLayout_3"));
    lines->setContentsMargins(11, 11, 11, 11);
    content->addWidget(m_pDescriptions);
    content->addStretch();

    const Corvane::CDeviceResourceTranslation translation;
    const bool brandNeutral =
        CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetVersionType() != 0;
    const QString skylet = adt::SkyletName();
    const auto makeLine = [this, lines](const char* name, const QString& text) {
        auto* line = new QLabel(text, m_pDescriptions);
        line->setObjectName(QLatin1String(name));
        line->setWordWrap(true);
        lines->addWidget(line);
        return line;
    };
    const auto makeBox = [this](const char* name, const QString& text) {
        auto* box = new CorvaGUIToolkit::CCheckBox(GetSetUpUiWidget());
        box->setObjectName(QLatin1String(name));
        box->setText(text);
        box->setMinimumHeight(25);
        box->hide();
        return box;
    };
    m_marb = {makeBox("m_pCheckBoxMarbDevice", brandNeutral ? tr("Device") : tr("Marb Device")),
              makeLine("m_pLabelMarbDevice", translation.GetMarbDeviceDescription())};
    m_marb.line->setToolTip(translation.GetMarbDeviceFullDescription());
    const QString texts[][2] = {
        {tr("Device on %1").arg(skylet), tr("Device on %1: The device(s) registered on %1").arg(skylet)},
        {tr("Stream media server"),
         tr("Stream media server:Transmitting real-time audio and video streaming to reduce device network load")},
        {tr("Transport Third Party Device"),
         tr("Transport Third Party Device: Third Party Encoder Device,used by transport product")},
        {tr("Ferrant Control Panel"), tr("Ferrant Control Panel:Bastion 32, QDX 46")},
        {tr("Upgrade Server"),
         tr("Upgrade server: obtain device upgrade information from the %1 platform and upgrade the device")
             .arg(skylet)},
    };
    const char* lineNames[] = {"m_pLabelSkylet", "m_pLabelSMS", "m_pLabelTransportThirdPartyDevice", "m_pLabeFerrant",
                               "m_pLabeUpgradeServer"};
    for (int i = 0; i < int(std::size(adt::kOffers)); ++i) {
        Category category{makeBox(adt::kOffers[i].name, texts[i][0]), makeLine(lineNames[i], texts[i][1])};
        category.line->hide();
        m_mapCategories[adt::kOffers[i].category] = category;
    }

    // Own devices and stream media servers lead; the plug-ins' kinds follow in load order.
    boxes->addWidget(m_marb.box, 0, 0);
    m_marb.box->setChecked(true);
    m_marb.box->setEnabled(false);
    m_marb.box->show();
    Offer(corvane::Device::StreamMediaServer, 1, boxes);
    int position = 2;
    for (const corvane::IClientManagerPluginAPI* plugin : CDeviceResourceModel::ManagerPlugins()) {
        const int kind =
            CDeviceResourceModel::FerrantExcluded()
                ? CDeviceResourceModel::KindOfPlugin(
                      *plugin, {CDeviceResourceModel::TransportThirdPartyDevice, CDeviceResourceModel::SkyletDevice,
                                CDeviceResourceModel::UpgradeServer})
                : CDeviceResourceModel::KindOfPlugin(
                      *plugin, {CDeviceResourceModel::TransportThirdPartyDevice, CDeviceResourceModel::SkyletDevice,
                                CDeviceResourceModel::FerrantDevice, CDeviceResourceModel::UpgradeServer});
        for (const adt::Offer& offer : adt::kOffers) {
            if (offer.kind == kind)
                Offer(offer.category, position++, boxes);
        }
    }
    CBaseDialogWithBottom::ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnAddDevice()));
    connect(m_pBar, &Corvane::CAdvancedSearchWidget::SignalClicked, this, &CAddDeviceTypeDlg::OnShowHideBtnClicked);
    m_pDescriptions->hide();
    resize(540, 300);
    SetTitle(tr("Add Device Type"));
}

void CAddDeviceTypeDlg::Offer(corvane::Device::DeviceCategory category, int position, QGridLayout* boxes)
{
    const Category& offered = m_mapCategories[category];
    boxes->addWidget(offered.box, position / 2, position % 2);
    offered.box->show();
    offered.line->show();
    const auto offer = std::find_if(std::begin(adt::kOffers), std::end(adt::kOffers),
                                    [category](const adt::Offer& o) { return o.category == category; });
    if (CDeviceResourceModel::IsKindEnabled(offer->kind)) {
        offered.box->setChecked(true);
        offered.box->setEnabled(false);
    }
}

void CAddDeviceTypeDlg::OnShowHideBtnClicked(bool)
{
    // The frame's visibility decides, whatever the button says.
    const bool show = m_pDescriptions->isHidden();
    m_pDescriptions->setVisible(show);
    resize(540, show ? 490 : 300);
}

void CAddDeviceTypeDlg::OnAddDevice()
{
    CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    for (const adt::Offer& offer : adt::kOffers) {
        const Category& category = m_mapCategories[offer.category];
        if (controller && !category.box->isHidden() && category.box->isEnabled() && category.box->isChecked())
            controller->SetEnableDeviceMgr(offer.category, true);
    }
    accept();
}
