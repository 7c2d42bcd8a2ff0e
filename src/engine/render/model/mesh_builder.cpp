/*
 * Walks a model's element tree and merges its shapes into chunks, with transforms and looks handed
 * down through a Context. Add checks an element, works out its context and has AddPlaced place it,
 * once more if it is mirrored; AddPlaced then goes on to the children. Surfaces are moved into
 * model space, coloured and appended to the chunk that ChunkAt picks, while shadows are kept apart
 * as four corners each. The builder gathers all this in one mesh, which Build trims and moves out.
 */
#include "engine/render/model/mesh_builder.h"

#include "engine/assets/element.h"
#include "engine/render/attribute_lists.h"
#include "engine/render/geometry.h"
#include "engine/render/model/shapes.h"

namespace engine {
namespace {

constexpr float chunkSide = 4;
constexpr float shadowLift = 0.015f;  // keeps a shadow clear of the ground that it lies on
constexpr Color shadowColor = Color::Hex(0x3A2150, 0.3f);

// Averages the lengths of the three axes: a scale of (1, 2, 3) gives 2. The result serves to
// choose segment counts, so a mean is enough.
float MeanScale(const Mat4& matrix) {
    return (glm::length(Vec3(matrix[0])) + glm::length(Vec3(matrix[1])) + glm::length(Vec3(matrix[2]))) / 3;
}

}  // namespace

Mesh MeshBuilder::Build(const Element& model) {
    MeshBuilder builder;
    // The model's own element passes through Inherit too, so its colour or detail holds for all
    // shapes. Its alpha is left out here, since Model::Load puts that into the tint.
    builder.AddChildren(model, Inherit(model, {}));
    // Kept for the whole run, so without the room that growing left.
    for (Mesh::Chunk& chunk : builder.mesh.chunks) {
        chunk.vertices.shrink_to_fit();
        chunk.indices.shrink_to_fit();
    }
    builder.mesh.chunks.shrink_to_fit();
    builder.mesh.shadows.shrink_to_fit();
    return std::move(builder.mesh);
}

MeshBuilder::Context MeshBuilder::Inherit(const Element& element, Context context) {
    // A colour of its own ends the gradient taken over from a group, unless the element names a
    // second colour as well.
    if (element.Read("color", context.color)) context.bottomColor.reset();
    if (Color bottom; element.Read("color2", bottom)) context.bottomColor = bottom;
    // Detail multiplies down the tree: 2 on a group and 0.5 on a shape in it give 1.
    context.detail *= element.Get("detail", 1.0f);
    element.Read("unlit", context.unlit);
    element.Read("flat", context.flat);
    return context;
}

void MeshBuilder::AddChildren(const Element& parent, const Context& context) {
    for (const Element& child : parent.children) Add(child, context);
}

void MeshBuilder::Add(const Element& element, const Context& parent) {
    if (element.tag != "Group" && element.tag != "Shadow" && !FindShapeReader(element.tag)) {
        return element.Error("not a shape; nodes and components belong directly in the Model");
    }
    // Leaves out the element with everything nested in it.
    if (!element.Get("active", true)) return;
    element.Has("name");  // a label for the reader, which is not to be reported as unused

    Context context = Inherit(element, parent);
    // A shadow's alpha replaces its default rather than scaling the inherited one, so AddShadow
    // reads it itself.
    if (element.tag != "Shadow") context.alpha *= element.Get("alpha", 1.0f);
    const Mat4 local =
        Compose(element.Get("pos", Vec3(0)), Quat::Euler(element.Get("rot", Vec3(0))), element.Get("scale", Vec3(1)));
    context.toModel = parent.toModel * local;
    AddPlaced(element, context);
    if (element.Get("mirror", false)) {
        // The reflection comes after the element's own transform and before the parent's, so the
        // twin stands across the parent's x = 0 plane: a shape at x = 2 gets one at x = -2. Nested
        // elements are doubled with it.
        context.toModel = parent.toModel * Compose(Vec3(0), {}, {-1, 1, 1}) * local;
        AddPlaced(element, context);
    }
    // Must follow AddPlaced, where the shape readers ask for their attributes.
    element.ReportUnused();
}

void MeshBuilder::AddPlaced(const Element& element, const Context& context) {
    if (const ShapeReader read = FindShapeReader(element.tag)) {
        // A Prism's outline stands in the xy plane, so its texture runs up y; other shapes take
        // theirs along z.
        AddSurface(read(element, MeanScale(context.toModel), context.detail), context, element.tag == "Prism");
    } else if (element.tag == "Shadow") {
        AddShadow(element, context);
    }
    AddChildren(element, context);
}

void MeshBuilder::AddShadow(const Element& element, const Context& context) {
    Mesh::Shadow shadow;
    shadow.color = element.Get("color", shadowColor);
    // Without an alpha attribute, a see-through colour keeps its own alpha and an opaque one gets
    // the default. An opaque colour in a group of alpha 0.5 thus ends at 0.3 * 0.5 = 0.15.
    shadow.color.a = element.Get("alpha", shadow.color.a < 1 ? shadow.color.a : shadowColor.a) * context.alpha;
    const Vec2 half = ReadFloorSize(element) / 2.0f;
    shadow.corners = {Vec3(-half.x, 0, -half.y), {half.x, 0, -half.y}, {half.x, 0, half.y}, {-half.x, 0, half.y}};
    for (Vec3& corner : shadow.corners) {
        // Lifted after the transform, so that no group's scale or rotation changes the gap.
        corner = Transformed(context.toModel, corner) + Vec3(0, shadowLift, 0);
        mesh.drawnBounds.Add(corner);
    }
    mesh.shadows.push_back(shadow);
}

void MeshBuilder::AddSurface(Surface surface, const Context& context, bool upright) {
    // Returns before ChunkAt, which could otherwise leave an empty chunk behind.
    if (surface.indices.empty()) return;
    if (context.flat) surface.Facet();

    MeshBounds own;
    for (const Surface::Point& point : surface.points) own.Add(point.position);
    // The lower limit avoids a division by zero along an axis on which the shape is flat; the
    // share there is 0.
    const Vec3 extent = glm::max(own.max - own.min, Vec3(std::numeric_limits<float>::epsilon()));
    const Color top = context.color;
    const Color bottom = context.bottomColor.value_or(top);
    const bool level = own.max.y == own.min.y;  // its gradient then runs from near to far
    const glm::mat3 normals = NormalMatrix(context.toModel);

    // One see-through end of the gradient makes the whole surface translucent.
    const bool translucent = std::min(top.a, bottom.a) * context.alpha < 1;
    // The reference holds as long as no other chunk is added, which would move the list.
    Mesh::Chunk& chunk = ChunkAt(Transformed(context.toModel, own.Centre()), translucent);
    const auto first = static_cast<std::uint32_t>(chunk.vertices.size());
    for (const auto& [position, normal] : surface.points) {
        const Vec3 share = (position - own.min) / extent;
        // Measured in the shape's own space, so the gradient turns with the shape. A quarter of
        // the way up, the colour is three quarters bottom.
        Color color = Lerp(bottom, top, level ? share.z : share.y);
        color.a *= context.alpha;
        chunk.vertices.push_back({Transformed(context.toModel, position),
                                  context.unlit ? Vec3(0) : UnitOr(normals * normal, normal),
                                  {share.x, upright ? share.y : share.z},
                                  color});
        chunk.bounds.Add(chunk.vertices.back().position);
    }
    for (MeshBounds* bounds : {&mesh.bounds, &mesh.drawnBounds}) {
        bounds->Add(chunk.bounds.min);
        bounds->Add(chunk.bounds.max);
    }

    const bool mirrored = Mirrors(context.toModel);
    for (std::size_t i = 0; i < surface.indices.size(); i += 3) {
        std::uint32_t ia = surface.indices[i], ib = surface.indices[i + 1], ic = surface.indices[i + 2];
        const Surface::Point &a = surface.points[ia], &b = surface.points[ib], &c = surface.points[ic];
        const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
        // The surface's winding may go either way; its normals decide. A triangle wound against
        // them is turned, and a mirroring transform reverses the choice, so one that has both is
        // left as it is.
        if ((glm::dot(facing, a.normal + b.normal + c.normal) < 0) != mirrored) std::swap(ib, ic);
        chunk.indices.insert(chunk.indices.end(), {first + ia, first + ib, first + ic});
    }
}

// Finds the chunk for a place on the ground, whatever its height, or starts one. With sides of 4,
// x = 1.9 falls in cell 0 and x = 5 in cell 1. Solid and translucent shapes in the same cell get
// separate chunks.
Mesh::Chunk& MeshBuilder::ChunkAt(Vec3 centre, bool translucent) {
    // Cells are centred on the origin, so that a small model is one chunk.
    const std::array cell{static_cast<int>(std::lround(centre.x / chunkSide)),
                          static_cast<int>(std::lround(centre.z / chunkSide)), translucent ? 1 : 0};
    // The new index is the current chunk count; a known cell keeps the index it has.
    const auto [found, isNew] = chunkOfCell.try_emplace(cell, mesh.chunks.size());
    if (isNew) mesh.chunks.emplace_back().translucent = translucent;
    return mesh.chunks[found->second];
}

}  // namespace engine
