/*
 * Holds the shader sources that SceneRenderer builds into its programs. The lit vertex shader
 * places an instance in the world and passes on its place in the shadow map, scaled from -1..1 to
 * 0..1. The fragment shader then turns the normal towards the eye, compares depths in the map and
 * adds the shadowed light to the ambient. Its body carries no version line, so whoever builds it
 * must put one in front. The depth pair fills that map first. Attribute locations and uniform
 * names are matched by hand in SceneRenderer, so a change here needs the same change there.
 */
#pragma once
// The scene's GLSL ES 3.00 programs: lit, shadowed shapes and the shadow map's depth.

namespace app::scene_shaders {

// Per instance: the model matrix (the unit mesh to the world) and the colour.
inline constexpr const char* kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
out vec3 vShadow;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // The cofactor matrix turns normals and stays finite where a scale is zero.
  mat3 m = mat3(model);
  mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  vNormal = cofactor * aNormal;
  vWorld = world.xyz;
  vColor = aColor;
  vShadow = (uLightViewProjection * world).xyz * 0.5 + 0.5;
  gl_Position = uViewProjection * world;
}
)";

// The see-through variant starts with "#define SEE_THROUGH": a closed shape shows
// only its near side. The others never discard, so depth and stencil test early.
inline constexpr const char* kLitFragmentBody = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform float uShadowStrength;
uniform vec3 uTowardsLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec3 uViewDirection;
uniform float uOrthographic;
uniform float uBackFaces;  // see-through: 0 for a closed shape
out vec4 fragColor;

float Lit(float slope) {
  if (vShadow.x <= 0.0 || vShadow.x >= 1.0 || vShadow.y <= 0.0 || vShadow.y >= 1.0 || vShadow.z >= 1.0) return 1.0;
  float bias = uShadowTexel * (1.5 + 2.0 * slope);
  // Four filtered taps a texel apart each way: an edge softened over three texels.
  float z = vShadow.z - bias;
  float sum = texture(uShadowMap, vec3(vShadow.xy + vec2(-uShadowTexel, -uShadowTexel), z));
  sum += texture(uShadowMap, vec3(vShadow.xy + vec2(uShadowTexel, -uShadowTexel), z));
  sum += texture(uShadowMap, vec3(vShadow.xy + vec2(-uShadowTexel, uShadowTexel), z));
  sum += texture(uShadowMap, vec3(vShadow.xy + vec2(uShadowTexel, uShadowTexel), z));
  return sum * 0.25;
}

void main() {
  vec3 n = vNormal;
  float length2 = dot(n, n);
  n = length2 > 1e-12 ? n * inversesqrt(length2) : vec3(0.0, 1.0, 0.0);
  vec3 toEye = uOrthographic > 0.5 ? -uViewDirection : normalize(uEye - vWorld);
  if (dot(n, toEye) < 0.0) {
#ifdef SEE_THROUGH
    if (uBackFaces < 0.5) discard;
#endif
    n = -n;  // a quad is lit on the side that shows
  }
  float facing = dot(n, uTowardsLight);
  float diffuse = max(facing, 0.0);
  float lit = diffuse > 0.0 ? Lit(1.0 - facing) : 1.0;
  lit = mix(1.0, lit, uShadowStrength);
  vec3 light = uAmbient + uLightColor * diffuse * lit;
  fragColor = vec4(vColor.rgb * light, vColor.a);
}
)";

// Takes the position and model columns at the same locations as the lit shader, so one vertex
// array serves both. The transform must also stay the same as the one behind vShadow, or the
// depths stored and the depths compared would disagree.
inline constexpr const char* kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
uniform mat4 uLightViewProjection;
void main() {
  gl_Position = uLightViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
}
)";

// The program needs a fragment stage, but its colour goes nowhere: the shadow framebuffer has no
// colour buffer, and the depth is written without the shader's help.
inline constexpr const char* kDepthFragment = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

}  // namespace app::scene_shaders
