#include "ui/MainWindow/AuxiliaryWindowTitle.h"

#include <QLabel>
#include <QToolButton>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "ui/CorvaApplication/IClientTitleAPI.h"
#include "ui/CorvaApplication/LayoutManager.h"
#include "ui/MainWindow/ResolutionMenu.h"

namespace Corvane {

namespace {

constexpr QSize kButtonIconSize(23, 21);

void SetLook(QToolButton* button, const char* icon, const char* styleSheet)
{
    button->setIconSize(kButtonIconSize);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setStyleSheet(QLatin1String(styleSheet));
}

}  // namespace

CAuxiliaryWindowTitle::CAuxiliaryWindowTitle(QWidget* parent) : CWindowTitle(parent)
{
    InitButtonLooks();
    QWidget* strip = MakeButtonStrip();
    if (IClientTitleAPI* api = CorvaGUIToolkit::CUiSingleton<CLayoutManager>::Instance()->GetClientTitleAPI())
        api->LayoutAuxiliaryTitle(this, {{2, GetTitleLabel()}, {6, strip}});
    // A layout that left the strip out must not leak it.
    if (!strip->parent())
        strip->setParent(this);
}

void CAuxiliaryWindowTitle::InitButtonLooks()
{
    GetResolutionButton()->setMenu(GetResolutionMenu());
    GetResolutionButton()->setPopupMode(QToolButton::InstantPopup);
    GetMinimizeButton()->hide();
    SetLook(GetCloseButton(), ":/Corvane/Dialog/Images/Public/Control/Dialog/Close.png",
            "border-image:url(:/Corvane/Dialog/Images/Public/Control/Dialog/TitleRightBtn.png)");
    SetLook(GetLockButton(), ":/Corvane/Dialog/Images/Public/Control/Dialog/Lock.png",
            "border-image:url(:/Corvane/Dialog/Images/Public/Control/Dialog/TitleBtnhover.png)");
    SetLook(GetResolutionButton(), ":/Corvane/Dialog/Images/Public/Control/Dialog/FullScreen.png",
            "border-image:url(:/Corvane/Dialog/Images/Public/Control/Dialog/TitleMiddleBtnHover.png)");
}

}  // namespace Corvane
