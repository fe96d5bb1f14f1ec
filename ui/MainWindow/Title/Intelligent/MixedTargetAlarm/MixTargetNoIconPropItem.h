#pragma once

#include <memory>

#include <QString>
#include <QWidget>

#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetAttrTypes.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetScreenGeometry.h"

namespace Ui {
class MixTargetNoIconPropItem;
}

namespace Corvane {

// One attribute of a vehicle card without icon: a value line (a text or a
// colour swatch) above the attribute's name. Fonts follow the screen class
// in force when the item is made.
class CMixTargetNoIconPropItem : public QWidget
{
    Q_OBJECT

public:
    explicit CMixTargetNoIconPropItem(QWidget* parent = nullptr);
    ~CMixTargetNoIconPropItem() override;

    // Shows the text in the value line instead of the swatch.
    void SetItemText(const QString& text);
    // Shows the swatch in the value line instead of the text.
    void SetColor(corvane::E_IAPD_COLOR color);
    // The name line.
    void SetText(const QString& text);
    // Hides the content only: the item keeps its place in the card's layout.
    void SetVisible(bool visible);

    QString GetItemText() const;
    QString GetText() const;
    QString GetColorStyle() const;
    bool IsItemTextShown() const;
    bool IsColorShown() const;
    bool IsContentVisible() const;

    static void SetScreenGeometry(E_MixTargetScreenGeometry geometry);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Fonts shrink where a long name or value would be cut.
    void FitTexts();

    std::unique_ptr<Ui::MixTargetNoIconPropItem> m_pUi;
    int m_nNameSize = 0;
    int m_nValueSize = 0;

    static E_MixTargetScreenGeometry g_enumScreen;
};

}  // namespace Corvane
