#pragma once

#include <QWidget>

namespace CorvaGUIToolkit {

// A widget that can leave its place in a window to fill a whole screen, and
// come back to the same place.
class CFullScreenWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CFullScreenWidget(QWidget* parent = nullptr);

    void SetFullScreen(bool fullScreen);
    bool IsFullScreen() const { return m_bFullScreen; }

private:
    bool m_bFullScreen = false;
    Qt::WindowFlags m_eEmbeddedFlags;
};

}  // namespace CorvaGUIToolkit
