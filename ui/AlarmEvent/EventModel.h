#pragma once

#include <QDateTime>
#include <QStandardItemModel>
#include <QString>

namespace Corvane {

// The event list: the client's informational messages with the time each
// arrived, newest first, at most 1000 rows. Messages may come from any
// thread; each is posted to the model and its row added on the model's thread.
class CEventModel : public QStandardItemModel
{
    Q_OBJECT

public:
    static constexpr int kMaxRows = 1000;

    explicit CEventModel(QObject* parent = nullptr);

    // Any thread; returns at once.
    void AddEvent(const QString& strText, const QDateTime& time);

protected:
    void customEvent(QEvent* event) override;

private slots:
    void OnAddEvent(const QString& strEventInfo);
};

}  // namespace Corvane
