// Plain colour. Across a line, `uv.x` is the distance from its middle in pixels; it fades over the pixel beyond
// `parameters.x`. A filled shape leaves both at 0.

void main()
{
    result = paint(vec4(clamp(parameters.x + 1.0 - abs(uv.x), 0.0, 1.0)));
}
