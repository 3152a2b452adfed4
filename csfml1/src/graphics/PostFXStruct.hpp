#pragma once

#include "ImageStruct.hpp"

#include <SFML/Graphics/Shader.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <string>
#include <utility>
#include <vector>

struct sfPostFX {
    sf::Shader Shader;
    // The images that the effect samples, brought up to date at every draw: an image's texture
    // may be made anew between two draws.
    std::vector<std::pair<std::string, sfImage*>> Textures;
    // What a sampler given no image reads.
    sf::Texture Empty;
};

namespace csfml1 {

// SFML reports shader troubles on its error stream; this interface reports them by its answers.
class QuietSfml {
public:
    QuietSfml();
    ~QuietSfml();
    QuietSfml(const QuietSfml&) = delete;
    QuietSfml& operator=(const QuietSfml&) = delete;

private:
    std::streambuf* previous_;
};

} // namespace csfml1
