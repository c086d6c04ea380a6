#pragma once
// OpenGL ES 3.0 as the drawing code uses it: the same calls run on WebGL 2.

#include <GLES3/gl3.h>
