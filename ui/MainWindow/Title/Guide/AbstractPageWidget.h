#pragma once

#include <QFrame>

namespace Corvane {

// A page of the guide dialog; delegates find the home page by its type.
class CAbstractPageWidget : public QFrame
{
    Q_OBJECT

public:
    enum PageType
    {
        HomePage = 0,
        GuidePage = 1,
    };

    using QFrame::QFrame;

    virtual int GetPageType() const = 0;
};

}  // namespace Corvane
