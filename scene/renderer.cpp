/*
 * Draws a Scene with OpenGL. initialise builds four programs and uploads the unit cube, cylinder,
 * plane and a screen quad. render then clears and draws the sky, the opaque surfaces, the
 * see-through ones, the axes, the flare and the captions. Mesh buffers, textures and uniform
 * locations are cached: by mesh address, by image cache key, and by program and name. release
 * drops them all so the next context can build them again. surfaces_ holds the surface program
 * bound during the two passes, so drawShape switches programs only when a material needs the other
 * one.
 */
#include "renderer.h"

#include <algorithm>

#include "primitive_meshes.h"
#include "shader_sources.h"
#include "vertex_layout.h"

namespace varnholt::scene {

using vertex_layout::interleaved;
using vertex_layout::kFlatStride;
using vertex_layout::kLitStride;

Renderer::~Renderer() = default;

// Uniform locations are looked up once: asking the driver by name on every draw cost the
// software renderer more than the drawing.
int Renderer::location(QOpenGLShaderProgram& program, std::string_view name) {
    // `name` is handed on as a C string and kept in the key, so it must end in a terminator and
    // outlive the cache, as the string literals passed here do. A missing uniform's −1 is cached
    // too and is not asked again.
    const auto key = std::make_pair(static_cast<const void*>(&program), name);
    auto found = uniforms_.find(key);
    if (found == uniforms_.end())
        found = uniforms_.emplace(key, program.uniformLocation(name.data())).first;
    return found->second;
}

QString Renderer::initialise() {
    initializeOpenGLFunctions();
    // The attributes get locations 0, 1, 2 in the order listed, bound before linking, where they
    // take effect. drawShape and drawSky rely on these numbers. The first failing step's log is
    // returned.
    const auto build = [](QOpenGLShaderProgram& p, const char* vertex, const char* fragment,
                          std::initializer_list<const char*> attributes) {
        if (!p.addCacheableShaderFromSourceCode(QOpenGLShader::Vertex, vertex) ||
            !p.addCacheableShaderFromSourceCode(QOpenGLShader::Fragment, fragment))
            return p.log();
        int i = 0;
        for (const char* a : attributes) p.bindAttributeLocation(a, i++);
        return p.link() ? QString() : p.log();
    };
    // Lit and unlit share one vertex shader. At the first failure the rest are not built, ready_
    // stays false and render draws nothing.
    QString problem = build(lit_, kLitVertex, kLitFragment, {"position", "normal", "texCoord"});
    if (problem.isEmpty())
        problem = build(unlit_, kLitVertex, kUnlitFragment, {"position", "normal", "texCoord"});
    if (problem.isEmpty())
        problem = build(flat_, kFlatVertex, kFlatFragment, {"position", "colour"});
    if (problem.isEmpty()) problem = build(sprite_, kSpriteVertex, kSpriteFragment, {"corner"});
    if (!problem.isEmpty()) return problem;
    // A core profile draws nothing without a vertex array object; older contexts need none.
    if (vao_.create()) vao_.bind();
    upload(cube_, interleaved(unitCube()), kLitStride);
    upload(cylinder_, interleaved(unitCylinder(32)), kLitStride);
    upload(plane_, interleaved(unitPlane()), kLitStride);
    upload(quad_, {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1}, 2);
    ready_ = true;
    return {};
}

void Renderer::release() {
    cube_.buffer.destroy();
    cylinder_.buffer.destroy();
    plane_.buffer.destroy();
    sky_.buffer.destroy();
    // A zero count is what makes drawSky upload the dome again; the cube, cylinder, plane and quad
    // need no count reset because initialise uploads them anew.
    sky_.vertexCount = 0;  // made again on the next context's first frame
    lines_.buffer.destroy();
    lines_.vertexCount = 0;
    quad_.buffer.destroy();
    meshes_.clear();
    textures_.clear();
    captions_.clear();
    uniforms_.clear();
    vao_.destroy();
    ready_ = false;
}

// The buffer is created once and refilled by later calls; the count is floats per vertex into the
// total, so the quad's 12 floats at 2 each make 6 vertices.
void Renderer::upload(Geometry& g, const std::vector<float>& interleaved, int floatsPerVertex) {
    if (!g.buffer.isCreated()) g.buffer.create();
    g.buffer.bind();
    g.buffer.allocate(interleaved.data(), int(interleaved.size() * sizeof(float)));
    g.buffer.release();
    g.vertexCount = int(interleaved.size()) / floatsPerVertex;
}

void Renderer::render(const Scene& scene, QSize pixels, QSizeF logical, double dotsPerInch) {
    if (!ready_) return;
    if (vao_.isCreated()) vao_.bind();
    glViewport(0, 0, pixels.width(), pixels.height());
    const QColor bg = scene.background;
    glClearColor(float(bg.redF()), float(bg.greenF()), float(bg.blueF()), 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    dropUnusedMeshes();

    // The frustum follows the logical size, so a high-density screen shows the same scene as a
    // plain one, while the viewport covers every device pixel.
    const Frustum frustum = scene.camera.frustum(logical, dotsPerInch);
    const QMatrix4x4 projection = frustum.matrix();
    const QMatrix4x4 viewProjection = projection * scene.camera.viewMatrix();
    // The sky comes first and leaves no depth behind, so everything drawn later covers it.
    if (scene.sky.enabled) drawSky(scene, projection, frustum.nearPlane);

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    // One program for all the lit solids of the frame: switching costs more than drawing them.
    lit_.bind();
    surfaces_ = &lit_;
    set(lit_, "lightPosition", scene.light.position);
    set(lit_, "lightDiffuse", scene.light.diffuse);
    set(lit_, "lightSpecular", scene.light.specular);
    set(lit_, "eyePosition", scene.camera.position);
    for (int i = 0; i < 3; ++i) lit_.enableAttributeArray(i);
    drawNode(scene.root, QMatrix4x4(), viewProjection, false);
    // See-through surfaces over the solids, which show through them; they hide nothing.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // The same tree is walked again, this time drawing only materials with opacity below 1. The
    // depth test still hides them behind solids, and because they write no depth, they hide
    // nothing themselves.
    drawNode(scene.root, QMatrix4x4(), viewProjection, true);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // The program in surfaces_ may be unlit_ by now, so the arrays are disabled through whichever
    // program was bound last.
    for (int i = 0; i < 3; ++i) surfaces_->disableAttributeArray(i);
    surfaces_->release();
    surfaces_ = nullptr;
    drawAxes(scene.root, QMatrix4x4(), scene, viewProjection);
    if (scene.light.flare) drawFlare(scene, viewProjection, logical);
    glDisable(GL_DEPTH_TEST);
    // The last argument is device pixels per logical pixel, for example 1600/800 = 2; the floor of
    // 1 guards a zero width.
    drawCaptions(scene, logical, double(pixels.width()) / std::max(1.0, logical.width()));
    if (vao_.isCreated()) vao_.release();
}

void Renderer::drawSky(const Scene& scene, const QMatrix4x4& projection, float nearPlane) {
    if (sky_.vertexCount == 0) upload(sky_, interleaved(skyDome(scene.sky, 32)), kFlatStride);
    // Only the camera's turn: the dome is centred on the camera wherever it goes, and sits
    // inside the far plane.
    QMatrix4x4 view = scene.camera.viewMatrix();
    // Zeroing the translation column keeps only the camera's turn.
    view.setColumn(3, QVector4D(0, 0, 0, 1));
    // 0.9 of the far plane: with near 0.472 and depthOfView 100, the radius is about 90.4.
    const float radius = 0.9f * (nearPlane + scene.camera.depthOfView);
    QMatrix4x4 model;
    model.scale(radius);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    flat_.bind();
    set(flat_, "modelViewProjection", projection * view * model);
    set(flat_, "stippleAxis", 0);
    sky_.buffer.bind();
    flat_.enableAttributeArray(0);
    flat_.enableAttributeArray(1);
    flat_.setAttributeBuffer(0, GL_FLOAT, 0, 3, kFlatStride * sizeof(float));
    flat_.setAttributeBuffer(1, GL_FLOAT, 3 * sizeof(float), 3, kFlatStride * sizeof(float));
    glDrawArrays(GL_TRIANGLES, 0, sky_.vertexCount);
    flat_.disableAttributeArray(0);
    flat_.disableAttributeArray(1);
    sky_.buffer.release();
    flat_.release();
    glDepthMask(GL_TRUE);
}

// An invisible node hides its whole subtree. A group draws nothing but still passes its transform
// to its children.
void Renderer::drawNode(const Node& node, const QMatrix4x4& parentWorld,
                        const QMatrix4x4& viewProjection, bool seeThrough) {
    if (!node.visible) return;
    const QMatrix4x4 world = parentWorld * node.localMatrix();
    if (node.shape().kind != Shape::Kind::Group && (node.material.opacity < 1) == seeThrough)
        drawShape(node.shape(), world, node.material, viewProjection);
    for (const auto& child : node.children()) drawNode(*child, world, viewProjection, seeThrough);
}

void Renderer::drawShape(const Shape& shape, const QMatrix4x4& world, const Material& material,
                         const QMatrix4x4& viewProjection) {
    Geometry* g = nullptr;
    switch (shape.kind) {
        case Shape::Kind::Box:
            g = &cube_;
            break;
        case Shape::Kind::Cylinder:
            g = &cylinder_;
            break;
        case Shape::Kind::Plane:
            g = &plane_;
            break;
        case Shape::Kind::Mesh:
            if (!shape.mesh || shape.mesh->positions.empty()) return;
            g = &meshGeometry(shape.mesh);
            break;
        case Shape::Kind::Group:
            return;
    }
    QOpenGLShaderProgram& p = material.lit ? lit_ : unlit_;
    if (surfaces_ != &p) {
        // The arrays enabled stay so: they belong to the vertex arrays, not to a program.
        p.bind();
        surfaces_ = &p;
    }
    const QMatrix4x4 model = world * shapeMatrix(shape);
    set(p, "modelViewProjection", viewProjection * model);
    set(p, "frontColour", material.front);
    set(p, "backColour", material.back);
    set(p, "opacity", material.opacity);
    if (material.lit) {
        set(p, "model", model);
        set(p, "normalMatrix", model.normalMatrix());
        set(p, "frontSpecular", material.frontSpecular);
        set(p, "backSpecular", material.backSpecular);
        set(p, "shininess", material.shininess);
    }
    // Only planes and meshes take a texture; a box or a cylinder with an image draws untextured.
    const bool texturable = shape.kind == Shape::Kind::Plane || shape.kind == Shape::Kind::Mesh;
    QOpenGLTexture* texture =
        texturable && !shape.texture.isNull() ? textureFor(shape.texture) : nullptr;
    set(p, "textured", texture != nullptr);
    set(p, "textureRepeats", shape.textureRepeats);
    if (texture) {
        texture->bind(0);
        set(p, "texture0", 0);
    }
    g->buffer.bind();
    // A lit vertex is position (3 floats), normal (3, at offset 3) and texture coordinates (2, at
    // offset 6), matching locations 0–2.
    p.setAttributeBuffer(0, GL_FLOAT, 0, 3, kLitStride * sizeof(float));
    p.setAttributeBuffer(1, GL_FLOAT, 3 * sizeof(float), 3, kLitStride * sizeof(float));
    p.setAttributeBuffer(2, GL_FLOAT, 6 * sizeof(float), 2, kLitStride * sizeof(float));
    glDrawArrays(GL_TRIANGLES, 0, g->vertexCount);
    g->buffer.release();
    if (texture) texture->release(0);
}

// A mesh that only this cache still holds has been replaced (a resized ground, say): its
// buffer goes with it, so that a drag that rebuilds a mesh on every step does not pile them up.
void Renderer::dropUnusedMeshes() {
    // A use count of 1 means only this cache's own pointer holds the mesh.
    std::erase_if(meshes_, [](const auto& entry) { return entry.second.first.use_count() == 1; });
}

Renderer::Geometry& Renderer::meshGeometry(const std::shared_ptr<const MeshData>& mesh) {
    // The entry keeps a pointer to the mesh alive, so its address cannot be taken by another mesh
    // while cached. operator[] adds an empty entry for a new mesh, which is then uploaded.
    auto& entry = meshes_[mesh.get()];
    if (!entry.second) {
        entry.first = mesh;
        entry.second = std::make_unique<Geometry>();
        upload(*entry.second, interleaved(*mesh), kLitStride);
    }
    return *entry.second;
}

// Every level of detail is given as a picture, halved on the processor: Mesa's software
// renderer takes some 90 ms over the first picture given to storage allocated beforehand, as
// glGenerateMipmap needs, against 1 ms for one given with its level.
QOpenGLTexture* Renderer::textureFor(const QImage& image) {
    auto& t = textures_[image.cacheKey()];
    if (!t) {
        // Mirrored because image rows run top-down while OpenGL's run bottom-up. A 256×64 picture
        // gives nine levels: 256×64, 128×32, 64×16, 32×8, 16×4, 8×2, 4×1, 2×1 and 1×1; std::max
        // keeps a side from reaching 0, and the loop ends at 1×1.
        QImage level = image.mirrored().convertToFormat(QImage::Format_RGBA8888);
        t = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
        t->create();
        t->bind();
        for (int i = 0;; ++i) {
            glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, level.width(), level.height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, level.constBits());
            if (level.width() == 1 && level.height() == 1) break;
            level = level.scaled(std::max(1, level.width() / 2), std::max(1, level.height() / 2),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        t->setWrapMode(QOpenGLTexture::Repeat);
        // Minifying blends between the levels given above.
        t->setMinMagFilters(QOpenGLTexture::LinearMipMapLinear, QOpenGLTexture::Linear);
    }
    return t.get();
}

}  // namespace varnholt::scene
