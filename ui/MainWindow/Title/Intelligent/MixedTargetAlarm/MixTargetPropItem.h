#pragma once

#include <memory>

#include <QString>
#include <QWidget>

#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetAttrTypes.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetScreenGeometry.h"

namespace Ui {
class MixTargetPropItem;
}

namespace Corvane {

// One attribute of a capture card with an icon: the SVG icon (with an
// optional number over it), the title under it and a colour swatch beside.
// Fonts follow the screen class in force when the item is made.
class CMixTargetPropItem : public QWidget
{
    Q_OBJECT

public:
    explicit CMixTargetPropItem(QWidget* parent = nullptr);
    ~CMixTargetPropItem() override;

    // An empty path hides the icon.
    void SetPic(const QString& path);
    // 1 to 255 is drawn over the icon; any other value draws no number.
    void SetNumber(unsigned int n);
    void SetText(const QString& text);
    void SetColor(corvane::E_IAPD_COLOR color);
    // Hides the content only: the item keeps its place in the card's layout.
    void SetVisible(bool visible);

    QString GetPic() const { return m_strPic; }
    QString GetNumberText() const { return m_strNumber; }
    QString GetText() const;
    QString GetColorStyle() const;
    bool IsContentVisible() const;

    static void SetScreenGeometry(E_MixTargetScreenGeometry geometry);

    // The smallest font a long attribute text is shrunk to, in points.
    static constexpr int kSmallestFont = 6;

    // The swatch's style sheet for a colour; "none" outside 1 to 16.
    static QString ColorStyleSheet(corvane::E_IAPD_COLOR color);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The title's font shrinks where a long name would be cut.
    void FitTitle();

    std::unique_ptr<Ui::MixTargetPropItem> m_pUi;
    int m_nTitleSize = 0;
    QString m_strPic;
    QString m_strNumber;

    static E_MixTargetScreenGeometry g_enumScreen;
};

}  // namespace Corvane
