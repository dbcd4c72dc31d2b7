#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace social {

/// A failure of the social client's own operations. The cause, when there is one, stays attached.
class TundrelSocialException : public std::runtime_error {
public:
    explicit TundrelSocialException(const std::string& message) : std::runtime_error(message) {}
    TundrelSocialException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), _inner(std::move(inner)) {}

    const std::exception_ptr& Inner() const { return _inner; }

private:
    std::exception_ptr _inner;
};

/// The chat connection failed.
struct ConnectionException : TundrelSocialException {
    using TundrelSocialException::TundrelSocialException;
};

struct TeamOperationException : TundrelSocialException {
    using TundrelSocialException::TundrelSocialException;
};

struct ChatOperationException : TundrelSocialException {
    using TundrelSocialException::TundrelSocialException;
};

/// Not a `TundrelSocialException`: the inbox reports beside the social client's own failures.
class InboxOperationException : public std::runtime_error {
public:
    InboxOperationException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), _inner(std::move(inner)) {}

    const std::exception_ptr& Inner() const { return _inner; }

private:
    std::exception_ptr _inner;
};

}  // namespace social
