// The brightness pulse: the image's colours times "time" (1 leaves it as it is, up to 2
// while pulsing).
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform float time;

void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(min(c.rgb * max(time, 0.0), vec3(1.0)), c.a);
}
