/*
 * Turns a text into lit triangles on the GPU and draws them under three rotations. Setters only
 * store values; a new text also marks the mesh, which the next paint rebuilds and uploads while
 * the context is current. Initialization makes the program, the vertex array and the buffer for
 * each new context, and the same objects are released before that context goes. The mesh itself
 * lives in ordinary memory, so it outlasts a context and can be uploaded again.
 */
#include "Disp3D.h"

#include "DebugLog.h"

#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QSurfaceFormat>

namespace {

constexpr int kSideLength = 300;
// At the camera's distance of 100 this angle shows about 83 units of height (2 * 100 * tan 22.5).
// The model's origin lies between the near and far planes, with 98 units before it and 100 behind.
constexpr float kFieldOfViewDegrees = 45.0f;
constexpr float kNearPlane = 2.0f;
constexpr float kFarPlane = 200.0f;
constexpr float kCameraDistance = 100.0f;

// One body per stage for both dialects: a core profile (GLSL 1.50) and a legacy context
// differ only in how inputs, outputs and the fragment colour are declared.
const char* const kCoreVertexDialect = "#version 150\n#define ATTRIBUTE in\n#define VARYING out\n";
const char* const kLegacyVertexDialect = "#define ATTRIBUTE attribute\n#define VARYING varying\n";
const char* const kCoreFragmentDialect = "#version 150\n#define VARYING in\nout highp vec4 fragColor;\n";
const char* const kLegacyFragmentDialect = "#define VARYING varying\n#define fragColor gl_FragColor\n";

// The names "vertex" and "normal" are tied to attributes 0 and 1 in initializeGL, and the uniforms
// are looked up there by name: rename them in both places.
const char* const kVertexShaderBody =
    "ATTRIBUTE vec4 vertex;\n"
    "ATTRIBUTE vec3 normal;\n"
    "VARYING vec3 vert;\n"
    "VARYING vec3 vertNormal;\n"
    "uniform mat4 projMatrix;\n"
    "uniform mat4 mvMatrix;\n"
    "uniform mat3 normalMatrix;\n"
    "void main() {\n"
    "   vert = vertex.xyz;\n"
    "   vertNormal = normalMatrix * normal;\n"
    "   gl_Position = projMatrix * mvMatrix * vertex;\n"
    "}\n";

// 20 % ambient and 80 % diffuse light from a point light, in the surface colour, opaque.
const char* const kFragmentShaderBody =
    "VARYING highp vec3 vert;\n"
    "VARYING highp vec3 vertNormal;\n"
    "uniform highp vec3 lightPos;\n"
    "uniform highp vec3 color;\n"
    "void main() {\n"
    "   highp vec3 L = normalize(lightPos - vert);\n"
    "   highp float NL = max(dot(normalize(vertNormal), L), 0.0);\n"
    "   highp vec3 col = clamp(color * 0.2 + color * 0.8 * NL, 0.0, 1.0);\n"
    "   fragColor = vec4(col, 1.0);\n"
    "}\n";

// The dialect goes first because a #version line must come before any other code.
QByteArray shaderSource(const char* dialect, const char* body)
{
    return QByteArray(dialect) + body;
}

// Whether this process can make an OpenGL context at all, asked once: on a platform
// without one (offscreen, no display) every widget would try again at every paint and
// log its failure each time.
bool openGlAvailable()
{
    // A function-local static: the probe runs at the first call, and later calls return the stored
    // answer.
    static const bool available = [] {
        QOpenGLContext probe;
        const bool created = probe.create();
        if (!created)
            DebugLog::write(QStringLiteral("Disp3D::Disp3D: no OpenGL context on this platform; 3D text stays empty"));
        return created;
    }();
    return available;
}

} // namespace

Disp3D::Disp3D(QWidget* parent)
    : QOpenGLWidget(parent)
    , m_vbo(QOpenGLBuffer::VertexBuffer)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Read once here; initializeGL picks the shader dialect from it.
    m_coreProfile = QSurfaceFormat::defaultFormat().profile() == QSurfaceFormat::CoreProfile;
    if (m_transparent) {
        // The format has to be set before the widget gets its context. The alpha bits let the
        // clear colour of alpha 0 show what lies behind.
        QSurfaceFormat fmt = format();
        fmt.setDepthBufferSize(24);
        fmt.setAlphaBufferSize(8);
        fmt.setSamples(4);
        setFormat(fmt);
    }
    resize(kSideLength, kSideLength);
    // No text and no context yet: this builds the mesh in memory only, and the buffer is made
    // later.
    generateSurfaces();
    if (!openGlAvailable())
        hide();
}

