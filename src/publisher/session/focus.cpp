// Sessions of the core: one starts with the open request and at every return of focus, and ends, reported, at every
// loss of focus and when the program ends.
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"
#include "publisher/bridge/tundrel_android.h"
#include "publisher/core/constants.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/core/utils.h"
#include "publisher/events/ltv_manager.h"
#include "publisher/events/metadata_utils.h"
#include "publisher/events/tundrel.h"
#include "publisher/session/monitoring.h"
#include "publisher/storage/storage_manager.h"

namespace publisher {

// The new body stamps its own start time, which becomes the session id that later reports carry.
void TundrelCore::StartNewSession() {
    currentSession = SessionData::CreateSessionData();
}

// Ignored by a core that is not the current instance, and after `OnQuit` has begun, so a late loss
// of focus cannot report the session twice.
void TundrelCore::OnFocusChanged(bool hasFocus) {
    if (Instance() != this || _hasEndedForQuit) return;
    if (hasFocus)
        HandleFocusGained();
    else
        EndSession(false);
}

// The order matters: the session is completed before it is turned into JSON, both reports are
// queued before the pass that posts them, and the queues are saved last, so that the file holds
// what that pass did not deliver.
void TundrelCore::EndSession(bool isQuitting) {
    TundrelLog::Log("APP STATE", "Focus Lost - Flow Start");
    SessionData& session = GetCurrentSession();
    const std::int64_t now = Utils::Timestamp();
    // Milliseconds of this session on top of those from earlier ones: a start at 100000, an end at
    // 160000 and 30000 stored give 90000, which is sent below as 1 whole minute. The arithmetic
    // clamps instead of overflowing.
    const std::int64_t total = SaturatingAdd(SaturatingSubtract(now, session.start_time), timeSpend);
    Utils::SaveToFile(TundrelConstants::TimeSpend, std::to_string(total));
    PentraxEventUtils::GetInstance().SendTimeSpendEvents(total / 60'000);
    MonitoringUtils::GetInstance().LogBatteryLevel("sessionEnd");
    focusLostTime = Time::Real();
    processQueues = false;
    session.RefreshBaseData();
    session.end_time = now;
    AddToQueue(TundrelRequest(TundrelConstants::ApiUrl(TundrelConstants::SessionPath), session));
    AddToQueue(TundrelRequest(TundrelConstants::ApiUrl(TundrelConstants::MonitoringPath),
                              MonitoringData::CreateMonitoringData()));
    // Forced, so the two reports just queued need not wait until the core may post.
    ProcessQueues(true);
    if (isQuitting)
        FinishPostsAndSave();
    else
        SaveQueues();
    if (isStorageLoaded) {
        TundrelLog::Log("STORAGE", "Saving storage data");
        TundrelStorageManager::GetInstance().SaveStorage();
    }
    TundrelLog::Log("APP STATE", "Focus Lost Flow End");
}

void TundrelCore::FinishPostsAndSave() {
    // No frame follows: the posts get a short while, and what does not get through is kept for the next run.
    if (platform::NativeController* controller = TundrelAndroid::Controller()) controller->FinishPosts(QuitPostSeconds);
    SaveQueues();
}

void TundrelCore::HandleFocusGained() {
    Tundrel::OnApplicationFocusTrue().Raise();
    // Picks up the total that `EndSession` wrote, or 0 when there is none, so the next session
    // adds to it.
    timeSpend = Utils::ReadLongFromFile(TundrelConstants::TimeSpend, 0);
    TundrelLog::LogCustomKey("total_time_spent", std::to_string(timeSpend));
    StartNewSession();
    // An absence longer than the interval counts as a new real session, a shorter one continues
    // the old: with an interval of 30, 45 seconds away restarts the numbering at 0.
    // `StartNewSession` must have run, as its start time becomes the real session's id.
    if (Time::Real() - focusLostTime > openResponse.internal_config.focus_interval) {
        MetaDataUtils& counters = MetaDataUtils::GetInstance();
        counters.IncrementByOne(MetaDataUtils::TotalSessionCount);
        counters.IncrementDailySessionCount();
        counters.FlushSession();
        realSessionId = currentSession->start_time;
        eventOrder = 0;
        TundrelLog::LogCustomKey("current_session_count", std::to_string(counters.GetTotalSessionCount()));
    }
    TundrelLog::Log("APP STATE", "Focus Gained");
    // Saved reports are back in memory before passes are switched on again.
    RebuildQueue();
    processQueues = true;
    TundrelAndroid::askForIntent();
}

void TundrelCore::OnQuit() {
    if (Instance() != this || _hasEndedForQuit) return;
    // Set before the session ends, so that a focus change arriving meanwhile is ignored.
    _hasEndedForQuit = true;
    // Quitting loses focus first, which has ended and reported the session already.
    if (FrameLoop::HasFocus())
        EndSession(true);
    else
        FinishPostsAndSave();
}

}  // namespace publisher
