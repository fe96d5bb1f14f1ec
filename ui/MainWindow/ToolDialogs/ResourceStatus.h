#pragma once

#include <QString>

namespace Corvane {

// One row of the resources overview: the resource's name, how many the
// client manages and how many it may manage at most, as shown.
struct ResourceStatus
{
    QString strName;
    QString strUsed;
    QString strTotal;
};

}  // namespace Corvane
