#include "CorvaPlayWindow/ui/Playback/AbstractDrawDelegate.h"

#include <cstdint>

#include <QPainter>

#include "CorvaGUIToolkit/DrawWithOpenGL.h"

namespace CorvaPlayWindow {

CAbstractDrawDelegate::CAbstractDrawDelegate(QObject* parent) : QObject(parent) {}

CAbstractDrawDelegate::~CAbstractDrawDelegate() = default;

void CAbstractDrawDelegate::DrawCallback(int iPort, void* pDC, void* pUser)
{
    if (!pUser)
        return;
    const CorvaGUIToolkit::CDrawWithOpenGL::CSurface surface(static_cast<QPainter*>(pDC));
    const auto value = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(pUser));
    static_cast<CAbstractDrawDelegate*>(pUser)->Draw(iPort, pDC, static_cast<int>(value));
}

}  // namespace CorvaPlayWindow
