#pragma once

#include <QObject>

namespace CorvaPlayWindow {

// The download panel of a host page; a playback window only keeps it for
// the host.
class CBaseDownloadWidget : public QObject
{
    Q_OBJECT

public:
    explicit CBaseDownloadWidget(QObject* parent = nullptr) : QObject(parent) {}
};

}  // namespace CorvaPlayWindow
