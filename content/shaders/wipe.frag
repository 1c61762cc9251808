// A cover on its way out. `parameters` holds the progress, the pattern (0 for pips, 1 for diamonds) and whether there
// is a picture. Holes open in a slanted grid, each a little after its neighbour, and have an inked rim.

const float CELLS = 9.0;       // over the height of the screen
const float STAGGER = 1.3;     // from the first hole to the last, in times of one hole's opening
const float RIM = 0.05;        // in cells
const float SHARPNESS = 130.0; // an edge fades over one such part of a cell
const vec3 INK = vec3(0.165, 0.118, 0.271);

void main()
{
    float diamonds = parameters.y;
    vec2 grid = vec2(place.x + place.y, place.y - place.x) * (CELLS * 0.7071);
    vec2 cell = floor(grid + 0.5);
    vec2 inCell = abs(grid - cell);

    float turn = mix(0.5 - cell.y * (0.8 / CELLS), length(place) * 1.6, diamonds);
    float opening = clamp(parameters.x * (1.0 + STAGGER) - clamp(turn, 0.0, 1.0) * STAGGER, 0.0, 1.0);

    // How far this point lies inside what is left of the cover.
    float pip = length(inCell) - mix(-RIM, 0.72, opening);
    float tile = mix(0.5 + RIM, -0.01, opening) - max(inCell.x, inCell.y);
    float depth = mix(pip, tile, diamonds);

    vec4 cover = paint(mix(vec4(1.0), texture(picture, uv), parameters.z));
    cover.rgb = mix(INK * cover.a, cover.rgb, clamp((depth - RIM) * SHARPNESS + 1.0, 0.0, 1.0));
    result = cover * clamp(depth * SHARPNESS, 0.0, 1.0);
}
