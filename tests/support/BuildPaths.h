#pragma once

#include <QString>

namespace corvane::test {

// Where the checkout and the build put what the tests use. Only this file's
// source carries the paths, so no other test unit differs between checkouts.
QString SourcePath(const QString& relative);
QString ClientExecutable();
// The stand-ins for the stream server and the stand-alone web server.
QString StreamServerExecutable();
QString WebServerExecutable();
// The device plug-ins built beside the client.
QString DevicePluginDir();
// The plug-ins only the plug-in host's tests load.
QString TestPluginDir();
// The layout plug-ins only the ui tests load.
QString UiTestPluginDir();
// The translations the tests install, compiled at build time from the .ts
// files beside the tests: <name>.qm for <name>.ts.
QString TestTranslationDir();

}  // namespace corvane::test
