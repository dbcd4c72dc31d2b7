#pragma once

namespace platform {

/// SIGTERM, SIGINT and SIGHUP end the program as closing the window does: the driver sees `IsQuitSignalled` and runs
/// the engine's shutdown, which ends the session and keeps the reports that did not get through. SIGXFSZ is ignored:
/// a write past the file size limit then fails as one on a full disk does, instead of ending the program.
void WatchQuitSignals();
/// Any thread; safe after a signal.
bool IsQuitSignalled();

}  // namespace platform
