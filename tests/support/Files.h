#pragma once

#include <QStringList>

#include <sys/resource.h>

/// The file's bytes; empty when it cannot be read.
QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);
/// The names in a folder, hidden ones too, sorted.
QStringList entriesOf(const QString &folder);

/// While it lives, no file grows past \a bytes: writes fail halfway, as on a full disk.
class FullDisk
{
public:
    explicit FullDisk(int bytes);
    ~FullDisk();
    Q_DISABLE_COPY(FullDisk)

private:
    rlimit previous{};
};

/// While it lives, file permissions hold for this process even when root runs the tests. The
/// folder and what is in it pass to the user that the process then acts as.
class OrdinaryUser
{
public:
    explicit OrdinaryUser(const QString &folder);
    ~OrdinaryUser();
    Q_DISABLE_COPY(OrdinaryUser)

private:
    bool wasRoot;
};
