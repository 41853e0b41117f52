#pragma once
// Qt makes a "runtime-<user>" folder in the temporary folder, and leaves it there, when XDG_RUNTIME_DIR is
// unset (as under a service or in a container): a test run then points the variable at a folder of its
// own, removed with this object, and also when SIGTERM, SIGINT or SIGHUP ends the run (a test's time run
// out, Ctrl+C). Make it before the QApplication and let it go after.
#include <QDir>
#include <QFile>
#include <string>

#include <stdlib.h>

#include "core/removed_at_signal.h"

class QtRuntimeFolder {
public:
    QtRuntimeFolder() {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
        std::string path = QFile::encodeName(QDir::tempPath() + "/kh-runtime-XXXXXX").toStdString();
        // Made for the owner alone, as Qt asks; Qt may keep a file or two in it.
        if (m_folder.Make(path, 1, [](char* made) { return ::mkdtemp(made) != nullptr; })) {
            qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(path));
            m_set = true;
        }
    }
    ~QtRuntimeFolder() {
        if (m_set) qunsetenv("XDG_RUNTIME_DIR");
    }
    QtRuntimeFolder(const QtRuntimeFolder&) = delete;
    QtRuntimeFolder& operator=(const QtRuntimeFolder&) = delete;

private:
    CRemovedAtSignal m_folder;
    bool m_set = false;
};
