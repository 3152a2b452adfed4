/*
 * Brings part of the system's OpenGL header into orvane::gl: types and functions by
 * using-declarations, macro values as typed constants. The constants drop the GL_ prefix because
 * the preprocessor would replace a macro's name even inside a namespace.
 */
#pragma once

// The OpenGL 1.x calls and values that the programs use, declared by the system's own header.
#include <GL/gl.h>

namespace orvane::gl {

using ::GLbitfield;
using ::GLboolean;
using ::GLclampd;
using ::GLclampf;
using ::GLenum;
using ::GLfloat;
using ::GLint;
using ::GLsizei;

using ::glBegin;
using ::glClear;
using ::glClearColor;
using ::glClearDepth;
using ::glColor3f;
using ::glDepthMask;
using ::glEnable;
using ::glEnd;
using ::glLoadIdentity;
using ::glMatrixMode;
using ::glRotatef;
using ::glTranslatef;
using ::glVertex3f;
using ::glViewport;

inline constexpr GLenum DEPTH_TEST = GL_DEPTH_TEST;
inline constexpr GLenum PROJECTION = GL_PROJECTION;
inline constexpr GLenum MODELVIEW = GL_MODELVIEW;
inline constexpr GLenum QUADS = GL_QUADS;
inline constexpr GLbitfield COLOR_BUFFER_BIT = GL_COLOR_BUFFER_BIT;
inline constexpr GLbitfield DEPTH_BUFFER_BIT = GL_DEPTH_BUFFER_BIT;
inline constexpr GLboolean BOOLEAN_TRUE = GL_TRUE;

// Checked while compiling, so a header with other values stops the build. The two clear bits,
// 0x4000 and 0x0100, combine to 0x4100.
static_assert(DEPTH_TEST == 0x0B71 && PROJECTION == 0x1701 && MODELVIEW == 0x1700 && QUADS == 7);
static_assert((COLOR_BUFFER_BIT | DEPTH_BUFFER_BIT) == 0x4100 && BOOLEAN_TRUE == 1);

} // namespace orvane::gl
