// The texture holds the blocks of one gum piece, blurred and added up, in the gum's colour. Its brightest channel
// is the field; the blob is wherever that is high enough. u_parameters.xy shifts the wobble from piece to piece.
float fieldAt(vec2 uv) {
    vec3 texel = texture2D(u_texture, uv).rgb;
    return max(texel.r, texel.b);
}

void main() {
    vec3 texel = texture2D(u_texture, v_uv).rgb;
    float field = max(texel.r, texel.b);
    if (field < 0.4) discard;

    vec2 phase = v_uv * vec2(19.0, 25.0) + u_parameters.xy * 40.0;
    float depth = field - 0.62 - 0.035 * (sin(phase.y + u_time * 2.6) + sin(phase.x - u_time * 1.9));
    float slope = field - fieldAt(v_uv + vec2(-0.004, 0.012));

    vec3 body = texel / field;
    vec3 rim = body * body * body * 0.88;
    vec3 color = mix(rim, body, smoothstep(0.02, 0.22, depth + min(slope, 0.0) * 0.5));
    float gloss = smoothstep(0.1, 0.16, depth) * smoothstep(0.06, 0.14, slope);
    color = mix(color, vec3(1.0), 0.12 * smoothstep(0.2, 0.4, depth) + 0.55 * gloss);
    gl_FragColor = vec4(color, 1.0) * smoothstep(-0.025, 0.025, depth) * v_color;
}
