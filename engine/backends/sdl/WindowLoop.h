#pragma once

#include <optional>

namespace Engine {

class Host;
class SdlWindow;

// The window's frame loop: one frame per display refresh, each advancing the game by the
// real time since the previous frame, at most a third of a second (after a stall the game
// slows down rather than jumping), times the time scale. While the window is minimised no
// frame runs at all (the game is in the background: its frame timers stop), and the time
// spent there is not handed to the first frame after. Between frames the loop sleeps in the
// system's event wait, so input wakes it for a frame at once.
class WindowLoop {
public:
    static constexpr double maxFrameDelta = 1.0 / 3.0;
    static constexpr double firstFrameDelta = 1.0 / 60.0;

    static float frameDelta(double elapsedSeconds, float timeScale);

    WindowLoop(Host& host, SdlWindow& window) : host_(host), window_(window) {}

    void setTimeScale(float timeScale) { timeScale_ = timeScale; }
    // One pass at now (seconds of a monotonic clock): takes the window's events, then runs a
    // frame unless minimised. True when a frame ran.
    bool tick(double now);
    // Until the window closes or the game quits, then through the host's wait for the work a
    // quit lets finish; returns the process exit code.
    int run();

    // Sleeps out the rest of a frame begun at started (seconds of the loop's clock), or less
    // when an event comes: true when one is waiting.
    static bool waitForNextFrame(double started);
    // The loop's clock: seconds of a monotonic clock.
    static double now();

private:
    // Sleeps out the rest of a frame begun at started, whatever comes meanwhile.
    static void pace(double started);

    Host& host_;
    SdlWindow& window_;
    std::optional<double> lastFrame_;
    float timeScale_ = 1.0f;
};

} // namespace Engine