Disp3D::~Disp3D()
{
    // The base destructor announces the context's end: by then this object is only half
    // there, so the objects go now and the announcement finds no slot of ours.
    disconnect(m_cleanupConnection);
    releaseGlObjects();
}

// Only stores the angle, as the other two setters do; the caller asks for the repaint with
// update().
void Disp3D::setXRotation(float degrees)
{
    m_xRotation = degrees;
}

float Disp3D::xRotation() const
{
    return m_xRotation;
}

void Disp3D::setYRotation(float degrees)
{
    m_yRotation = degrees;
}

float Disp3D::yRotation() const
{
    return m_yRotation;
}

void Disp3D::setZRotation(float degrees)
{
    m_zRotation = degrees;
}

float Disp3D::zRotation() const
{
    return m_zRotation;
}

void Disp3D::setColor(const QColor& color)
{
    m_color = color;
}

QColor Disp3D::color() const
{
    return m_color;
}

// Building waits for the paint, so several texts set between two paints cost one mesh.
void Disp3D::setText(const QString& text)
{
    m_text = text;
    m_meshDirty = true;
}

QString Disp3D::text() const
{
    return m_text;
}

bool Disp3D::meshDirty() const
{
    return m_meshDirty;
}

void Disp3D::setTextFont(const QFont& font)
{
    m_mesh.setFont(font);
}

QFont Disp3D::textFont() const
{
    return m_mesh.font();
}

bool Disp3D::coreProfile() const
{
    return m_coreProfile;
}

// Vertices lie one after another, each starting with three position floats followed by three
// normal floats, as initializeGL tells OpenGL.
const QVector<float>& Disp3D::vertexData() const
{
    return m_mesh.vertexData();
}

int Disp3D::textAdvance() const
{
    return m_mesh.textAdvance();
}

// Builds at once whether or not the text is marked as changed, and leaves the mark alone; paintGL
// clears it. The upload needs this view's own context to be current, since another one would
// receive the data instead.
void Disp3D::generateSurfaces()
{
    DebugLog::write(QStringLiteral("enter: Disp3D::generateSurfaces"));
    m_mesh.build(m_text);
    // Without a current context (the constructor has none) initializeGL uploads it.
    if (context() && QOpenGLContext::currentContext() == context())
        uploadVertexData();
    DebugLog::write(QStringLiteral("exit: Disp3D::generateSurfaces"));
}

// Creates the buffer at first use, then replaces its whole content, so a shorter text leaves no
// old vertices behind. The context must be current. Returns without uploading when the buffer
// cannot be created.
void Disp3D::uploadVertexData()
{
    if (!m_vbo.isCreated() && !m_vbo.create())
        return;
    const QVector<float>& data = m_mesh.vertexData();
    m_vbo.bind();
    m_vbo.allocate(data.constData(), int(data.size() * int(sizeof(float))));
    m_vbo.release();
}

// Each call multiplies from the right, so a vertex meets them in reverse: it is centred first,
// then turned about z, y and x. Centring last in the code makes the text turn about its middle. An
// advance of 101 moves it by -50, and an x rotation of 20 turns it by 160 degrees.
QMatrix4x4 Disp3D::worldMatrix(float xRotation, float yRotation, float zRotation, int textAdvance)
{
    QMatrix4x4 world;
    world.rotate(180.0f - xRotation, 1, 0, 0);
    world.rotate(yRotation, 0, 1, 0);
    world.rotate(zRotation, 0, 0, 1);
    world.translate(float(-textAdvance / 2), 0);
    return world;
}

void Disp3D::cleanup()
{
    releaseGlObjects();
}

// The program doubles as the sign that initializeGL has run: without it there is nothing to
// release, and a second call does nothing. The objects must be destroyed while their context is
// current, hence the makeCurrent() first.
void Disp3D::releaseGlObjects()
{
    if (!m_program)
        return;
    makeCurrent();
    m_vbo.destroy();
    m_vao.destroy();
    m_program.reset();
    doneCurrent();
}

