#pragma once

#include <vector>

#include <QObject>
#include <QString>

namespace Foundry {
struct SetAsideDatabase;
}

namespace Corvane {

// Tells the operator, in one message box, which damaged databases (and
// damaged files of the site's devices) were kept aside and where, each one
// once. While the notice exists, a database set
// aside later, by any thread, is told as soon as the GUI thread is free.
// Damaged encryption settings, which cost the accounts their keys, are told
// the same way, and so is a database the start cannot use.
class CSetAsideDatabaseNotice : public QObject
{
    Q_OBJECT

public:
    explicit CSetAsideDatabaseNotice(const QString& title, QObject* parent = nullptr);
    ~CSetAsideDatabaseNotice() override;

    // The box for those set aside and not told yet; nothing when there are
    // none. GUI thread.
    void ShowPending();
    // The box for the encryption settings kept as keptAs and replaced by new
    // keys; nothing when keptAs is empty. GUI thread.
    void ShowKeptEncryptionSettings(const QString& keptAs);
    // The box for the start's database check that failed, with the check's
    // reason: which database, why and what to do. GUI thread.
    void ShowUnusable(const QString& reason);
    // What the database check says of an imported configuration it did not
    // take; nothing when it says nothing.
    void ShowHandOver(const QString& text);

    static QString Text(const std::vector<Foundry::SetAsideDatabase>& databases);
    static QString EncryptionSettingsText(const QString& keptAs);
    static QString UnusableText(const QString& reason);

private:
    void Tell(const QString& text);

    QString m_strTitle;
};

}  // namespace Corvane
