#pragma once

#include "TextMeshBuilder.h"

#include <QColor>
#include <QMatrix4x4>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLVertexArrayObject>
#include <QOpenGLWidget>
#include <QString>

#include <memory>

class QOpenGLShaderProgram;

// Shows a line of text as a solid: the glyphs filled, extruded, lit by one point light and
// turned about three axes. The mesh is built when the text changes (at the next paint)
// and uploaded into one vertex buffer whenever a context is current; each paint is one
// draw call. Where the process can make no OpenGL context the view stays empty.
// GUI thread only.
class Disp3D : public QOpenGLWidget, protected QOpenGLFunctions
{
    Q_OBJECT

public:
    explicit Disp3D(QWidget* parent = nullptr);
    ~Disp3D() override;

    // Rotations in degrees; take effect at the next paint.
    void setXRotation(float degrees);
    float xRotation() const;
    void setYRotation(float degrees);
    float yRotation() const;
    void setZRotation(float degrees);
    float zRotation() const;

    void setColor(const QColor& color);
    QColor color() const;

    // The text and the mark that the next paint rebuilds the mesh.
    void setText(const QString& text);
    QString text() const;
    bool meshDirty() const;

    // Stores the font for the next rebuild; the mesh stays as it is.
    void setTextFont(const QFont& font);
    QFont textFont() const;

    // Whether the default surface format asked for a core profile when the view was
    // made: the shaders then use the core dialect.
    bool coreProfile() const;

    // Rebuilds the vertex data from the text, and uploads it when a context is current.
    void generateSurfaces();
    const QVector<float>& vertexData() const;
    int textAdvance() const;

    // The model's placement: turned about x by 180 - x, about y and z by their angles,
    // the text centred on its advance (integer half).
    static QMatrix4x4 worldMatrix(float xRotation, float yRotation, float zRotation, int textAdvance);

public slots:
    // Releases the OpenGL objects while the context still exists.
    void cleanup();

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    void uploadVertexData();
    void releaseGlObjects();

    float m_xRotation = 20.0f;
    float m_yRotation = 30.0f;
    float m_zRotation = 0.0f;
    QString m_text;
    QColor m_color = QColor(0, 255, 0);
    bool m_meshDirty = false;
    bool m_transparent = true;
    bool m_coreProfile = false;
    TextMeshBuilder m_mesh;

    QOpenGLVertexArrayObject m_vao;
    QOpenGLBuffer m_vbo;
    std::unique_ptr<QOpenGLShaderProgram> m_program;
    int m_projMatrixLoc = -1;
    int m_mvMatrixLoc = -1;
    int m_normalMatrixLoc = -1;
    int m_lightPosLoc = -1;
    int m_colorLoc = -1;
    QMatrix4x4 m_projection;
    QMatrix4x4 m_camera;
    QMatrix4x4 m_world;
    QMetaObject::Connection m_cleanupConnection;
};
