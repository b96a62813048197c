#pragma once
// The drawing vocabulary of generated sprites: the game's content describes a sprite as a list
// of shapes (rounded rectangles, ellipses, convex polygons, text) in the sprite's own design
// units, and the front end rasterises them at whatever pixel size the sprite is shown. No SDL
// here, so content code can paint without knowing the window.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace platform {

/// How a shape is filled: one colour, or a gradient across the shape's bounds.
struct Paint {
    enum class Kind { Solid, Vertical, Horizontal, Radial };
    Kind kind = Kind::Solid;
    engine::Color from;  ///< the colour (Solid), top (Vertical), left (Horizontal) or centre (Radial)
    engine::Color to;    ///< bottom, right or rim

    static Paint solid(engine::Color c) { return {Kind::Solid, c, c}; }
    static Paint vertical(engine::Color top, engine::Color bottom) { return {Kind::Vertical, top, bottom}; }
    static Paint horizontal(engine::Color left, engine::Color right) { return {Kind::Horizontal, left, right}; }
    static Paint radial(engine::Color centre, engine::Color rim) { return {Kind::Radial, centre, rim}; }
};

/// An axis-aligned rectangle in picture units: top-left corner and size, y pointing down.
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    engine::Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    Box inset(float d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    Box offset(float dx, float dy) const { return {x + dx, y + dy, w, h}; }
};

struct Shape {
    enum class Kind { RoundRect, Ellipse, Polygon, Text };
    Kind kind = Kind::RoundRect;
    Paint paint;
    Box box;                           ///< RoundRect and Ellipse bounds; Text: the box it fits in
    float radius = 0;                  ///< RoundRect corner radius
    float stroke = 0;                  ///< > 0: only an outline this wide, inside the edge
    float feather = 0;                 ///< > 0: a soft edge this wide (shadows, glows)
    float rotation = 0;                ///< degrees clockwise about the box centre
    bool erase = false;                ///< cuts the shape out of what is below instead of painting
    std::vector<engine::Vec2> points;  ///< Polygon corners, convex, in either winding
    std::string text;                  ///< Text, UTF-8, drawn centred in `box`, shrunk to fit
    float fontSize = 0;                ///< Text size in picture units
    bool bold = false;
};

/// A sprite as shapes, painted in order (later on top) over a transparent background.
struct Picture {
    std::vector<Shape> shapes;
    /// Resolution it is painted at, as a share of the pixels it is shown with: soft pictures
    /// (glows, skies) look the same painted at half and stretched, and cost a quarter.
    float detail = 1;

    Shape& roundRect(Box box, float radius, Paint paint) {
        Shape& s = add(Shape::Kind::RoundRect, paint);
        s.box = box;
        s.radius = radius;
        return s;
    }
    Shape& ellipse(Box box, Paint paint) {
        Shape& s = add(Shape::Kind::Ellipse, paint);
        s.box = box;
        return s;
    }
    Shape& circle(engine::Vec2 centre, float r, Paint paint) {
        return ellipse({centre.x - r, centre.y - r, 2 * r, 2 * r}, paint);
    }
    Shape& polygon(std::vector<engine::Vec2> points, Paint paint) {
        Shape& s = add(Shape::Kind::Polygon, paint);
        s.points = std::move(points);
        return s;
    }
    Shape& text(std::string utf8, Box box, float fontSize, engine::Color color, bool bold = true) {
        Shape& s = add(Shape::Kind::Text, Paint::solid(color));
        s.box = box;
        s.text = std::move(utf8);
        s.fontSize = fontSize;
        s.bold = bold;
        return s;
    }

private:
    Shape& add(Shape::Kind kind, Paint paint) {
        Shape& s = shapes.emplace_back();
        s.kind = kind;
        s.paint = paint;
        return s;
    }
};

}  // namespace platform
