#pragma once
// Which objects of a window's frames (a scene's trees, canvas groups such as a pop-up) show for
// the first time, and how long each has waited for what it needs to be made: such an object is
// drawn only once all of it is ready, so one frame does not pay for a whole pop-up's pictures and
// texts, and it never shows half made. The wait is bounded: after `kMaxWaitFrames` it is drawn,
// made as it goes. Objects are told apart by address only for as long as they are drawn: one
// gone and another made in its place within a frame at worst shows without waiting.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace platform::sdl {

class FirstShowings {
public:
    /// Frames an object waits at most (a sixth of a second): a picture that is still being
    /// painted then is waited for.
    static constexpr int kMaxWaitFrames = 10;

    /// Whether `object` was shown the frame before (or already this one): it shows as it is.
    bool stillShown(const void* object);
    /// Counts a frame of waiting for `object`; the frames it waited before this one.
    int wait(const void* object);
    /// `object` shows this frame.
    void show(const void* object);
    /// Whether anything waits to be shown: the next frame must be drawn even when the scene stood still.
    bool waiting() const { return !waiting_.empty(); }
    /// Ends the frame; true when an object that waited was not met this frame (closed before it was
    /// ready), so what was made ahead for it need not be kept.
    bool endFrame();

private:
    struct Wait {
        int frames = 0;
        uint64_t lastFrame = 0;  ///< the frame it last waited in
    };
    std::unordered_set<const void*> lastFrame_, thisFrame_;
    std::unordered_map<const void*, Wait> waiting_;
    uint64_t frame_ = 1;
};

}  // namespace platform::sdl
