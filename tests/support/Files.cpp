/*
 * Gives tests simple file access and two guards that change the limits or the user of the whole
 * process, not just of one thread or file. Each guard restores the former state in its destructor,
 * so its scope should enclose just the code under test.
 */
#include "Files.h"

#include <QDirIterator>

#include <csignal>
#include <unistd.h>

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

FullDisk::FullDisk(int bytes)
{
    // By default this signal ends the process when a file hits the limit; ignored, it lets the
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous);
    // Lowers only the soft limit, because an ordinary user could not raise a hard limit again.
    const rlimit limit{rlim_t(bytes), previous.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &previous);
}

// The real user changes too, because access(2), which Qt asks, goes by that one. The saved user
// stays root, as the way back.
OrdinaryUser::OrdinaryUser(const QString &folder)
    : wasRoot(geteuid() == 0)
{
    constexpr uid_t Nobody = 65534;
    if (!wasRoot)
        return;
    // The iterator lists only what is inside, so the folder itself is put in first. All must be
    // handed over before the user changes, since that takes root's rights.
    QStringList paths{folder};
    for (QDirIterator entry(folder, QDir::AllEntries | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
         entry.hasNext();)
        paths << entry.next();
    for (const QString &path : qAsConst(paths)) {
        if (chown(QFile::encodeName(path), Nobody, Nobody) != 0)
            qFatal("cannot hand over %s", qPrintable(path));
    }
    if (setresuid(Nobody, Nobody, 0) != 0)
        qFatal("cannot act as an ordinary user");
}

OrdinaryUser::~OrdinaryUser()
{
    if (wasRoot && setresuid(0, 0, 0) != 0)
        qFatal("cannot act as root again");
}
