// The language menu of the toolkit: entries that show a picture instead of a
// text, drawn by a style of the menu's own around the platform's.
#include "CorvaGUIToolkit/LanguageMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "CorvaGUIToolkit/DeferredIcon.h"

namespace CorvaGUIToolkit {

namespace {

// The property under which an entry keeps its picture's path.
const char kPictureProperty[] = "CorvaGUIToolkitLanguagePicture";
// Room between the check column and the picture, and above and below it.
constexpr int kPictureMargin = 4;

QPixmap EntryPicture(const QStyleOption* option, const QWidget* widget)
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    const auto* menu = qobject_cast<const QMenu*>(widget);
    if (!item || !menu || item->menuItemType != QStyleOptionMenuItem::Normal)
        return QPixmap();
    // The option names no action: the entry is found by where it is drawn.
    for (QAction* action : menu->actions()) {
        if (menu->actionGeometry(action) == item->rect)
            return QPixmap(action->property(kPictureProperty).toString());
    }
    return QPixmap();
}

// Sizes and draws the picture entries; everything else is the base style's.
class CLanguageMenuStyle : public QProxyStyle
{
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type != CT_MenuItem || !item || item->menuItemType != QStyleOptionMenuItem::Normal)
            return result;
        const QPixmap picture = item->icon.pixmap(item->icon.actualSize(QSize(256, 64)));
        if (picture.isNull())
            return result;
        const QSize shown = picture.size() / picture.devicePixelRatio();
        return QSize(qMax(result.width(), item->maxIconWidth + shown.width() + 6 * kPictureMargin),
                     qMax(result.height(), shown.height() + 2 * kPictureMargin));
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const QPixmap picture = element == CE_MenuItem ? EntryPicture(option, widget) : QPixmap();
        if (picture.isNull()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionMenuItem plain = *qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        plain.icon = QIcon();
        plain.text.clear();
        QProxyStyle::drawControl(element, &plain, painter, widget);
        const QSize shown = picture.size() / picture.devicePixelRatio();
        const QRect area = plain.rect.adjusted(plain.maxIconWidth + 2 * kPictureMargin, 0, 0, 0);
        const QRect target = QStyle::alignedRect(plain.direction, Qt::AlignLeft | Qt::AlignVCenter, shown, area);
        painter->drawPixmap(target, picture);
    }
};

}  // namespace

CLanguageMenu::CLanguageMenu(const QString& title, QWidget* parent) : CMenu(title, parent)
{
    // One style for every language menu; it outlives them all.
    static QPointer<CLanguageMenuStyle> s_pStyle;
    if (!s_pStyle) {
        s_pStyle = new CLanguageMenuStyle;
        s_pStyle->setParent(QCoreApplication::instance());
    }
    setStyle(s_pStyle);
}

// Only the picture's header is read here: the picture itself is read when
// the menu is first shown, so a menu the user never opens costs no decoding.
QAction* CLanguageMenu::AddLanguageAction(const QString& picturePath)
{
    const QIcon icon = DeferredIcon(picturePath);
    if (icon.isNull())
        return nullptr;
    QAction* action = addAction(QString());
    // Carried as the icon too, so that the entry is sized for it.
    action->setIcon(icon);
    action->setProperty(kPictureProperty, picturePath);
    return action;
}

}  // namespace CorvaGUIToolkit
