#pragma once

#include <SFML/Graphics/View.hpp>
#include <SFML/System/Vector2.hpp>

#include <vector>

namespace csfml1 {
struct RenderWindow;
}

struct sfView {
    sfView() = default;
    // The windows that still draw through the view go back to their own default view.
    ~sfView();
    sfView(const sfView&) = delete;
    sfView& operator=(const sfView&) = delete;

    sf::Vector2f Center{500.f, 500.f};
    sf::Vector2f HalfSize{500.f, 500.f};
    // The render windows whose current view this is.
    std::vector<csfml1::RenderWindow*> Users;

    sf::View toSfml() const { return sf::View(Center, HalfSize * 2.f); }
};
