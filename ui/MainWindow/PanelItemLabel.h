#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

#include "CorvaGUIToolkit/MultiPairData.h"

namespace Corvane {

// One tile of the control panel: icon, name and description of a page, the
// page key in its pair data (2356 frame ID, 2357 plug-in PID). It paints
// itself; selected or under the mouse it is white on the hover picture.
// Its width is 288 so that three columns keep within the window; it grows
// taller where its texts need more room in its font: a name too long for one
// line wraps, the description wraps under it.
class CPanelItemLabel : public QLabel, public CorvaGUIToolkit::CMultiPairData
{
    Q_OBJECT

public:
    static constexpr int kWidth = 288;
    static constexpr int kHeight = 92;

    explicit CPanelItemLabel(QWidget* parent = nullptr);

    void SetItemPixmap(const QPixmap& pixmap);
    void SetItemText(const QString& text);
    // Also the tile's tool tip.
    void SetItemDescription(const QString& description);
    void SetSelect(bool selected);
    bool IsSelected() const { return m_bSelected; }

    // Where the name and the description are drawn; empty without the text.
    QRect TitleRect() const;
    QRect DescriptionRect() const;

    QString GetItemText() const { return m_strItemText; }
    QString GetItemDescription() const { return m_strItemDescription; }
    // The page key the tile opens.
    QString GetFrameID() const;
    QString GetPluginPID() const;

signals:
    void SignalItemClicked(CPanelItemLabel* pItem);
    void SignalItemEnter(CPanelItemLabel* pItem);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the texts go: the contents less the insets and the icon.
    QRect TextArea() const;
    QFont TitleFont() const;
    // Grows the tile, from its fixed size, in height until its texts fit.
    void FitSizeToTexts();
    bool IsHovered();

    QPixmap m_pixItem;
    QString m_strItemText;
    QString m_strItemDescription;
    bool m_bSelected = false;
};

}  // namespace Corvane
