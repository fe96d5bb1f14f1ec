#pragma once

// A miniature of the console's layout on the settings dialog: one or two
// live-view tiles, the human and vehicle strips and the face column, shown
// as the chosen settings would lay them out. Its height follows its width.

#include <memory>

#include <QWidget>

class Ui_LayoutPreviewMixTarget;

namespace Corvane {

class CLayoutPreviewMixTarget : public QWidget
{
    Q_OBJECT

public:
    explicit CLayoutPreviewMixTarget(QWidget* parent = nullptr);
    ~CLayoutPreviewMixTarget() override;

    // false: one live view, the remaining tile fills the live-view frame.
    void ShowMultiLiveView(bool multi);
    void ShowHuman(bool show);
    void ShowVehicle(bool show);
    void ShowFace(bool show);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<Ui_LayoutPreviewMixTarget> m_pUi;
};

}  // namespace Corvane
