// v_extra is the same point on the mask.
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color * texture2D(u_texture, v_extra).a;
}
