// How a tool with a window tells the Editor that it is alive: while its
// window answers, it writes this line on its standard output at this pace.
// The Editor, frozen while the tool runs, offers to stop it only when the
// tool has no window (it writes no such line) or has stopped answering.
#pragma once

namespace orvane {

inline constexpr const char* kHeartbeatLine = "orvane-outil-actif";
inline constexpr int kHeartbeatIntervalMs = 250;

} // namespace orvane
