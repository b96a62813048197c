#pragma once
// Prepares ahead what drawing a world will need the first time (pictures rasterised, texts
// shaped, their textures made), a slice at a time, so a frame that shows it for the first time
// costs no more than any other. What is prepared is kept until it is drawn.
namespace engine {
class GameObject;
}

namespace platform::media {

class DrawingPreparer {
public:
    virtual ~DrawingPreparer() = default;
    /// False until the window has drawn a frame: preparing follows the scale it was drawn at.
    virtual bool canPrepare() const = 0;
    /// Prepares, for about `budgetMs` milliseconds, what is not ready yet of drawing the active
    /// objects of `root`'s tree as the window shows them now; true once all of it is ready.
    virtual bool prepare(engine::GameObject& root, double budgetMs) = 0;
    /// As `prepare`, but for what may never be shown (a pop-up): its pictures are painted into
    /// files and nothing is kept in memory, so its first showing only reads them.
    virtual bool paintAhead(engine::GameObject& root, double budgetMs) = 0;
};

}  // namespace platform::media
