/*
 * Keeps templates, sprites and clips in sorted maps keyed by path or name. Adding under an
 * existing key replaces the entry, and a failed lookup logs an error and returns null. Map nodes
 * stay in place, so pointers handed out survive later additions.
 */
#include "engine/Resources.h"

#include <string>

#include "engine/Log.h"

namespace engine {

void Resources::addTemplate(std::string path, TemplateBuilder builder) {
    templates_[std::move(path)] = std::move(builder);
}

std::vector<std::string> Resources::templatePaths(std::string_view prefix) const {
    std::vector<std::string> paths;
    // Keys are sorted, so those sharing the prefix form one run starting at lower_bound; an empty
    // prefix lists every template.
    for (auto it = templates_.lower_bound(prefix); it != templates_.end() && it->first.starts_with(prefix); ++it)
        paths.push_back(it->first);
    return paths;
}

void Resources::addSprite(std::string path, Vec2 size) {
    // The path is copied here first, because the next line moves it into the key.
    Sprite sprite{path, size};
    sprites_[std::move(path)] = std::move(sprite);
}

void Resources::addClip(std::string name) {
    AudioClip clip{name};
    clips_[std::move(name)] = std::move(clip);
}

void Resources::reportMissing(std::string_view kind, std::string_view path) const {
    log_.error(std::string("no ") + std::string(kind) + " at resource path \"" + std::string(path) + "\"");
}

const Resources::TemplateBuilder* Resources::findTemplate(std::string_view path) const {
    if (auto it = templates_.find(path); it != templates_.end()) return &it->second;
    reportMissing("template", path);
    return nullptr;
}

const Sprite* Resources::sprite(std::string_view path) const {
    if (auto it = sprites_.find(path); it != sprites_.end()) return &it->second;
    reportMissing("sprite", path);
    return nullptr;
}

const AudioClip* Resources::clip(std::string_view name) const {
    if (auto it = clips_.find(name); it != clips_.end()) return &it->second;
    reportMissing("sound", name);
    return nullptr;
}

}  // namespace engine
