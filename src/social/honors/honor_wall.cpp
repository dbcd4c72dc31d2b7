/*
 * Fetches the honor wall and grants honors through one shared `Post`, which turns the backend's
 * answer into a success or an error callback. `HonorWall` keeps no state, so each call is a
 * request of its own and concurrent calls share nothing here.
 */
#include "social/honors/honor_wall.h"

#include "social/core/request.h"

namespace social {
namespace {

struct HonorWallGrantRequest : SocialBaseData {
    int id = 0;

    explicit HonorWallGrantRequest(int honorId) : id(honorId) {}
    // Adds the honor's id to the common fields; without the base call those would be missing from
    // the body.
    void Fields(JsonFields& field) {
        SocialBaseData::Fields(field);
        field("id", id);
    }
};

/// HTTP error statuses give the error body's message; the rest go through the common status check.
template <class T, class Record>
void Post(const std::string& url, const Record& body, std::function<void(std::optional<T>)> onSuccess,
          HonorWall::OnError onError) {
    SenderCallbacks<T> callbacks{
        .onResponse = [onSuccess,
                       onError](GenericResponse<T> response) { HandleResponse<T>(&response, onSuccess, onError); },
        .onError = onError,
        .onFailedResponse =
            [onError](FailedRequest request) {
                // An error body without a message gives an empty string; `onError` is called all
                // the same.
                CallHost(onError, GetTournamentErrorResponse(request).Message.value_or(""));
            },
    };
    PostWithResponseSocial<T>(url, PrepareBodyJson(body), std::move(callbacks), 0);
}

}  // namespace

// The quoted names are the JSON keys of an honor; a key that differs from the reply's leaves its
// member at the default.
void Honor::Fields(JsonFields& field) {
    field("id", id)("name", name)("description", description)("social_id", social_id);
    field("player_name", player_name)("unlocked_at", unlocked_at);
}

HonorWall& HonorWall::Instance() {
    static HonorWall instance;
    return instance;
}

void HonorWall::GetHonors(std::function<void(std::optional<HonorWallResponse>)> onSuccess, OnError onError) {
    Post<HonorWallResponse>(CurrentEndpoints().HonorWallEp, SocialBaseData(), std::move(onSuccess), std::move(onError));
}

void HonorWall::GrantHonor(int honorId, std::function<void()> onSuccess, OnError onError) {
    // The reply's record is read as plain JSON and dropped, since the caller only learns that the
    // grant was accepted.
    Post<engine::Json>(
        CurrentEndpoints().HonorWallGrantEp, HonorWallGrantRequest(honorId),
        [onSuccess](std::optional<engine::Json>) { CallHost(onSuccess); }, std::move(onError));
}

}  // namespace social
