#version 300 es
// Shapes arrive projected, in the target's pixels; each fragment shader says what it makes of the rest.

uniform vec2 targetSize;

layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inSecondColor;
layout(location = 4) in vec3 inParameters;

out vec2 uv;
out vec4 color;
flat out vec4 secondColor;
flat out vec3 parameters;
// From the middle of the target, in heights of it.
out vec2 place;

void main()
{
    uv = inUv;
    color = inColor;
    secondColor = inSecondColor;
    parameters = inParameters;
    place = (inPosition - 0.5 * targetSize) / targetSize.y;
    gl_Position = vec4(2.0 * inPosition / targetSize - 1.0, 0.0, 1.0);
}
