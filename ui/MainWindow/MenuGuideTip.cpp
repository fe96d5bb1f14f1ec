#include "ui/MainWindow/MenuGuideTip.h"

#include <QBitmap>
#include <QLabel>
#include <QPixmap>

#include "CorvaGUIToolkit/MenuStyleWidget.h"
#include "CorvaGUIToolkit/WindowUtil.h"

namespace Corvane {

CorvaGUIToolkit::CMenuStyleWidget* MakeMenuGuideTip(QWidget* menu, const QString& picture, const QString& text)
{
    // Without a window of its own the tip goes with the menu.
    QWidget* window = CorvaGUIToolkit::GetParentWindow(menu->parentWidget());
    auto* tip = new CorvaGUIToolkit::CMenuStyleWidget(window ? window : menu);
    tip->setObjectName(QStringLiteral("m_pGuideTip"));
    tip->setStyleSheet(QStringLiteral("QFrame#m_pGuideTip{ border-image: url(%1); border:15px;}").arg(picture));
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setStyleSheet(QStringLiteral("font:bold;color: rgb(183, 107, 26);"));
    label->adjustSize();
    tip->SetContentWidget(label);
    const QPixmap shape(picture);
    tip->setFixedSize(shape.size());
    tip->setMask(shape.mask());
    return tip;
}

}  // namespace Corvane
