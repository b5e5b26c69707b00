// A picture drawn pixel for pixel over all there is: the still part of a scene.
void main() {
    gl_FragColor = samplePlainly(u_texture, v_uv);
}
