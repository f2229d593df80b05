/*
 * Splits a call signature into a lower-case name and its arguments, which come from the caller or
 * from literals in the signature. Arguments are kept as pointers, so a request must not outlive
 * the values it was given.
 */
#include "Request.h"

#include <charconv>
#include <cstring>

namespace automation {

Request::Request(const char *signature, const QVariant &first, const QVariant &second)
    : signature_(signature)
{
    const char *list = readName();
    // Without a first value the parentheses may hold literals; with one they are taken to list
    // types and are skipped.
    if (!first.isValid()) {
        readLiterals(list);
        return;
    }
    arguments.append(&first);
    if (second.isValid())
        arguments.append(&second);
}

Request::Request(const char *signature, const QVariantList &list)
    : signature_(signature)
{
    readName();
    for (const QVariant &argument : list)
        arguments.append(&argument);
}

Request::Request(const char *signature, const QVariant &value)
    : Request(signature)
{
    // Added even when invalid, so that a property can be given an empty value.
    arguments.append(&value);
}

Request::Request(const char *signature)
    : signature_(signature)
{
    readName();
}

const QVariant &Request::argument(int index) const
{
    // Static, so that the reference stays good after the return.
    static const QVariant missing;
    return index < arguments.size() ? *arguments[index] : missing;
}

// Returns what follows the name: the parenthesised list, or the end of the text.
const char *Request::readName()
{
    const char *at = signature_;
    while (*at == ' ')
        ++at;
    for (; *at && *at != '('; ++at)
        name.append(*at >= 'A' && *at <= 'Z' ? char(*at - 'A' + 'a') : *at);
    while (!name.isEmpty() && name.last() == ' ')
        name.removeLast();
    return at;
}

// Whole numbers and quoted texts are literals. Anything else, such as "void", names a type.
void Request::readLiterals(const char *at)
{
    const char *end = at + std::strlen(at);
    // From (3, "a,b") come 3 and the text a,b, whose comma does not split it. At (int,int) nothing
    // is read, "at" stays on the "i" and the loop ends.
    while (*at == '(' || *at == ',') {
        at += 1 + std::strspn(at + 1, " ");
        int number = 0;
        if (const char *quote = *at == '"' ? std::strchr(at + 1, '"') : nullptr) {
            literals.append(QString::fromUtf8(at + 1, int(quote - at - 1)));
            at = quote + 1;
        } else if (const auto read = std::from_chars(at, end, number); read.ec == std::errc()) {
            literals.append(number);
            at = read.ptr;
        }
        at += std::strspn(at, " ");
    }
    // Pointers are taken once the literals are complete, as adding more could move them.
    for (const QVariant &literal : qAsConst(literals))
        arguments.append(&literal);
}

} // namespace automation
