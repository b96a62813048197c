#pragma once
// Resources by path: templates (objects built by registered functions), sprites and sound
// clips. A missing path writes an error line and yields null.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Math.h"

namespace engine {

class GameObject;
class Log;

/// A picture known by path; the renderer paints it, the engine only needs its native size.
struct Sprite {
    std::string path;
    Vec2 size;
};

class Resources {
public:
    using TemplateBuilder = std::function<void(GameObject& root)>;

    explicit Resources(Log& log) : log_(log) {}

    void addTemplate(std::string path, TemplateBuilder builder);
    void addSprite(std::string path, Vec2 size);
    void addClip(std::string name);

    const TemplateBuilder* findTemplate(std::string_view path) const;
    const Sprite* sprite(std::string_view path) const;
    const AudioClip* clip(std::string_view name) const;
    bool hasTemplate(std::string_view path) const { return templates_.count(std::string(path)) != 0; }
    /// The paths of the templates that start with `prefix`, in order.
    std::vector<std::string> templatePaths(std::string_view prefix) const;

    const std::map<std::string, Sprite, std::less<>>& sprites() const { return sprites_; }

private:
    void reportMissing(std::string_view kind, std::string_view path) const;

    Log& log_;
    std::map<std::string, TemplateBuilder, std::less<>> templates_;
    std::map<std::string, Sprite, std::less<>> sprites_;
    std::map<std::string, AudioClip, std::less<>> clips_;
};

}  // namespace engine
