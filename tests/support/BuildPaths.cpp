#include "support/BuildPaths.h"

namespace corvane::test {

QString SourcePath(const QString& relative)
{
    return QStringLiteral(CORVANE_SOURCE_DIR "/") + relative;
}

QString ClientExecutable()
{
    return QStringLiteral(CORVANE_EXECUTABLE);
}

QString StreamServerExecutable()
{
    return QStringLiteral(CORVANE_STREAM_SERVER);
}

QString WebServerExecutable()
{
    return QStringLiteral(CORVANE_WEB_SERVER);
}

QString DevicePluginDir()
{
    return QStringLiteral(CORVANE_PLUGIN_DIR);
}

QString TestPluginDir()
{
    return QStringLiteral(CORVANE_TEST_PLUGIN_DIR);
}

QString UiTestPluginDir()
{
    return QStringLiteral(CORVANE_UI_TEST_PLUGIN_DIR);
}

QString TestTranslationDir()
{
    return QStringLiteral(CORVANE_TEST_TRANSLATION_DIR);
}

}  // namespace corvane::test
