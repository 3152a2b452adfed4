// A car drives back and forth while its engine sound loops at the car's place; the listener
// stands where the user last left-clicked, marked by a crosshair; keypad + and - change the speed.
#include "orvane/audio/listener.hpp"
#include "orvane/audio/sound.hpp"
#include "orvane/audio/soundbuffer.hpp"
#include "orvane/graphics/color.hpp"
#include "orvane/graphics/font.hpp"
#include "orvane/graphics/image.hpp"
#include "orvane/graphics/renderwindow.hpp"
#include "orvane/graphics/sprite.hpp"
#include "orvane/graphics/string.hpp"
#include "orvane/object.hpp"
#include "orvane/runtime/exception.hpp"
#include "orvane/runtime/runtime.hpp"
#include "orvane/system/vector2.hpp"
#include "orvane/window/event.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

using namespace orvane;

namespace {

// The files that the program's checks name: the module, and the module's source path.
constexpr std::string_view module = "roadhum";
constexpr std::string_view source = "roadhum\\roadhum";

// The window's plane lies flat in audio space: window (x, y) is audio (x, height, y).
constexpr float listenerHeight = -5;

// Both sprites are centred on the middle of their picture.
void centre(Sprite& sprite) {
    sprite.setCenter(Vector2<float>(sprite.getSize().x / 2, sprite.getSize().y / 2));
}

class SoundListener : public Object {
public:
    SoundListener() = delete;

    static void setPosition(Vector2<float> p) {
        Listener::setPosition(p.x, listenerHeight, p.y);
        crosshair->setPosition(p);
    }
    static Sprite& getSprite() { return *crosshair; }

    // Runs before main. The crosshair and its image are never destroyed.
    static void staticInit() {
        auto image = std::make_shared<Image>();
        enforce(image->loadFromFile("Data/crosshair.tga"), module);
        image->createMaskFromColor(Color::WHITE, 0);
        crosshair = new Sprite(image, 0, 0, 1, 1, 0, Color::WHITE);
        centre(*crosshair);
    }

private:
    static inline Sprite* crosshair = nullptr;
};

[[maybe_unused]] const bool crosshairReady = runtime::startup(&SoundListener::staticInit);

class Car : public Object {
public:
    Car(std::string_view image0, std::string_view image1, std::string_view soundFile)
        : images_{std::make_shared<Image>(), std::make_shared<Image>()} {
        // The second picture is not tried once the first has failed.
        enforce(images_[0]->loadFromFile(image0) && images_[1]->loadFromFile(image1), source,
                "Error while loading car images");
        for (const auto& image : images_)
            image->createMaskFromColor(carMask, 0);
        sprite_ = std::make_unique<Sprite>(images_[0], 0, 0, 1, 1, 0, Color::WHITE);
        centre(*sprite_);

        auto buffer = std::make_shared<SoundBuffer>();
        enforce(buffer->loadFromFile(soundFile), source, "Error while loading car sound");
        sound_ = std::make_unique<Sound>(buffer, true, 1, 100, 0, 0, 0);
        sound_->setAttenuation(0.05f);
    }

    virtual void start() { sound_->play(); }

    virtual void setPosition(Vector2<float> p) {
        sprite_->setPosition(p);
        sound_->setPosition(p.x, 0, p.y);
    }

    virtual void move(Vector2<float> offset) {
        // Ordered comparisons: a NaN position never turns the car.
        if (!reversed_) {
            if (sprite_->getPosition().x > 850) {
                sprite_->setImage(images_[1]);
                reversed_ = true;
            }
        } else if (offset.x + sprite_->getPosition().x < -50) {
            sprite_->setImage(images_[0]);
            reversed_ = false;
        }
        if (reversed_)
            offset = -offset;
        sprite_->move(offset);
        const Vector2<float> now = sprite_->getPosition();
        sound_->setPosition(now.x, 0, now.y);
    }

    virtual Sprite& getSprite() { return *sprite_; }

private:
    static constexpr Color carMask{97, 68, 43, 255};

    // Made in the constructor's order: the sprite once both pictures have loaded, the sound last.
    std::unique_ptr<Sprite> sprite_;
    std::unique_ptr<Sound> sound_;
    bool reversed_ = false;
    std::array<std::shared_ptr<Image>, 2> images_;
};

int roadhum() {
    RenderWindow window(VideoMode(800, 600, 32), "Sound Spatialization Sample", Style::Resize | Style::Close,
                        WindowSettings(24, 8, 0));
    window.setBackgroundColor(Color::WHITE);

    Font font;
    enforce(font.loadFromFile("Data/cheeseburger.ttf", 34, u""), module);

    String help("Click anywhere on screen to change listener position.\nPress + or - to modify the speed of the car.",
                font, 30);
    help.setPosition(20, 30);
    help.setColor(Color::BLACK);

    Car car("Data/bluerallyecarleft.bmp", "Data/bluerallyecarright.bmp", "Data/car_idle.wav");
    std::int32_t speed = 100;

    car.setPosition(Vector2<float>(0, 300));
    SoundListener::setPosition(Vector2<float>(400, 300));
    car.start();

    Event event;
    while (window.isOpened()) {
        event = Event();
        while (window.getEvent(event)) {
            switch (event.type) {
            case Event::EventType::Closed:
                window.close();
                break;
            case Event::EventType::MouseButtonPressed:
                // Where the pointer is now, not where the event says it was.
                if (event.mouseButton.button == MouseButtons::Left) {
                    const auto input = window.getInput();
                    SoundListener::setPosition(Vector2<float>(float(input->getMouseX()), float(input->getMouseY())));
                }
                break;
            case Event::EventType::KeyPressed:
                if (event.key.code == KeyCode::Add)
                    speed += 25;
                else if (event.key.code == KeyCode::Subtract)
                    speed -= 25;
                break;
            default:
                break;
            }
        }

        car.move(Vector2<float>(window.getFrameTime() * float(speed), 0));

        window.draw(help);
        window.draw(car.getSprite());
        window.draw(SoundListener::getSprite());
        window.display();
    }
    return 0;
}

} // namespace

ORVANE_MAIN(roadhum)
