#pragma once

#include "DrawableStruct.hpp"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <vector>

// Our own geometry: SFML's shapes have one fill colour, ours one per point, and one outline colour
// per point too.
struct sfShape : csfml1::Drawable {
    struct Point {
        sf::Vector2f Position;
        sf::Color Fill;
        sf::Color Outline;
    };
    std::vector<Point> Points;
    bool Fill = true;
    bool Outline = true;
    float OutlineWidth = 0.f;
    // Kept between draws for their storage.
    sf::VertexArray FillVertices{sf::TriangleFan};
    sf::VertexArray OutlineVertices{sf::TriangleStrip};

    void draw(sf::RenderTarget& target, sf::RenderStates states);
};
