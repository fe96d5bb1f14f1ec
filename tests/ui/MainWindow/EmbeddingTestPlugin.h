#pragma once

#include <string>

#include <QString>
#include <QStringList>

#include "TestAppPlugin.h"
#include "ui/MainWindow/IEmbedWidget.h"

namespace corvane::test {

// An application plug-in whose user interface a wizard may embed: it notes
// the embedding calls in a list of their own ("BeginEmbed", "EndEmbed",
// "View n", "Asked key") and answers every key with the answer set.
class CEmbeddingTestPlugin : public CTestAppPlugin, public IEmbedWidget
{
public:
    CEmbeddingTestPlugin(const std::string& id, IAbstractWidget* page, QStringList& journal, QStringList& calls)
        : CTestAppPlugin(id, page, journal), m_calls(calls)
    {
    }

    bool BeginEmbed() override { return Note("BeginEmbed"); }
    bool EndEmbed() override { return Note("EndEmbed"); }
    bool ShowEmbedPage(int& view) override { return Note("View " + QString::number(view)); }
    bool GetEmbedValue(const std::string& key, std::string& answer) override
    {
        answer = m_strAnswer;
        return Note("Asked " + QString::fromStdString(key));
    }

    std::string m_strAnswer;

private:
    bool Note(const QString& call)
    {
        m_calls.append(call);
        return true;
    }

    QStringList& m_calls;
};

}  // namespace corvane::test
