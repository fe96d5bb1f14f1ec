#include "ui/MainWindow/Title/Guide/GuideStepStyle.h"

// Outside any namespace, as Qt's resource initialisation requires.
void InitGuideResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(Guide);
        return true;
    }();
    (void)registered;
}

namespace Corvane {

QString GuideStepIconStyle(const QString& picture)
{
    return QStringLiteral(
               "background-image:url(:/Corvane/Guide/Images/Guide/%1);min-width:25px;max-width:25px;max-height:26px;"
               "min-height:26px;")
        .arg(picture);
}

QString GuideStepLineStyle(bool completed)
{
    return QStringLiteral("background-image:url(:/Corvane/Guide/Images/Guide/AlarmGuide/%1);max-height:26px;")
        .arg(completed ? QStringLiteral("StepBgLineComplete.png") : QStringLiteral("StepBgLine.png"));
}

}  // namespace Corvane
