#pragma once

// The progress of a page's comparison tasks, asked of their devices on the
// thread pool all at once: a page turning to its task list does not wait
// for its devices, and each answer reaches the GUI thread as it comes. The
// pool tasks hold copies of what they need of the devices, never the
// page's device objects.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <QFuture>
#include <QObject>

namespace corvane {
class CHFPDSearchManager;
class IAbstractDevice;
}  // namespace corvane

namespace Corvane {

class CHFPDTaskProgress : public QObject
{
    Q_OBJECT

public:
    // A task identifier and the device that runs it.
    using Task = std::pair<std::string, const corvane::IAbstractDevice*>;
    struct Answer
    {
        bool asked = false;
        int progress = 0;
        // The playback library's last error when the device was not asked.
        std::int32_t errorSource = 0;
        std::int32_t errorCode = 0;
    };

    CHFPDTaskProgress(corvane::CHFPDSearchManager* manager, QObject* parent);
    // Waits for the questions still out; each is one bounded device request.
    ~CHFPDTaskProgress() override;

    // Asks the progress of every task; the answers still due to an earlier
    // Ask are dropped. GUI thread.
    void Ask(const std::vector<Task>& tasks);

signals:
    // The answer for tasks[index] of the last Ask, on the GUI thread.
    void SignalAnswer(int index, const Corvane::CHFPDTaskProgress::Answer& answer);

private:
    corvane::CHFPDSearchManager* m_pManager = nullptr;
    std::uint64_t m_uAsk = 0;
    QList<QFuture<Answer>> m_listRunning;
};

}  // namespace Corvane
