// The texture holds distances from each glyph's edge. v_extra is the distance at which to cut, and the width
// of half a screen pixel.
void main() {
    float field = texture2D(u_texture, v_uv).a;
    gl_FragColor = v_color * clamp((field - v_extra.x) / (2.0 * v_extra.y) + 0.5, 0.0, 1.0);
}
