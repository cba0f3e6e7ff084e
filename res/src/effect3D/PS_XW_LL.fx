// The whirl: the image turned around the centre ("framsA", "framsB") more strongly the
// further "time" has gone (0 to 1), inside a radius "LenthA" that shrinks as it goes; what
// lies outside the radius and, at the end, everything fades.
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform float time;
uniform float LenthA;
uniform float framsA;
uniform float framsB;

void main() {
    vec2 centre = vec2(framsA, framsB);
    vec2 p = v_texCoord - centre;
    float r = length(p);
    float radius = max(LenthA, 0.01);
    float pull = clamp(1.0 - r / radius, 0.0, 1.0);
    float angle = time * 12.0 * pull * pull;
    float s = sin(angle), k = cos(angle);
    vec2 q = vec2(p.x * k - p.y * s, p.x * s + p.y * k) * (1.0 + time * 0.6 * pull);
    vec4 c = texture2D(u_texture, centre + q) * v_color;
    float keep = smoothstep(radius, radius * 0.85, r);
    float fade = mix(1.0, keep, clamp(time * 2.0, 0.0, 1.0)) * clamp(1.0 - time * time, 0.0, 1.0);
    gl_FragColor = vec4(c.rgb, c.a * fade);
}
