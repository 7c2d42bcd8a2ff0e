/*
 * Turns the flat number lists of an element's attributes into points, and reads the size of a flat
 * shape.
 */
#include "engine/render/attribute_lists.h"

#include "engine/assets/element.h"

namespace engine {
namespace {

template <class Point>
std::vector<Point> ReadPoints(const Element& element, std::string_view attribute) {
    constexpr std::size_t axes = Point::length();
    const std::vector<float> numbers = element.Get(attribute, std::vector<float>());
    // Seven numbers for points of three leave one over, which is reported.
    if (numbers.size() % axes != 0) {
        element.Error(std::string(attribute) + " needs " + std::to_string(axes) + " numbers for each point");
    }
    std::vector<Point> points(numbers.size() / axes);
    // With three axes, number 4 becomes the y of the second point.
    for (std::size_t i = 0; i < points.size() * axes; ++i) points[i / axes][i % axes] = numbers[i];
    return points;
}

}  // namespace

std::vector<Vec2> ReadPoints2(const Element& element, std::string_view attribute) {
    return ReadPoints<Vec2>(element, attribute);
}

std::vector<Vec3> ReadPoints3(const Element& element, std::string_view attribute) {
    return ReadPoints<Vec3>(element, attribute);
}

Vec2 ReadFloorSize(const Element& element) {
    const std::vector<float> numbers = element.Get("size", std::vector<float>());
    // One number serves as both x and z; of three, the middle one, the height, is passed over. A
    // missing size gives 1 by 1.
    return numbers.empty() ? Vec2(1) : Vec2(numbers.front(), numbers.back());
}

}  // namespace engine
