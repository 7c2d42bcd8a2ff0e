/*
 * Fills a particle system's settings from the attributes of an element. Most fields are read
 * directly; the lists of sprites and colours go through ReadEach and replace what was there.
 * Optional values pass through a temporary first, so that they are set only when the attribute was
 * read.
 */
#include "engine/render/effects/particle_settings.h"

#include "engine/assets/element.h"
#include "engine/render/drawable.h"

namespace engine {
namespace {

/// Reads an attribute whose words are each one value.
template <class T>
std::vector<T> ReadEach(const Element& element, std::string_view attribute) {
    std::vector<T> values;
    for (const std::string& word : element.Get(attribute, std::vector<std::string>())) {
        // The value is uninitialised until ParseValue succeeds, so it is used only in that branch.
        // A bad word is reported and skipped, and the good ones around it are kept.
        if (T value; ParseValue(word, value)) {
            values.push_back(value);
        } else {
            element.Error(std::string(attribute) + ": there is no \"" + word + "\"");
        }
    }
    return values;
}

}  // namespace

void ParticleSettings::Load(const Element& element) {
    element.Read("burst", burst);
    element.Read("rate", rate);
    element.Read("duration", duration);
    element.Read("delay", delay);
    element.Read("loop", loop);
    element.Read("prewarm", prewarm);
    element.Read("max", maxParticles);

    element.Read("shape", shape);
    element.Read("radius", radius);
    element.Read("angle", coneAngle);
    element.Read("box", box);
    element.Read("flat", flat);

    element.Read("life", life);
    element.Read("speed", speed);
    element.Read("startSize", startSize);
    element.Read("startAngle", startAngle);
    element.Read("spin", spin);
    element.Read("gravity", gravity);
    element.Read("drag", drag);

    sprites = ReadEach<Sprite>(element, "sprite");
    // Without any usable sprite the particles fall back to a dot.
    if (sprites.empty()) sprites = {Sprite::Find("Fx/dot")};
    element.Read("frame", frame);
    colors = ReadEach<Color>(element, "colors");
    // Adds to the list instead of replacing it: two entries in "colors" and one in "color" give
    // three to pick from. If the list stays empty, new particles are white.
    if (Color color; element.Read("color", color)) colors.push_back(color);
    // While this stays unset, particles keep their first colour for life.
    if (Color color; element.Read("endColor", color)) endColor = color;
    sizeOverLife = element.Get("sizeOverLife", sizeOverLife);
    alphaOverLife = element.Get("alphaOverLife", alphaOverLife);
    element.Read("facing", facing);
    element.Read("additive", additive);

    worldSpace = element.Get("space", Space::Local) == Space::World;
    element.Read("realTime", realTime);
    element.Read("playOnEnable", playOnEnable);
    element.Read("hideWhenDone", hideWhenDone);
}

}  // namespace engine
