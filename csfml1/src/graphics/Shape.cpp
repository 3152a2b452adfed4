/*
 * Builds a polygon point by point for C callers and draws it as up to two vertex arrays. The
 * setters only store points, flags and the outline width; draw works the geometry out anew each
 * time, a triangle fan for the fill and then a triangle strip for the outline over it. The points
 * must be added in order around the shape, because each one is joined to the next and the last to
 * the first.
 */
#include "ShapeStruct.hpp"

#include <cmath>

using csfml1::convert;
using csfml1::guard;

namespace {

// A zero vector comes back as zero instead of being divided by its length. This happens when two
// neighbouring points coincide or two opposite normals cancel out.
sf::Vector2f unit(sf::Vector2f v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0 ? v / length : sf::Vector2f();
}

// Twice the signed area: its sign tells which side of each edge is outside.
float orientation(const std::vector<sfShape::Point>& points) {
    float sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const sf::Vector2f a = points[i].Position;
        const sf::Vector2f b = points[(i + 1) % points.size()].Position;
        // The square (0,0), (1,0), (1,1), (0,1) sums to 2, so the side is 1 and the normal of its
        // first edge is (0,-1), away from the square. The same points in reverse order give -2 and
        // flip every normal.
        sum += a.x * b.y - b.x * a.y;
    }
    // A sum of zero counts as positive, so the normals are never multiplied by zero.
    return sum < 0 ? -1.f : 1.f;
}

template <class Body>
void change(sfShape* shape, Body body) {
    guard([&] {
        if (shape)
            body(*shape);
    });
}

} // namespace

void sfShape::draw(sf::RenderTarget& target, sf::RenderStates states) {
    // Fewer than three points enclose no area, so neither fill nor outline is drawn.
    const std::size_t count = Points.size();
    if (count < 3)
        return;
    if (Fill) {
        FillVertices.clear();
        // Every triangle of the fan starts at the first point, so the fill matches the polygon
        // only if all of it can be seen from there, as in a convex shape.
        for (const Point& p : Points)
            FillVertices.append(sf::Vertex(p.Position, p.Fill * Tint));
        target.draw(FillVertices, states);
    }
    if (Outline && OutlineWidth > 0) {
        const float side = orientation(Points);
        auto normal = [&](std::size_t from, std::size_t to) {
            const sf::Vector2f edge = unit(Points[to].Position - Points[from].Position);
            return sf::Vector2f(edge.y, -edge.x) * side;
        };
        OutlineVertices.clear();
        // One step more than there are points: the strip ends on the pair it began with, which
        // closes the band. Four points give five pairs, or ten vertices.
        for (std::size_t i = 0; i <= count; ++i) {
            const std::size_t at = i % count;
            // Adding count before taking 1 away keeps the unsigned index from wrapping at point 0.
            const sf::Vector2f before = normal((at + count - 1) % count, at);
            const sf::Vector2f after = normal(at, (at + 1) % count);
            // The mitre: the band keeps its width along both edges; very sharp corners are cut short.
            const sf::Vector2f mitre = unit(before + after);
            // At a right angle the cosine is about 0.707, so a width of 10 puts the outer corner
            // about 14.1 away, 10 from each edge. The floor of 0.25 limits that distance to four
            // widths and keeps the divisor above zero.
            const float cosine = std::fmax(mitre.x * after.x + mitre.y * after.y, 0.25f);
            const Point& p = Points[at];
            const sf::Color colour = p.Outline * Tint;
            // The inner vertex is the point itself, so the band grows outwards only and leaves the
            // fill uncovered.
            OutlineVertices.append(sf::Vertex(p.Position, colour));
            OutlineVertices.append(sf::Vertex(p.Position + mitre * (OutlineWidth / cosine), colour));
        }
        target.draw(OutlineVertices, states);
    }
}

sfShape* sfShape_Create(void) {
    return csfml1::create<sfShape>();
}

void sfShape_Destroy(sfShape* shape) {
    guard([&] { delete shape; });
}

CSFML1_DRAWABLE_BODIES(sfShape)

void sfShape_AddPoint(sfShape* shape, float x, float y, sfColor color, sfColor outlineColor) {
    change(shape, [&](sfShape& s) { s.Points.push_back({sf::Vector2f(x, y), convert(color), convert(outlineColor)}); });
}

void sfShape_EnableFill(sfShape* shape, sfBool enable) {
    change(shape, [&](sfShape& s) { s.Fill = enable != sfFalse; });
}

void sfShape_EnableOutline(sfShape* shape, sfBool enable) {
    change(shape, [&](sfShape& s) { s.Outline = enable != sfFalse; });
}

void sfShape_SetOutlineWidth(sfShape* shape, float width) {
    change(shape, [&](sfShape& s) { s.OutlineWidth = width; });
}

unsigned int sfShape_GetNbPoints(const sfShape* shape) {
    return guard(0u, [&] { return shape ? static_cast<unsigned int>(shape->Points.size()) : 0u; });
}

void sfShape_GetPoint(const sfShape* shape, unsigned int index, float* x, float* y) {
    guard([&] {
        // An index past the end leaves both outputs untouched. Either pointer may be null when
        // only one coordinate is wanted.
        if (!shape || index >= shape->Points.size())
            return;
        const sf::Vector2f p = shape->Points[index].Position;
        if (x)
            *x = p.x;
        if (y)
            *y = p.y;
    });
}

float sfShape_GetOutlineWidth(const sfShape* shape) {
    return guard(0.f, [&] { return shape ? shape->OutlineWidth : 0.f; });
}
