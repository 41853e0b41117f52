#pragma once
// Pictures and printed pages the tests make are kept for a developer to look at only when KH_TEST_PICTURES
// names a folder; otherwise nothing is written, since a test writes only into its own scratch folders.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtGlobal>

// The folder named by KH_TEST_PICTURES, made if need be; empty when none is named.
inline QString FolderForALook() {
    const QString folder = qEnvironmentVariable("KH_TEST_PICTURES");
    if (!folder.isEmpty()) QDir().mkpath(folder);
    return folder;
}

// `picture` saved as `fileName` (its ending gives the format) in that folder: false only when a folder is
// named and the picture could not be written there.
inline bool KeepForALook(const QImage& picture, const QString& fileName) {
    const QString folder = FolderForALook();
    return folder.isEmpty() || picture.save(QDir(folder).filePath(fileName));
}

// A file the test made (a printed PDF) copied into that folder as `fileName`.
inline void KeepFileForALook(const QString& path, const QString& fileName) {
    const QString folder = FolderForALook();
    if (folder.isEmpty()) return;
    const QString kept = QDir(folder).filePath(fileName);
    QFile::remove(kept);
    QFile::copy(path, kept);
}