void Disp3D::initializeGL()
{
    // A context made again (the widget moved to another window) starts with nothing of
    // the old one.
    disconnect(m_cleanupConnection);
    // The signal comes while the context can still be made current, which cleanup needs.
    m_cleanupConnection = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &Disp3D::cleanup);
    // Resolves the gl functions for this context; no gl call may come before it.
    initializeOpenGLFunctions();
    glClearColor(0, 0, 0, m_transparent ? 0 : 1);

    m_program = std::make_unique<QOpenGLShaderProgram>();
    m_program->addShaderFromSourceCode(
        QOpenGLShader::Vertex,
        shaderSource(m_coreProfile ? kCoreVertexDialect : kLegacyVertexDialect, kVertexShaderBody));
    m_program->addShaderFromSourceCode(
        QOpenGLShader::Fragment,
        shaderSource(m_coreProfile ? kCoreFragmentDialect : kLegacyFragmentDialect, kFragmentShaderBody));
    // Attribute locations take effect at linking, so they are bound before link(); uniform
    // locations exist only after it.
    m_program->bindAttributeLocation("vertex", 0);
    m_program->bindAttributeLocation("normal", 1);
    m_program->link();
    m_program->bind();
    m_projMatrixLoc = m_program->uniformLocation("projMatrix");
    m_mvMatrixLoc = m_program->uniformLocation("mvMatrix");
    m_normalMatrixLoc = m_program->uniformLocation("normalMatrix");
    m_lightPosLoc = m_program->uniformLocation("lightPos");
    m_colorLoc = m_program->uniformLocation("color");

    m_vao.create();
    // The vertex array records the attribute setup below, so paintGL only has to bind it again.
    QOpenGLVertexArrayObject::Binder vaoBinder(&m_vao);
    // The mesh may have been built while there was no context, or for the old context.
    uploadVertexData();
    // The upload has unbound the buffer, and glVertexAttribPointer records whichever buffer is
    // bound when it is called.
    m_vbo.bind();
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    const GLsizei stride = TextMeshBuilder::kFloatsPerVertex * GLsizei(sizeof(GLfloat));
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    // The normal starts 12 bytes into the vertex, after three floats of 4 bytes.
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(GLfloat)));
    m_vbo.release();

    // The light is set once and stays with the program; the colour is only a start value, replaced
    // at each paint.
    m_program->setUniformValue(m_lightPosLoc, QVector3D(0, 0, 70));
    m_program->setUniformValue(m_colorLoc, QVector3D(0.39f, 1.0f, 0.0f));
    m_program->release();
}

void Disp3D::resizeGL(int w, int h)
{
    m_projection.setToIdentity();
    // The height is held to at least 1 so that a flat widget does not divide by zero.
    m_projection.perspective(kFieldOfViewDegrees, GLfloat(w) / GLfloat(qMax(h, 1)), kNearPlane, kFarPlane);
}

void Disp3D::paintGL()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Back faces are dropped, so the mesh's triangles must run counter-clockwise seen from
    // outside.
    glEnable(GL_CULL_FACE);

    if (m_meshDirty && !m_text.isEmpty()) {
        DebugLog::write(QStringLiteral("Disp3D::paintGL: ") + m_text);
        // The context is current during a paint, so this uploads as well as builds.
        generateSurfaces();
        m_meshDirty = false;
    }
    const QVector<float>& data = m_mesh.vertexData();
    // With less than one vertex or no program, the paint ends with the cleared picture.
    if (data.size() < TextMeshBuilder::kFloatsPerVertex || !m_program)
        return;

    m_world = worldMatrix(m_xRotation, m_yRotation, m_zRotation, m_mesh.textAdvance());
    m_camera.setToIdentity();
    m_camera.translate(0, 0, -kCameraDistance);

    QOpenGLVertexArrayObject::Binder vaoBinder(&m_vao);
    m_program->bind();
    m_program->setUniformValue(m_projMatrixLoc, m_projection);
    m_program->setUniformValue(m_mvMatrixLoc, m_camera * m_world);
    // The camera only shifts the model and a shift does not turn normals, so the world matrix
    // alone is enough.
    m_program->setUniformValue(m_normalMatrixLoc, m_world.normalMatrix());
    m_program->setUniformValue(m_colorLoc, QVector3D(m_color.redF(), m_color.greenF(), m_color.blueF()));
    glDrawArrays(GL_TRIANGLES, 0, data.size() / TextMeshBuilder::kFloatsPerVertex);
    m_program->release();
}
