#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QtGlobal>

namespace corvane::test {

// Collects what reaches Qt's message handler (the console, in the client)
// while it exists, from any thread. One capture at a time.
class QtMessageCapture
{
public:
    QtMessageCapture()
    {
        std::lock_guard<std::mutex> lock(Mutex());
        Messages().clear();
        m_previous = qInstallMessageHandler(&Collect);
    }
    ~QtMessageCapture() { qInstallMessageHandler(m_previous); }
    QtMessageCapture(const QtMessageCapture&) = delete;
    QtMessageCapture& operator=(const QtMessageCapture&) = delete;

    // The texts of every message, in the order they came.
    std::vector<std::string> Texts() const { return Select([](QtMsgType) { return true; }); }
    // The same for the debug messages only.
    std::vector<std::string> DebugTexts() const { return Select([](QtMsgType type) { return type == QtDebugMsg; }); }

private:
    template <class Keep>
    static std::vector<std::string> Select(Keep keep)
    {
        std::lock_guard<std::mutex> lock(Mutex());
        std::vector<std::string> texts;
        for (const auto& [type, text] : Messages()) {
            if (keep(type))
                texts.push_back(text);
        }
        return texts;
    }
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static std::vector<std::pair<QtMsgType, std::string>>& Messages()
    {
        static std::vector<std::pair<QtMsgType, std::string>> messages;
        return messages;
    }
    static void Collect(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        std::lock_guard<std::mutex> lock(Mutex());
        Messages().emplace_back(type, message.toStdString());
    }

    QtMessageHandler m_previous = nullptr;
};

}  // namespace corvane::test
