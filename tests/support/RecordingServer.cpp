/*
 * Stands in for an automation server with objects that log each request and answer from tables the
 * test fills in. The registered factory makes the root object "app", and each accepted query makes
 * a further object named after the member. All of them pass through record(), which writes to the
 * one RecordingServer they refer to, so that server must outlive them.
 */
#include "RecordingServer.h"

#include <QColor>

#include <algorithm>
#include <stdexcept>
#include <utility>

using namespace automation;

static bool containsAny(const QString &line, const QStringList &parts)
{
    return std::any_of(parts.begin(), parts.end(),
                       [&](const QString &part) { return line.contains(part); });
}

class RecordingServer::RecordingObject : public Object
{
public:
    RecordingObject(RecordingServer &server, QString name)
        : server(server)
        , name(std::move(name))
    {
    }

    ObjectPtr query(const Request &request) override
    {
        if (!record("query", request))
            return nullptr;
        // Cuts the arguments off the name: "Open(const QString&)" becomes "Open".
        const QString member = QString(request.signature()).section('(', 0, 0).trimmed();
        return std::make_shared<RecordingObject>(server, member);
    }

    Answer call(const Request &request) override { return record("call", request); }
    Answer read(const Request &request) override { return record("read", request); }
    bool write(const Request &request) override { return record("set", request).has_value(); }

private:
    static QString describe(const QVariant &value)
    {
        // Comes before the switch, whose default would lose the object's name.
        if (const auto object = objectIn<RecordingObject>(value))
            return '<' + object->name + '>';
        switch (value.userType()) {
        case QMetaType::QString:
            return '"' + value.toString() + '"';
        case QMetaType::UInt:
            return value.toString() + 'u';
        case QMetaType::QColor:
            return value.value<QColor>().name();
        case QMetaType::QVariantList: {
            QStringList items;
            for (const QVariant &item : value.value<QSequentialIterable>())
                items << describe(item);
            return '[' + items.join(' ') + ']';
        }
        default:
            return value.toString();
        }
    }

    Answer record(const QString &kind, const Request &request)
    {
        QString line = name + ' ' + kind + ' ' + request.signature();
        // Literal arguments are already part of the signature and would otherwise appear twice.
        for (int i = 0; i < request.count() && !request.hasLiteralArguments(); ++i)
            line += ' ' + describe(request.argument(i));
        // Logged before any outcome is chosen, so failed requests can be checked too. Throwing
        // takes precedence over refusing.
        server.lines << line;

        if (containsAny(line, server.throwing))
            throw std::runtime_error("the server broke down");
        if (containsAny(line, server.refused))
            return std::nullopt;
        // Keys are tried in sorted order and the first fit wins, so "Sheets read" hides "Sheets
        // read Count". A list of 3 and 5 answers 3 once and 5 from then on.
        for (auto entry = server.values.begin(); entry != server.values.end(); ++entry) {
            if (line.startsWith(entry.key()))
                return entry->size() > 1 ? entry->takeFirst() : entry->value(0);
        }
        // An empty value still means success; only std::nullopt above is a refusal.
        return QVariant();
    }

    RecordingServer &server;
    QString name;
};

RecordingServer::RecordingServer(const QString &control)
    : registration(control, [this] {
        ++starts;
        return std::make_shared<RecordingObject>(*this, "app");
    })
{
}

QStringList RecordingServer::take()
{
    return std::exchange(lines, {});
}
