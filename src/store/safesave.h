#pragma once
// Writing a file so that its old or its new content is whole on disk at
// every instant, and the file stays the file it was: its owner, group, mode,
// access control list, extended attributes and hard links.
//
// Usually the new content goes into a file of its own beside the old one,
// which takes over the old one's owner, group, mode and attributes, and is
// renamed over it once it is complete and on disk. Where that new file
// cannot become the old one (another owner we cannot give it to, an
// attribute we cannot set, more than one hard link), the old file is
// overwritten in place instead, after a complete copy of it has been put on
// disk beside it as NAME~; the copy goes once the new content is on disk.
// A symbolic link is written through: the file it points to is saved.
#include <QByteArrayView>
#include <QString>

class SafeSave {
public:
    explicit SafeSave(const QString& path);
    ~SafeSave(); // an unfinished save is cancelled
    SafeSave(const SafeSave&) = delete;
    SafeSave& operator=(const SafeSave&) = delete;

    // Prepares the new content's file; false when it cannot be made.
    bool open();
    // Appends bytes; false when they could not all be written.
    bool write(QByteArrayView bytes);
    // Forces the bytes to disk and closes the file: false when the disk or
    // the share reports an error, which also ends the save (nothing changed).
    bool finish();
    // Puts the finished file in the old one's place; false when that fails,
    // and the old file stays as it was.
    bool commit();
    // Gives up: the old file stays as it was (written back from its copy
    // when it was already being overwritten).
    void cancel();

    // Whether the old file is overwritten in place.
    bool inPlace() const { return m_inPlace; }
    // The file written: the path, or the file a symbolic link points to.
    QString target() const { return m_target; }

private:
    bool openReplacement();
    bool openInPlace();
    bool closeFile();

    QString m_path;
    QString m_target;
    QString m_tempName;    // the replacement's name beside the old file, once it has one
    QString m_backup;      // the copy of the old file while it is overwritten in place
    int m_fd = -1;
    bool m_inPlace = false;
    bool m_anonymous = false; // the replacement has no name yet
    bool m_finished = false;
    bool m_done = false;
};
