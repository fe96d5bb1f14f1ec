#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

namespace Corvane {

// The application's native event filter: installed so that native events
// can be looked at in one place, it filters none of them.
class CCorvaneEventFilter : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit CCorvaneEventFilter(QObject* parent = nullptr) : QObject(parent) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;
};

}  // namespace Corvane
