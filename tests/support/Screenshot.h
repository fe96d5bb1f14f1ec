#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QWidget>

namespace corvane::test {

// With CORVANE_SCREENSHOT_DIR set (a run under Xvfb), shows the window in
// front, lets it paint and takes the screen as <dir>/<name>.png with
// ImageMagick's import; otherwise does nothing.
inline void Screenshot(const QString& name, QWidget* window)
{
    const QString dir = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR");
    if (dir.isEmpty() || !window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
    QElapsedTimer painted;
    painted.start();
    while (painted.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                 dir + QLatin1Char('/') + name + QStringLiteral(".png")});
}

}  // namespace corvane::test
