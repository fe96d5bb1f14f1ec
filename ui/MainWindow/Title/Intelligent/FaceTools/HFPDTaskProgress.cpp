#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDTaskProgress.h"

#include <algorithm>
#include <memory>

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include "libFoundry/Error.h"
#include "logical/PublicInterface/IAbstractDevice.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDSearchManager.h"

namespace Corvane {

namespace {

// What a device request needs of a device, taken on the GUI thread: the
// device object itself may go while the request is out.
class CHFPDDeviceCopy final : public corvane::IAbstractDevice
{
public:
    explicit CHFPDDeviceCopy(const corvane::IAbstractDevice& device)
        : m_strPluginID(device.GetPluginID()), m_uDeviceID(device.GetDeviceID()), m_strName(device.GetDeviceName()),
          m_eCategory(device.GetDeviceCategory()), m_login(device.GetLoginParam())
    {
    }

    std::string GetPluginID() const override { return m_strPluginID; }
    unsigned int GetDeviceID() const override { return m_uDeviceID; }
    std::string GetDeviceName() const override { return m_strName; }
    corvane::Device::DeviceCategory GetDeviceCategory() const override { return m_eCategory; }
    corvane::LoginParam GetLoginParam() const override { return m_login; }

private:
    const std::string m_strPluginID;
    const unsigned int m_uDeviceID;
    const std::string m_strName;
    const corvane::Device::DeviceCategory m_eCategory;
    const corvane::LoginParam m_login;
};

struct HFPDProgressQuestion
{
    std::string taskID;
    std::shared_ptr<const CHFPDDeviceCopy> device;
};

}  // namespace

CHFPDTaskProgress::CHFPDTaskProgress(corvane::CHFPDSearchManager* manager, QObject* parent)
    : QObject(parent), m_pManager(manager)
{
}

CHFPDTaskProgress::~CHFPDTaskProgress()
{
    for (QFuture<Answer>& running : m_listRunning)
        running.waitForFinished();
}

void CHFPDTaskProgress::Ask(const std::vector<Task>& tasks)
{
    const std::uint64_t ask = ++m_uAsk;
    QList<HFPDProgressQuestion> questions;
    for (const Task& task : tasks)
        questions.append({task.first, task.second ? std::make_shared<const CHFPDDeviceCopy>(*task.second) : nullptr});
    corvane::CHFPDSearchManager* manager = m_pManager;
    const std::function<Answer(const HFPDProgressQuestion&)> askOne = [manager](const HFPDProgressQuestion& question) {
        Answer answer;
        answer.asked = manager && question.device &&
                       manager->GetHFPDTaskProgress(question.taskID, answer.progress, nullptr, question.device.get());
        if (!answer.asked) {
            const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
            answer.errorSource = error.source;
            answer.errorCode = error.code;
        }
        return answer;
    };
    m_listRunning.erase(std::remove_if(m_listRunning.begin(), m_listRunning.end(),
                                       [](const QFuture<Answer>& running) { return running.isFinished(); }),
                        m_listRunning.end());
    // A pool task and a watcher per question, so that each answer comes on
    // its own and the pool posts nothing to the GUI thread but the tasks' ends.
    for (int index = 0; index < questions.size(); ++index) {
        auto* watcher = new QFutureWatcher<Answer>(this);
        connect(watcher, &QFutureWatcher<Answer>::finished, this, [this, watcher, ask, index] {
            if (ask == m_uAsk)
                emit SignalAnswer(index, watcher->result());
            watcher->deleteLater();
        });
        const QFuture<Answer> running = QtConcurrent::run([askOne, question = questions.at(index)] {
            return askOne(question);
        });
        m_listRunning.append(running);
        watcher->setFuture(running);
    }
}

}  // namespace Corvane
