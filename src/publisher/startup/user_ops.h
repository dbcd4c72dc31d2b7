#pragma once

#include "engine/core/task.h"
#include "publisher/core/open_response.h"
#include "publisher/net/generic_network_manager.h"

#include <functional>
#include <string>

namespace publisher {

class TundrelCore;

/// The core's requests about the player's own record at the backend: a new user, and the personal data it keeps.
class UserOps {
public:
    using OnReply = std::function<void(const GenericResponse<OpenResponse>&)>;
    using OnError = std::function<void(const std::string&)>;

    explicit UserOps(TundrelCore& core) : _core(core) {}

    /// Asks for a new user for the current session. The user id is cleared first, in the core and on file; the reply
    /// to any status below 400 goes whole to `onSuccess`, a failure to `onError` as text. Runs on the core.
    engine::Task<> CreateOrGetNewUser(OnReply onSuccess, OnError onError) const;
    /// The personal-data request: a loading notice, then the PIN that the backend sends, or an error.
    void PinRequest() const;

private:
    TundrelCore& _core;  ///< The owner, which holds this.
};

}  // namespace publisher
