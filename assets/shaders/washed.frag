// v_wash covers the sprite's own colours, by the wash's alpha, keeping its outline.
void main() {
    vec4 texel = texture2D(u_texture, v_uv);
    texel.rgb = mix(texel.rgb, v_wash.rgb * texel.a, v_wash.a);
    gl_FragColor = texel * v_color;
}
