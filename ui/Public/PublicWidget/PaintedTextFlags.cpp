#include "ui/Public/PublicWidget/PaintedTextFlags.h"

#include <QString>

namespace Corvane {

int PaintedTextFlags(const QString& text)
{
    const int direction = text.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    return Qt::TextWordWrap | Qt::AlignLeft | direction;
}

}  // namespace Corvane
