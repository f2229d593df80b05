#pragma once

#include "automation/Object.h"

// Most of Word's objects take one kind of request only. These make such an object of a function.

namespace automation::word {

/// An object whose queries \a function answers.
template <typename Function>
ObjectPtr queriedObject(Function function)
{
    struct Queried : Object, Function
    {
        explicit Queried(Function &&function)
            : Function(std::move(function))
        {
        }
        ObjectPtr query(const Request &request) override { return (*this)(request); }
    };
    return std::make_shared<Queried>(std::move(function));
}

/// An object whose methods \a function runs; it returns false to refuse.
template <typename Function>
ObjectPtr calledObject(Function function)
{
    struct Called : Object, Function
    {
        explicit Called(Function &&function)
            : Function(std::move(function))
        {
        }
        Answer call(const Request &request) override { return doneIf((*this)(request)); }
    };
    return std::make_shared<Called>(std::move(function));
}

/// An object whose properties \a function writes; it returns false to refuse.
template <typename Function>
ObjectPtr writtenObject(Function function)
{
    struct Written : Object, Function
    {
        explicit Written(Function &&function)
            : Function(std::move(function))
        {
        }
        bool write(const Request &request) override { return (*this)(request); }
    };
    return std::make_shared<Written>(std::move(function));
}

} // namespace automation::word
