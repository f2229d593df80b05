#pragma once

#include <QObject>
#include <QVariant>

#include <memory>

namespace automation {
class Object;
}

/// A late-bound handle on one object of an automation server.
///
/// A signature is a member name, optionally followed by a list in parentheses. When no arguments
/// are passed beside it, literals in that list are the arguments: "Tables(1)". What a server
/// refuses gives no object, an invalid value or false, and a warning.
class Q_DECL_EXPORT QAxObject : public QObject
{
    Q_OBJECT
public:
    explicit QAxObject(QObject *parent = nullptr);
    explicit QAxObject(const QString &control, QObject *parent = nullptr);
    ~QAxObject() override;

    /// Starts the server registered under \a control; false when there is none.
    bool setControl(const QString &control);
    bool isNull() const { return !object; }
    /// This object, as an argument for another.
    QVariant asVariant() const;

    /// The object that a member yields, as a child of this one; null when it yields none.
    QAxObject *querySubObject(const char *signature, const QVariant &first = QVariant(),
                              const QVariant &second = QVariant());
    QAxObject *querySubObject(const char *signature, QList<QVariant> &arguments);

    QVariant dynamicCall(const char *signature, const QVariant &first = QVariant(),
                         const QVariant &second = QVariant());
    QVariant dynamicCall(const char *signature, QList<QVariant> &arguments);

    // These hide QObject's, which know nothing of the server's properties. Only here does a refusal
    // give false: the real setProperty() gives true all the same.
    QVariant property(const char *name) const;
    bool setProperty(const char *name, const QVariant &value);

private:
    template <typename... Arguments>
    QAxObject *query(const char *signature, const Arguments &...arguments);
    template <typename... Arguments>
    QVariant call(const char *signature, const Arguments &...arguments);

    std::shared_ptr<automation::Object> object;
};
