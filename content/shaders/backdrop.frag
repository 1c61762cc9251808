// An opaque picture as it is, drawn without blending.

void main()
{
    result = texture(picture, uv);
}
