#pragma once

#include <QAxObject>

#include <utility>

/// An automation object that may be missing, so that a chain of queries reads as one line: once a
/// link is missing, nothing more is sent. It owns nothing.
class AutomationRef
{
public:
    AutomationRef(QAxObject *object = nullptr)
        : object_(object)
    {
    }

    explicit operator bool() const { return object_ != nullptr; }
    QAxObject *object() const { return object_; }

    /// The object that a member yields; it lives as long as this one.
    template <typename... Arguments>
    AutomationRef query(const char *signature, Arguments &&...arguments) const
    {
        return object_ ? object_->querySubObject(signature, std::forward<Arguments>(arguments)...)
                       : nullptr;
    }

    /// True once the call is sent, whatever the server makes of it.
    template <typename... Arguments>
    bool call(const char *signature, Arguments &&...arguments) const
    {
        if (object_)
            object_->dynamicCall(signature, std::forward<Arguments>(arguments)...);
        return object_ != nullptr;
    }

    /// The property's value; invalid without an object.
    QVariant read(const char *name) const { return object_ ? object_->property(name) : QVariant(); }

    /// False without an object. True does not tell that the server took the value: ActiveQt gives
    /// it for a refused one too, so what matters must be read back.
    bool set(const char *name, const QVariant &value) const
    {
        return object_ && object_->setProperty(name, value);
    }

private:
    QAxObject *object_;
};
