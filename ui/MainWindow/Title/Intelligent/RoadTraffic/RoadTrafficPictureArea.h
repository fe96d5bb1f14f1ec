#pragma once

#include <QFrame>
#include <QString>

namespace CorvaGUIToolkit {
class CLabel;
}

namespace Corvane {

// One thumbnail of the picture viewer's strip: the picture scaled into the
// cell, or the fetch error in its place; a one-pixel border marks the chosen one.
class CRoadTrafficPictureArea : public QFrame
{
    Q_OBJECT

public:
    CRoadTrafficPictureArea(int iIndex, QWidget* parent = nullptr);

    // The bytes stay the viewer's; they are drawn at the next resize.
    void SetPictureParameter(const char* bytes, unsigned int length, const QString& text);
    void SetSelected();
    void ClearSelect();

signals:
    void SignalImageClicked(int iIndex);

private slots:
    void OnSignalImageClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitUi();

    CorvaGUIToolkit::CLabel* m_pPictureLabel = nullptr;
    QString m_strText;
    const char* m_pPictureBytes = nullptr;
    unsigned int m_uiPictureLength = 0;
    const int m_iIndex;
};

}  // namespace Corvane
