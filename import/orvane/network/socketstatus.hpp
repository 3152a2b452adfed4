#pragma once

#include <csfml1/network.h>

namespace orvane {

// The library's status of a socket operation, passed through unchanged.
enum class SocketStatus : int {
    Done = sfSocketDone,
    NotReady = sfSocketNotReady,
    Disconnected = sfSocketDisconnected,
    Error = sfSocketError,
};

} // namespace orvane
