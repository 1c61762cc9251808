// A sprite well below its own size. Four samples, `parameters.xy` from the middle, keep it smooth down to a quarter of
// its size without the memory of mipmaps, and a small sprite has few pixels to pay for them.

void main()
{
    vec2 rising = parameters.xy;
    vec2 falling = vec2(rising.x, -rising.y);
    vec4 sum = texture(picture, uv + rising) + texture(picture, uv - rising)
             + texture(picture, uv + falling) + texture(picture, uv - falling);
    result = paint(0.25 * sum);
}
