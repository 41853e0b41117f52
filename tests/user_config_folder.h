#pragma once
// The user's configuration folder (XDG_CONFIG_HOME) pointed at an empty folder of one test's own while it
// lives, and put back after: what the test saves there (the preference file, the recent-file list) is
// read by no other test, in whatever order they run.
#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

class UserConfigFolder {
public:
    UserConfigFolder() { qputenv("XDG_CONFIG_HOME", m_folder.path().toUtf8()); }
    ~UserConfigFolder() {
        if (m_kept.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_kept);
    }
    UserConfigFolder(const UserConfigFolder&) = delete;
    UserConfigFolder& operator=(const UserConfigFolder&) = delete;

private:
    QByteArray m_kept = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir m_folder;
};
