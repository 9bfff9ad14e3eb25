#pragma once

#include <QDir>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

// The folder scripts/screenshots.sh asks the documentation's screenshots in; empty when a
// plain test run does not ask for them.
inline QString screenshotDir()
{
    return qEnvironmentVariable("LUMORA_SCREENSHOT_DIR");
}

// Takes the whole virtual display as `name` in that folder.
inline void shootScreen(const QString& name)
{
    QProcess import;
    import.start("import", {"-window", "root", QDir(screenshotDir()).filePath(name)});
    EXPECT_TRUE(import.waitForFinished(20000) && import.exitCode() == 0) << name.toStdString();
}
