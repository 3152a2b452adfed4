#pragma once

#include <SFML/Graphics/View.hpp>
#include <SFML/System/Vector2.hpp>

struct sfView {
    sf::Vector2f Center{500.f, 500.f};
    sf::Vector2f HalfSize{500.f, 500.f};

    sf::View toSfml() const { return sf::View(Center, HalfSize * 2.f); }
};
