/*
 * Compiles fragment shaders from a file or a string and passes parameters to them by name. Numbers
 * go straight into the shader, while images are also remembered by name in the effect, because
 * their textures can change between draws; sfRenderWindow_DrawPostFX hands them over again each
 * time. SFML's error stream is silenced while the shader is compiled or fed.
 */
#include "Guard.hpp"
#include "PostFXStruct.hpp"

#include <csfml1/graphics.h>

#include <SFML/System/Err.hpp>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

using csfml1::guard;

namespace csfml1 {

// Scopes may nest: an inner one saves the null buffer and puts it back, and the outermost restores
// the real one.
QuietSfml::QuietSfml() : previous_(sf::err().rdbuf(nullptr)) {}

QuietSfml::~QuietSfml() {
    sf::err().clear();
    sf::err().rdbuf(previous_);
}

} // namespace csfml1

namespace {

sfPostFX* compile(const std::string& source) {
    if (source.empty() || !sf::Shader::isAvailable())
        return nullptr;
    return csfml1::createIf<sfPostFX>([&](sfPostFX& effect) {
        const csfml1::QuietSfml quiet;
        return effect.Shader.loadFromMemory(source, sf::Shader::Fragment);
    });
}

template <class Body>
void feed(sfPostFX* effect, const char* name, Body body) {
    guard([&] {
        if (!effect || !name)
            return;
        // A name that the effect does not use is dropped by SFML, which would also say so.
        const csfml1::QuietSfml quiet;
        body(effect->Shader);
    });
}

} // namespace

sfPostFX* sfPostFX_CreateFromFile(const char* filename) {
    return guard<sfPostFX*>(nullptr, [&]() -> sfPostFX* {
        if (!filename)
            return nullptr;
        std::ifstream in(filename, std::ios::binary);
        if (!in)
            return nullptr;
        const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return in.bad() ? nullptr : compile(source);
    });
}

sfPostFX* sfPostFX_CreateFromMemory(const char* effect) {
    // The null test comes first because a std::string cannot be built from a null pointer.
    return guard<sfPostFX*>(nullptr, [&] { return effect ? compile(effect) : nullptr; });
}

void sfPostFX_Destroy(sfPostFX* postFX) {
    guard([&] { delete postFX; });
}

void sfPostFX_SetParameter1(sfPostFX* postFX, const char* name, float x) {
    feed(postFX, name, [&](sf::Shader& s) { s.setUniform(name, x); });
}

void sfPostFX_SetParameter2(sfPostFX* postFX, const char* name, float x, float y) {
    feed(postFX, name, [&](sf::Shader& s) { s.setUniform(name, sf::Glsl::Vec2(x, y)); });
}

void sfPostFX_SetParameter3(sfPostFX* postFX, const char* name, float x, float y, float z) {
    feed(postFX, name, [&](sf::Shader& s) { s.setUniform(name, sf::Glsl::Vec3(x, y, z)); });
}

void sfPostFX_SetParameter4(sfPostFX* postFX, const char* name, float x, float y, float z, float w) {
    feed(postFX, name, [&](sf::Shader& s) { s.setUniform(name, sf::Glsl::Vec4(x, y, z, w)); });
}

void sfPostFX_SetTexture(sfPostFX* postFX, const char* name, sfImage* texture) {
    feed(postFX, name, [&](sf::Shader& s) {
        for (auto& [known, image] : postFX->Textures)
            if (known == name) {
                // Replacing the entry is enough, since the next draw sets the uniform from this
                // list. It also keeps one entry per name.
                image = texture;
                return;
            }
        // The effect does not own the image, which must outlive its use here. A null image is
        // stored too and samples the empty texture.
        postFX->Textures.emplace_back(name, texture);
        s.setUniform(name, texture ? texture->texture() : postFX->Empty);
    });
}
