#include "ui/MainWindow/PageTexts.h"

#include <QCoreApplication>

namespace Corvane {

QString PageTexts::FrameID() const
{
    return QString::fromLatin1(frameID);
}

QString PageTexts::Translate(const char* text) const
{
    return text ? QCoreApplication::translate(context, text) : QString();
}

QPixmap PageTexts::Picture(const char* path)
{
    return path ? QPixmap(QString::fromLatin1(path)) : QPixmap();
}

}  // namespace Corvane
