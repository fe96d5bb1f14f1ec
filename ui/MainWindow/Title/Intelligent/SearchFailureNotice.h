#pragma once

// The failure notice of the report searches. A search over several cameras
// and periods tells its failures once, when it ends: each error with the
// cameras that failed with it. A failure outside such a search is told at once.

#include <QCoreApplication>

class QString;
class QWidget;

namespace Corvane {

class CSearchFailureNotice
{
    Q_DECLARE_TR_FUNCTIONS(Corvane::CSearchFailureNotice)

public:
    // GUI thread. The information manager's failure notice ("Gate Failed to
    // search data. <error>"), or, while a gathering is open, kept for it.
    static void Show(const QString& errorText, const QString& cameraName, const QString& failedText, QWidget* parent);

    // GUI thread: the failures shown while the outermost gathering lives are
    // told when it goes, one notice for each failed text, over the window of
    // the first failure.
    class Gathering
    {
    public:
        Gathering();
        ~Gathering();
        Gathering(const Gathering&) = delete;
        Gathering& operator=(const Gathering&) = delete;
    };
};

}  // namespace Corvane
