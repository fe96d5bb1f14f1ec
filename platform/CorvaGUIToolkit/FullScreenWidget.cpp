#include "CorvaGUIToolkit/FullScreenWidget.h"

namespace CorvaGUIToolkit {

CFullScreenWidget::CFullScreenWidget(QWidget* parent) : QWidget(parent) {}

void CFullScreenWidget::SetFullScreen(bool fullScreen)
{
    if (fullScreen == m_bFullScreen)
        return;
    m_bFullScreen = fullScreen;
    // A child that becomes a window leaves its parent's layout, and takes its
    // place there again once it is a child once more.
    if (fullScreen) {
        m_eEmbeddedFlags = windowFlags();
        setWindowFlags(m_eEmbeddedFlags | Qt::Window);
        showFullScreen();
    } else {
        setWindowFlags(m_eEmbeddedFlags);
        showNormal();
    }
}

}  // namespace CorvaGUIToolkit
