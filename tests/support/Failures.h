#pragma once

#include "errors/RuntimeError.h"

#include <QString>

#include <functional>
#include <optional>

// The failure kind thrown by work, or nothing.
inline std::optional<Failure> failureOf(const std::function<void()> &work)
{
    try {
        work();
    } catch (const RuntimeError &error) {
        return error.kind();
    }
    return std::nullopt;
}

// A failure as a row's expected outcome shows it.
inline QString failed(Failure kind)
{
    return QStringLiteral("failed: ") + RuntimeError(kind).description();
}

// What work gives, or the failure it throws, as one string, so a row states the whole outcome.
inline QString outcomeOf(const std::function<QString()> &work)
{
    try {
        return work();
    } catch (const RuntimeError &error) {
        return failed(error.kind());
    }
}
