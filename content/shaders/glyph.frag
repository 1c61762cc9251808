// A glyph of a distance field in `color`, over its outline in `secondColor`. The field times `parameters.x` is in
// pixels; adding `parameters.y` gives the glyph's coverage and `parameters.z` the outline's.

void main()
{
    vec2 coverage = clamp(texture(picture, uv).r * parameters.x + parameters.yz, 0.0, 1.0);
    result = mix(secondColor * coverage.y, vec4(color.rgb, 1.0), coverage.x) * color.a;
}
