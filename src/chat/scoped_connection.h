#pragma once

#include "chat/prelude.h"

namespace chat {

/// Ends a subscription when it goes out of scope, also when its coroutine is stopped where it waits.
struct ScopedConnection {
    Connection connection;
    ~ScopedConnection() { connection.Disconnect(); }
};

}  // namespace chat
