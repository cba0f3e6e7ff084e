// Water: the image rippled sideways by waves that run with "time" (-1 to 1), and a little
// cooler.
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform float time;

void main() {
    float wave = sin(v_texCoord.y * 38.0 + time * 6.2831853) * 0.004;
    wave += sin(v_texCoord.y * 91.0 - time * 12.566371) * 0.002;
    vec4 c = texture2D(u_texture, v_texCoord + vec2(wave, 0.0)) * v_color;
    gl_FragColor = vec4(c.rgb * vec3(0.92, 0.98, 1.06), c.a);
}
