#pragma once

// The stream-media-server page of the device tab. Server management is not
// part of this version: the page says so and offers nothing to change.

#include <QFrame>

class CSMSManage : public QFrame
{
    Q_OBJECT

public:
    explicit CSMSManage(QWidget* parent = nullptr);

    // Hosts call it after a user switch and when the page is brought to the front.
    void UpdateAfterSwitchUser() {}
};
