#pragma once

#include <QElapsedTimer>
#include <QMap>
#include <QVector>

/// Figures by name, each taken several times.
class Measurements
{
public:
    void add(const QString &name, double value) { samples[name] << value; }
    /// Adds the milliseconds since \a timer was started.
    void add(const QString &name, const QElapsedTimer &timer);

    template <typename Work>
    void time(const QString &name, Work work)
    {
        QElapsedTimer timer;
        timer.start();
        work();
        add(name, timer);
    }

    double median(const QString &name) const;

private:
    QMap<QString, QVector<double>> samples;
};
