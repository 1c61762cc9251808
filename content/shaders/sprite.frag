// A sprite at about its own size, or larger.

void main()
{
    result = paint(texture(picture, uv));
}
