#pragma once

#include <QObject>

/// A job that is filled, run once, and asked how it went.
class Task : public QObject
{
    Q_OBJECT
public:
    enum Status { NotWritten = 0, Written = 1 };

    Task();

    /// Writes the output and returns when that is done or has failed.
    virtual void run();
    /// No job can be interrupted, so this does nothing.
    virtual void stop();

    /// Written once the output is complete and saved, NotWritten otherwise.
    int status() const { return status_; }

signals:
    void error(QString error);
    void error(int errorCode);
    void error();
    void success();
    void process(int total, int process);

protected:
    void setWritten(bool written) { status_ = written ? Written : NotWritten; }

private:
    int status_ = NotWritten;
};
