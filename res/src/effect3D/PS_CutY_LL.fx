// The vertical cut-off: of the image only its lower "time" percent shows, as a bar that
// fills from the bottom.
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform float time;

void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    float shown = step(1.0 - clamp(time, 0.0, 100.0) / 100.0, v_texCoord.y);
    gl_FragColor = vec4(c.rgb, c.a * shown);
}
