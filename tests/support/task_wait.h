#pragma once

#include <QCoroTask>
#include <exception>
#include <optional>
#include <type_traits>

namespace ventora::test {

namespace detail {

template<typename T> struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;
};

template<> struct Outcome<void> {
    std::exception_ptr error;
};

template<typename T> QCoro::Task<Outcome<T>> capture(QCoro::Task<T> task)
{
    Outcome<T> outcome;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
        } else {
            outcome.value.emplace(co_await task);
        }
    } catch (...) {
        outcome.error = std::current_exception();
    }
    co_return outcome;
}

} // namespace detail

// Runs the event loop until `task` ends and returns its value or rethrows its
// exception. QCoro::waitFor alone never returns when the task throws.
template<typename T> T wait(QCoro::Task<T> task)
{
    auto outcome = QCoro::waitFor(detail::capture(std::move(task)));
    if (outcome.error) {
        std::rethrow_exception(outcome.error);
    }
    if constexpr (!std::is_void_v<T>) {
        return std::move(*outcome.value);
    }
}

} // namespace ventora::test
