#include "ui/MainWindow/ResolutionMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QScreen>

#include "CorvaGUIToolkit/WidgetMaximizeManager.h"
#include "CorvaGUIToolkit/WidgetSizeFactory.h"
#include "CorvaGUIToolkit/WindowUtil.h"

namespace Corvane {

namespace {

const QSize kMaximized(-1, -1);
const QSize kSize1024(1024, 768);
const QSize kSize1280(1280, 1024);
const QSize kSize1440(1440, 900);
const QSize kSize1680(1680, 1050);

}  // namespace

CResolutionMenu::CResolutionMenu(QWidget* parent) : CMenu(parent), m_pGroup(new QActionGroup(this))
{
    m_pAction1024 = AddSizeAction(QStringLiteral("1024*768"), &CResolutionMenu::OnChangSizeTo1024);
    m_pAction1280 = AddSizeAction(QStringLiteral("1280*1024"), &CResolutionMenu::OnChangSizeTo1280);
    m_pAction1440 = AddSizeAction(QStringLiteral("1440*900"), &CResolutionMenu::OnChangSizeTo1440);
    m_pAction1680 = AddSizeAction(QStringLiteral("1680*1050"), &CResolutionMenu::OnChangSizeTo1680);
    m_pActionFull = AddSizeAction(tr("Maximize"), &CResolutionMenu::OnChangSizeToFull);
    m_vecFixedSizes = {
        {m_pAction1024, kSize1024}, {m_pAction1280, kSize1280}, {m_pAction1440, kSize1440}, {m_pAction1680, kSize1680}};
    connect(this, &QMenu::aboutToShow, this, &CResolutionMenu::OnUpdateOfferedSizes);
}

QAction* CResolutionMenu::AddSizeAction(const QString& text, void (CResolutionMenu::*slot)())
{
    QAction* action = addAction(text);
    action->setCheckable(true);
    m_pGroup->addAction(action);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

QWidget* CResolutionMenu::Window(CorvaGUIToolkit::CWidgetSizeFactory*& sizes)
{
    // The window of the title that holds the menu (the menu itself pops up as a window of its own).
    QWidget* window = CorvaGUIToolkit::GetParentWindow(parentWidget());
    sizes = dynamic_cast<CorvaGUIToolkit::CWidgetSizeFactory*>(window);
    return sizes ? window : nullptr;
}

void CResolutionMenu::ShowNormal(const QSize& size)
{
    CorvaGUIToolkit::CWidgetSizeFactory* sizes = nullptr;
    if (QWidget* window = Window(sizes))
        sizes->ShowNormal(window, size);
}

void CResolutionMenu::OnChangSizeTo1024()
{
    ShowNormal(kSize1024);
}

void CResolutionMenu::OnChangSizeTo1280()
{
    ShowNormal(kSize1280);
}

void CResolutionMenu::OnChangSizeTo1440()
{
    ShowNormal(kSize1440);
}

void CResolutionMenu::OnChangSizeTo1680()
{
    ShowNormal(kSize1680);
}

void CResolutionMenu::OnChangSizeToFull()
{
    CorvaGUIToolkit::CWidgetSizeFactory* sizes = nullptr;
    QWidget* window = Window(sizes);
    if (!window)
        return;
    if (CorvaGUIToolkit::CWidgetMaximizeManager::GetWidgetMaximizeMode() ==
        CorvaGUIToolkit::CWidgetMaximizeManager::FullScreen)
        sizes->ShowFullScreen(window);
    else
        sizes->ShowMaximized(window);
}

void CResolutionMenu::OnShowResolution(int iWidth, int iHeight)
{
    CorvaGUIToolkit::CWidgetSizeFactory* sizes = nullptr;
    if (!Window(sizes))
        return;
    const QSize size(iWidth, iHeight);
    if (size == kMaximized) {
        OnChangSizeToFull();
        m_pActionFull->setChecked(true);
    } else if (const FixedSize* fixed = FindFixedSize(size)) {
        ShowNormal(fixed->size);
        fixed->action->setChecked(true);
    }
}

void CResolutionMenu::OnUpdateResolution()
{
    CorvaGUIToolkit::CWidgetSizeFactory* sizes = nullptr;
    QWidget* window = Window(sizes);
    if (!window)
        return;
    if (sizes->IsMaximized() || sizes->IsFullScreen())
        m_pActionFull->setChecked(true);
    else if (const FixedSize* fixed = FindFixedSize(window->geometry().size()))
        fixed->action->setChecked(true);
}

void CResolutionMenu::OnUpdateOfferedSizes()
{
    CorvaGUIToolkit::CWidgetSizeFactory* sizes = nullptr;
    QWidget* window = Window(sizes);
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        return;
    const QSize available = screen->availableGeometry().size();
    const QSize frameMargins = window->frameGeometry().size() - window->geometry().size();
    for (const FixedSize& fixed : m_vecFixedSizes) {
        const QSize frame = fixed.size + frameMargins;
        fixed.action->setEnabled(frame.width() <= available.width() && frame.height() <= available.height());
    }
}

const CResolutionMenu::FixedSize* CResolutionMenu::FindFixedSize(const QSize& size) const
{
    for (const FixedSize& fixed : m_vecFixedSizes) {
        if (fixed.size == size)
            return &fixed;
    }
    return nullptr;
}

}  // namespace Corvane
