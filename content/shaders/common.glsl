#version 300 es
// What every fragment shader begins with. Textures and results are premultiplied by their alpha.

precision highp float;

uniform sampler2D picture;

in vec2 uv;
in vec4 color;
flat in vec4 secondColor;
flat in vec3 parameters;
in vec2 place;

out vec4 result;

// `color` is the tint, already dimmed by the overlay's share. `secondColor` holds the overlay's light, and in its alpha
// how much the shape hides of what is behind it: 0 makes it additive.
vec4 paint(vec4 texel)
{
    return (vec4(texel.rgb * color.rgb, 0.0) + secondColor * texel.a) * color.a;
}
