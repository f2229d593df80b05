#pragma once

#include <QVarLengthArray>
#include <QVariant>

#include <string_view>

namespace automation {

/// One thing asked of a server object: a member name and its arguments. It refers to the caller's
/// signature and arguments without copying them, and lives no longer than the call.
class Q_DECL_EXPORT Request
{
public:
    /// An invalid variant ends the arguments.
    Request(const char *signature, const QVariant &first, const QVariant &second);
    Request(const char *signature, const QVariantList &arguments);
    Request(const char *signature, const QVariant &value);
    explicit Request(const char *signature);
    Q_DISABLE_COPY(Request)

    /// The text exactly as the caller sent it.
    const char *signature() const { return signature_; }
    /// The member name, in lower case and without blanks around it.
    std::string_view member() const { return {name.constData(), size_t(name.size())}; }
    bool is(std::string_view lowerCaseName) const { return member() == lowerCaseName; }

    int count() const { return arguments.size(); }
    /// An argument, counted from 0; invalid beyond the last. A property's new value is the first.
    const QVariant &argument(int index = 0) const;
    /// Whether the arguments were literals within the signature.
    bool hasLiteralArguments() const { return !literals.isEmpty(); }

private:
    const char *readName();
    void readLiterals(const char *list);

    const char *signature_;
    QVarLengthArray<char, 32> name;
    QVarLengthArray<const QVariant *, 4> arguments;
    QVarLengthArray<QVariant, 2> literals;
};

} // namespace automation
